/*
 * Connects a building test screen to the building system: buttons call the rules, and labels show
 * the resulting code, amounts and stats. InitializeInternal prepares the list, dropdown and
 * labels, and a click on a list row selects the building that the other buttons act on. Update
 * advances the clock once per frame, finishes constructions that are due, ends boosts and rewrites
 * the remaining times. The list reads its rows from the system's own building vector, so it has to
 * be reloaded when buildings are added or dropped.
 */
#include "devtools/samples/citybuilding/CityBuildingMenu.h"

#include <algorithm>
#include <cstdint>
#include <string_view>

#include <fmt/format.h>

#include "coresystems/systems/BuildingSystem.h"
#include "platform/di/Container.h"
#include "platform/engine/GameObject.h"
#include "server/calls/ErrorCodes.h"
#include "server/gamedata/IGameStaticModel.h"
#include "server/login/UserController.h"

namespace devtools::samples {

// The cell keeps the building for its click. A null building is accepted and leaves the label with
// the bare prefix.
void BuildingCellView::SetData(const std::shared_ptr<coresystems::Building>& building)
{
    _building = building;
    if (auto* label = text.get()) label->text = "Building " + (building ? building->Id() : std::string());
}

// Passes the building from the last SetData to the callback. Without a callback the click does
// nothing.
void BuildingCellView::OnCellViewClick()
{
    if (_callback) _callback(_building);
}

// Each service may be absent after this, so the methods that use one test for null or rely on a
// caller that did.
void CityBuildingMenu::Inject(platform::di::Container& container)
{
    _buildingSystem = container.TryResolve<coresystems::BuildingSystem>();
    _gameStaticModel = container.TryResolve<server::gamedata::IGameStaticModel>();
    _userController = container.TryResolve<server::UserController>();
}

// Sets the same three services as Inject, but directly. Null is allowed here as well.
void CityBuildingMenu::SetServices(std::shared_ptr<coresystems::BuildingSystem> buildingSystem,
                                   std::shared_ptr<server::gamedata::IGameStaticModel> staticModel,
                                   std::shared_ptr<server::UserController> userController)
{
    _buildingSystem = std::move(buildingSystem);
    _gameStaticModel = std::move(staticModel);
    _userController = std::move(userController);
}

// Labels are optional in the scene; a missing one is skipped without an error.
void CityBuildingMenu::SetText(const platform::engine::Handle<platform::ui::Text>& label, const std::string& text)
{
    if (auto* l = label.get()) l->text = text;
}

void CityBuildingMenu::InitializeInternal()
{
    // The list gets its data source before the Reload below, which asks this object for the number
    // of rows and their cells.
    if (auto* list = buildingsScroller.get()) list->SetDataSource(this);
    _selectedBuilding.reset();
    // Runs before the dropdown and the list are filled, so that the rows reflect the initialized
    // system.
    if (_buildingSystem) _buildingSystem->Init();
    InitializeTemplateIdsDropdown();
    Reload();
    SetText(timeLeftLabel, "");
    SetText(statsLabel, "NO BUILDING SELECTED");
    SetText(resultLabel, "");
    RefreshResources();
}

// Old options are cleared first, so a second initialization does not double them. Without the
// static model the dropdown stays empty, and the create buttons then report that no template is
// selected.
void CityBuildingMenu::InitializeTemplateIdsDropdown()
{
    auto* dropdown = templateIdDropdown.get();
    if (!dropdown) return;
    dropdown->ClearOptions();
    if (_gameStaticModel) dropdown->AddOptions(_gameStaticModel->Buildings());
}

void CityBuildingMenu::Reload()
{
    if (auto* list = buildingsScroller.get()) list->ReloadData();
}

// Builds one line such as "wood: 300, gems: 2", in the order of the configured resource ids. If
// either service is missing, the label is emptied.
void CityBuildingMenu::RefreshResources()
{
    std::string text;
    if (_gameStaticModel && _userController)
        for (const std::string& id : _gameStaticModel->Resources()) {
            if (!text.empty()) text += ", ";
            text += id + ": " + std::to_string(_userController->GetResourceAmount(id));
        }
    SetText(resourcesLabel, text);
}

// Has to be called after anything that may change the selected building, because the label holds
// text and does not follow the record.
void CityBuildingMenu::RefreshStats()
{
    if (!_selectedBuilding) {
        SetText(statsLabel, "NO BUILDING SELECTED");
        return;
    }
    SetText(statsLabel, fmt::format("{}, template: {}, level: {}", _selectedBuilding->Id(), _selectedBuilding->TemplateId(),
                                    _selectedBuilding->Level()));
}

// One code stands for success; any other is shown as a number, for example "ERROR: 207".
void CityBuildingMenu::RefreshResultLabel(int code)
{
    SetText(resultLabel, code == server::ErrorCodes::BuildingsNone ? std::string("SUCCESS") : "ERROR: " + std::to_string(code));
}

// Null is allowed and clears the selection, which the stats label then reports.
void CityBuildingMenu::SetSelectedBuilding(const std::shared_ptr<coresystems::Building>& building)
{
    _selectedBuilding = building;
    RefreshStats();
}

// Guard for the buttons that act on a building. Once it returns true, both the selection and the
// building system may be dereferenced, so it must come first in each of those handlers.
bool CityBuildingMenu::NeedsSelection()
{
    if (_selectedBuilding && _buildingSystem) return true;
    SetText(resultLabel, "ERROR: NO BUILDING SELECTED");
    return false;
}

// The new building gets an id derived from the chosen template. On failure only the result label
// changes; on success the amounts are read again and the list is reloaded to show the new row.
void CityBuildingMenu::OnCreateButtonClick()
{
    auto* dropdown = templateIdDropdown.get();
    const auto templateId = dropdown ? dropdown->SelectedText() : std::nullopt;
    // No template in the configuration: nothing to create from.
    if (!templateId || !_buildingSystem) {
        SetText(resultLabel, "ERROR: NO TEMPLATE SELECTED");
        return;
    }
    const int code = _buildingSystem->Create(_buildingSystem->GetNewBuildingId(*templateId), *templateId, true);
    RefreshResultLabel(code);
    if (code != server::ErrorCodes::BuildingsNone) return;
    RefreshResources();
    Reload();
}

// Takes the same path as the timed creation and differs only in the call to the system.
void CityBuildingMenu::OnCreateInstantlyButtonClick()
{
    auto* dropdown = templateIdDropdown.get();
    const auto templateId = dropdown ? dropdown->SelectedText() : std::nullopt;
    if (!templateId || !_buildingSystem) {
        SetText(resultLabel, "ERROR: NO TEMPLATE SELECTED");
        return;
    }
    const int code = _buildingSystem->CreateInstantly(_buildingSystem->GetNewBuildingId(*templateId), *templateId, true);
    RefreshResultLabel(code);
    if (code != server::ErrorCodes::BuildingsNone) return;
    RefreshResources();
    Reload();
}

// The list is not reloaded, since its rows show only ids and an upgrade does not change them. The
// level appears in the stats, which are refreshed.
void CityBuildingMenu::OnBuildButtonClick()
{
    if (!NeedsSelection()) return;
    const int code = _buildingSystem->Build(_selectedBuilding->Id(), _selectedBuilding->Level(), true);
    RefreshResultLabel(code);
    if (code != server::ErrorCodes::BuildingsNone) return;
    RefreshResources();
    RefreshStats();
}

void CityBuildingMenu::OnBuildInstantlyButtonClick()
{
    if (!NeedsSelection()) return;
    const int code = _buildingSystem->BuildInstantly(_selectedBuilding->Id(), _selectedBuilding->Level(), true);
    RefreshResultLabel(code);
    if (code != server::ErrorCodes::BuildingsNone) return;
    RefreshResources();
    RefreshStats();
}

// Covers both a cancelled creation and a cancelled upgrade, told apart by the level that is left
// afterwards.
void CityBuildingMenu::OnCancelButtonClick()
{
    if (!NeedsSelection()) return;
    const int code = _buildingSystem->CancelBuild(_selectedBuilding->Id());
    RefreshResultLabel(code);
    if (code != server::ErrorCodes::BuildingsNone) return;
    // A level below 0 means the building was still being created, so it is deselected and the list
    // reloaded. Cancelling an upgrade from level 2 leaves level 2, and the selection stays.
    if (_selectedBuilding->Level() < 0) {
        _selectedBuilding.reset();
        Reload();
    }
    RefreshResources();
    RefreshStats();
}

// The amounts are read again only on success; after a failure the displayed amounts stay.
void CityBuildingMenu::OnFinishBuildInstantlyButtonClick()
{
    if (!NeedsSelection()) return;
    const int code = _buildingSystem->FinishBuildInstantly(_selectedBuilding->Id(), true);
    RefreshResultLabel(code);
    if (code == server::ErrorCodes::BuildingsNone) RefreshResources();
}

// CollectResources returns an amount and not a code, so an empty building is reported as a success
// with 0 collected.
void CityBuildingMenu::OnCollectResourcesButtonClick()
{
    if (!NeedsSelection()) return;
    const int amount = _buildingSystem->CollectResources(_selectedBuilding->Id());
    std::string resource;
    if (_gameStaticModel)
        if (auto templ = _gameStaticModel->GetBuilding(_selectedBuilding->TemplateId()); templ && !templ->resource_produced.empty()) {
            const int last = static_cast<int>(templ->resource_produced.size()) - 1;
            // The table has one entry per level, and the level is forced into its range: with
            // three entries, level -1 reads entry 0 and level 5 reads entry 2. The test for an
            // empty table above is needed because the upper bound would otherwise be -1.
            resource = templ->resource_produced[static_cast<size_t>(std::clamp(_selectedBuilding->Level(), 0, last))];
        }
    SetText(resultLabel, fmt::format("SUCCESS, resources collected: {}, resource id: {}", amount, resource));
    RefreshResources();
}

void CityBuildingMenu::OnBoostProductionButtonClick()
{
    if (!NeedsSelection()) return;
    const int code = _buildingSystem->BoostProduction(_selectedBuilding->Id());
    RefreshResultLabel(code);
    if (code == server::ErrorCodes::BuildingsNone) RefreshResources();
}

// Called from Update, which has already checked the system and holds the building, so it stays
// alive even if the finish removes it from the list.
void CityBuildingMenu::FinishBuild(const std::shared_ptr<coresystems::Building>& building)
{
    const int code = _buildingSystem->FinishBuild(building->Id(), true);
    RefreshResultLabel(code);
    if (building == _selectedBuilding) RefreshStats();
}

namespace {

// What the per-frame pass does with a building. The building holds the rules' own records, so a
// construction that is not due and a boost that is still running are told from them without asking the
// rules by id; whatever may change state goes through the rules as before.
enum class Pass { Nothing, Running, Rules };

// Decides from the records alone, without changing anything. Rules means that the system must be
// asked, Running that a boost needs only fresh amounts, and Nothing that the building can be
// skipped this frame.
Pass PassOf(const coresystems::Building* building, int64_t now)
{
    if (!building) return Pass::Nothing;
    const auto* data = building->Data.get();
    const auto* templ = building->Template.get();
    // With a record missing, the times cannot be judged here, so a building that is busy or
    // boosted is left to the rules.
    if (!data || !templ) return building->IsBuilding() || building->IsBoosted() ? Pass::Rules : Pass::Nothing;
    if (data->bIsBuilding) {
        // Before its time a construction does not finish, whether or not the rest of its level's
        // definition holds (the rules' answer is no either way); a level past the durations is theirs.
        const int32_t next = data->level + 1;
        const auto& durations = templ->build_duration;
        // The level being built must have a duration for the wait to be judged. With a start at
        // 100 and a duration of 20 s, time 120 still waits and 121 goes to the rules. The sum is
        // made in 64 bits, so it cannot overflow.
        const bool waiting = next >= 0 && static_cast<size_t>(next) < durations.size() &&
                             now <= static_cast<int64_t>(data->startBuildTime) + durations[static_cast<size_t>(next)];
        // A boosted building goes to the rules even while its construction waits, because the
        // boost may have to end first.
        return waiting && !data->bIsBoosted ? Pass::Nothing : Pass::Rules;
    }
    if (!data->bIsBoosted) return Pass::Nothing;
    // A boost started at 100 that lasts 50 s is Running up to and including 150, and goes to the
    // rules from 151.
    return static_cast<int64_t>(data->boostStartTime) + templ->boost_duration >= now ? Pass::Running : Pass::Rules;
}

} // namespace

// Works in two parts: first it brings the buildings up to date, then it writes the time line for
// the selection, so the line shows the state after any finish in this frame.
void CityBuildingMenu::Update()
{
    if (_buildingSystem) {
        _buildingSystem->UpdateTime();
        // Read once after UpdateTime, so PassOf judges all the buildings against the same moment.
        const int64_t now = _buildingSystem->_buildingsController->time;
        // A boost check refreshes the rules' resource store from the amounts; only a finish changes the
        // amounts within the pass, so one refresh stands for every check up to the next finish.
        bool storeFresh = false;
        // The count is read again after every call into the rules: a finish may change the list. Between
        // them the records are only read, in a loop that keeps the list in hand.
        for (size_t i = 0;; ++i) {
            const auto& list = _buildingSystem->buildings;
            const size_t count = list.size();
            Pass kind = Pass::Nothing;
            while (i < count) {
                kind = PassOf(list[i].get(), now);
                // A running boost stops the scan only while the store is stale. Once it has been
                // refreshed, further running boosts are passed over like idle buildings.
                if (kind == Pass::Rules || (kind == Pass::Running && !storeFresh)) break;
                ++i;
            }
            if (i >= count) break;
            if (kind == Pass::Running) {
                _buildingSystem->UpdateResources();
                storeFresh = true;
                // The loop's own increment moves past this building, whose boost needs nothing
                // more in this frame.
                continue;
            }
            coresystems::Building* building = list[i].get();
            // Only one that may finish is held, so the list may change under its finish.
            if (building->IsBuilding()) {
                // A copy of the shared pointer, not a reference into the list: FinishBuild may
                // change the list and would otherwise leave the reference dangling.
                const std::shared_ptr<coresystems::Building> held = list[i];
                if (_buildingSystem->CheckBuildCompletion(held->Id())) {
                    FinishBuild(held);
                    // The finish may have changed the amounts, so the next boost check has to
                    // refresh the store again.
                    storeFresh = false;
                    continue;
                }
                // The construction is not complete, but the building is boosted, so its boost
                // still gets its check.
                if (held->IsBoosted()) {
                    _buildingSystem->UpdateBoostState(held->Id());
                    storeFresh = true;
                }
            } else if (building->IsBoosted()) {
                _buildingSystem->UpdateBoostState(building->Id());
                storeFresh = true;
            }
        }
    }
    // The line is made in a fixed buffer and written only when it changed, in the kept capacity.
    char buffer[96];
    // Points either at a literal or into the buffer, which is therefore declared outside the
    // branch below and must live until the text has been copied.
    std::string_view line;
    if (!_selectedBuilding || !_buildingSystem) {
        line = "NO BUILDING SELECTED";
    } else {
        // The level under construction, which the completion test and the instant finish use too.
        const bool building = _selectedBuilding->IsBuilding();
        const bool boosted = _selectedBuilding->IsBoosted();
        // The remaining time is asked for the level after the current one: a building at level 0
        // that is being upgraded asks for level 1.
        const int32_t buildLeft = building ? _buildingSystem->CalculateBuildRemainingTime(
                                                 _selectedBuilding->Id(), _selectedBuilding->Level() + 1)
                                           : 0;
        const int32_t boostLeft = boosted ? _buildingSystem->CalculateRemainingBoostTime(_selectedBuilding->Id()) : 0;
        const auto end = fmt::format_to_n(buffer, sizeof buffer, "BUILD TIME LEFT: {}s, BOOST TIME LEFT: {}s", buildLeft,
                                          boostLeft);
        // format_to_n reports the full length even when it had to cut the text, hence the minimum.
        // The buffer gets no terminator, so the length must be passed along. The longest line,
        // with two 11-character numbers, is 17 + 11 + 20 + 11 + 1 = 60 characters and fits.
        line = std::string_view(buffer, std::min(end.size, sizeof buffer));
    }
    if (line != _timeText) _timeText.assign(line);
    // The label is compared as well as the kept text, because InitializeInternal empties the label
    // without touching _timeText. Comparing only the kept text would leave it blank until the line
    // changes.
    if (auto* label = timeLeftLabel.get(); label && label->text != _timeText) label->text = _timeText;
}

// Without a system there are no rows, which is what lets GetCellView use the system without a
// test.
int CityBuildingMenu::GetNumberOfCells(platform::ui::ListView&)
{
    return _buildingSystem ? static_cast<int>(_buildingSystem->buildings.size()) : 0;
}

// Every row has the same height, whatever its index.
float CityBuildingMenu::GetCellViewSize(platform::ui::ListView&, int) { return 200.0f; }

// Fills one cell for the given row. The index must lie within the count from GetNumberOfCells, as
// it is used on the building vector without a check.
platform::ui::ListCellView* CityBuildingMenu::GetCellView(platform::ui::ListView& listView, int dataIndex, int)
{
    platform::ui::ListCellView* cell = listView.GetCellView(buildingsCellViewPrefab);
    auto* view = dynamic_cast<BuildingCellView*>(cell);
    // A null cell, or one of another type, is returned as it came, without a name, data or
    // callback.
    if (!view) return cell;
    view->gameObject()->SetName(fmt::format("Cell {}", dataIndex));
    view->SetData(_buildingSystem->buildings[static_cast<size_t>(dataIndex)]);
    // The callback captures this menu by pointer, so the menu must outlive the cells that can
    // still be clicked.
    view->SetCallback([this](const std::shared_ptr<coresystems::Building>& b) { SetSelectedBuilding(b); });
    return cell;
}

} // namespace devtools::samples

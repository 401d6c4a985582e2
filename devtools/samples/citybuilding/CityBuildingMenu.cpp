#include "devtools/samples/citybuilding/CityBuildingMenu.h"

#include <algorithm>

#include <fmt/format.h>

#include "coresystems/systems/BuildingSystem.h"
#include "platform/di/Container.h"
#include "platform/engine/GameObject.h"
#include "server/calls/ErrorCodes.h"
#include "server/gamedata/IGameStaticModel.h"
#include "server/login/UserController.h"

namespace devtools::samples {

void BuildingCellView::SetData(const std::shared_ptr<coresystems::Building>& building)
{
    _building = building;
    if (auto* label = text.get()) label->text = "Building " + (building ? building->Id() : std::string());
}

void BuildingCellView::OnCellViewClick()
{
    if (_callback) _callback(_building);
}

void CityBuildingMenu::Inject(platform::di::Container& container)
{
    _buildingSystem = container.TryResolve<coresystems::BuildingSystem>();
    _gameStaticModel = container.TryResolve<server::gamedata::IGameStaticModel>();
    _userController = container.TryResolve<server::UserController>();
}

void CityBuildingMenu::SetServices(std::shared_ptr<coresystems::BuildingSystem> buildingSystem,
                                   std::shared_ptr<server::gamedata::IGameStaticModel> staticModel,
                                   std::shared_ptr<server::UserController> userController)
{
    _buildingSystem = std::move(buildingSystem);
    _gameStaticModel = std::move(staticModel);
    _userController = std::move(userController);
}

void CityBuildingMenu::SetText(const platform::engine::Handle<platform::ui::Text>& label, const std::string& text)
{
    if (auto* l = label.get()) l->text = text;
}

void CityBuildingMenu::InitializeInternal()
{
    if (auto* list = buildingsScroller.get()) list->SetDataSource(this);
    _selectedBuilding.reset();
    if (_buildingSystem) _buildingSystem->Init();
    InitializeTemplateIdsDropdown();
    Reload();
    SetText(timeLeftLabel, "");
    SetText(statsLabel, "NO BUILDING SELECTED");
    SetText(resultLabel, "");
    RefreshResources();
}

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

void CityBuildingMenu::RefreshStats()
{
    if (!_selectedBuilding) {
        SetText(statsLabel, "NO BUILDING SELECTED");
        return;
    }
    SetText(statsLabel, fmt::format("{}, template: {}, level: {}", _selectedBuilding->Id(), _selectedBuilding->TemplateId(),
                                    _selectedBuilding->Level()));
}

void CityBuildingMenu::RefreshResultLabel(int code)
{
    SetText(resultLabel, code == server::ErrorCodes::BuildingsNone ? std::string("SUCCESS") : "ERROR: " + std::to_string(code));
}

void CityBuildingMenu::SetSelectedBuilding(const std::shared_ptr<coresystems::Building>& building)
{
    _selectedBuilding = building;
    RefreshStats();
}

bool CityBuildingMenu::NeedsSelection()
{
    if (_selectedBuilding && _buildingSystem) return true;
    SetText(resultLabel, "ERROR: NO BUILDING SELECTED");
    return false;
}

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

void CityBuildingMenu::OnCancelButtonClick()
{
    if (!NeedsSelection()) return;
    const int code = _buildingSystem->CancelBuild(_selectedBuilding->Id());
    RefreshResultLabel(code);
    if (code != server::ErrorCodes::BuildingsNone) return;
    if (_selectedBuilding->Level() < 0) {
        _selectedBuilding.reset();
        Reload();
    }
    RefreshResources();
    RefreshStats();
}

void CityBuildingMenu::OnFinishBuildInstantlyButtonClick()
{
    if (!NeedsSelection()) return;
    const int code = _buildingSystem->FinishBuildInstantly(_selectedBuilding->Id(), true);
    RefreshResultLabel(code);
    if (code == server::ErrorCodes::BuildingsNone) RefreshResources();
}

void CityBuildingMenu::OnCollectResourcesButtonClick()
{
    if (!NeedsSelection()) return;
    const int amount = _buildingSystem->CollectResources(_selectedBuilding->Id());
    std::string resource;
    if (_gameStaticModel)
        if (auto templ = _gameStaticModel->GetBuilding(_selectedBuilding->TemplateId()); templ && !templ->resource_produced.empty()) {
            const int last = static_cast<int>(templ->resource_produced.size()) - 1;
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

void CityBuildingMenu::FinishBuild(const std::shared_ptr<coresystems::Building>& building)
{
    const int code = _buildingSystem->FinishBuild(building->Id(), true);
    RefreshResultLabel(code);
    if (building == _selectedBuilding) RefreshStats();
}

void CityBuildingMenu::Update()
{
    if (_buildingSystem) {
        _buildingSystem->UpdateTime();
        // The count is read again at every step: a finish may change the list.
        for (size_t i = 0; i < _buildingSystem->buildings.size(); ++i) {
            // Most buildings are idle: only one that may finish is held, so the list may change under
            // its finish without a count of references taken and dropped for every building every frame.
            coresystems::Building* building = _buildingSystem->buildings[i].get();
            if (!building) continue;
            if (building->IsBuilding()) {
                const std::shared_ptr<coresystems::Building> held = _buildingSystem->buildings[i];
                if (_buildingSystem->CheckBuildCompletion(held->Id())) {
                    FinishBuild(held);
                    continue;
                }
                if (held->IsBoosted()) _buildingSystem->UpdateBoostState(held->Id());
            } else if (building->IsBoosted()) {
                _buildingSystem->UpdateBoostState(building->Id());
            }
        }
    }
    std::string& text = _timeText;
    text.clear();
    if (!_selectedBuilding || !_buildingSystem) {
        text = "NO BUILDING SELECTED";
    } else {
        // The level under construction, which the completion test and the instant finish use too.
        text = "BUILD TIME LEFT: ";
        if (_selectedBuilding->IsBuilding())
            text += std::to_string(
                        _buildingSystem->CalculateBuildRemainingTime(_selectedBuilding->Id(), _selectedBuilding->Level() + 1)) +
                    "s";
        else
            text += "0s";
        text += ", BOOST TIME LEFT: ";
        if (_selectedBuilding->IsBoosted())
            text += std::to_string(_buildingSystem->CalculateRemainingBoostTime(_selectedBuilding->Id())) + "s";
        else
            text += "0s";
    }
    if (auto* label = timeLeftLabel.get(); label && label->text != text) label->text = text;
}

int CityBuildingMenu::GetNumberOfCells(platform::ui::ListView&)
{
    return _buildingSystem ? static_cast<int>(_buildingSystem->buildings.size()) : 0;
}

float CityBuildingMenu::GetCellViewSize(platform::ui::ListView&, int) { return 200.0f; }

platform::ui::ListCellView* CityBuildingMenu::GetCellView(platform::ui::ListView& listView, int dataIndex, int)
{
    platform::ui::ListCellView* cell = listView.GetCellView(buildingsCellViewPrefab);
    auto* view = dynamic_cast<BuildingCellView*>(cell);
    if (!view) return cell;
    view->gameObject()->SetName(fmt::format("Cell {}", dataIndex));
    view->SetData(_buildingSystem->buildings[static_cast<size_t>(dataIndex)]);
    view->SetCallback([this](const std::shared_ptr<coresystems::Building>& b) { SetSelectedBuilding(b); });
    return cell;
}

} // namespace devtools::samples

/*
 * Lets a developer run building operations by hand from a menu with a list of buildings. The menu
 * is the list view's data source: the view asks it for the number of cells, their sizes and the
 * cell views, while each cell holds one building and a callback that takes a building. The menu
 * keeps the selected building between clicks, next to the services it works with. Those services
 * start out null, so Inject or SetServices has to supply them before an operation can use them.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "coresystems/buildings/Building.h"
#include "platform/di/IInjectable.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/HandleFields.h"
#include "platform/engine/TemplateRef.h"
#include "platform/json/FieldList.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/ListView.h"
#include "platform/ui/Text.h"
#include "ui/framework/Menu.h"

namespace coresystems {
// Forward declarations are enough for the shared_ptr members and parameters below; code that calls
// into these classes has to include their full headers.
class BuildingSystem;
}
namespace server {
class UserController;
}
namespace server::gamedata {
class IGameStaticModel;
}

namespace devtools::samples {

// A cell of the buildings list.
class BuildingCellView : public platform::engine::Component, public platform::ui::ListCellView {
public:
    using OnSelectedBuilding = std::function<void(const std::shared_ptr<coresystems::Building>&)>;

    BuildingCellView() = default;
    // Copies the base component and the text handle, not the building or the callback. A cell made
    // from a prefab therefore starts empty and needs SetData and SetCallback of its own.
    BuildingCellView(const BuildingCellView& other) : Component(other), ListCellView(), text(other.text) {}

    platform::engine::Handle<platform::ui::Text> text;

    void SetData(const std::shared_ptr<coresystems::Building>& building);
    // Needed again each time the cell comes back into use, because OnDisable drops the callback.
    // An empty function may be passed, so test it before calling.
    void SetCallback(OnSelectedBuilding callback) { _callback = std::move(callback); }
    void OnCellViewClick();
    // Does nothing, so a refresh through this call leaves the text as it was; new content has to
    // come in through SetData.
    void RefreshCellView() override {}
    // A cell loses its callback when it goes out of use.
    void OnDisable() override { _callback = nullptr; }

    const std::shared_ptr<coresystems::Building>& building() const { return _building; }

    static void JsonFields(platform::json::FieldList<BuildingCellView>& f) { f.Field("text", &BuildingCellView::text); }

private:
    // Shares ownership, so the building lives at least as long as the cell refers to it. OnDisable
    // leaves it set, unlike the callback.
    std::shared_ptr<coresystems::Building> _building;
    OnSelectedBuilding _callback;
};

// A developer's harness for the building rules: every operation on the selected building, its code
// and the read-outs as plain English text.
class CityBuildingMenu : public ui::Menu, public platform::ui::IListViewDataSource, public platform::di::IInjectable {
public:
    CityBuildingMenu() = default;
    // Copies the base menu and the seven fields that JsonFields lists. Services, selection and the
    // last time text stay empty, so a copy must be given its services again.
    CityBuildingMenu(const CityBuildingMenu& other)
        : Menu(other), IListViewDataSource(), IInjectable(), buildingsScroller(other.buildingsScroller),
          buildingsCellViewPrefab(other.buildingsCellViewPrefab), templateIdDropdown(other.templateIdDropdown),
          timeLeftLabel(other.timeLeftLabel), statsLabel(other.statsLabel), resultLabel(other.resultLabel),
          resourcesLabel(other.resourcesLabel)
    {
    }

    platform::engine::Handle<platform::ui::ListView> buildingsScroller;
    platform::engine::TemplateRef buildingsCellViewPrefab;
    platform::engine::Handle<platform::ui::Dropdown> templateIdDropdown;
    platform::engine::Handle<platform::ui::Text> timeLeftLabel;
    platform::engine::Handle<platform::ui::Text> statsLabel;
    platform::engine::Handle<platform::ui::Text> resultLabel;
    platform::engine::Handle<platform::ui::Text> resourcesLabel;

    void Inject(platform::di::Container& container) override;
    // For fixtures without a container.
    void SetServices(std::shared_ptr<coresystems::BuildingSystem> buildingSystem,
                     std::shared_ptr<server::gamedata::IGameStaticModel> staticModel,
                     std::shared_ptr<server::UserController> userController);

    void OnCreateButtonClick();
    void OnCreateInstantlyButtonClick();
    void OnBuildButtonClick();
    void OnBuildInstantlyButtonClick();
    void OnCancelButtonClick();
    void OnFinishBuildInstantlyButtonClick();
    void OnCollectResourcesButtonClick();
    void OnBoostProductionButtonClick();

    int GetNumberOfCells(platform::ui::ListView& listView) override;
    float GetCellViewSize(platform::ui::ListView& listView, int dataIndex) override;
    platform::ui::ListCellView* GetCellView(platform::ui::ListView& listView, int dataIndex, int cellIndex) override;

    void Update() override;
    // Null while nothing is selected. The reference is to the member itself, so it shows a later
    // selection too; copy the pointer to hold on to one building.
    const std::shared_ptr<coresystems::Building>& selectedBuilding() const { return _selectedBuilding; }
    void SetSelectedBuilding(const std::shared_ptr<coresystems::Building>& building);

    // The same seven fields appear in the copy constructor. Add a new scene field in both places,
    // or it will be lost either on loading or on copying.
    static void JsonFields(platform::json::FieldList<CityBuildingMenu>& f)
    {
        f.Base<ui::Menu>();
        f.Field("buildingsScroller", &CityBuildingMenu::buildingsScroller);
        f.Field("buildingsCellViewPrefab", &CityBuildingMenu::buildingsCellViewPrefab);
        f.Field("templateIdDropdown", &CityBuildingMenu::templateIdDropdown);
        f.Field("timeLeftLabel", &CityBuildingMenu::timeLeftLabel);
        f.Field("statsLabel", &CityBuildingMenu::statsLabel);
        f.Field("resultLabel", &CityBuildingMenu::resultLabel);
        f.Field("resourcesLabel", &CityBuildingMenu::resourcesLabel);
    }

protected:
    void InitializeInternal() override;
    // Releases nothing, so the services and the selected building stay referenced until they are
    // replaced or the menu is destroyed.
    void DisposeInternal() override {}
    void SubscribeToEventsInternal() override {}
    void UnSubscribeToEventsInternal() override {}
    // Showing and hiding add no steps of their own: both return the new sequence as it comes, and
    // the instant variants below change nothing.
    platform::tween::Sequence ShowInternal() override { return NewSequence(); }
    platform::tween::Sequence HideInternal() override { return NewSequence(); }
    void ShowInstantlyInternal() override {}
    void HideInstantlyInternal() override {}

private:
    void InitializeTemplateIdsDropdown();
    void RefreshResources();
    void RefreshStats();
    void RefreshResultLabel(int code);
    void FinishBuild(const std::shared_ptr<coresystems::Building>& building);
    void Reload();
    void SetText(const platform::engine::Handle<platform::ui::Text>& label, const std::string& text);
    // With no selection: the result line says so and the handler stops.
    bool NeedsSelection();

    // Shared with the rest of the program, so the menu must not assume it is the last owner when
    // it goes away.
    std::shared_ptr<coresystems::BuildingSystem> _buildingSystem;
    std::shared_ptr<server::gamedata::IGameStaticModel> _gameStaticModel;
    std::shared_ptr<server::UserController> _userController;
    std::shared_ptr<coresystems::Building> _selectedBuilding;
    // The time line's text as last written, so an unchanged line is not written again.
    std::string _timeText;
};

} // namespace devtools::samples

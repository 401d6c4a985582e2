#pragma once

#include "game/buildings/IBuildingView.h"
#include "game/stations/IFireStationView.h"
#include "platform/di/IInjectable.h"
#include "platform/engine/Component.h"
#include "platform/json/FieldList.h"
#include "scene/loading/PrefabFolderData.h"

#include <string>
#include <vector>

namespace scene {

// A building's scene view. Until the district views land it plays no animation: a state change starts
// and finishes at once, and the visual it would show ("empty", "normal", "fire") is recorded.
class BuildingView : public platform::engine::Component, public game::buildings::IBuildingView {
public:
    // The visuals are named for the scene files; this view shows none of them yet.
    PrefabFolderData prefabsFolder;
    bool overrideEmptyPrefab = false;
    PrefabFolderData emptyPrefabFolder;
    std::string emptyPrefabName;
    int squareTier = 1;

    static void JsonFields(platform::json::FieldList<BuildingView>& f)
    {
        f.Field("prefabsFolder", &BuildingView::prefabsFolder);
        f.Field("overrideEmptyPrefab", &BuildingView::overrideEmptyPrefab);
        f.Field("emptyPrefabFolder", &BuildingView::emptyPrefabFolder);
        f.Field("emptyPrefabName", &BuildingView::emptyPrefabName);
        f.Field("squareTier", &BuildingView::squareTier);
    }

    std::string Id() const override;
    std::vector<IPointView*> Points() const override;
    int SquareTier() const override { return squareTier; }
    glm::vec3 WorldPosition() const override;
    void Initialize() override {}
    void Dispose() override {}
    void Tick(float) override {}
    void StartStateTransition(game::buildings::eBuildingState previousState, game::buildings::eBuildingState newState,
                              game::buildings::IBuildingViewEventsListener* listener) override;

    const std::string& ShownVisual() const { return _shownVisual; }
    int TransitionsPlayed() const { return _transitions; }

protected:
    virtual void OnTransitionStarting(game::buildings::eBuildingState) {}

private:
    std::string _shownVisual = "empty";
    int _transitions = 0;
};

// A special building's view: its state machine hears of each transition.
class SpecialBuildingView : public BuildingView, public game::buildings::ISpecialBuildingView {
public:
    static void JsonFields(platform::json::FieldList<SpecialBuildingView>& f) { f.Base<BuildingView>(); }
    void Initialize() override;

protected:
    void OnTransitionStarting(game::buildings::eBuildingState newState) override;
};

// A station's view: it swaps its visual for the station's tier a frame after it is asked.
class FireStationView : public BuildingView, public game::stations::IFireStationView {
public:
    static void JsonFields(platform::json::FieldList<FireStationView>& f) { f.Base<BuildingView>(); }
    platform::engine::Task<platform::engine::GameObject*> LoadTierLevel(int level) override;
    void ShowTapFeedback() override { ++_tapFeedbacks; }

    int TapFeedbacks() const { return _tapFeedbacks; }
    int ShownLevel() const { return _shownLevel; }

private:
    int _tapFeedbacks = 0;
    int _shownLevel = -1;
};

} // namespace scene

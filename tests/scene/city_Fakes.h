/*
 * Gives tests a city held in memory: a view to put on an object, a building whose state answers
 * are constant, and a system that searches a plain list. A test creates the view, passes it to the
 * building and pushes the building into the list; code under test then finds the building by id or
 * predicate and reaches its money and view. Calls that would change the state, such as locking or
 * setting on fire, do nothing and report false. The view is held by raw pointer and stays the
 * test's to keep alive.
 */
#pragma once

// Small stand-ins of the city's buildings for tests of what acts on them (taps, camera actions).

#include <memory>
#include <string>
#include <vector>

#include "game/buildings/BuildingSubControllers.h"
#include "game/buildings/IBuildingController.h"
#include "game/buildings/IBuildingView.h"
#include "game/buildings/IBuildingsSystem.h"
#include "platform/engine/Component.h"
#include "platform/engine/Transform.h"
#include "scene/points/IPointView.h"

namespace cityfakes {

// A view that is only a view: what a tap's collider carries.
class TapView final : public platform::engine::Component, public game::buildings::IBuildingView {
public:
    // A lookup by this id succeeds only if the building was constructed with the same string,
    // because nothing here ties the two together.
    std::string Id() const override { return name(); }
    // The list is copied on return but the points are not: whoever fills markers must keep them
    // alive.
    std::vector<scene::IPointView*> Points() const override { return markers; }
    std::vector<scene::IPointView*> markers;
    int SquareTier() const override { return 1; }
    glm::vec3 WorldPosition() const override { return transform()->position(); }
    void Initialize() override {}
    void Dispose() override {}
    void Tick(float) override {}
    // The listener is never called, so code that waits for the end of a transition hears nothing
    // from this view.
    void StartStateTransition(game::buildings::eBuildingState, game::buildings::eBuildingState,
                              game::buildings::IBuildingViewEventsListener*) override
    {
    }
};

// A building with money and a view, and nothing else.
class TapBuilding final : public game::buildings::IBuildingController {
public:
    // The view may be null, in which case BaseView() returns null. It is not owned and must
    // outlive its uses through this building.
    TapBuilding(std::string id, game::buildings::IBuildingView* view) : model(std::move(id), 1), view(view) {}
    game::buildings::BuildingModel& BaseModel() const override { return model; }
    int32_t DistrictNumber() const override { return 1; }
    int32_t UnlockedAtSquareTier() const override { return 1; }
    // These fixed answers describe one steady state: unlocked, not burning and not in transition.
    // They agree with the setters below, which refuse each change.
    bool IsLocked() const override { return false; }
    bool IsUnlocked() const override { return true; }
    bool IsOnFire() const override { return false; }
    bool IsGoingOnFire() const override { return false; }
    bool IsPuttingDownFire() const override { return false; }
    bool IsTransitioning() const override { return false; }
    scene::PointsSubController* Points() const override { return points; }
    game::buildings::BuildingMoneySubController* Money() const override { return money.get(); }
    game::buildings::BuildingPartsSubController* Parts() const override { return nullptr; }
    game::buildings::BuildingGlowSubController* Glow() const override { return nullptr; }
    game::buildings::IBuildingView* BaseView() const override { return view; }
    void Initialize() override {}
    void Dispose() override {}
    void Tick(float) override {}
    // The coroutine ends without touching the view field, so BaseView() keeps returning the
    // pointer given to the constructor, whatever is bound or unbound.
    platform::engine::Task<void> BindView(game::buildings::IBuildingView*) override { co_return; }
    platform::engine::Task<void> UnbindView() override { co_return; }
    void SetExternalListener(game::buildings::IBuildingEventsListener*) override {}
    bool Lock() override { return false; }
    bool Unlock() override { return false; }
    bool SetOnFire() override { return false; }
    bool TryPutDownFire() override { return false; }
    std::shared_ptr<game::buildings::BuildingPersistentModel> GeneratePersistentData() override { return nullptr; }
    void LoadPersistentData(const game::buildings::BuildingPersistentModel&) override {}

    // Mutable because BaseModel() is const yet hands out a reference through which callers may
    // change the model.
    mutable game::buildings::BuildingModel model;
    game::buildings::IBuildingView* view;
    // Null until a test sets it, so Points() returns null by default. Not owned.
    scene::PointsSubController* points = nullptr;
    // Declared last on purpose of order: members are initialised as declared, so when the
    // sub-controller receives this, the model, view and points already hold their values.
    std::unique_ptr<game::buildings::BuildingMoneySubController> money =
        std::make_unique<game::buildings::BuildingMoneySubController>(this);
};

class Buildings final : public game::buildings::IBuildingsSystem {
public:
    // Tests fill this list directly, since Create() and Register() add nothing and Remove() takes
    // nothing out. Its order decides which building FindFirst() returns.
    std::vector<std::shared_ptr<game::buildings::IBuildingController>> all;
    void Initialize() override {}
    void Tick(float) override {}
    void Dispose() override {}
    std::shared_ptr<game::buildings::IBuildingController> Create(const std::string&, int32_t) override { return nullptr; }
    void Remove(const std::string&) override {}
    std::shared_ptr<game::buildings::IBuildingController> Find(const std::string& id) const override
    {
        // Capturing id by reference is fine because the search ends before this call returns. With
        // duplicate ids the earliest in the list wins; an unknown id gives null.
        return FindFirst([&id](const game::buildings::IBuildingController& b) { return b.Id() == id; });
    }
    std::vector<std::shared_ptr<game::buildings::IBuildingController>> Find(const Predicate& p) const override
    {
        std::vector<std::shared_ptr<game::buildings::IBuildingController>> found;
        // Matches keep the order of the list, and no match gives an empty vector. The buildings
        // are shared with the list, not copied.
        for (const auto& b : all)
            if (p(*b)) found.push_back(b);
        return found;
    }
    std::shared_ptr<game::buildings::IBuildingController> FindFirst(const Predicate& p) const override
    {
        for (const auto& b : all)
            if (p(*b)) return b;
        return nullptr;
    }
    std::vector<std::shared_ptr<game::buildings::IBuildingController>> All() const override { return all; }
    size_t Count() const override { return all.size(); }

protected:
    void Register(const std::string&, std::shared_ptr<game::buildings::IBuildingController>) override {}
    platform::di::Container* InjectionContainer() const override { return nullptr; }
};

} // namespace cityfakes

#pragma once

#include "game/buildings/IBuildingMarkers.h"
#include "platform/di/IInjectable.h"
#include "platform/di/PlaceholderFactory.h"
#include "platform/engine/Task.h"

#include <glm/vec3.hpp>

#include <cstdint>
#include <memory>

namespace meta {
class ICardsService;
}

namespace game {
class IGlobalsService;
}

namespace game::buildings {

class IBuildingController;
class IBuildingEventsListener;

// What waits on a building to be collected (money or parts), shown by a marker above it while any is out.
// A marker hidden at zero goes back to its pool 4 seconds later; each hide takes a generation number, and
// the delayed return gives back only the marker it hid, and only while that marker is still hidden.
template <class VIEW, class POOL>
class BuildingAmountSubController : public platform::di::IInjectable,
                                    public std::enable_shared_from_this<BuildingAmountSubController<VIEW, POOL>> {
public:
    static constexpr double kReturnDelaySeconds = 4.0;

    explicit BuildingAmountSubController(IBuildingController* owner) : building(owner) {}
    ~BuildingAmountSubController() override = default;

    void Inject(platform::di::Container& container) override;

    void Initialize() {}
    // The marker still out goes back to its pool, so a removed building leaves none behind.
    void Dispose();

    double Amount() const { return _amount; }
    VIEW* View() const { return _view; }
    platform::engine::Task<void> RefreshView();

    IBuildingController* building;

protected:
    void Add(double amount, bool money);
    double Remove(double amount, bool money);
    virtual glm::vec3 MarkerOffset() const { return glm::vec3(0.0f); }

    double _amount = 0;
    std::shared_ptr<POOL> _pool;
    std::shared_ptr<IBuildingEventsListener> _listener;
    VIEW* _view = nullptr;
    uint64_t _generation = 0;
    bool _hidden = false;
    bool _reportedNoPoint = false;

private:
    static platform::engine::Task<void> ReturnLater(std::weak_ptr<BuildingAmountSubController> self, VIEW* view,
                                                    uint64_t generation);
};

class BuildingMoneySubController final : public BuildingAmountSubController<IBuildingMoneyView, IBuildingMoneyPool> {
public:
    using Factory = platform::di::PlaceholderFactory<BuildingMoneySubController, IBuildingController*>;
    using BuildingAmountSubController::BuildingAmountSubController;
    static platform::di::NeedList Needs();

    void AddMoney(double amount) { Add(amount, true); }
    double RemoveMoney(double amount) { return Remove(amount, true); }
};

class BuildingPartsSubController final : public BuildingAmountSubController<IBuildingPartsView, IBuildingPartsPool> {
public:
    using Factory = platform::di::PlaceholderFactory<BuildingPartsSubController, IBuildingController*>;
    using BuildingAmountSubController::BuildingAmountSubController;
    static platform::di::NeedList Needs();
    void Inject(platform::di::Container& container) override;

    void AddParts(double amount) { Add(amount, false); }
    double RemoveParts(double amount) { return Remove(amount, false); }
    // PARTS_REWARD_BASE x sqrt(money / 10000) x (1 + the "MECHANICS_COMMISSION" card bonus).
    double CalculateParts(double money) const;

protected:
    glm::vec3 MarkerOffset() const override { return glm::vec3(0.0f, 9.0f, 0.0f); }

private:
    std::shared_ptr<meta::ICardsService> _cardsService;
    std::shared_ptr<IGlobalsService> _globals;
};

// A building's short glow when its square reaches a tier or its district a level.
class BuildingGlowSubController final : public platform::di::IInjectable,
                                        public std::enable_shared_from_this<BuildingGlowSubController> {
public:
    using Factory = platform::di::PlaceholderFactory<BuildingGlowSubController, IBuildingController*>;
    explicit BuildingGlowSubController(IBuildingController* owner) : building(owner) {}

    static platform::di::NeedList Needs();
    void Inject(platform::di::Container& container) override;

    void Initialize() {}
    void Dispose();
    bool IsGlowing() const { return _isGlowing; }
    platform::engine::Task<void> ShowGlow();

    IBuildingController* building;

private:
    static platform::engine::Task<void> Play(std::weak_ptr<BuildingGlowSubController> self, IBuildingGlowView* view);

    bool _isGlowing = false;
    IBuildingGlowView* _glowView = nullptr;
    std::shared_ptr<IBuildingGlowPoolService> _glowPool;
};

} // namespace game::buildings

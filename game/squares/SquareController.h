#pragma once

#include "game/squares/ISquareEventsListener.h"
#include "game/squares/ISquareView.h"
#include "platform/di/IInjectable.h"
#include "platform/di/PlaceholderFactory.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace scene {
class PointsSubController;
}
namespace game::buildings {
class IBuildingController;
struct BuildingModel;
} // namespace game::buildings
namespace game::currencies {
class ICurrenciesService;
}
namespace game::generators {
class GeneratorCalculator;
class IGeneratorController;
class IGeneratorsSystem;
} // namespace game::generators

namespace game::squares {

struct SquareModel {
    using Factory = platform::di::PlaceholderFactory<SquareModel, int32_t, int32_t>;
    SquareModel() = default;
    SquareModel(int32_t district, int32_t square);
    std::string id;
    int32_t districtNumber = 0;
    int32_t squareNumber = 0;
};

class SquareController;

class SquareProgressSubController : public platform::di::IInjectable {
public:
    using Factory = platform::di::PlaceholderFactory<SquareProgressSubController, SquareController*>;
    explicit SquareProgressSubController(SquareController* owner) : square(owner) {}
    static platform::di::NeedList Needs();
    void Inject(platform::di::Container& container) override;

    void Initialize();
    generators::IGeneratorController* Generator() const { return _generator.get(); }
    // The generator's calculator, held for the readers of every refresh.
    const generators::GeneratorCalculator* Calculator() const { return _calculator.get(); }
    int32_t Level() const;
    bool IsUnlocked() const { return Level() > 0; }
    int32_t TierIndex() const;
    int32_t TierNumber() const { return TierIndex() + 1; }
    double UnlockCost() const;
    double LevelUpCost() const;
    double MoneyPerSecond() const;
    double MoneyPerSecondDeltaOnLevelUp() const;
    float TotalBonus() const;
    float TotalBonusDeltaOnLevelUp() const;
    void Unlock();
    void Lock();
    bool CanLevelUp() const;
    void LevelUp();
    void LevelUpMultiple(int32_t levels);
    // Unlocks or locks each building of the square by the square's level and tier number.
    void RefreshBuildings();

    SquareController* square;

private:
    std::shared_ptr<generators::IGeneratorsSystem> _generators;
    std::shared_ptr<currencies::ICurrenciesService> _currencies;
    std::shared_ptr<generators::IGeneratorController> _generator;
    std::shared_ptr<generators::GeneratorCalculator> _calculator;
};

class SquareEventsSubController : public ISquareEventsListener, public platform::di::IInjectable {
public:
    using Factory = platform::di::PlaceholderFactory<SquareEventsSubController, SquareController*>;
    explicit SquareEventsSubController(SquareController* owner) : square(owner) {}
    static platform::di::NeedList Needs();
    void Inject(platform::di::Container& container) override;

    void Initialize();
    void Dispose();
    void AddListener(ISquareEventsListener* listener);
    void RemoveListener(ISquareEventsListener* listener);
    void OnSquareUnlocked(SquareController& square) override;
    void OnSquareLocked(SquareController& square) override;
    void OnSquareLevelUp(SquareController& square, int level) override;
    void OnSquareTierChanged(SquareController& square, int tier) override;

    SquareController* square;

private:
    std::vector<ISquareEventsListener*> Snapshot() const { return _listeners; }
    std::vector<ISquareEventsListener*> _listeners;
    std::shared_ptr<ISquareEventsListener> _globalListener;
};

class SquareViewsSubController : public ISquareEventsListener {
public:
    using Factory = platform::di::PlaceholderFactory<SquareViewsSubController, SquareController*>;
    explicit SquareViewsSubController(SquareController* owner) : square(owner) {}

    void Initialize();
    void Dispose();
    void BindView(ISquareView* view);
    void UnbindView(ISquareView* view);
    void Refresh();
    const std::vector<ISquareView*>& Views() const { return _views; }
    void OnSquareUnlocked(SquareController& square) override;
    void OnSquareLocked(SquareController& square) override;
    void OnSquareLevelUp(SquareController& square, int level) override;
    void OnSquareTierChanged(SquareController& square, int tier) override;

    SquareController* square;

private:
    std::vector<ISquareView*> _views;
};

class SquareBuildingsSubController {
public:
    using Factory = platform::di::PlaceholderFactory<SquareBuildingsSubController, SquareController*>;
    using Building = std::shared_ptr<buildings::IBuildingController>;
    using Predicate = std::function<bool(const buildings::IBuildingController&)>;
    explicit SquareBuildingsSubController(SquareController* owner) : square(owner) {}

    void Add(const Building& building);
    void Remove(const Building& building);
    void Dispose();
    const std::vector<Building>& Buildings() const { return _buildings; }
    // The buildings' models in the same order (each lives as long as its building is in the list).
    const std::vector<const buildings::BuildingModel*>& Models() const { return _models; }
    std::vector<Building> BuildingsUnlocked() const;
    std::vector<Building> BuildingsOnFire() const;
    std::vector<Building> BuildingsGeneratingMoney() const;
    size_t Count() const { return _buildings.size(); }
    Building FindFirst(const Predicate& predicate) const;
    std::vector<Building> FindAll(const Predicate& predicate) const;

    SquareController* square;

private:
    std::vector<Building> _buildings;
    std::vector<const buildings::BuildingModel*> _models;
};

// One square of a district: its level, tier and production are its square generator's.
class SquareController : public platform::di::IInjectable {
public:
    using Factory = platform::di::PlaceholderFactory<SquareController, std::shared_ptr<SquareModel>>;
    explicit SquareController(std::shared_ptr<SquareModel> squareModel) : model(std::move(squareModel)) {}
    ~SquareController() override = default;

    static platform::di::NeedList Needs();
    void Inject(platform::di::Container& container) override;

    void Initialize();
    void Dispose();

    const std::string& Id() const { return model->id; }
    SquareViewsSubController* Views() const { return _views.get(); }
    SquareProgressSubController* Progress() const { return _progress.get(); }
    SquareEventsSubController* Events() const { return _events.get(); }
    SquareBuildingsSubController* Buildings() const { return _buildings.get(); }
    scene::PointsSubController* Points() const { return _points.get(); }

    std::shared_ptr<SquareModel> model;

private:
    std::shared_ptr<SquareViewsSubController> _views;
    std::shared_ptr<SquareProgressSubController> _progress;
    std::shared_ptr<SquareEventsSubController> _events;
    std::shared_ptr<SquareBuildingsSubController> _buildings;
    std::shared_ptr<scene::PointsSubController> _points;
    std::shared_ptr<SquareViewsSubController::Factory> _viewsFactory;
    std::shared_ptr<SquareProgressSubController::Factory> _progressFactory;
    std::shared_ptr<SquareEventsSubController::Factory> _eventsFactory;
    std::shared_ptr<SquareBuildingsSubController::Factory> _buildingsFactory;
    std::shared_ptr<platform::di::PlaceholderFactory<scene::PointsSubController>> _pointsFactory;
};

} // namespace game::squares

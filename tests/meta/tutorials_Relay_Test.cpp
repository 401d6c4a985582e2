#include "game/districts/DistrictController.h"
#include "game/districts/DistrictStaticModel.h"
#include "game/generators/IGeneratorController.h"
#include "game/squares/SquareController.h"
#include "meta/tutorials/GameplayEventsListener.h"
#include "meta/tutorials/ITutorialsService.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "ui/framework/Menu.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// The test sets running by hand, and sent collects the event ids in the order they arrive. The
// remaining calls do nothing.
class RecordingRunner final : public meta::tutorials::Primary::ITutorialsService {
public:
    bool running = false;
    std::vector<std::string> sent;
    bool IsAnyTutorialRunning() const override { return running; }
    void Initialize() override {}
    std::string FindTutorialToStart() override { return "Unknown"; }
    void CompleteCompletedTutorials() override {}
    void StartTutorial(const std::string&) override {}
    void FinishTutorial(const std::string&) override {}
    void OnGameplayEventTriggered(const std::string& eventId) override { sent.push_back(eventId); }
    void Dispose() override {}
};

// A menu that only has its name.
class NamedMenu final : public ui::Menu {
protected:
    void InitializeInternal() override {}
    void DisposeInternal() override {}
    void SubscribeToEventsInternal() override {}
    void UnSubscribeToEventsInternal() override {}
    // The default sequence is enough here, as the test passes the menu to the relay and never
    // shows or hides it.
    platform::tween::Sequence ShowInternal() override { return {}; }
    platform::tween::Sequence HideInternal() override { return {}; }
    void ShowInstantlyInternal() override {}
    void HideInstantlyInternal() override {}
};

// A generator that is only its model.
class ModelOnlyGenerator final : public game::generators::IGeneratorController {
public:
    explicit ModelOnlyGenerator(game::generators::eGeneratorType type, int level)
        : model_(std::make_shared<game::generators::GeneratorModel>())
    {
        // Type and level are the parts that end up in the event: Truck at level 5 gives
        // "GENERATOR/LEVEL_UP/TRUCK/5".
        model_->type = type;
        model_->level = level;
    }
    bool IsInitialized() const override { return true; }
    int32_t Level() const override { return model_->level; }
    bool IsAtMaxLevel() const override { return false; }
    // The accessor returns a reference to the shared pointer, so it must refer to a member. The
    // same holds for calc_ and req_ below, which exist as empty pointers because a reference to a
    // temporary would dangle.
    const std::shared_ptr<game::generators::GeneratorModel>& GeneratorBaseModel() const override { return model_; }
    game::generators::IGeneratorView* GeneratorBaseView() const override { return nullptr; }
    const std::shared_ptr<game::generators::GeneratorCalculator>& GeneratorCalculator() const override { return calc_; }
    const std::shared_ptr<game::generators::GeneratorRequirementsSubController>& Requirements() const override
    {
        return req_;
    }
    void Initialize() override {}
    void Dispose() override {}
    void LoadPersistentData(const game::idle::IdleGeneratorPersistentData&) override {}
    std::shared_ptr<game::idle::IdleGeneratorPersistentData> GeneratePersistentData() const override { return nullptr; }
    void BindGeneratorView(game::generators::IGeneratorView*) override {}
    void UnbindGeneratorView() override {}
    bool LevelUp() override { return false; }
    bool LevelUpMultiple(int32_t) override { return false; }
    bool CanLevelUp(int32_t) const override { return false; }
    void LevelUpFree() override {}

private:
    std::shared_ptr<game::generators::GeneratorModel> model_;
    std::shared_ptr<game::generators::GeneratorCalculator> calc_;
    std::shared_ptr<game::generators::GeneratorRequirementsSubController> req_;
};

// Runs fourteen moments twice each, 28 passes in all. The objects they refer to are made once and
// shared by the passes, while the runner and the relay are new each time.
TEST(TutorialsRelay, EveryMomentWithAndWithoutARunningTutorial)
{
    using game::generators::eGeneratorType;
    // Set up before the menus' game objects are created, and destroyed after the locals below it.
    platform::engine::Application app;
    // The menu takes its name from the game object. The event carries that name in capitals with
    // no separator added, so "FireStationMenu" becomes FIRESTATIONMENU.
    ui::Menu* shop = platform::engine::GameObject::Create("Shop")->AddComponent<NamedMenu>();
    ui::Menu* station = platform::engine::GameObject::Create("FireStationMenu")->AddComponent<NamedMenu>();
    auto squareModel = std::make_shared<game::squares::SquareModel>();
    squareModel->id = "D01_S02";
    game::squares::SquareController square(squareModel);
    auto record = std::make_shared<game::districts::DistrictStaticModel>();
    // The record and the model get the same id, so the expected text holds whichever of the two is
    // read.
    record->id = "DISTRICT_01";
    auto districtModel = std::make_shared<game::districts::DistrictModel>(record);
    districtModel->id = "DISTRICT_01";
    game::districts::DistrictController district(districtModel);
    ModelOnlyGenerator truck(eGeneratorType::Truck, 5);
    // A type name of two words shows that capitals are not split: StationCapacity becomes
    // STATIONCAPACITY, without an underscore.
    ModelOnlyGenerator capacity(eGeneratorType::StationCapacity, 2);

    using Call = std::function<void(meta::IGameplayEventsListener&)>;
    // One moment with its expected result. whileRunning lists the ids in order of sending, and
    // always marks the moments that are relayed without a running tutorial too.
    struct Row {
        const char* name;
        Call call;
        std::vector<std::string> whileRunning;
        bool always;
    };
    // The lambdas hold the objects above by reference, so the table must not outlive them. Numbers
    // passed for water, transfers and fires don't appear in the ids. A square's level gives two
    // events, first the one with its id and level and then the general one, and their order is
    // checked.
    const std::vector<Row> rows = {
        {"menu open", [&](auto& l) { l.OnMenuOpen(*shop); }, {"UI/OPEN/SHOP"}, false},
        {"menu closed", [&](auto& l) { l.OnMenuClosed(*station); }, {"UI/CLOSE/FIRESTATIONMENU"}, false},
        {"generator level", [&](auto& l) { l.OnGeneratorLevelUp(truck); }, {"GENERATOR/LEVEL_UP/TRUCK/5"}, true},
        {"a type of two words", [&](auto& l) { l.OnGeneratorLevelUp(capacity); },
         {"GENERATOR/LEVEL_UP/STATIONCAPACITY/2"}, true},
        {"water capacity", [](auto& l) { l.OnWaterCapacityUpgraded(); }, {"WATER_CAPACITY_UPGRADED"}, false},
        {"water generation", [](auto& l) { l.OnWaterGenerationUpgraded(7); }, {"WATER_GENERATION_UPGRADED"}, false},
        {"money", [](auto& l) { l.OnMoneyCollected(); }, {"MONEY_COLLECTED"}, false},
        {"district level", [&](auto& l) { l.OnDistrictLevelUp(&district); }, {"DISTRICT/LEVEL_UP/DISTRICT_01"}, false},
        {"transfer started", [](auto& l) { l.OnWaterTransferStarted(1, 2); }, {"WATER_TRANSFER/STARTED"}, false},
        {"transfer finished", [](auto& l) { l.OnWaterTransferFinished(1, 2); }, {"WATER_TRANSFER/FINISHED"}, false},
        {"fire out", [](auto& l) { l.OnFireExtinguised(3); }, {"FIRE/EXTINGUISED"}, false},
        {"station tapped", [](auto& l) { l.OnFireStationTapped(); }, {"FIRE_STATION_TAPPED"}, false},
        {"square level", [&](auto& l) { l.OnSquareLevelUp(&square, 3); },
         {"SQUARE/LEVEL_UP/D01_S02/3", "SQUARE/LEVEL_UP"}, true},
        {"tab switch", [](auto& l) { l.OnFireStationMenuTabSwitch("Perks"); }, {"UI/TAB_SWITCH/PERKS"}, true},
    };
    for (const auto& row : rows) {
        // Both states use the same row, so a moment that ignores the running flag and one that
        // respects it are told apart by always alone.
        for (bool running : {true, false}) {
            SCOPED_TRACE(std::string(row.name) + (running ? " while running" : " with none running"));
            // A fresh runner starts with an empty record; a shared one would carry events over
            // from the pass before.
            auto runner = std::make_shared<RecordingRunner>();
            runner->running = running;
            meta::tutorials::GameplayEventsListener relay;
            relay.InjectDependencies(runner);
            row.call(relay);
            // The condition groups as (running or always). With none running, "money" expects an
            // empty list, while "tab switch" still expects UI/TAB_SWITCH/PERKS.
            const auto expected = running || row.always ? row.whileRunning : std::vector<std::string>{};
            EXPECT_EQ(runner->sent, expected);
        }
    }
}

} // namespace

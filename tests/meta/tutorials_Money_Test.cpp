/*
 * Runs the tutorial actions that top up the player's money and checks the exact grant each one
 * makes. Every case puts a fake generator and a fake wallet into a container, builds a two-state
 * machine whose first state holds the action, injects the container and starts the machine. The
 * action reads level and costs from the generator, compares them with the wallet and adds the
 * difference, which the wallet logs as text. Injection has to come before the start, because the
 * action runs as soon as its state is entered.
 */
#include "game/currencies/ICurrenciesService.h"
#include "game/currencies/ICurrencyController.h"
#include "game/generators/GeneratorCalculator.h"
#include "game/generators/GeneratorStaticModel.h"
#include "game/generators/IGeneratorController.h"
#include "game/generators/IGeneratorsSystem.h"
#include "meta/tutorials/actions/TutorialFlowActions.h"
#include "platform/di/Container.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/fsm/FsmRuntime.h"
#include "platform/fsm/StateMachine.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

// Level n costs 100 × n.
class PricedGenerator final : public game::generators::IGeneratorController {
public:
    // Sets only what the price calculation needs: the id, the current level and a cost for levels
    // 1 to 10. Level 0 stands for a generator not bought yet, whose next price is that of level 1.
    explicit PricedGenerator(int level) : model_(std::make_shared<game::generators::GeneratorModel>())
    {
        model_->id = "D01_TRUCK_01";
        model_->level = level;
        model_->generatorStaticModel = std::make_shared<game::generators::GeneratorStaticModel>();
        // The two lists are parallel: entry i of the levels goes with entry i of the values, so
        // both must grow together. Cases have to stay within level 10, the last one priced here.
        for (int l = 1; l <= 10; ++l) {
            model_->generatorStaticModel->overrideCostLevels.push_back(l);
            model_->generatorStaticModel->overrideCostValues.push_back(100.0 * l);
        }
        // Created after the tables are filled, from the same model that Level reads, so the level
        // and the prices can't disagree.
        calc_ = std::make_shared<game::generators::GeneratorCalculator>(model_);
        calc_->Initialize(model_);
    }
    bool IsInitialized() const override { return true; }
    int32_t Level() const override { return model_->level; }
    bool IsAtMaxLevel() const override { return false; }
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
    // Levelling up is refused throughout: the actions under test hand out money and don't buy
    // anything.
    bool LevelUp() override { return false; }
    bool LevelUpMultiple(int32_t) override { return false; }
    bool CanLevelUp(int32_t) const override { return false; }
    void LevelUpFree() override {}

private:
    std::shared_ptr<game::generators::GeneratorModel> model_;
    std::shared_ptr<game::generators::GeneratorCalculator> calc_;
    std::shared_ptr<game::generators::GeneratorRequirementsSubController> req_;
};

class Generators final : public game::generators::IGeneratorsSystem {
public:
    // Set by the test for each case, and handed out by Find and All.
    std::shared_ptr<game::generators::IGeneratorController> truck;
    void Initialize() override {}
    void Dispose() override {}
    std::shared_ptr<game::generators::IGeneratorController> Create(const std::string&) override { return nullptr; }
    bool Remove(const std::string&) override { return false; }
    std::shared_ptr<game::generators::IGeneratorController> Find(const std::string& id) const override
    {
        // Any other id gives null, which is how the "NOPE" case gets its missing generator.
        return id == "D01_TRUCK_01" ? truck : nullptr;
    }
    std::vector<std::shared_ptr<game::generators::IGeneratorController>> FindAll(const Filter&) const override { return {}; }
    void UnlockAvailableGenerators() override {}
    std::vector<std::shared_ptr<game::generators::IGeneratorController>> All() const override { return {truck}; }
};

// Keeps a balance and a log of grants. Spending is refused and SetAmount does nothing, so the
// balance changes only through AddAmount or a direct write by the test.
class Wallet final : public game::currencies::ICurrencyController {
public:
    double amount = 0;
    std::vector<std::string> added;
    std::string CurrencyType() const override { return "Money"; }
    void AddAmount(double a, const std::string& type, const std::string& id, const std::string& tag) override
    {
        amount += a;
        // Logs a grant as "amount type/id [tag]", for example "250 TUTORIAL/TUTORIAL []" with an
        // empty tag. The cast drops any fraction, so a grant of 10.9 would be logged as 10; the
        // cases use whole amounts.
        added.push_back(std::to_string(static_cast<int>(a)) + " " + type + "/" + id + " [" + tag + "]");
    }
    // A balance equal to the price is enough.
    bool CanAffordCurrencyPrice(double a) const override { return a <= amount; }
    double GetAccumulatedAmount() const override { return 0; }
    double GetLifeTimeAmount() const override { return 0; }
    double GetAmount() const override { return amount; }
    double GetAmountPending() const override { return 0; }
    void Load() override {}
    void ResetCurrency() override {}
    void Save() override {}
    void SetAmount(double, const std::string&) override {}
    void SetAmountPending(double) override {}
    bool SpendAmount(double, const std::string&, const std::string&, const std::string&) override { return false; }
    void SetSendAnalytics(bool) override {}
};

// Gives out the wallet by the id "Money" only. The typed getters return null, so an action has to
// go through GetCurrencyController to find it.
class Currencies final : public game::currencies::ICurrenciesService {
public:
    std::shared_ptr<Wallet> wallet = std::make_shared<Wallet>();
    std::shared_ptr<game::currencies::MoneyCurrencyController> Money() const override { return nullptr; }
    std::shared_ptr<game::currencies::PartsCurrencyController> Parts() const override { return nullptr; }
    std::shared_ptr<game::currencies::TechCurrencyController> Tech() const override { return nullptr; }
    std::shared_ptr<game::premium::GemsController> Gems() const override { return nullptr; }
    void Initialize() override {}
    void Dispose() override {}
    std::shared_ptr<game::currencies::ICurrencyController> GetCurrencyController(const std::string& id) const override
    {
        return id == "Money" ? wallet : nullptr;
    }
    game::currencies::CurrenciesPersistentModel GeneratePersistentData() override { return {}; }
    void LoadPersistentData(const game::currencies::CurrenciesPersistentModel&) override {}
    void ResetCurrencies() override {}
};

// The grant is the shortfall, never below zero, plus the extra. With 120 against a price of 100
// the shortfall is 0, yet the extra 10 is still paid, because the surplus of 20 isn't set off
// against it.
TEST(TutorialMoneyActions, TopUpsMakeThePurchaseAffordablePlusTheExtra)
{
    struct Case {
        const char* name;
        const char* type;
        nlohmann::json params;
        int level;
        double money;
        std::vector<std::string> added;
    };
    // Sums behind the other grants: at level 2 the next level costs 300, less 50 held gives 250.
    // From level 1 to 5 the prices 200, 300, 400 and 500 add up to 1400. From level 3, two extra
    // levels cost 400 and 500, less 100 held gives 800. An empty list means AddAmount isn't called
    // at all, not that it is called with zero.
    const std::vector<Case> cases = {
        {"120 against 100 with 10 extra", "AddEnoughMoneyToAffordGeneratorUnlock",
         {{"generatorId", "D01_TRUCK_01"}, {"extraAmount", 10.0}}, 0, 120.0, {"10 TUTORIAL/TUTORIAL []"}},
        {"the next level when already bought", "AddEnoughMoneyToAffordGeneratorUnlock",
         {{"generatorId", "D01_TRUCK_01"}}, 2, 50.0, {"250 TUTORIAL/TUTORIAL []"}},
        {"enough money and no extra gives nothing", "AddEnoughMoneyToAffordGeneratorUnlock",
         {{"generatorId", "D01_TRUCK_01"}}, 0, 100.0, {}},
        {"up to a target: levels 2 to 5", "AddEnoughMoneyToAffordGeneratorUpgrade",
         {{"generatorId", "D01_TRUCK_01"}, {"targetLevel", 5}}, 1, 0.0, {"1400 TUTORIAL/TUTORIAL []"}},
        {"at the target nothing, even with extra", "AddEnoughMoneyToAffordGeneratorUpgrade",
         {{"generatorId", "D01_TRUCK_01"}, {"targetLevel", 5}, {"extraAmount", 10.0}}, 5, 0.0, {}},
        {"relative levels", "AddEnoughMoneyToAffordGeneratorUpgradeRelative",
         {{"generatorId", "D01_TRUCK_01"}, {"extraLevels", 2}}, 3, 100.0, {"800 TUTORIAL/TUTORIAL []"}},
        {"a missing generator grants nothing", "AddEnoughMoneyToAffordGeneratorUnlock",
         {{"generatorId", "NOPE"}, {"extraAmount", 10.0}}, 0, 0.0, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets its own application. It is declared before the machine and the objects it
        // works on, so it is destroyed after them.
        platform::engine::Application app;
        meta::tutorials::RegisterFireTutorialActions();
        auto generators = std::make_shared<Generators>();
        generators->truck = std::make_shared<PricedGenerator>(c.level);
        auto currencies = std::make_shared<Currencies>();
        currencies->wallet->amount = c.money;
        auto container = platform::di::Container::Create();
        // The instance is bound under its interface, while the local pointer keeps the concrete
        // type, so the test can still read the same wallet after the run.
        container->Bind<game::generators::IGeneratorsSystem>().FromInstance(
            std::static_pointer_cast<game::generators::IGeneratorsSystem>(generators));
        container->Bind<game::currencies::ICurrenciesService>().FromInstance(
            std::static_pointer_cast<game::currencies::ICurrenciesService>(currencies));
        ASSERT_TRUE(container->Build());
        // In this JSON notation a list made up of pairs that start with a string becomes an
        // object, and any other list an array. The extra braces around the action and the states
        // therefore matter: they make arrays of objects.
        nlohmann::json graph = {{"startState", "Act"},
                                {"states",
                                 {{{"name", "Act"},
                                   {"actions", {{{"type", c.type}, {"params", c.params}}}},
                                   {"transitions", {{"FINISHED", "Done"}}}},
                                  {{"name", "Done"}}}}};
        auto& runtime = platform::fsm::FsmRuntime::Current();
        auto machine = runtime.Build(runtime.ParseGraph(graph, c.type), platform::engine::GameObject::Create("T"));
        ASSERT_TRUE(machine);
        // Hands the container to each action in each state, so the services are available by the
        // time Start enters "Act".
        for (auto& state : machine->States())
            for (auto& action : state->Actions()) action->Inject(*container);
        machine->Start();
        // The machine leaves "Act" only on FINISHED, so this shows that the action finishes even
        // when it grants nothing, as with the missing generator. Otherwise a tutorial would hang
        // there.
        EXPECT_EQ(machine->ActiveStateName(), "Done");
        EXPECT_EQ(currencies->wallet->added, c.added);
    }
}

} // namespace

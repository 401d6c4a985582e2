// The debug keyboard and the cheats: each key acts with Left Shift held, on its key-down frame, and only in a
// development run; the cheat service adds a currency found by name.
#include "meta/debug/CheatsInstaller.h"
#include "meta/debug/DebugInput.h"

#include "game/currencies/ICurrenciesService.h"
#include "game/currencies/ICurrencyController.h"
#include "meta/cards/ICardsService.h"
#include "meta/quests/FireQuestSystem.h"
#include "meta/statistics/StatisticsSystem.h"
#include "platform/di/Container.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/LogCapture.h"
#include "tests/ui/game_Support.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

using platform::engine::KeyCode;

class Wallet final : public game::currencies::ICurrencyController {
public:
    explicit Wallet(std::string type) : type(std::move(type)) {}
    std::string type;
    std::vector<std::string> adds;
    std::string CurrencyType() const override { return type; }
    void AddAmount(double a, const std::string& itemType, const std::string& itemId, const std::string& tag) override
    {
        // The cast drops the fraction, so 1000000000.0 is recorded as "1000000000" and not with
        // the six decimals std::to_string gives a double.
        adds.push_back(std::to_string(static_cast<long long>(a)) + " " + itemType + "/" + itemId + "/" + tag);
    }
    bool CanAffordCurrencyPrice(double) const override { return true; }
    double GetAccumulatedAmount() const override { return 0; }
    double GetLifeTimeAmount() const override { return 0; }
    double GetAmount() const override { return 0; }
    double GetAmountPending() const override { return 0; }
    void Load() override {}
    void ResetCurrency() override {}
    void Save() override {}
    void SetAmount(double, const std::string&) override {}
    void SetAmountPending(double) override {}
    bool SpendAmount(double, const std::string&, const std::string&, const std::string&) override { return true; }
    void SetSendAnalytics(bool) override {}
};

class Currencies final : public game::currencies::ICurrenciesService {
public:
    std::map<std::string, std::shared_ptr<Wallet>> wallets{
        {"Money", std::make_shared<Wallet>("Money")}, {"Parts", std::make_shared<Wallet>("Parts")}, {"Tech", std::make_shared<Wallet>("Tech")}};
    // The typed accessors give null, so code that uses this interface can reach a wallet only by
    // name, through GetCurrencyController.
    std::shared_ptr<game::currencies::MoneyCurrencyController> Money() const override { return nullptr; }
    std::shared_ptr<game::currencies::PartsCurrencyController> Parts() const override { return nullptr; }
    std::shared_ptr<game::currencies::TechCurrencyController> Tech() const override { return nullptr; }
    std::shared_ptr<game::premium::GemsController> Gems() const override { return nullptr; }
    void Initialize() override {}
    void Dispose() override {}
    std::shared_ptr<game::currencies::ICurrencyController> GetCurrencyController(const std::string& id) const override
    {
        // Uses find and not operator[]: the method is const, and an unknown name must give null
        // rather than a new entry.
        auto it = wallets.find(id);
        return it == wallets.end() ? nullptr : it->second;
    }
    game::currencies::CurrenciesPersistentModel GeneratePersistentData() override { return {}; }
    void LoadPersistentData(const game::currencies::CurrenciesPersistentModel&) override {}
    void ResetCurrencies() override {}
};

class Quests final : public meta::FireQuestSystem {
public:
    void RefreshAllGroups() override { ++refreshes; }
    int refreshes = 0;
};

// Records the packs asked for; each opening succeeds at once.
class Packs final : public meta::ICardsService {
public:
    void Initialize() override {}
    void Dispose() override {}
    std::shared_ptr<meta::CardController> Find(const std::string&) const override { return nullptr; }
    platform::engine::Task<meta::CardPackOpeningResult> OpenCardsPackAsync(const std::string& cardPackId) override
    {
        opened.push_back(cardPackId);
        co_return meta::CardPackOpeningResult::Success(cardPackId);
    }
    std::vector<std::string> opened;
};

// The parameter says whether the run is a development one. Each test passes it to Start itself,
// which hands it to the Application at construction.
class Debug : public ::testing::TestWithParam<bool> {
protected:
    void Start(bool development)
    {
        // The process id keeps test processes that run at the same time out of each other's
        // folder; the removal clears what an earlier run with the same id left behind.
        folder = std::filesystem::temp_directory_path() / ("fire_debug_" + std::to_string(::getpid()));
        std::filesystem::remove_all(folder);
        platform::engine::ApplicationOptions options;
        options.dataFolder = folder.string();
        options.developmentBuild = development;
        app = std::make_unique<platform::engine::Application>(options);
        container = platform::di::Container::Create(nullptr, "debug");
        face = std::make_unique<gameuitest::MiniInterface>();
        face->WithLoadingPopup();
        // Bound as a raw pointer that `face` keeps owning, so the interface must outlive the
        // container's use of it. TearDown therefore disposes the container before it resets
        // `face`.
        container->Bind<ui::FireUISystem>().FromInstance(face->system.get());
        container->Bind<meta::ICardsService>().FromInstance(std::static_pointer_cast<meta::ICardsService>(packs));
        container->Bind<game::currencies::ICurrenciesService>().FromInstance(std::static_pointer_cast<game::currencies::ICurrenciesService>(currencies));
        container->Bind<meta::statistics::Primary::IStatisticsSystem>().FromInstance(
            std::static_pointer_cast<meta::statistics::Primary::IStatisticsSystem>(stats));
        container->Bind<meta::FireQuestSystem>().FromInstance(std::static_pointer_cast<meta::FireQuestSystem>(quests));
        container->Bind<meta::DebugInput>().AsSingle();
        ASSERT_TRUE(container->Build());
        debug = container->Resolve<meta::DebugInput>();
    }
    void TearDown() override
    {
        if (container) container->Dispose();
        face.reset();
        app.reset();
        // Removed last, once the Application that has this as its data folder is gone.
        std::filesystem::remove_all(folder);
    }
    // One frame with these keys going down (and Left Shift held when asked).
    void Press(std::initializer_list<KeyCode> keys, bool shift)
    {
        auto& input = app->GetInput();
        if (shift) input.QueueKeyDown(KeyCode::LeftShift);
        for (auto k : keys) input.QueueKeyDown(k);
        // Step comes first so that the queued keys are part of this frame's input when Tick reads
        // it.
        app->Step(1.0f / 60.0f);
        debug->Tick(1.0f / 60.0f);
        // The release gets a frame of its own: without it a second Press of the same key would
        // find it still down, with no new key-down. Tick runs in that frame too, so an action
        // repeated on release would show up as a second entry.
        for (auto k : keys) input.QueueKeyUp(k);
        if (shift) input.QueueKeyUp(KeyCode::LeftShift);
        app->Step(1.0f / 60.0f);
        debug->Tick(1.0f / 60.0f);
    }
    // `id` must be one of the three wallet names; for another, operator[] would insert a null
    // wallet, which is then dereferenced.
    const std::vector<std::string>& Adds(const std::string& id) { return currencies->wallets[id]->adds; }

    // Declared first, so the capture begins before Start runs and ends after the other members are
    // gone.
    platform::engine::LogCapture log;
    std::filesystem::path folder;
    std::unique_ptr<platform::engine::Application> app;
    std::shared_ptr<Currencies> currencies = std::make_shared<Currencies>();
    std::shared_ptr<meta::statistics::Primary::StatisticsSystem> stats = std::make_shared<meta::statistics::Primary::StatisticsSystem>();
    std::shared_ptr<Quests> quests = std::make_shared<Quests>();
    std::shared_ptr<Packs> packs = std::make_shared<Packs>();
    std::unique_ptr<gameuitest::MiniInterface> face;
    std::shared_ptr<platform::di::Container> container;
    std::shared_ptr<meta::DebugInput> debug;
};

TEST_P(Debug, TheCurrencyAndStatisticKeysActOnlyWithShiftInADevelopmentRun)
{
    const bool development = GetParam();
    Start(development);
    Press({KeyCode::Alpha1, KeyCode::Alpha2, KeyCode::Alpha3, KeyCode::I}, false);
    EXPECT_TRUE(Adds("Money").empty());
    EXPECT_EQ(quests->refreshes, 0);
    Press({KeyCode::Alpha1, KeyCode::Alpha2, KeyCode::Alpha3}, true);
    // Two presses, each with its own release, give two key-downs. Each adds 100 to the total and
    // to the first district, hence 200.0 in both, and refreshes the quest groups once, hence 2.
    Press({KeyCode::I}, true);
    Press({KeyCode::I}, true);
    if (!development) {
        EXPECT_TRUE(Adds("Money").empty());
        EXPECT_TRUE(Adds("Parts").empty());
        EXPECT_EQ(stats->GetDouble("FIRES_EXTINGUISED"), 0.0);
        EXPECT_EQ(quests->refreshes, 0);
        return;
    }
    // Three number keys go down in one frame, yet each wallet has exactly one entry, and all three
    // entries carry KEY_1. Comparing whole lists also catches a further addition from the release
    // frame.
    EXPECT_EQ(Adds("Money"), std::vector<std::string>{"1000000000 DEBUG/KEY_1/CHEAT"});
    EXPECT_EQ(Adds("Parts"), std::vector<std::string>{"1000000 DEBUG/KEY_1/CHEAT"});
    EXPECT_EQ(Adds("Tech"), std::vector<std::string>{"1000 DEBUG/KEY_1/CHEAT"});
    EXPECT_EQ(stats->GetDouble("FIRES_EXTINGUISED"), 200.0);
    EXPECT_EQ(stats->GetDouble("FIRES_EXTINGUISED_DISTRICT_01"), 200.0);
    EXPECT_EQ(quests->refreshes, 2);
}

TEST_P(Debug, KeyOWritesAPngUnderTheDataFoldersScreenshots)
{
    const bool development = GetParam();
    Start(development);
    Press({KeyCode::O}, true);
    const auto shots = folder / "Screenshots";
    std::vector<std::filesystem::path> files;
    // directory_iterator throws on a folder that does not exist, which may be the case when no
    // screenshot was taken.
    if (std::filesystem::exists(shots))
        for (const auto& entry : std::filesystem::directory_iterator(shots)) files.push_back(entry.path());
    if (!development) {
        EXPECT_TRUE(files.empty());
        return;
    }
    ASSERT_EQ(files.size(), 1u);
    const std::string name = files[0].filename().string();
    // With position 0 as the limit, rfind can match only at the start, so this is a prefix test.
    EXPECT_EQ(name.rfind("Scr_Fire_", 0), 0u) << name;
    EXPECT_EQ(files[0].extension(), ".png");
    std::ifstream in(files[0], std::ios::binary);
    // A PNG begins with an 8-byte signature whose second to fourth bytes are the letters PNG,
    // hence the offset of 1 below. The zeroed buffer makes a failed read compare unequal.
    char signature[8] = {};
    in.read(signature, 8);
    EXPECT_EQ(std::string(signature + 1, 3), "PNG");
    EXPECT_TRUE(log.Contains("#Screenshot# Capturing Screenshot: " + files[0].string()));
}

TEST_P(Debug, KeyGOpensOneBasicPackOnceTheLoadingPopupIsUp)
{
    const bool development = GetParam();
    Start(development);
    Press({KeyCode::G}, false);
    auto& loading = *face->system->loadingPopupController;
    // 60 steps of 1/60 s give a popup one second to appear. The debug input's Tick is not called
    // here, so whatever follows the key press has to be driven by the application's own frames.
    for (int i = 0; i < 60; ++i) app->Step(1.0f / 60.0f);
    EXPECT_FALSE(loading.IsVisible()) << "no Shift, no popup";
    Press({KeyCode::G}, true);
    for (int i = 0; i < 60; ++i) app->Step(1.0f / 60.0f);
    if (!development) {
        EXPECT_FALSE(loading.IsVisible());
        EXPECT_TRUE(packs->opened.empty());
        return;
    }
    // The popup is still up after the pack was asked for, and the list holds a single id: the
    // press frame, the release frame and the second of waiting together start one opening.
    EXPECT_TRUE(loading.IsVisible());
    EXPECT_EQ(packs->opened, std::vector<std::string>{"BASIC_GACHA_SPIN"});
}

INSTANTIATE_TEST_SUITE_P(Runs, Debug, ::testing::Values(true, false),
                         [](const auto& info) { return info.param ? "Development" : "Release"; });

TEST(Cheats, TheServiceAddsANamedCurrencyAndIgnoresAnUnknownName)
{
    auto currencies = std::make_shared<Currencies>();
    auto container = platform::di::Container::Create(nullptr, "cheats");
    container->Bind<game::currencies::ICurrenciesService>().FromInstance(std::static_pointer_cast<game::currencies::ICurrenciesService>(currencies));
    container->Bind<meta::CheatsService>().AsSingle();
    ASSERT_TRUE(container->Build());
    auto cheats = container->Resolve<meta::CheatsService>();
    // No wallet is called Gold, so the lookup gives null and the service must return without
    // adding; the loop below checks that it did not fall back to another wallet.
    cheats->AddAmount("Gold", 5);
    for (const auto& [id, wallet] : currencies->wallets) EXPECT_TRUE(wallet->adds.empty()) << id;
    cheats->AddAmount("Money", 1000000);
    // Nothing follows the last slash because the tag passed on is empty. Both item fields say
    // CHEAT, which keeps these additions apart from the DEBUG/KEY_1 ones of the keyboard.
    EXPECT_EQ(currencies->wallets["Money"]->adds, std::vector<std::string>{"1000000 CHEAT/CHEAT/"});
    container->Dispose();
}

TEST(Cheats, OnlyADevelopmentRunBindsTheService)
{
    for (const bool development : {true, false}) {
        platform::engine::ApplicationOptions options;
        options.developmentBuild = development;
        // Each pass has its own application, since the development flag is given at construction;
        // it must exist before the installer runs.
        platform::engine::Application app(options);
        auto container = platform::di::Container::Create(nullptr, "cheats");
        container->Bind<game::currencies::ICurrenciesService>().FromInstance(
            std::static_pointer_cast<game::currencies::ICurrenciesService>(std::make_shared<Currencies>()));
        // CheatsInstaller is a component, so it needs a GameObject to sit on. Its fields are set
        // before Install, which gets this very instance and not just the type.
        auto* object = platform::engine::GameObject::Create("GameContext");
        auto* installer = object->AddComponent<meta::CheatsInstaller>();
        installer->amount = 10;
        installer->currencyName = "Money";
        container->Install(*installer);
        // Build has to succeed in both runs, also when the service is left out.
        ASSERT_TRUE(container->Build());
        EXPECT_EQ(container->HasBinding<meta::CheatsService>(), development);
        container->Dispose();
        platform::engine::Destroy(object);
    }
}

} // namespace

/*
 * Turns key presses into debug actions on the game's services. Tick checks the build, then Left
 * Shift, then each key, and calls one private method per action. Every service is optional, and an
 * action whose service is absent is dropped, with an error logged only for the card pack.
 * CheatsService, at the end, adds currency by name without any key.
 */
#include "meta/debug/DebugInput.h"

#include "game/currencies/ICurrenciesService.h"
#include "game/currencies/ICurrencyController.h"
#include "meta/cards/ICardsService.h"
#include "meta/quests/FireQuestSystem.h"
#include "meta/statistics/IStatisticsSystem.h"
#include "platform/di/Container.h"
#include "platform/engine/Application.h"
#include "platform/engine/Input.h"
#include "platform/engine/Log.h"
#include "platform/engine/ScreenCapture.h"
#include "ui/FireUISystem.h"
#include "ui/popups/LoadingPopupController.h"

#include <chrono>
#include <filesystem>

namespace meta {

using platform::engine::KeyCode;
using platform::engine::Log;

platform::di::NeedList DebugInput::Needs()
{
    using platform::di::Need;
    return {Need::Optional<ui::FireUISystem>(), Need::Optional<game::currencies::ICurrenciesService>(),
            Need::Optional<statistics::Primary::IStatisticsSystem>(), Need::Optional<FireQuestSystem>(),
            Need::Optional<ICardsService>()};
}

void DebugInput::Inject(platform::di::Container& container)
{
    _uISystem = container.TryResolve<ui::FireUISystem>().get();
    _cards = container.TryResolve<ICardsService>();
    _currencies = container.TryResolve<game::currencies::ICurrenciesService>();
    _statisticsSystem = container.TryResolve<statistics::Primary::IStatisticsSystem>();
    _fireQuestSystem = container.TryResolve<FireQuestSystem>();
}

void DebugInput::Tick(float)
{
    // Counted before the checks, so it grows on each call, in release runs too.
    ++ticks;
    auto* app = platform::engine::Application::TryCurrent();
    // The keys are a development tool: a release build never acts on them.
    if (!app || !app->Facts().developmentBuild) return;
    auto& input = app->GetInput();
    if (!input.GetKey(KeyCode::LeftShift)) return;
    // The keys are tested independently, so several pressed together all act in the same tick.
    if (input.GetKeyDown(KeyCode::Alpha1)) AddCurrency("Money", 1000000000.0);
    if (input.GetKeyDown(KeyCode::Alpha2)) AddCurrency("Parts", 1000000.0);
    if (input.GetKeyDown(KeyCode::Alpha3)) AddCurrency("Tech", 1000.0);
    if (input.GetKeyDown(KeyCode::I)) PushFireStatistics();
    if (input.GetKeyDown(KeyCode::G)) OpenCardPack();
    if (input.GetKeyDown(KeyCode::O)) TakeScreenshot();
}

// Needs both the popup and the cards service before it shows anything, so the popup is not left up
// with no pack to open. If both are absent, the error names the cards service. The lambda holds
// its own shared pointer to the service, which therefore stays alive until the popup calls back,
// even if this object is gone.
void DebugInput::OpenCardPack()
{
    ui::FireUISystem* face = _uISystem.get();
    ui::LoadingPopupController* loading = face ? face->loadingPopupController.get() : nullptr;
    if (!loading || !_cards) {
        Log::Error(std::string("#Debug# No ") + (!_cards ? "cards service" : "loading popup") + "; the card pack is not opened.");
        return;
    }
    // The pack opens once the popup is up, as a player's would. The opening runs on without its task
    // object; its outcome reaches the player through the cards' listener, which hides the popup again.
    loading->ShowMenu({}, {}, [cards = _cards] { (void)cards->OpenCardsPackAsync("BASIC_GACHA_SPIN"); });
}

// A name for which the service returns no controller is ignored.
void DebugInput::AddCurrency(const std::string& name, double amount)
{
    auto currency = _currencies ? _currencies->GetCurrencyController(name) : nullptr;
    if (currency) currency->AddAmount(amount, "DEBUG", "KEY_1", "CHEAT");
}

// The counters are raised before the quest groups are refreshed, so the refresh comes after the
// change. The two parts are independent: without statistics the quests are still refreshed, and a
// quest system that no longer exists is passed over.
void DebugInput::PushFireStatistics()
{
    if (_statisticsSystem) {
        _statisticsSystem->AddDouble("FIRES_EXTINGUISED_DISTRICT_01", 100.0);
        _statisticsSystem->AddDouble("FIRES_EXTINGUISED", 100.0);
    }
    if (auto quests = _fireQuestSystem.lock()) quests->RefreshAllGroups();
}

// Depends only on its arguments, with the clock read by the caller. The time is in whole seconds,
// so 1700000000 gives a file named Scr_Fire_1700000000.png, and a later second gives a new name.
std::string DebugInput::ScreenshotPath(const std::string& dataFolder, long long unixSeconds)
{
    return (std::filesystem::path(dataFolder) / "Screenshots" / ("Scr_Fire_" + std::to_string(unixSeconds) + ".png")).string();
}

void DebugInput::TakeScreenshot()
{
    auto* app = platform::engine::Application::TryCurrent();
    if (!app) return;
    const auto now = std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
    // Our content root is read-only input: screenshots go beside the player's data instead.
    const std::string path = ScreenshotPath(app->Facts().persistentDataPath, static_cast<long long>(now));
    std::error_code error;
    // The overload with an error code reports a failure without throwing, so the capture is
    // requested either way. A folder that already exists is not an error.
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), error);
    Log::Info("#Screenshot# Capturing Screenshot: " + path);
    platform::engine::ScreenCapture::CaptureScreenshot(path, 1);
}

platform::di::NeedList CheatsService::Needs() { return {platform::di::Need::Optional<game::currencies::ICurrenciesService>()}; }

void CheatsService::Inject(platform::di::Container& container) { _currencies = container.TryResolve<game::currencies::ICurrenciesService>(); }

// Has no build check of its own; CheatsInstaller decides by its binding whether the service
// exists.
void CheatsService::AddAmount(const std::string& currencyName, double amount)
{
    auto currency = _currencies ? _currencies->GetCurrencyController(currencyName) : nullptr;
    if (currency) currency->AddAmount(amount, "CHEAT", "CHEAT", "");
}

} // namespace meta

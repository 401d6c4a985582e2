/*
 * Builds a one-line text report of the running game from the services its scene container can
 * resolve. Poll finds the container, checks that the game is playing and compares the game hour
 * with the last one seen; on a change it returns Line, which joins the other summaries. The
 * summaries read _container as it stands and do not look it up, so a default-made report needs a
 * Poll before Line has anything to show. A service that cannot be resolved leaves zeros, a dash or
 * a similar filler, which keeps the layout of the line stable.
 */
#include "game/GameReport.h"

#include "game/GameSystem.h"
#include "game/buildings/IBuildingsSystem.h"
#include "game/currencies/ICurrenciesService.h"
#include "game/currencies/IMoneyPerSecondService.h"
#include "game/dangers/IDangersService.h"
#include "game/districts/DistrictController.h"
#include "game/districts/IDistrictsSystem.h"
#include "game/squares/ISquaresSystem.h"
#include "game/squares/SquareController.h"
#include "game/stations/FireStationController.h"
#include "game/stations/IFireStationsSystem.h"
#include "game/currencies/ICurrencyController.h"
#include "game/currencies/MoneyCurrencyController.h"
#include "game/currencies/PartsCurrencyController.h"
#include "game/currencies/TechCurrencyController.h"
#include "game/generators/GeneratorCalculator.h"
#include "game/generators/GeneratorModel.h"
#include "game/generators/IGeneratorController.h"
#include "game/generators/IGeneratorsSystem.h"
#include "meta/timedbonus/TimedBonusService.h"
#include "meta/vip/VipService.h"
#include "game/globals/IGlobalsService.h"
#include "game/prestige/IPrestigeService.h"
#include "kernel/time/TimeService.h"
#include "meta/quests/FireQuestSystem.h"
#include "meta/tutorials/ITutorialProgressService.h"
#include "meta/tutorials/ITutorialSetting.h"
#include "meta/tutorials/ITutorialSettingsProvider.h"
#include "meta/tutorials/TutorialController.h"
#include "meta/tutorials/TutorialsService.h"
#include "meta/tutorials/game/FireTutorialProgressService.h"
#include "meta/tutorials/game/eFireTutorial.h"
#include "meta/cards/ICardsService.h"
#include "meta/statistics/IStatisticsSystem.h"
#include "platform/di/Container.h"
#include "platform/di/Contexts.h"
#include "platform/engine/Application.h"
#include "platform/engine/SceneManager.h"
#include "scene/loading/DistrictDecorationSubController.h"
#include "scene/units/UnitSystem.h"
#include "scene/walk/UnitWalkSystem.h"
#include "server/UserModel.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>

namespace game {

namespace {
// Has to equal the loaded scene's name; otherwise the lookup in Container finds no valid scene and
// Poll stays silent.
constexpr const char* kGameSceneName = "Ravi - Vezo";

// Counts a missing currency as zero, so Line can print the balances without checks of its own.
double Amount(const std::shared_ptr<currencies::ICurrencyController>& currency)
{
    return currency ? currency->GetAmount() : 0.0;
}
} // namespace

// A container given to the constructor is kept for good, because _ownContainer is then false. One
// found here is used until it is disposed and then looked up again by scene name. The result is
// null while the application, the contexts or the scene is missing.
std::shared_ptr<platform::di::Container> GameReport::Container()
{
    if (_container && !_ownContainer) return _container;
    // The scene's container is rebuilt at each load of the game scene; look it up again when it went.
    if (_container && !_container->IsDisposed()) return _container;
    // Dropped before the lookup, so that the early returns below leave no disposed container
    // behind for the summaries to read.
    _container.reset();
    auto* app = platform::engine::Application::TryCurrent();
    auto* contexts = platform::di::Contexts::TryCurrent();
    if (!app || !contexts) return nullptr;
    platform::engine::Scene scene = app->Scenes().GetSceneByName(kGameSceneName);
    if (!scene.IsValid()) return nullptr;
    _container = contexts->SceneContainer(scene);
    // Marks the container as looked up. Without this the first test would go on returning it after
    // its scene was unloaded.
    _ownContainer = true;
    return _container;
}

// Meant to be called again and again: it returns nothing until the game plays, nothing for the
// first hour seen, and then one line for each change of hour it notices.
std::optional<std::string> GameReport::Poll()
{
    auto c = Container();
    // A container can exist before it is built, so nothing is resolved from it until then.
    if (!c || !c->IsBuilt()) return std::nullopt;
    auto system = c->TryResolve<GameSystem>();
    // Day and hour are read from the concrete TimeService; with another implementation behind the
    // interface the cast gives null and Poll returns nothing.
    auto time = std::dynamic_pointer_cast<kernel::TimeService>(c->TryResolve<kernel::ITimeService>());
    if (!system || !time || !system->IsPlaying()) return std::nullopt;
    // Hours are numbered across days so that midnight counts as a change: day 2 at 23 gives 71 and
    // day 3 at 0 gives 72.
    const long hour = static_cast<long>(time->Day()) * 24 + time->Hour();
    if (_lastHour < 0) {
        // The first hour seen while playing is the start, not an hour that has passed.
        _lastHour = hour;
        return std::nullopt;
    }
    // Compares for a difference, not for the next hour. A jump from 53 to 56 between two calls
    // gives one line and adds one to _reported.
    if (hour == _lastHour) return std::nullopt;
    _lastHour = hour;
    ++_reported;
    return Line();
}

double GameReport::MoneyPerSecond() const
{
    auto c = _container;
    auto service = c ? c->TryResolve<currencies::IMoneyPerSecondService>() : nullptr;
    return service ? service->MoneyPerSecond() : 0.0;
}

std::string GameReport::CitySummary() const
{
    auto c = _container;
    int unlockedDistricts = 0, districtCount = 0;
    if (auto districts = c ? c->TryResolve<districts::IDistrictsSystem>() : nullptr) {
        for (const auto& district : districts->Districts()) {
            ++districtCount;
            if (district->IsUnlocked()) ++unlockedDistricts;
        }
    }
    int unlockedSquares = 0, squareCount = 0;
    if (auto squares = c ? c->TryResolve<squares::ISquaresSystem>() : nullptr) {
        squares->ForEach([&](squares::SquareController& square) {
            ++squareCount;
            // A square without progress still counts in the total, but not as unlocked.
            if (square.Progress() && square.Progress()->IsUnlocked()) ++unlockedSquares;
        });
    }
    // Normal and special buildings; a station is a building of the registry but is not counted.
    int unlockedBuildings = 0, buildingCount = 0;
    if (auto buildings = c ? c->TryResolve<buildings::IBuildingsSystem>() : nullptr) {
        for (const auto& building : buildings->All()) {
            if (dynamic_cast<const stations::FireStationController*>(building.get())) continue;
            ++buildingCount;
            if (building->IsUnlocked()) ++unlockedBuildings;
        }
    }
    double water = 0, capacity = 0;
    if (auto stations = c ? c->TryResolve<stations::IFireStationsSystem>() : nullptr) {
        for (const auto& station : stations->FireStations()) {
            // A station without a deposit adds to neither sum. Two stations holding 30 of 50 and
            // 10 of 50 print as water 40.0/100.0.
            if (!station->Deposit()) continue;
            water += station->Deposit()->Amount();
            capacity += station->Deposit()->ContainerCapacity();
        }
    }
    return fmt::format("districts {}/{} | squares {}/{} | buildings {}/{} | water {:.1f}/{:.1f}", unlockedDistricts,
                       districtCount, unlockedSquares, squareCount, unlockedBuildings, buildingCount, water, capacity);
}

std::string GameReport::DangersSummary() const
{
    auto c = _container;
    int32_t burning = 0, lastId = 0;
    if (auto dangers = c ? c->TryResolve<IDangersService>() : nullptr) {
        burning = dangers->BurningFiresCount();
        lastId = dangers->LastFireId();
    }
    double extinguished = 0;
    int32_t disastersDone = 0;
    if (auto statistics = c ? c->TryResolve<meta::statistics::Primary::IStatisticsSystem>() : nullptr) {
        // The keys are matched as text, so their spelling here has to stay the one the statistics
        // are stored under.
        extinguished = statistics->GetDouble("FIRES_EXTINGUISED");
        disastersDone = statistics->GetInt("DISASTER_COUNT");
    }
    int activeDisasters = 0;
    if (auto districts = c ? c->TryResolve<districts::IDistrictsSystem>() : nullptr)
        for (const auto& district : districts->Districts())
            if (district->Disasters() && district->Disasters()->ActiveDisaster()) ++activeDisasters;
    // The number put out takes the last fire id as the count of fires so far: with last id 12 and
    // 3 burning it prints 9 out. The districts' progress is appended here, which is why Line does
    // not ask for it separately.
    return fmt::format("fires {} burning, {} out ({:.2f}) | disasters {} active, {} done | {}", burning, lastId - burning,
                       extinguished, activeDisasters, disastersDone, DistrictsProgressSummary());
}

std::string GameReport::PrestigeSummary() const
{
    auto c = _container;
    auto prestige = c ? c->TryResolve<IPrestigeService>() : nullptr;
    // Same layout as the normal result, so the line keeps its shape without the service.
    if (!prestige) return "prestige 0 0/max reward 0 x1";
    const int32_t level = prestige->Level();
    const double progress = prestige->GetProgressValue();
    // Cost and reward are both asked for the next level. At level 2 with progress 150 and a cost
    // of 400 for level 3, the text starts with "prestige 2 150/400".
    const double cost = prestige->GetLevelUpCost(level + 1);
    // A negative cost is read as having no next level to buy.
    const std::string price = cost < 0 ? std::string("max") : fmt::format("{:.0f}", cost);
    return fmt::format("prestige {} {:.0f}/{} reward {} x{}", level, progress, price,
                       prestige->GetRewardAtValue(progress, level + 1), prestige->CurrenciesMultiplier());
}

std::string GameReport::DistrictsProgressSummary() const
{
    auto c = _container;
    std::string out = "districts";
    if (auto districts = c ? c->TryResolve<districts::IDistrictsSystem>() : nullptr) {
        for (const auto& district : districts->Districts()) {
            // Locked districts and those without progress are left out altogether, so the list can
            // be shorter than the district count in CitySummary.
            if (!district->IsUnlocked() || !district->Progress()) continue;
            // Floored, so a bar short of full never reads 100%.
            const int percent = static_cast<int>(std::floor(district->Progress()->FiresProgresss() * 100.0f));
            // District 2 at level 3 with half its progress adds " 2:L3 50%". The leading space
            // separates the entries.
            out += fmt::format(" {}:L{} {}%", district->Number(), district->Level(), percent);
        }
    }
    return out;
}

std::string GameReport::UnitsSummary() const
{
    auto c = _container;
    int road = 0, units = 0, putOut = 0;
    // The counts come from the concrete UnitSystem; if the cast or the lookup gives null, the text
    // reads "units 0/0 | put out 0".
    if (auto system = std::dynamic_pointer_cast<scene::UnitSystem>(c ? c->TryResolve<scene::IUnitSystem>() : nullptr)) {
        road = system->OnTheRoadCount();
        units = system->Count();
        putOut = system->FiresPutOut();
    }
    return fmt::format("units {}/{} | put out {}", road, units, putOut);
}

std::string GameReport::CityScenesSummary() const
{
    auto c = _container;
    int bound = 0, districtCount = 0;
    size_t cars = 0, people = 0;
    if (auto districtsSystem = c ? c->TryResolve<districts::IDistrictsSystem>() : nullptr) {
        for (const auto& district : districtsSystem->Districts()) {
            ++districtCount;
            // The view alone decides whether a district's scene counts as bound. Decoration is
            // tested on its own, so a district can count as bound and add no cars or people.
            if (district->View()) ++bound;
            if (auto* decoration = district->Decoration()) {
                cars += decoration->VehicleCount();
                people += decoration->PersonCount();
            }
        }
    }
    return fmt::format("city {}/{} scenes {} cars {} people", bound, districtCount, cars, people);
}

std::string GameReport::QuestSummary() const
{
    auto quests = _container ? _container->TryResolve<meta::FireQuestSystem>() : nullptr;
    auto quest = quests ? quests->RecommendedQuest() : nullptr;
    // The conditional yields a temporary, and binding it to a const reference keeps it alive until
    // the function returns.
    const auto& model = quest ? quest->GetDynamicModel() : nullptr;
    if (!model) return "quest -";
    // A quest with several goals shows its first one; without progress texts a dash stands in,
    // since front() on an empty list is undefined.
    const std::string progress = model->visual_progress.empty() ? std::string("-") : model->visual_progress.front();
    return fmt::format("quest {} {}{}", model->id, progress, quest->IsCompleted() ? " done" : "");
}

std::string GameReport::CardsSummary() const
{
    auto cards = _container ? _container->TryResolve<meta::ICardsService>() : nullptr;
    const auto all = cards ? cards->Find(meta::CardFilter()) : std::vector<std::shared_ptr<meta::CardController>>{};
    // A card without a model counts in the total but not as owned. Cards at levels 0, 1 and 3
    // print as "cards 2/3".
    const auto owned = std::count_if(all.begin(), all.end(), [](const auto& card) { return card->Model && card->Model->level >= 1; });
    return fmt::format("cards {}/{}", owned, all.size());
}

std::string GameReport::VipSummary() const
{
    auto vips = std::dynamic_pointer_cast<meta::VipService>(_container ? _container->TryResolve<meta::IVipService>() : nullptr);
    std::string out;
    // The ids of shown visitors are joined by commas without spaces, and the comma is left out
    // before the first.
    if (vips)
        for (const auto& vip : vips->VipControllers())
            if (vip->Model().IsShown) out += (out.empty() ? "" : ",") + vip->Model().StaticId;
    return "vip " + (out.empty() ? std::string("-") : out);
}

std::string GameReport::TimedBonusSummary() const
{
    auto c = _container;
    auto service = std::dynamic_pointer_cast<meta::TimedBonusService>(c ? c->TryResolve<meta::ITimedBonusService>() : nullptr);
    std::string out;
    if (service) {
        for (const auto& bonus : service->Controllers()) {
            // Two types are told apart here. A further bonus type would print as InfiniteDeposit
            // until it gets its own branch.
            const char* name = bonus->Type == meta::eTimedBonus::SpeedX2 ? "SpeedX2" : "InfiniteDeposit";
            // Rounded up, so a bonus with time left never reads 0s.
            const int seconds = bonus->RemainingSeconds > 0.0f ? static_cast<int>(std::ceil(bonus->RemainingSeconds)) : 0;
            out += fmt::format("{}{} {}s", out.empty() ? "" : ",", name, seconds);
        }
    }
    return "bonus " + (out.empty() ? std::string("-") : out);
}

std::string GameReport::TutorialsSummary() const
{
    auto c = _container;
    auto progress = c ? c->TryResolve<meta::tutorials::Secondary::ITutorialProgressService>() : nullptr;
    int completed = 0;
    // Walks the fixed table of tutorial names rather than the running controllers, so the
    // completed count and the total come from the same list.
    if (progress)
        for (const auto& [name, value] : meta::tutorials::FireTutorialNames())
            if (progress->IsCompleted(name)) ++completed;
    const int total = static_cast<int>(meta::tutorials::FireTutorialNames().size());

    std::string playing = "-";
    auto runner = std::dynamic_pointer_cast<meta::tutorials::Primary::TutorialsService>(
        c ? c->TryResolve<meta::tutorials::Primary::ITutorialsService>() : nullptr);
    const std::string id = runner ? runner->CurrentTutorialId() : std::string();
    // An empty id means that nothing is current or that there is no runner, so this test also
    // guards the call through runner.
    const auto* controller = id.empty() ? nullptr : runner->FindController(id);
    if (controller && controller->IsPlaying()) {
        auto fireProgress = std::dynamic_pointer_cast<meta::tutorials::FireTutorialProgressService>(progress);
        const int step = fireProgress ? fireProgress->StoredStep(id) : 0;
        // c needs no check here, because a controller was found through a runner that was itself
        // resolved from c.
        auto settings = c->TryResolve<meta::tutorials::Secondary::ITutorialSettingsProvider>();
        const auto* setting = settings ? settings->FindTutorial(id) : nullptr;
        const int steps = setting ? setting->Steps() : 0;
        // Without the progress service or the setting, the step or the step count reads 0 while
        // the id is still shown.
        playing = fmt::format("{} {}/{}", id, step, steps);
    }
    return fmt::format("tutorials {}/{} {}", completed, total, playing);
}

// Does not test whether the container is built or the game is playing, as Poll does; a direct
// caller gets the current state, or an empty string without a container.
std::string GameReport::Line() const
{
    auto c = _container;
    if (!c) return {};
    std::string clock = "day ? --:--";
    if (auto time = std::dynamic_pointer_cast<kernel::TimeService>(c->TryResolve<kernel::ITimeService>()))
        clock = fmt::format("day {} {:02}:{:02}", time->Day(), time->Hour(), time->Minutes());
    double money = 0, parts = 0, tech = 0;
    if (auto currencies = c->TryResolve<currencies::ICurrenciesService>()) {
        money = Amount(currencies->Money());
        parts = Amount(currencies->Parts());
        tech = Amount(currencies->Tech());
    }
    int gems = 0;
    // The user model and its "gems" resource may each be missing, and gems then stays 0.
    if (auto user = c->TryResolve<server::UserModel>())
        if (auto observable = user->Resource("gems")) gems = observable->Value();
    std::string levels;
    if (auto generators = c->TryResolve<generators::IGeneratorsSystem>()) {
        for (const auto& g : generators->All()) {
            auto model = g->GeneratorBaseModel();
            // Generators without a model or at level 0 are skipped, which keeps the end of the
            // line short early in a game.
            if (!model || g->Level() <= 0) continue;
            levels += fmt::format(" {}={}", model->id, g->Level());
        }
    }
    int walking = 0;
    if (auto walk = c->TryResolve<scene::UnitWalkSystem>()) walking = walk->ActiveUnitCount();
    // Arguments fill the placeholders by position, so a new summary needs its place in both lists.
    // The last placeholder has no space before it because the entries in levels bring their own;
    // with no generator above level 0 the line ends at the bar.
    return fmt::format(
        "{} | money {:.2f} | parts {:.2f} | tech {:.2f} | gems {} | money/s {:.2f} | walking {} | {} | {} | {} | {} | {} | {} | {} | {} | {} | {} |{}",
        clock, money, parts, tech, gems, MoneyPerSecond(), walking, CitySummary(), DangersSummary(), PrestigeSummary(),
        UnitsSummary(), CityScenesSummary(), QuestSummary(), CardsSummary(), VipSummary(), TimedBonusSummary(),
        TutorialsSummary(), levels);
}

} // namespace game

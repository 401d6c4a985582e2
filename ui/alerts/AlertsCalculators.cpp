/*
 * Counts, for each feature badge, what the player could buy or has finished. Inject takes optional
 * services, and a missing one makes the count 0. The station, laboratory and workshop rules share
 * a ledger: LedgerHolds decides whether the stored prices still stand, ReadLedger and LedgerSort
 * rebuild them if not, and LedgerCountAffordable then asks only the balance. The district,
 * prestige and quest rules keep no ledger and ask their services afresh at every count. Each price
 * is tested alone against the whole balance, so a count says how many choices are open, not how
 * many can be bought together.
 */
#include "ui/alerts/AlertsCalculatorBase.h"
#include "ui/alerts/DistrictsAlertsCalculator.h"
#include "ui/alerts/FireStationAlertsCalculator.h"
#include "ui/alerts/LaboratoryAlertsCalculator.h"
#include "ui/alerts/PrestigeAlertsCalculator.h"
#include "ui/alerts/QuestsAlertsCalculator.h"
#include "ui/alerts/WorkshopAlertsCalculator.h"
#include "game/stations/ClosestFireStation.h"

#include "game/currencies/ICurrenciesService.h"
#include "game/currencies/MoneyCurrencyController.h"
#include "game/districts/DistrictController.h"
#include "game/districts/DistrictModel.h"
#include "game/districts/DistrictSubControllers.h"
#include "game/districts/IDistrictsSystem.h"
#include "game/generators/GeneratorCalculator.h"
#include "game/generators/GeneratorRequirementsSubController.h"
#include "game/generators/IGeneratorController.h"
#include "game/idle/IdleGeneratorsRevision.h"
#include "game/prestige/IPrestigeService.h"
#include "game/researches/IResearchesSystem.h"
#include "game/researches/ResearchController.h"
#include "game/stations/FireStationController.h"
#include "game/stations/IFireStationsSystem.h"
#include "game/upgrades/IUpgradesSystem.h"
#include "game/upgrades/UpgradeController.h"
#include "kernel/assertions/Debug.h"
#include "meta/quests/FireQuestSystem.h"
#include "meta/quests/QuestController.h"
#include "meta/quests/QuestGroupController.h"
#include "meta/quests/QuestPorts.h"
#include "platform/di/Container.h"
#include "scene/ICameraService.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <exception>
#include <memory>
#include <string>
#include <string_view>

namespace ui {

using platform::di::Need;

// ---- shared ----

void AlertsCalculatorBase::ReportMissingService(std::string_view service)
{
    // One flag serves all services of this component: after the first report, a different missing
    // service is not logged either.
    if (_reportedMissing) return;
    _reportedMissing = true;
    kernel::Debug::LogError("#UI# " + typeName() + " on " + Path() + " has no " + std::string(service) +
                            "; its badge counts 0");
}

void AlertsCalculatorBase::ReportSkippedOnce(const std::string& id, std::string_view message)
{
    // The id alone is the key, so a second message for the same id is dropped even when its reason
    // differs.
    if (std::find(_reportedIds.begin(), _reportedIds.end(), id) != _reportedIds.end()) return;
    _reportedIds.push_back(id);
    kernel::Debug::LogWarning(std::string(message));
}

namespace {

// Only Open leaves an entry in the ledger. Closed is an ordinary state of play, while the last two
// mean that data is missing, which lets a caller log them.
enum class NextLevel { Open, Closed, UnknownCurrency, Unexaminable };

// The controller of a currency the ledger's entries ask, found once per id while the ledger is read.
const game::currencies::ICurrencyController* LedgerCurrency(AlertsLedger& ledger,
                                                           const game::currencies::ICurrenciesService& service,
                                                           const std::string& id)
{
    for (const auto& [known, controller] : ledger.currencies)
        if (known == id) return controller.get();
    // A null answer is stored too: LedgerHolds can then notice when a currency of that id appears.
    // The shared pointer held here also keeps the controller alive for the raw pointers in the
    // entries, until the ledger is cleared.
    ledger.currencies.emplace_back(id, service.GetCurrencyController(id));
    return ledger.currencies.back().second.get();
}

// Whether the records read through `service` still stand: no generator has changed since, and the
// service still holds the very currencies they ask (one per id, nearly always only the money).
bool LedgerHolds(const AlertsLedger& ledger, const void* source, const game::currencies::ICurrenciesService& service)
{
    // The source is only compared by address, never followed. For the station badge it is the
    // station itself, so a new nearest station fails this test and its generators are read.
    if (ledger.revision != game::idle::GeneratorsRevision() || ledger.source != source ||
        ledger.currencySource != &service)
        return false;
    // Compares controller identity, not balance: spending money leaves the records standing, while
    // a replaced controller, or one added for an id that had none, makes them be read again.
    for (const auto& [id, controller] : ledger.currencies)
        if (service.GetCurrencyController(id) != controller) return false;
    return true;
}

void LedgerRestart(AlertsLedger& ledger, const void* source, const void* currencySource)
{
    // Clearing comes first because it also resets the three stamps. The revision is taken before
    // the generators are walked, so a change during the walk leaves the stamp behind and the next
    // count reads again.
    ledger.Clear();
    ledger.revision = game::idle::GeneratorsRevision();
    ledger.source = source;
    ledger.currencySource = currencySource;
}

// The records by currency, then by price, with a price that is no number last: a balance that covers a
// price covers every lower one, so a count asks each currency only where its balance falls.
void LedgerSort(AlertsLedger& ledger)
{
    std::sort(ledger.entries.begin(), ledger.entries.end(),
              [](const AlertsLedger::Entry& a, const AlertsLedger::Entry& b) {
                  // Groups equal currencies side by side, which the count relies on. std::less
                  // gives a total order for unrelated pointers, where a plain < does not promise
                  // one.
                  if (a.currency != b.currency) return std::less<>{}(a.currency, b.currency);
                  // Two prices that are NaN must compare as equal, and NaN after every number, or
                  // std::sort would lack the strict ordering it requires. Prices NaN, 5, 2 of one
                  // currency end as 2, 5, NaN.
                  if (std::isnan(a.price)) return false;
                  return std::isnan(b.price) || a.price < b.price;
              });
}

int LedgerCountAffordable(const AlertsLedger& ledger)
{
    int count = 0;
    const auto end = ledger.entries.end();
    // Each pass handles one currency's run, which holds at least the entry it starts from, so the
    // loop moves on. An empty ledger gives 0.
    for (auto run = ledger.entries.begin(); run != end;) {
        const auto* currency = run->currency;
        const auto runEnd =
            std::find_if(run, end, [currency](const AlertsLedger::Entry& e) { return e.currency != currency; });
        // A binary search that needs the affordable prices to come first in the run, hence the
        // sort before counting. With prices 2, 5, 9 and a balance of 6 it stops at 9, and the run
        // adds 2. The currency is never null here, since entries are added only after that check.
        const auto paid = std::partition_point(
            run, runEnd, [currency](const AlertsLedger::Entry& e) { return currency->CanAffordCurrencyPrice(e.price); });
        count += static_cast<int>(paid - run);
        run = runEnd;
    }
    return count;
}

// The laboratory's and the workshop's test of one generator, all but the balance: below its cap, every
// requirement met, and the next level's price in the generator's own currency, which must exist.
NextLevel ExamineNextLevel(const game::generators::IGeneratorController& generator, AlertsLedger& ledger,
                           const game::currencies::ICurrenciesService& service)
{
    if (generator.IsAtMaxLevel()) return NextLevel::Closed;
    const auto& requirements = generator.Requirements();
    // Missing requirements count as unmet, so such a generator is closed rather than reported as
    // unexaminable.
    if (!requirements || !requirements->AreAllRequirementsMet()) return NextLevel::Closed;
    const auto& model = generator.GeneratorBaseModel();
    const auto& calculator = generator.GeneratorCalculator();
    if (!model || !model->generatorStaticModel || !calculator) return NextLevel::Unexaminable;
    // Looked up only for a generator that passed the tests above, so the ledger watches no
    // currency that only closed generators use.
    const auto* currency = LedgerCurrency(ledger, service, model->generatorStaticModel->currencyId);
    if (!currency) return NextLevel::UnknownCurrency;
    // The price is that of the level to be reached: a generator at level 4 is asked for the cost
    // of level 5. The entry is added last, so an earlier return or a throw in GetCost leaves none
    // behind.
    const double price = calculator->GetCost(generator.Level() + 1);
    ledger.entries.push_back({price, currency});
    return NextLevel::Open;
}

// The station's test of one of its generators, all but the balance, asked as its own one-level test asks
// it: below the record's cap, a price for the level, a currency of that id; a vehicle also below its
// research's cap with every requirement met.
NextLevel ExamineStationLevel(const game::generators::IGeneratorController& generator, bool vehicle,
                              AlertsLedger& ledger, const game::currencies::ICurrenciesService& service)
{
    if (vehicle && generator.IsAtMaxLevel()) return NextLevel::Closed;
    const auto& model = generator.GeneratorBaseModel();
    const auto& calculator = generator.GeneratorCalculator();
    if (!model || !calculator) return NextLevel::Unexaminable;
    // A missing record reads as a cap of 0, which closes every level from 0 upwards in the next
    // test.
    const int32_t maxLevel = model->staticModel ? model->staticModel->maxLevel : 0;
    // Widened to 64 bits so that adding 1 cannot overflow at the largest level. With a cap of 10,
    // level 9 passes (10 is not below 10) and level 10 is closed (10 is below 11).
    if (static_cast<int64_t>(maxLevel) < static_cast<int64_t>(generator.Level()) + 1) return NextLevel::Closed;
    if (vehicle) {
        const auto& requirements = generator.Requirements();
        if (!requirements || !requirements->AreAllRequirementsMet()) return NextLevel::Closed;
    }
    // Still needed before the record is followed: with no record, a negative level gets past the
    // cap test.
    if (!model->staticModel) return NextLevel::UnknownCurrency;
    const auto* currency = LedgerCurrency(ledger, service, model->staticModel->currencyId);
    if (!currency) return NextLevel::UnknownCurrency;
    // Unlike the laboratory and workshop test, this asks for the cost of one level without naming
    // it, and reads the currency id from staticModel, not generatorStaticModel.
    ledger.entries.push_back({calculator->GetMultipleCost(1), currency});
    return NextLevel::Open;
}

std::string GeneratorId(const game::generators::IGeneratorController& generator)
{
    // Generators without a model all share "?", so ReportSkippedOnce logs only the first of them
    // for a badge.
    const auto model = generator.GeneratorBaseModel();
    return model ? model->id : std::string("?");
}

std::string CurrencyIdOf(const game::generators::IGeneratorController& generator)
{
    // Gives an empty id instead of failing, so a warning can be worded whatever part of the model
    // is missing.
    const auto model = generator.GeneratorBaseModel();
    return model && model->generatorStaticModel ? model->generatorStaticModel->currencyId : std::string();
}

} // namespace

// ---- fire station ----

platform::di::NeedList FireStationAlertsCalculator::Needs()
{
    // All are optional, matching TryResolve in Inject: the badge can exist without them, and the
    // count reports the first one missing.
    return {Need::Optional<game::stations::IFireStationsSystem>(), Need::Optional<scene::ICameraService>(),
            Need::Optional<game::currencies::ICurrenciesService>()};
}

void FireStationAlertsCalculator::Inject(platform::di::Container& container)
{
    _fireStationsSystem = container.TryResolve<game::stations::IFireStationsSystem>();
    _cameraService = container.TryResolve<scene::ICameraService>();
    _currenciesService = container.TryResolve<game::currencies::ICurrenciesService>();
}

int FireStationAlertsCalculator::CalculateNumberOfAlerts()
{
    if (!_fireStationsSystem || !_cameraService || !_currenciesService) {
        ReportMissingService(!_fireStationsSystem ? "fire stations system"
                             : !_cameraService    ? "camera service"
                                                  : "currencies service");
        return 0;
    }
    // The markers are scene objects that may move at any time: the nearest station is found at every count.
    const game::stations::FireStationController* station =
        game::stations::FindClosestFireStation(*_fireStationsSystem, _cameraService->FocusedPoint());
    // Having no station is not an error: the badge counts 0 and nothing is logged.
    if (!station) return 0;
    // The station must be the same source that ReadLedger stamps, or the records would be read
    // again at every count. Sorting belongs to the rebuild only, as the order does not depend on
    // the balance.
    if (!LedgerHolds(_ledger, station, *_currenciesService)) {
        ReadLedger(*station);
        LedgerSort(_ledger);
    }
    return LedgerCountAffordable(_ledger);
}

void FireStationAlertsCalculator::ReadLedger(const game::stations::FireStationController& station)
{
    LedgerRestart(_ledger, &station, _currenciesService.get());
    // The verdict is dropped on purpose of the count: a closed or unexaminable generator simply
    // adds no entry, and here none is logged. Absent generators are passed over.
    const auto examine = [this](const game::generators::IGeneratorController* generator, bool vehicle) {
        if (generator) ExamineStationLevel(*generator, vehicle, _ledger, *_currenciesService);
    };
    // False leaves out the research cap and the requirements, which are asked of vehicles only.
    examine(station.MainGenerator(), false);
    if (const auto* deposit = station.Deposit()) {
        examine(deposit->CapacityGenerator(), false);
        examine(deposit->GenerationGenerator(), false);
    }
    for (const auto& vehicle : station.Vehicles()) examine(vehicle.get(), true);
}

// ---- districts ----

platform::di::NeedList DistrictsAlertsCalculator::Needs()
{
    return {Need::Optional<game::districts::IDistrictsSystem>(), Need::Optional<game::currencies::ICurrenciesService>()};
}

void DistrictsAlertsCalculator::Inject(platform::di::Container& container)
{
    _districtsSystem = container.TryResolve<game::districts::IDistrictsSystem>();
    _currenciesService = container.TryResolve<game::currencies::ICurrenciesService>();
}

int DistrictsAlertsCalculator::CalculateNumberOfAlerts()
{
    // The local shared pointer keeps the money controller alive for the whole walk, during which
    // the tally holds it as a raw pointer.
    const auto money = _currenciesService ? _currenciesService->Money() : nullptr;
    if (!_districtsSystem || !money) {
        ReportMissingService(!_districtsSystem ? "districts system" : "money");
        return 0;
    }
    struct Tally {
        const game::currencies::MoneyCurrencyController* money;
        int count = 0;
    } tally{money.get()};
    _districtsSystem->Any([&tally](const game::districts::DistrictController& district) {
        // The two tests are separate, so a district that passed both would add 2.
        if (const auto* progress = district.Progress(); progress && progress->CanLevelUpFrom(*tally.money)) ++tally.count;
        // The unlock cost is asked last, only for a locked district below its last level.
        if (!district.IsUnlocked() && district.Level() < district.MaxLevel() &&
            tally.money->CanAffordCurrencyPrice(district.model->GetUnlockCost()))
            ++tally.count;
        // Always false, so that no match ends the walk and every district is tallied.
        return false;
    });
    return tally.count;
}

// ---- laboratory ----

platform::di::NeedList LaboratoryAlertsCalculator::Needs()
{
    return {Need::Optional<game::IResearchesSystem>(), Need::Optional<game::currencies::ICurrenciesService>()};
}

void LaboratoryAlertsCalculator::Inject(platform::di::Container& container)
{
    _reseachesSystem = container.TryResolve<game::IResearchesSystem>();
    _currenciesService = container.TryResolve<game::currencies::ICurrenciesService>();
}

int LaboratoryAlertsCalculator::CalculateNumberOfAlerts()
{
    if (!_reseachesSystem || !_currenciesService) {
        ReportMissingService(!_reseachesSystem ? "researches system" : "currencies service");
        return 0;
    }
    // The researches system is the source here, so the records outlast any balance change and fall
    // with a new generators revision or a replaced service.
    if (!LedgerHolds(_ledger, _reseachesSystem.get(), *_currenciesService)) {
        ReadLedger();
        LedgerSort(_ledger);
    }
    return LedgerCountAffordable(_ledger);
}

void LaboratoryAlertsCalculator::ReadLedger()
{
    // Both services are dereferenced below, so this may run only after the count has checked them.
    LedgerRestart(_ledger, _reseachesSystem.get(), _currenciesService.get());
    _reseachesSystem->FindFirst([this](const game::ResearchController& research) {
        const auto* generator = research.Generator().get();
        if (!generator) return false;
        // Only an unknown currency is logged. A closed research, or one lacking its model or
        // calculator, is left out silently.
        if (ExamineNextLevel(*generator, _ledger, *_currenciesService) == NextLevel::UnknownCurrency) {
            ReportSkippedOnce(GeneratorId(*generator), "#UI# Research " + GeneratorId(*generator) +
                                                           " has no currency \"" + CurrencyIdOf(*generator) +
                                                           "\"; the laboratory badge skips it");
        }
        // False for every research, so FindFirst is used as a plain walk over all of them.
        return false;
    });
}

// ---- workshop ----

platform::di::NeedList WorkshopAlertsCalculator::Needs()
{
    return {Need::Optional<game::IUpgradesSystem>(), Need::Optional<game::currencies::ICurrenciesService>()};
}

void WorkshopAlertsCalculator::Inject(platform::di::Container& container)
{
    _upgradesSystem = container.TryResolve<game::IUpgradesSystem>();
    _currenciesService = container.TryResolve<game::currencies::ICurrenciesService>();
}

int WorkshopAlertsCalculator::CalculateNumberOfAlerts()
{
    if (!_upgradesSystem || !_currenciesService) {
        ReportMissingService(!_upgradesSystem ? "upgrades system" : "currencies service");
        return 0;
    }
    if (!LedgerHolds(_ledger, _upgradesSystem.get(), *_currenciesService)) {
        ReadLedger();
        LedgerSort(_ledger);
    }
    return LedgerCountAffordable(_ledger);
}

void WorkshopAlertsCalculator::ReadLedger()
{
    LedgerRestart(_ledger, _upgradesSystem.get(), _currenciesService.get());
    _upgradesSystem->FindFirst([this](const game::UpgradeController& upgrade) {
        const auto* generator = upgrade.Generator().get();
        // An uninitialised generator is left out before any of its parts are asked.
        if (!generator || !generator->IsInitialized()) return false;
        NextLevel next = NextLevel::Unexaminable;
        // One failing upgrade must not end the walk. The ledger is already stamped as current, so
        // an exception leaving here would let the next count accept a partial, unsorted set of
        // records.
        try {
            next = ExamineNextLevel(*generator, _ledger, *_currenciesService);
        } catch (const std::exception& error) {
            ReportSkippedOnce(GeneratorId(*generator), "#UI# Workshop upgrade " + GeneratorId(*generator) +
                                                           " could not be examined (" + error.what() +
                                                           "); the workshop badge skips it");
            // Moves on to the next upgrade; the failed one has added no entry.
            return false;
        }
        switch (next) {
        case NextLevel::UnknownCurrency:
            ReportSkippedOnce(GeneratorId(*generator), "#UI# Workshop upgrade " + GeneratorId(*generator) +
                                                           " has no currency \"" + CurrencyIdOf(*generator) +
                                                           "\"; the workshop badge skips it");
            break;
        // Unlike the laboratory, this badge also reports an upgrade whose model, record or
        // calculator is missing.
        case NextLevel::Unexaminable:
            ReportSkippedOnce(GeneratorId(*generator), "#UI# Workshop upgrade " + GeneratorId(*generator) +
                                                           " has no record or price; the workshop badge skips it");
            break;
        default: break;
        }
        return false;
    });
}

// ---- prestige ----

platform::di::NeedList PrestigeAlertsCalculator::Needs()
{
    return {Need::Optional<game::IPrestigeService>(), Need::Optional<game::currencies::ICurrenciesService>()};
}

void PrestigeAlertsCalculator::Inject(platform::di::Container& container)
{
    _prestigeService = container.TryResolve<game::IPrestigeService>();
    _currenciesService = container.TryResolve<game::currencies::ICurrenciesService>();
}

int PrestigeAlertsCalculator::CalculateNumberOfAlerts()
{
    const auto money = _currenciesService ? _currenciesService->Money() : nullptr;
    if (!_prestigeService || !money) {
        ReportMissingService(!_prestigeService ? "prestige service" : "money");
        return 0;
    }
    // Asked before the cost, so a prestige that is not allowed counts 0 whatever the balance.
    if (!_prestigeService->CanPrestige()) return 0;
    // The cost is that of the level to come: at level 2 it asks for level 3.
    const double cost = _prestigeService->GetLevelUpCost(_prestigeService->Level() + 1);
    // A negative cost is taken as no price at all. Without this test a balance could appear to
    // cover it; a cost of 0 goes on to the money test.
    if (cost < 0.0) return 0;
    return money->CanAffordCurrencyPrice(cost) ? 1 : 0;
}

// ---- quests ----

platform::di::NeedList QuestsAlertsCalculator::Needs()
{
    return {Need::Optional<meta::IQuestDataService>(), Need::Optional<meta::FireQuestSystem>()};
}

void QuestsAlertsCalculator::Inject(platform::di::Container& container)
{
    _questDataService = container.TryResolve<meta::IQuestDataService>();
    _questsSystem = container.TryResolve<meta::FireQuestSystem>();
}

int QuestsAlertsCalculator::CalculateNumberOfAlerts()
{
    if (!_questDataService || !_questsSystem) {
        ReportMissingService(!_questDataService ? "quest data service" : "quest system");
        return 0;
    }
    // The first group that has quests decides the badge, and later ones are not looked at. If the
    // first is empty, the second has 2 of 3 completed and the third has 1, the answer is 2.
    for (const std::string& id : _questDataService->GetQuestGroupList()) {
        const std::shared_ptr<meta::QuestGroupController> group = _questsSystem->GetQuestGroup(id);
        // An id the quest system does not know is passed over just like an empty group.
        if (!group || group->TotalQuests() == 0) continue;
        int completed = 0;
        for (const auto& [questId, quest] : group->GetQuests())
            if (quest && quest->IsCompleted()) ++completed;
        // Returned even when it is 0: a group with quests but none completed hides the badge
        // instead of handing over to the next group.
        return completed;
    }
    return 0;
}

} // namespace ui

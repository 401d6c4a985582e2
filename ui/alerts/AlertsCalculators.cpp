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
#include <exception>
#include <memory>
#include <string>
#include <string_view>

namespace ui {

using platform::di::Need;

// ---- shared ----

void AlertsCalculatorBase::ReportMissingService(std::string_view service)
{
    if (_reportedMissing) return;
    _reportedMissing = true;
    kernel::Debug::LogError("#UI# " + typeName() + " on " + Path() + " has no " + std::string(service) +
                            "; its badge counts 0");
}

void AlertsCalculatorBase::ReportSkippedOnce(const std::string& id, std::string_view message)
{
    if (std::find(_reportedIds.begin(), _reportedIds.end(), id) != _reportedIds.end()) return;
    _reportedIds.push_back(id);
    kernel::Debug::LogWarning(std::string(message));
}

namespace {

bool CanLevelUp(const game::generators::IGeneratorController* generator)
{
    return generator && generator->CanLevelUp(1);
}

enum class NextLevel { Affordable, NotAffordable, UnknownCurrency, Unexaminable };

// The currencies of one count: nearly every research or upgrade is paid in the same one, so the last one
// found is asked again while the id repeats instead of copying its controller out for each generator.
class Currencies {
public:
    explicit Currencies(const game::currencies::ICurrenciesService& service) : _service(service) {}
    const game::currencies::ICurrencyController* Find(const std::string& id)
    {
        if (!_found || _id != id) {
            _controller = _service.GetCurrencyController(id);
            _id = id;
            _found = true;
        }
        return _controller.get();
    }

private:
    const game::currencies::ICurrenciesService& _service;
    std::shared_ptr<game::currencies::ICurrencyController> _controller;
    std::string_view _id;
    bool _found = false;
};

// The laboratory's and the workshop's test of one generator: below its cap, every requirement met, and
// the next level's price in the generator's own currency covered.
NextLevel ExamineNextLevel(const game::generators::IGeneratorController& generator, Currencies& currencies)
{
    if (generator.IsAtMaxLevel()) return NextLevel::NotAffordable;
    const auto& requirements = generator.Requirements();
    if (!requirements || !requirements->AreAllRequirementsMet()) return NextLevel::NotAffordable;
    const auto& model = generator.GeneratorBaseModel();
    const auto& calculator = generator.GeneratorCalculator();
    if (!model || !model->generatorStaticModel || !calculator) return NextLevel::Unexaminable;
    const auto* currency = currencies.Find(model->generatorStaticModel->currencyId);
    if (!currency) return NextLevel::UnknownCurrency;
    return currency->CanAffordCurrencyPrice(calculator->GetCost(generator.Level() + 1)) ? NextLevel::Affordable
                                                                                       : NextLevel::NotAffordable;
}

std::string GeneratorId(const game::generators::IGeneratorController& generator)
{
    const auto model = generator.GeneratorBaseModel();
    return model ? model->id : std::string("?");
}

std::string CurrencyIdOf(const game::generators::IGeneratorController& generator)
{
    const auto model = generator.GeneratorBaseModel();
    return model && model->generatorStaticModel ? model->generatorStaticModel->currencyId : std::string();
}

} // namespace

// ---- fire station ----

platform::di::NeedList FireStationAlertsCalculator::Needs()
{
    return {Need::Optional<game::stations::IFireStationsSystem>(), Need::Optional<scene::ICameraService>()};
}

void FireStationAlertsCalculator::Inject(platform::di::Container& container)
{
    _fireStationsSystem = container.TryResolve<game::stations::IFireStationsSystem>();
    _cameraService = container.TryResolve<scene::ICameraService>();
}

int FireStationAlertsCalculator::CalculateNumberOfAlerts()
{
    if (!_fireStationsSystem || !_cameraService) {
        ReportMissingService(!_fireStationsSystem ? "fire stations system" : "camera service");
        return 0;
    }
    const game::stations::FireStationController* station =
        game::stations::FindClosestFireStation(*_fireStationsSystem, _cameraService->FocusedPoint());
    if (!station) return 0;
    int count = 0;
    if (CanLevelUp(station->MainGenerator())) ++count;
    if (const auto* deposit = station->Deposit()) {
        if (CanLevelUp(deposit->CapacityGenerator())) ++count;
        if (CanLevelUp(deposit->GenerationGenerator())) ++count;
    }
    for (const auto& vehicle : station->Vehicles()) {
        if (!vehicle || vehicle->IsAtMaxLevel() || !vehicle->CanLevelUp(1)) continue;
        const auto& requirements = vehicle->Requirements();
        if (requirements && requirements->AreAllRequirementsMet()) ++count;
    }
    return count;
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
        if (const auto* progress = district.Progress(); progress && progress->CanLevelUp()) ++tally.count;
        if (!district.IsUnlocked() && district.Level() < district.MaxLevel() &&
            tally.money->CanAffordCurrencyPrice(district.model->GetUnlockCost()))
            ++tally.count;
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
    struct Tally {
        LaboratoryAlertsCalculator* self;
        Currencies currencies;
        int count = 0;
    } tally{this, Currencies(*_currenciesService)};
    _reseachesSystem->FindFirst([&tally](const game::ResearchController& research) {
        const auto* generator = research.Generator().get();
        if (!generator) return false;
        switch (ExamineNextLevel(*generator, tally.currencies)) {
        case NextLevel::Affordable: ++tally.count; break;
        case NextLevel::UnknownCurrency:
            tally.self->ReportSkippedOnce(GeneratorId(*generator), "#UI# Research " + GeneratorId(*generator) +
                                                                      " has no currency \"" +
                                                                      CurrencyIdOf(*generator) +
                                                                      "\"; the laboratory badge skips it");
            break;
        default: break;
        }
        return false;
    });
    return tally.count;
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
    struct Tally {
        WorkshopAlertsCalculator* self;
        Currencies currencies;
        int count = 0;
    } tally{this, Currencies(*_currenciesService)};
    _upgradesSystem->FindFirst([&tally](const game::UpgradeController& upgrade) {
        const auto* generator = upgrade.Generator().get();
        if (!generator || !generator->IsInitialized()) return false;
        NextLevel next = NextLevel::Unexaminable;
        try {
            next = ExamineNextLevel(*generator, tally.currencies);
        } catch (const std::exception& error) {
            tally.self->ReportSkippedOnce(GeneratorId(*generator), "#UI# Workshop upgrade " + GeneratorId(*generator) +
                                                                      " could not be examined (" + error.what() +
                                                                      "); the workshop badge skips it");
            return false;
        }
        switch (next) {
        case NextLevel::Affordable: ++tally.count; break;
        case NextLevel::UnknownCurrency:
            tally.self->ReportSkippedOnce(GeneratorId(*generator), "#UI# Workshop upgrade " + GeneratorId(*generator) +
                                                                      " has no currency \"" +
                                                                      CurrencyIdOf(*generator) +
                                                                      "\"; the workshop badge skips it");
            break;
        case NextLevel::Unexaminable:
            tally.self->ReportSkippedOnce(GeneratorId(*generator), "#UI# Workshop upgrade " + GeneratorId(*generator) +
                                                                      " has no record or price; the workshop badge "
                                                                      "skips it");
            break;
        default: break;
        }
        return false;
    });
    return tally.count;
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
    if (!_prestigeService->CanPrestige()) return 0;
    const double cost = _prestigeService->GetLevelUpCost(_prestigeService->Level() + 1);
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
    for (const std::string& id : _questDataService->GetQuestGroupList()) {
        const std::shared_ptr<meta::QuestGroupController> group = _questsSystem->GetQuestGroup(id);
        if (!group || group->TotalQuests() == 0) continue;
        int completed = 0;
        for (const auto& [questId, quest] : group->GetQuests())
            if (quest && quest->IsCompleted()) ++completed;
        return completed;
    }
    return 0;
}

} // namespace ui

/*
 * Shows whether a manager is hired and what hiring brings. ManagerInfoWidget looks up the static
 * record by id during initialisation and hands it to its ManagerMultiplierWidget, so that must
 * happen before a refresh can fill the numbers. Its Refresh then sets the hired state and
 * refreshes the multiplier widget, which asks the currency and away services for current values.
 * Services are optional, and a missing one leads to zeros or the not-hired look.
 */
#include "ui/prestige/ManagerInfoWidget.h"

#include "game/away/AwayService.h"
#include "game/currencies/ICurrenciesService.h"
#include "game/currencies/MoneyCurrencyController.h"
#include "game/currencies/PartsCurrencyController.h"
#include "game/managers/IManagerService.h"
#include "game/managers/IManagerStaticModelsService.h"
#include "game/managers/ManagerStaticModel.h"
#include "kernel/assertions/Debug.h"
#include "kernel/fsm/IFsm.h"
#include "kernel/utils/ExtensionsUtil.h"
#include "meta/formats/Formats.h"
#include "platform/di/Container.h"
#include "ui/FireUISystem.h"
#include "ui/generators/GeneratorWidgetsSupport.h"

#include <cmath>

namespace ui {

using generators_detail::SetLabel;
using generators_detail::SetShown;
using platform::di::Need;
using platform::engine::Handle;

namespace {

// The count is cut to 32 bits for the formatter, so it must stay within 2,147,483,647 seconds.
std::string ShortTime(std::int64_t seconds)
{
    return kernel::ExtensionsUtil::ToShortReadableTime(static_cast<std::int32_t>(seconds), 2, kernel::TIME_UNIT::SECOND,
                                                       kernel::TIME_UNIT::HOUR);
}

} // namespace

// ---- multiplier ----

platform::di::NeedList ManagerMultiplierWidget::Needs()
{
    return {Need::Optional<game::managers::IManagerService>(), Need::Optional<game::currencies::ICurrenciesService>(),
            Need::Optional<game::IAwayTimeService>()};
}

void ManagerMultiplierWidget::Inject(platform::di::Container& container)
{
    _managersService = container.TryResolve<game::managers::IManagerService>();
    _currenciesService = container.TryResolve<game::currencies::ICurrenciesService>();
    _awayTimeService = container.TryResolve<game::IAwayTimeService>();
}

void ManagerMultiplierWidget::SetManager(std::shared_ptr<game::managers::ManagerStaticModel> manager)
{
    _managerStaticModel = std::move(manager);
}

// The record's type picks the source: the money or parts controller, or the away service's time
// limit. A missing record, service or controller gives 0, so callers need no null checks of their
// own.
float ManagerMultiplierWidget::GetCurrentMultiplier() const
{
    if (!_managerStaticModel) return 0.0f;
    const std::string& type = _managerStaticModel->type;
    if (type == "Profits") {
        const auto money = _currenciesService ? _currenciesService->Money() : nullptr;
        return money ? money->GetManagerMultiplier() : 0.0f;
    }
    if (type == "Parts") {
        const auto parts = _currenciesService ? _currenciesService->Parts() : nullptr;
        return parts ? parts->GetManagerMultiplier() : 0.0f;
    }
    if (type == "Offline") return _awayTimeService ? static_cast<float>(_awayTimeService->CalculateTimeAwayLimit()) : 0.0f;
    return 0.0f;
}

void ManagerMultiplierWidget::Refresh()
{
    // Without a record the labels, the arrow and their visibility stay as they were.
    if (!_managerStaticModel) return;
    const bool owned = _managersService && _managersService->HasManager(_managerStaticModel->id);
    const std::string& type = _managerStaticModel->type;
    const float current = GetCurrentMultiplier();
    if (type == "Profits" || type == "Parts") {
        SetLabel(_currentMultiplier, meta::Formats::ToMultiplierFormat(current));
        // The value is a fractional bonus on top of the present multiplier: at 2 with a value of
        // 0.5, the label shows 2 * 1.5 = 3. Once hired, the present multiplier is shown unchanged,
        // so the bonus is not applied a second time.
        const float next = owned ? current : current * (_managerStaticModel->value + 1.0f);
        SetLabel(_nextMutliplier, meta::Formats::ToMultiplierFormat(next));
    } else if (type == "Offline") {
        const auto seconds = static_cast<std::int64_t>(current);
        SetLabel(_currentMultiplier, ShortTime(seconds));
        // Here the value counts hours and is added, not multiplied: 1.5 gives 5400 extra seconds,
        // so a limit of 7200 becomes 12600. Fractions of a second are dropped.
        const auto extra =
            static_cast<std::int64_t>(std::floor(static_cast<double>(_managerStaticModel->value) * SECONDS_IN_HOUR));
        SetLabel(_nextMutliplier, ShortTime(owned ? seconds : seconds + extra));
    }
    // A hired manager has nothing to compare, so only the next label stays, and it then holds the
    // current value.
    SetShown(_currentMultiplier, !owned);
    SetShown(_arrowIcon, !owned);
}

// ---- manager ----

platform::di::NeedList ManagerInfoWidget::Needs()
{
    return {Need::Optional<FireUISystem>(), Need::Optional<game::managers::IManagerService>(),
            Need::Optional<game::managers::IManagerStaticModelsService>()};
}

void ManagerInfoWidget::Inject(platform::di::Container& container)
{
    _uiSystem = container.TryResolve<FireUISystem>();
    _managersService = container.TryResolve<game::managers::IManagerService>();
    managerStaticModelsService = container.TryResolve<game::managers::IManagerStaticModelsService>();
}

void ManagerInfoWidget::InitializeInternal()
{
    if (auto* button = _shopButton.get()) button->Initialize();
    auto record = managerStaticModelsService ? managerStaticModelsService->FindManagerStaticModel(_managerId) : nullptr;
    // Also reached when the models service itself is absent. The null record is still passed on,
    // and it makes the multiplier widget's Refresh return early.
    if (!record) kernel::Debug::LogError("#UI# Manager " + _managerId + " not found for " + name());
    if (auto* multiplier = _managerMultiplierWidget.get()) multiplier->SetManager(std::move(record));
}

void ManagerInfoWidget::DisposeInternal()
{
    if (auto* button = _shopButton.get()) button->Dispose();
}

void ManagerInfoWidget::SubscribeToEventsInternal()
{
    if (_listening) return;
    // The handler keeps a handle instead of a raw pointer and resolves it at each click, so a
    // click that finds no widget does nothing.
    const Handle<ManagerInfoWidget> self = Handle<ManagerInfoWidget>::From(this);
    if (auto* button = _shopButton.get())
        _shopListener = button->onClick.Add([self] {
            if (auto* widget = self.get()) widget->OnShopButtonClick();
        });
    _listening = true;
}

void ManagerInfoWidget::UnSubscribeToEventsInternal()
{
    if (!_listening) return;
    if (auto* button = _shopButton.get()) button->onClick.Remove(_shopListener);
    _listening = false;
}

bool ManagerInfoWidget::IsOwned() const { return _hasManager; }

void ManagerInfoWidget::Refresh()
{
    // An empty id counts as not hired without asking the service. The result is stored, so IsOwned
    // answers from the last refresh and not from the live state.
    _hasManager = _managersService && !_managerId.empty() && _managersService->HasManager(_managerId);
    SetShown(_unlockedIcon, _hasManager);
    SetShown(_shopButton, !_hasManager);
    if (auto* multiplier = _managerMultiplierWidget.get()) multiplier->Refresh();
}

void ManagerInfoWidget::OnShopButtonClick()
{
    // The click only sends an event to the UI flow; with no UI system or flow it has no effect.
    kernel::IFsm* flow = _uiSystem ? _uiSystem->UiFlow() : nullptr;
    if (flow) flow->SendEvent("SHOP_BUTTON_CLICKED");
}

} // namespace ui

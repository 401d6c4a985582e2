/*
 * Turns the start and end of a timed bonus into updates of the main screen, the income and the
 * unit speeds. The container is kept weakly and asked anew on each call, and a part that cannot be
 * resolved is skipped.
 */
#include "meta/timedbonus/TimedBonusEventListener.h"

#include "game/currencies/IMoneyPerSecondService.h"
#include "game/generators/IGeneratorController.h"
#include "meta/ITimedBonusService.h"
#include "platform/di/Container.h"
#include "scene/units/IUnitSystem.h"
#include "scene/units/UnitController.h"
#include "ui/mainmenu/FireMainMenu.h"
#include "ui/FireUISystem.h"

namespace meta {

using platform::di::Need;

platform::di::NeedList TimedBonusEventListener::Needs() { return {Need::Optional<platform::di::Container>()}; }

// Does not keep the container alive; once it is gone, lock() gives null and the handlers do
// nothing.
void TimedBonusEventListener::Inject(platform::di::Container& container) { _container = container.weak_from_this(); }

void TimedBonusEventListener::OnTimedBonusCreated(TimedBonusController& controller)
{
    auto container = _container.lock();
    auto uiSystem = container ? container->TryResolve<ui::FireUISystem>() : nullptr;
    ui::FireMainMenu* main = uiSystem ? uiSystem->MainMenu() : nullptr;
    if (ui::TimedBonusWidgetsController* widgets = main ? main->TimedBonusWidgets() : nullptr) widgets->Show(controller);
    RefreshIncome();
}

void TimedBonusEventListener::OnTimedBonusFinished(TimedBonusController& controller)
{
    // TimedBonusService already counts the ended kind as inactive when it calls this, so the
    // income is worked out without it.
    RefreshIncome();
    if (controller.Type == eTimedBonus::SpeedX2) RefreshUnitSpeeds();
}

void TimedBonusEventListener::RefreshIncome() const
{
    auto container = _container.lock();
    if (auto service = container ? container->TryResolve<game::currencies::IMoneyPerSecondService>() : nullptr)
        service->Refresh();
}

void TimedBonusEventListener::RefreshUnitSpeeds() const
{
    auto container = _container.lock();
    auto units = container ? container->TryResolve<scene::IUnitSystem>() : nullptr;
    if (!units) return;
    // Units without a generator, or with one still at level 0, are passed over.
    for (const auto& unit : units->FindAll([](const scene::UnitController& u) { return u.Generator && u.Generator->Level() > 0; }))
        if (unit->Speed) unit->Speed->Refresh();
}

} // namespace meta

/*
 * Turns a visitor's events into what the player sees and receives: a widget when it becomes
 * available, a gift when it is claimed. VipController calls in from Show and Claim, and the gift's
 * size is the Value last computed by RefreshValue. Services are looked up at each event, and the
 * part of one that is absent is skipped without a log entry.
 */
#include "meta/vip/VipEventsListener.h"

#include "game/currencies/IResourcesEffectsService.h"
#include "game/generators/IGeneratorController.h"
#include "meta/ITimedBonusService.h"
#include "meta/vip/FireVip.h"
#include "platform/di/Container.h"
#include "platform/engine/Log.h"
#include "scene/units/IUnitSystem.h"
#include "scene/units/UnitController.h"
#include "ui/FireUISystem.h"

namespace meta {

platform::di::NeedList VipEventsListener::Needs() { return {platform::di::Need::Optional<platform::di::Container>()}; }

// Held weakly, so the listener does not prolong the container's life; once the container is gone,
// a claim gives nothing.
void VipEventsListener::Inject(platform::di::Container& container) { _container = container.weak_from_this(); }

void VipEventsListener::OnVipAvailable(VipController& controller)
{
    if (!dynamic_cast<FireVipController*>(&controller)) {
        platform::engine::Log::Error("Invalid vip controller");
        return;
    }
    // Counts appearances: a claim or dismissal does not lower it, and it rises even when there is
    // no container.
    ++_available;
    // The badge is the main screen's: a run without the interface (tools, headless tests) just counts.
    if (auto container = _container.lock())
        if (auto ui = container->TryResolve<ui::FireUISystem>()) ui->ShowVipWidget(static_cast<FireVipController*>(&controller));
}

void VipEventsListener::OnVipClaimed(VipController& controller)
{
    auto* vip = dynamic_cast<FireVipController*>(&controller);
    if (!vip) {
        platform::engine::Log::Error("Invalid vip controller");
        return;
    }
    auto container = _container.lock();
    if (!container) return;
    switch (vip->FireModel().VipType) {
    case eVipType::Money:
        if (auto effects = container->TryResolve<game::currencies::IResourcesEffectsService>())
            effects->AddCurrencyAnimated(game::currencies::ResourceFx::eResourceType::MONEY, vip->Value, {0.0f, 0.0f}, "VIP");
        break;
    case eVipType::Water:
        if (auto bonuses = container->TryResolve<ITimedBonusService>())
            bonuses->CreateTimedBonus(eTimedBonus::InfiniteDeposit, static_cast<float>(vip->Value), nullptr);
        break;
    case eVipType::VehicleSpeed:
        if (auto bonuses = container->TryResolve<ITimedBonusService>())
            bonuses->CreateTimedBonus(eTimedBonus::SpeedX2, static_cast<float>(vip->Value), nullptr);
        // Runs after the bonus is created, so units refresh their speed with it already requested.
        // Units without a generator, or with one at level 0, are passed over.
        if (auto units = container->TryResolve<scene::IUnitSystem>())
            for (const auto& unit :
                 units->FindAll([](const scene::UnitController& u) { return u.Generator && u.Generator->Level() > 0; }))
                if (unit->Speed) unit->Speed->Refresh();
        break;
    }
}

} // namespace meta

/*
 * Flies a trail to a currency's target and credits the amount on arrival, and plays explosions on
 * request. One trail runs at a time: starting another first pays for and stops the one before. The
 * debt sits in _pending, which shares its state with the copy in the sequence's callback, so
 * whichever path gets there first pays and the others find nothing left. Update, StopRunning and
 * CompleteRunning cover a sequence that ends without its credit step.
 */
#include "game/currencies/ResourcesEffectsService.h"

#include "game/currencies/ICurrenciesService.h"
#include "game/currencies/ICurrencyController.h"
#include "game/currencies/MoneyCurrencyController.h"
#include "game/currencies/PartsCurrencyController.h"
#include "game/currencies/TechCurrencyController.h"
#include "kernel/audio/ISoundService.h"
#include "platform/di/Container.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/HandleFields.h"
#include "platform/engine/Log.h"
#include "platform/engine/Transform.h"
#include "platform/tween/TweenManager.h"
#include "ui/FireUISystem.h"

namespace game::currencies {

namespace {

using platform::engine::Handle;
using platform::engine::ParticleSystem;

// Accepts null, so the pointer of an unset handle can be passed as it is.
void SetActive(ParticleSystem* system, bool active)
{
    if (system && system->gameObject()) system->gameObject()->SetActive(active);
}

} // namespace

platform::di::NeedList ResourcesEffectsService::Needs()
{
    // The sound service and the interface are optional, so each use below tests for them first.
    return {platform::di::Need::Of<ICurrenciesService>(), platform::di::Need::Optional<kernel::ISoundService>(),
            platform::di::Need::Optional<ui::FireUISystem>()};
}

void ResourcesEffectsService::Inject(platform::di::Container& container)
{
    _currencyService = container.Resolve<ICurrenciesService>();
    _soundService = container.TryResolve<kernel::ISoundService>();
    _uiSystem = container.TryResolve<ui::FireUISystem>();
}

void ResourcesEffectsService::JsonFields(platform::json::FieldList<ResourcesEffectsService>& f)
{
    f.Field("_uiCanvas", &ResourcesEffectsService::_uiCanvas);
    f.Field("_gemsExplosion", &ResourcesEffectsService::_gemsExplosion);
    f.Field("_gemsTrail", &ResourcesEffectsService::_gemsTrail);
    f.Field("_gemsTarget", &ResourcesEffectsService::_gemsTarget);
    f.Field("_moneyExplosion", &ResourcesEffectsService::_moneyExplosion);
    f.Field("_moneyTrail", &ResourcesEffectsService::_moneyTrail);
    f.Field("_moneyTarget", &ResourcesEffectsService::_moneyTarget);
    f.Field("_partsExplosion", &ResourcesEffectsService::_partsExplosion);
    f.Field("_partsTrail", &ResourcesEffectsService::_partsTrail);
    f.Field("_partsTarget", &ResourcesEffectsService::_partsTarget);
    f.Field("_techExplosion", &ResourcesEffectsService::_techExplosion);
    f.Field("_techTrail", &ResourcesEffectsService::_techTrail);
    f.Field("_techTarget", &ResourcesEffectsService::_techTarget);
}

void ResourcesEffectsService::Initialize()
{
    for (ParticleSystem* hidden : {_gemsTrail.get(), _moneyTrail.get(), _partsTrail.get(), _techTrail.get(),
                                   _moneyExplosion.get(), _partsExplosion.get(), _techExplosion.get()})
        SetActive(hidden, false);
}

void ResourcesEffectsService::Dispose() { StopRunning(); }

void ResourcesEffectsService::Update()
{
    // A sequence killed from outside (by its id) never reaches its credit step: pay what it owed.
    if (!_pending.IsSettled() && !_sequence.IsActive()) _pending.Settle();
}

void ResourcesEffectsService::StopRunning()
{
    // Paying before the kill means the amount does not depend on which steps the kill still runs;
    // a late credit callback would find it already settled.
    _pending.Settle();
    _pending = PendingCredit();
    _sequence.Kill(false);
    _sequence = {};
}

void ResourcesEffectsService::CompleteRunning()
{
    if (_sequence.IsActive()) _sequence.Complete();
    // Credits only if completing the sequence did not already reach the credit step.
    _pending.Settle();
}

void ResourcesEffectsService::AddCurrencyAnimated(ResourceFx::eResourceType currencyType, double amount,
                                                  glm::vec2 uiPoint, const std::string& itemType)
{
    std::shared_ptr<ICurrencyController> currency;
    Handle<ParticleSystem> target;
    Handle<ParticleSystem> trail;
    switch (currencyType) {
    case ResourceFx::eResourceType::TECH:
        currency = _currencyService ? _currencyService->Tech() : nullptr;
        target = _techTarget;
        trail = _techTrail;
        break;
    case ResourceFx::eResourceType::PARTS:
        currency = _currencyService ? _currencyService->Parts() : nullptr;
        target = _partsTarget;
        trail = _partsTrail;
        break;
    case ResourceFx::eResourceType::MONEY:
        currency = _currencyService ? _currencyService->Money() : nullptr;
        target = _moneyTarget;
        trail = _moneyTrail;
        break;
    case ResourceFx::eResourceType::GEMS:
        // The gems balance is the server's: the effect credits nothing.
        target = _gemsTarget;
        trail = _gemsTrail;
        break;
    }
    // Everything is captured by value, and the shared pointer keeps the controller alive until the
    // credit runs. For gems the controller is null, so settling does nothing. The item type
    // doubles as the item id.
    PendingCredit credit([currency, amount, itemType] {
        if (currency) currency->AddAmount(amount, itemType, itemType, "");
    });
    // This exit comes before StopRunning, so an effect already in flight carries on undisturbed.
    if (!trail) {
        credit.Settle();
        return;
    }

    // Must come before the assignments below: it settles whatever _pending holds, which afterwards
    // would be the new credit, paid before its trail had flown.
    StopRunning();
    _trail = trail;
    _target = target;
    _pending = credit;
    platform::tween::TweenManager& tweens = platform::tween::TweenManager::Current();
    _sequence = tweens.NewSequence();
    _sequence.SetId(SEQUENCE_ID);
    _sequence.AppendCallback([trail, uiPoint] {
        if (ParticleSystem* system = trail.get()) {
            // Moved before it is activated, so the trail does not appear where the last flight
            // ended.
            system->transform()->SetPosition(glm::vec3(uiPoint, 0.0f));
            SetActive(system, true);
            system->Play();
        }
    });
    // Read once, so a target that moves during the flight is not followed. Without a target the
    // trail flies to the origin.
    const glm::vec3 end = target ? target->transform()->position() : glm::vec3(0.0f);
    _sequence.Append(tweens.To<glm::vec3>(
        [trail] { return trail ? trail->transform()->position() : glm::vec3(0.0f); },
        [trail](glm::vec3 p) {
            if (ParticleSystem* system = trail.get()) system->transform()->SetPosition(p);
        },
        end, TRAIL_SECONDS));
    // Uses its own copy of the credit and not _pending, which may belong to a later effect by the
    // time a callback runs. It precedes the next step so that the header refreshes after the
    // amount is added.
    _sequence.AppendCallback([credit] { credit.Settle(); });
    _sequence.AppendCallback([this, trail, target] {
        if (ParticleSystem* system = target.get()) system->Play();
        SetActive(trail.get(), false);
        if (ui::FireHeader* header = _uiSystem ? _uiSystem->Header() : nullptr) header->Refresh();
    });
    _sequence.OnComplete([this] {
        if (_soundService) _soundService->PlaySound(COUNT_SOUND);
    });
}

void ResourcesEffectsService::ShowCurrencyExplosion(ResourceFx::eResourceType currencyType)
{
    ParticleSystem* explosion = nullptr;
    switch (currencyType) {
    case ResourceFx::eResourceType::GEMS: explosion = _gemsExplosion.get(); break;
    case ResourceFx::eResourceType::MONEY: explosion = _moneyExplosion.get(); break;
    case ResourceFx::eResourceType::PARTS: explosion = _partsExplosion.get(); break;
    case ResourceFx::eResourceType::TECH: explosion = _techExplosion.get(); break;
    }
    // The sound plays even when no explosion is set for the currency.
    if (_soundService) _soundService->PlaySound(EXPLOSION_SOUND);
    if (!explosion) return;
    // Activated first, since Initialize hides the money, parts and tech explosions.
    SetActive(explosion, true);
    explosion->Play();
}

} // namespace game::currencies

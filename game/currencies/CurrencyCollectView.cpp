/*
 * Plays one collect effect and sees to it that the amount reaches the currency's controller.
 * ShowCollect wraps the payment in a PendingCredit, shares it between the tween callback, a guard
 * in the routine and the _pending member, then builds a tween sequence and waits for it to end.
 * StopRunning and CompleteRunning reach the same credit through _pending, so whichever path comes
 * first pays. A view runs one effect at a time, and the currencies service has to be set before
 * the first one.
 */
#include "game/currencies/CurrencyCollectView.h"

#include "game/currencies/CurrencyType.h"
#include "game/currencies/ICurrenciesService.h"
#include "game/currencies/ICurrencyController.h"
#include "kernel/assertions/Debug.h"
#include "platform/di/Container.h"
#include "platform/engine/Application.h"
#include "platform/engine/Await.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/HandleFields.h"
#include "platform/engine/ParticleSystemRenderer.h"
#include "platform/engine/Random.h"
#include "platform/engine/Transform.h"
#include "platform/tween/TweenManager.h"
#include "ui/FireUISystem.h"

namespace game::currencies {

namespace {

using platform::engine::Handle;
using platform::engine::ParticleSystem;
using platform::engine::Transform;

// Without a current application there is no random source and the result is simply a, so the burst
// offset becomes a fixed -1 along up and -1 along right.
float RandomRange(float a, float b)
{
    platform::engine::Application* app = platform::engine::Application::TryCurrent();
    return app ? app->GetRandom().Range(a, b) : a;
}

} // namespace

platform::di::NeedList CurrencyCollectView::Needs()
{
    return {platform::di::Need::Of<ICurrenciesService>(), platform::di::Need::Optional<ui::FireUISystem>()};
}

void CurrencyCollectView::Inject(platform::di::Container& container)
{
    _currenciesService = container.Resolve<ICurrenciesService>();
    // May be null: ShowCollect then finds no header icon and sends the coins to the world origin.
    _uiSystem = container.TryResolve<ui::FireUISystem>();
}

void CurrencyCollectView::JsonFields(platform::json::FieldList<CurrencyCollectView>& f)
{
    f.Field("_flyingParticles", &CurrencyCollectView::_flyingParticles);
    f.Field("_moneyExplosionFx", &CurrencyCollectView::_moneyExplosionFx);
    f.Field("_partsExplosionFx", &CurrencyCollectView::_partsExplosionFx);
    f.Field("_techExplosionFx", &CurrencyCollectView::_techExplosionFx);
    f.Field("_moneyMesh", &CurrencyCollectView::_moneyMesh);
    f.Field("_partsMesh", &CurrencyCollectView::_partsMesh);
    f.Field("_techMesh", &CurrencyCollectView::_techMesh);
}

// Pays first, then kills the tweens where they stand instead of running them to their end. Both
// members are cleared because OnDisable, OnDestroy and the next ShowCollect can follow one
// another, and a later call must find nothing left over.
void CurrencyCollectView::StopRunning()
{
    _pending.Settle();
    _pending = PendingCredit();
    _sequence.Kill(false);
    _sequence = {};
}

void CurrencyCollectView::CompleteRunning()
{
    if (_sequence.IsActive()) _sequence.Complete();
    // Pays if the sequence did not do so itself; after a callback that already paid, this adds
    // nothing.
    _pending.Settle();
}

platform::engine::Task<void> CurrencyCollectView::ShowCollect(glm::vec2 uiOriginPoint, const std::string& currencyType,
                                                              double amount, const std::string& itemType,
                                                              const std::string& itemId, const std::string& tag)
{
    // A previous effect of this view that is still running pays what it owes first.
    StopRunning();

    // A missing service or an unknown currency does not stop the effect: the error is logged, the
    // coins still fly and the credit adds nothing.
    std::shared_ptr<ICurrencyController> currency =
        _currenciesService ? _currenciesService->GetCurrencyController(currencyType) : nullptr;
    if (!currency) kernel::Debug::LogError("Currencies: no currency \"" + currencyType + "\" to collect into.");
    // Everything is captured by value, since the credit can be settled long after the caller's
    // strings are gone.
    PendingCredit credit([currency, amount, itemType, itemId, tag] {
        if (currency) currency->AddAmount(amount, itemType, itemId, tag);
    });
    // Whatever ends this routine, the amount is credited once.
    PendingCreditGuard settleOnExit(credit);
    // Lets a disabled view or CompleteRunning pay without waiting for this routine to resume.
    _pending = credit;

    // An overlay canvas: the screen point is the point in the canvas and in the world.
    const glm::vec3 origin(uiOriginPoint, 0.0f);
    transform()->SetPosition(origin);

    // For a type outside the three below no mesh name is chosen and no explosion is shown.
    Transform* targetIcon = nullptr;
    std::string mesh;
    ParticleSystem* explosion = nullptr;
    ui::FireHeader* header = _uiSystem ? _uiSystem->Header() : nullptr;
    if (currencyType == CurrencyType::MONEY_TYPE) {
        targetIcon = header ? header->MoneyIcon() : nullptr;
        mesh = _moneyMesh;
        explosion = _moneyExplosionFx.get();
    } else if (currencyType == CurrencyType::PARTS_TYPE) {
        targetIcon = header ? header->PartsIcon() : nullptr;
        mesh = _partsMesh;
        explosion = _partsExplosionFx.get();
    } else if (currencyType == CurrencyType::TECH_TYPE) {
        targetIcon = header ? header->TechIcon() : nullptr;
        mesh = _techMesh;
        explosion = _techExplosionFx.get();
    }
    const glm::vec3 target = targetIcon ? targetIcon->position() : glm::vec3(0.0f);

    // A pooled view may have shown another currency last, so all three go off before the matching
    // one goes on.
    for (ParticleSystem* fx : {_moneyExplosionFx.get(), _partsExplosionFx.get(), _techExplosionFx.get()})
        if (fx && fx->gameObject()) fx->gameObject()->SetActive(false);
    if (explosion && explosion->gameObject()) explosion->gameObject()->SetActive(true);

    platform::tween::TweenManager& tweens = platform::tween::TweenManager::Current();
    platform::tween::Sequence sequence = tweens.NewSequence();
    const glm::vec3 up = transform()->up();
    const glm::vec3 right = transform()->right();
    for (const Handle<ParticleSystem>& handle : _flyingParticles) {
        ParticleSystem* coins = handle.get();
        if (!coins) continue;
        for (auto* renderer : coins->gameObject()->GetComponentsInChildren<platform::engine::ParticleSystemRenderer>(true))
            renderer->SetMeshName(mesh);
        Transform* t = coins->transform();
        t->SetPosition(origin);
        t->SetLocalScale(glm::vec3(1.0f));
        // With up (0, 1, 0) and right (1, 0, 0), an origin of (100, 200, 0) gives x from 99 to 101
        // and y from 199 to 199.5: the coins spread sideways and slightly below the tap.
        const glm::vec3 burst = origin + up * RandomRange(-1.0f, -0.5f) + right * RandomRange(-1.0f, 1.0f);
        // A handle instead of the raw pointer, because the coins can be destroyed while the
        // sequence still runs; the setter then does nothing.
        Handle<Transform> moved(t);
        sequence.Join(tweens
                          .To<glm::vec3>([moved] { return moved ? moved->position() : glm::vec3(0.0f); },
                                         [moved](glm::vec3 p) {
                                             if (Transform* m = moved.get()) m->SetPosition(p);
                                         },
                                         burst, BURST_SECONDS)
                          .SetEase(platform::tween::Ease::OutExpo));
    }
    for (const Handle<ParticleSystem>& handle : _flyingParticles) {
        ParticleSystem* coins = handle.get();
        if (!coins) continue;
        Handle<Transform> moved(coins->transform());
        // The burst ends at 0.2 s, so the coins rest for 0.3 s before this flight, which lasts
        // from 0.5 s to 1.3 s.
        sequence.Insert(FLIGHT_START, tweens
                                          .To<glm::vec3>([moved] { return moved ? moved->position() : glm::vec3(0.0f); },
                                                         [moved](glm::vec3 p) {
                                                             if (Transform* m = moved.get()) m->SetPosition(p);
                                                         },
                                                         target, FLIGHT_SECONDS)
                                          .SetEase(platform::tween::Ease::OutExpo));
        // Shrinking starts with the flight but ends at 0.5 + 0.7 = 1.2 s, so the coins are gone
        // just before they would arrive.
        sequence.Insert(FLIGHT_START, tweens
                                          .To<glm::vec3>([moved] { return moved ? moved->localScale() : glm::vec3(0.0f); },
                                                         [moved](glm::vec3 s) {
                                                             if (Transform* m = moved.get()) m->SetLocalScale(s);
                                                         },
                                                         glm::vec3(0.0f), SHRINK_SECONDS)
                                          .SetEase(platform::tween::Ease::InExpo));
    }
    // At 1.1 s the flight has used 0.6 / 0.8 = 75% of its time, but OutExpo has already covered
    // about 99% of the way, so the credit coincides with the coins reaching the counter.
    sequence.InsertCallback(CREDIT_TIME, [credit] { credit.Settle(); });
    sequence.SetEase(platform::tween::Ease::Linear);
    // The member gives StopRunning and CompleteRunning access to the tweens, while the loop below
    // tests the local copy, which a later effect cannot replace. With a check once a second, a 1.3
    // s sequence is found finished at about 2 s, so the task ends after the coins do.
    _sequence = sequence;

    while (sequence.IsActive()) co_await platform::engine::WaitForSeconds(POLL_SECONDS);
}

} // namespace game::currencies

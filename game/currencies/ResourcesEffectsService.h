#pragma once

#include "game/currencies/IResourcesEffectsService.h"
#include "game/currencies/PendingCredit.h"
#include "platform/di/IInjectable.h"
#include "platform/di/Need.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/json/FieldList.h"
#include "platform/tween/Sequence.h"
#include "platform/ui/Canvas.h"

#include <memory>

namespace kernel {
class ISoundService;
}
namespace ui {
class FireUISystem;
}

namespace game::currencies {

class ICurrenciesService;
class ICurrencyController;

// The interface's currency effects: a trail from a screen point to the currency's counter, the credit
// when it arrives, and the explosions. One effect runs at a time; an effect that is stopped before its
// credit step (by a newer one, the scene going away, its sequence killed) credits at once.
class ResourcesEffectsService : public platform::engine::Component,
                                public IResourcesEffectsService,
                                public platform::di::IInjectable {
public:
    static constexpr const char* SEQUENCE_ID = "UI";
    static constexpr const char* COUNT_SOUND = "ui_count_resource";
    static constexpr const char* EXPLOSION_SOUND = "ui_win_resource";
    static constexpr float TRAIL_SECONDS = 1.0f;

    static platform::di::NeedList Needs();
    void Inject(platform::di::Container& container) override;
    static void JsonFields(platform::json::FieldList<ResourcesEffectsService>& f);

    // The scene's start initialises it, its destruction disposes it.
    void Start() override { Initialize(); }
    void Update() override;
    void OnDestroy() override { Dispose(); }

    void Initialize() override;
    void Dispose() override;
    void AddCurrencyAnimated(ResourceFx::eResourceType currencyType, double amount, glm::vec2 uiPoint,
                             const std::string& itemType) override;
    void ShowCurrencyExplosion(ResourceFx::eResourceType currencyType) override;
    void CompleteRunning() override;

    bool IsRunning() const { return _sequence.IsActive(); }

    platform::engine::Handle<platform::ui::Canvas> _uiCanvas;
    platform::engine::Handle<platform::engine::ParticleSystem> _gemsExplosion, _gemsTrail, _gemsTarget;
    platform::engine::Handle<platform::engine::ParticleSystem> _moneyExplosion, _moneyTrail, _moneyTarget;
    platform::engine::Handle<platform::engine::ParticleSystem> _partsExplosion, _partsTrail, _partsTarget;
    platform::engine::Handle<platform::engine::ParticleSystem> _techExplosion, _techTrail, _techTarget;

private:
    // Settles what a stopped effect owes, then kills its sequence without completing it.
    void StopRunning();

    std::shared_ptr<ICurrenciesService> _currencyService;
    std::shared_ptr<kernel::ISoundService> _soundService;
    std::shared_ptr<ui::FireUISystem> _uiSystem;
    platform::engine::Handle<platform::engine::ParticleSystem> _trail;
    platform::engine::Handle<platform::engine::ParticleSystem> _target;
    platform::tween::Sequence _sequence;
    PendingCredit _pending;
};

} // namespace game::currencies

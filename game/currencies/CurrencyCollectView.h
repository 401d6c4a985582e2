#pragma once

#include "game/currencies/ICurrencyCollectView.h"
#include "game/currencies/PendingCredit.h"
#include "platform/di/IInjectable.h"
#include "platform/di/Need.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/json/FieldList.h"
#include "platform/tween/Sequence.h"

#include <memory>
#include <string>
#include <vector>

namespace ui {
class FireUISystem;
}

namespace game::currencies {

class ICurrenciesService;

// The flying-coins effect of a collect: the coins burst around the tap, fly to the currency's counter, and
// the currency is credited 1.1 s in. An effect cut short (the view disabled or destroyed, the routine gone,
// an exception) credits its amount at once; it is never credited twice.
class CurrencyCollectView : public platform::engine::Component,
                            public ICurrencyCollectView,
                            public platform::di::IInjectable {
public:
    static constexpr float BURST_SECONDS = 0.2f;
    static constexpr float FLIGHT_START = 0.5f;
    static constexpr float FLIGHT_SECONDS = 0.8f;
    static constexpr float SHRINK_SECONDS = 0.7f;
    static constexpr float CREDIT_TIME = 1.1f;
    static constexpr float POLL_SECONDS = 1.0f;

    static platform::di::NeedList Needs();
    void Inject(platform::di::Container& container) override;
    static void JsonFields(platform::json::FieldList<CurrencyCollectView>& f);

    void SetCurrenciesService(std::shared_ptr<ICurrenciesService> currenciesService)
    {
        _currenciesService = std::move(currenciesService);
    }

    platform::engine::Task<void> ShowCollect(glm::vec2 uiOriginPoint, const std::string& currencyType, double amount,
                                             const std::string& itemType, const std::string& itemId,
                                             const std::string& tag) override;

    // Runs a running effect to its end now, its credit included.
    void CompleteRunning();
    bool IsRunning() const { return _sequence.IsActive(); }

    void OnDisable() override { StopRunning(); }
    void OnDestroy() override { StopRunning(); }

    std::vector<platform::engine::Handle<platform::engine::ParticleSystem>> _flyingParticles;
    platform::engine::Handle<platform::engine::ParticleSystem> _moneyExplosionFx;
    platform::engine::Handle<platform::engine::ParticleSystem> _partsExplosionFx;
    platform::engine::Handle<platform::engine::ParticleSystem> _techExplosionFx;
    std::string _moneyMesh;
    std::string _partsMesh;
    std::string _techMesh;

private:
    void StopRunning();

    std::shared_ptr<ui::FireUISystem> _uiSystem;
    std::shared_ptr<ICurrenciesService> _currenciesService;
    platform::tween::Sequence _sequence;
    PendingCredit _pending;
};

} // namespace game::currencies

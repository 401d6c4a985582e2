#pragma once

#include "game/currencies/ICurrencyCollectView.h"

#include <memory>

namespace game::currencies {

class ICurrencyCollectPool {
public:
    virtual ~ICurrencyCollectPool() = default;
    virtual void Initialize() = 0;
    virtual void Dispose() = 0;
    virtual std::shared_ptr<ICurrencyCollectView> Spawn() = 0;
    virtual void Despawn(const std::shared_ptr<ICurrencyCollectView>& view) = 0;
    // Runs every running effect to its end now, credits included (before a save).
    virtual void CompleteRunning() {}
};

} // namespace game::currencies

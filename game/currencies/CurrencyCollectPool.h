/*
 * Lends out collect views for effects and takes them back for reuse. Inject only stores
 * references; Initialize builds the holder and the pool from them, so it has to come second. Until
 * then, and again after Dispose, Spawn returns null while Despawn and CompleteRunning do nothing.
 */
#pragma once

#include "game/currencies/ICurrencyCollectPool.h"
#include "kernel/pools/InternalPool.h"
#include "platform/di/IInjectable.h"
#include "platform/di/Need.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"

#include <memory>
#include <vector>

namespace ui {
class FireUISystem;
}

namespace game::currencies {

class CurrencyCollectView;

// The collect views, pooled from the "CurrencyCollectView" template under a holder object that covers the
// interface. A view it did not hand out is not taken back.
class CurrencyCollectPool : public ICurrencyCollectPool, public platform::di::IInjectable {
public:
    using Interfaces = platform::di::TypeList<ICurrencyCollectPool>;
    static constexpr const char* TEMPLATE = "CurrencyCollectView";
    static constexpr const char* HOLDER_NAME = "CurrencyCollect_Pool";
    static constexpr int INITIAL_SIZE = 5;

    static platform::di::NeedList Needs();
    platform::di::NeedList GetNeeds() const override { return Needs(); }
    void Inject(platform::di::Container& container) override;

    void Initialize() override;
    void Dispose() override;
    // The pointer does not own the view: holding it does not keep the view alive once its scene
    // object is destroyed.
    std::shared_ptr<ICurrencyCollectView> Spawn() override;
    void Despawn(const std::shared_ptr<ICurrencyCollectView>& view) override;
    void CompleteRunning() override;

    platform::engine::GameObject* Holder() const { return _container.get(); }

private:
    std::unique_ptr<kernel::InternalPool<CurrencyCollectView>> _pool;
    platform::engine::Handle<platform::engine::GameObject> _container;
    std::shared_ptr<ui::FireUISystem> _uiSystem;
    // Weak, so the pool does not keep alive the container it is bound in; Initialize locks it and
    // stops with an error if it is gone.
    std::weak_ptr<platform::di::Container> _injection;
    std::shared_ptr<CurrencyCollectView> _template;
};

} // namespace game::currencies

#pragma once

#include "game/districts/IDistrictView.h"
#include "kernel/pools/InternalPool.h"
#include "platform/di/IInjectable.h"
#include "platform/engine/Animator.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Handle.h"
#include "platform/json/FieldList.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/buttons/BuyButton.h"

#include <glm/vec3.hpp>

#include <memory>

namespace game::currencies {
class ICurrenciesService;
}
namespace server::assets {
class IAssetProvider;
}
namespace game {
class GameSystem;
}

namespace scene {

// The marker over the next district to buy; its price button ("UnlockButton" beneath it) starts the
// district cinematic.
class DistrictUnlockView : public platform::engine::Component,
                           public game::districts::IDistrictUnlockView,
                           public platform::di::IInjectable {
public:
    static constexpr const char* START_CINEMATIC_EVENT = "START_CINEMATIC";
    static constexpr const char* DISTRICT_ID = "districtId";

    platform::engine::Handle<platform::ui::Image> _icon;
    platform::engine::Handle<platform::ui::Text> _titleLabel;
    // Found beneath the marker at initialisation when the template does not name it.
    platform::engine::Handle<ui::BuyButton> _unlockButton;

    DistrictUnlockView() = default;
    // A copy (a pooled marker made from the template) starts with no district and no handler.
    DistrictUnlockView(const DistrictUnlockView& other)
        : platform::engine::Component(other), game::districts::IDistrictUnlockView(), platform::di::IInjectable(),
          _icon(other._icon), _titleLabel(other._titleLabel), _unlockButton(other._unlockButton)
    {
    }
    DistrictUnlockView& operator=(const DistrictUnlockView&) = delete;

    static void JsonFields(platform::json::FieldList<DistrictUnlockView>& f)
    {
        f.Field("_icon", &DistrictUnlockView::_icon);
        f.Field("_titleLabel", &DistrictUnlockView::_titleLabel);
        f.Field("_unlockButton", &DistrictUnlockView::_unlockButton);
    }
    static platform::di::NeedList Needs();
    platform::di::NeedList GetNeeds() const override { return Needs(); }
    void Inject(platform::di::Container& container) override;

    game::districts::DistrictController* District() const override { return _district; }
    glm::vec3 Position() const;
    void SetPosition(const glm::vec3& position);
    void Initialize() override;
    void Dispose() override;
    void Tick(float deltaTime) override
    {
        if (auto* button = _unlockButton.get()) button->Tick(deltaTime);
    }
    void Show(game::districts::DistrictController& district, const glm::vec3& point) override;
    void Hide() override;
    bool IsVisible() const { return _visible; }
    ui::BuyButton* UnlockButton() const { return _unlockButton.get(); }
    // The sprite for an icon name, or none (logged) for a name that is not a plain resource name.
    std::string IconSprite(const std::string& name) const;

private:
    void OnUnlockButtonClicked();

    std::shared_ptr<server::assets::IAssetProvider> _assetProvider;
    std::shared_ptr<game::GameSystem> _gameSystem;
    std::shared_ptr<game::currencies::ICurrenciesService> _currencies;
    game::districts::DistrictController* _district = nullptr;
    platform::engine::Handle<platform::engine::Animator> _animator;
    // The marker service initialises a spawned marker a second time: the handler is attached once.
    platform::engine::Event<>::Id _clickHandler = 0;
    platform::engine::Handle<ui::BuyButton> _clickSource;
    bool _visible = false;
};

// The one unlock marker, kept under "DistrictUnlockView_Pool".
class DistrictUnlockViewPool final : public game::districts::IDistrictUnlockViewPool, public platform::di::IInjectable {
public:
    using Interfaces = platform::di::TypeList<game::districts::IDistrictUnlockViewPool>;
    static platform::di::NeedList Needs();
    void Inject(platform::di::Container& container) override;
    void Initialize() override;
    void Dispose() override;
    game::districts::IDistrictUnlockView* Spawn() override;
    void Despawn(game::districts::IDistrictUnlockView* view) override;
    int Size() const { return _pool ? _pool->Size() : 0; }

private:
    std::unique_ptr<kernel::InternalPool<DistrictUnlockView>> _pool;
    platform::engine::Handle<platform::engine::GameObject> _container;
    std::weak_ptr<platform::di::Container> _injector;
    std::shared_ptr<DistrictUnlockView> _prefab;
};

} // namespace scene

/*
 * Drives the marker that offers a district for sale and the pool that supplies it. Initialising
 * the pool resolves a template and builds the pool under a holder object. A spawned marker is
 * handed out already initialised, and a despawned one is disposed before it goes back. Showing a
 * marker stores its district and fills in icon, title and price; a click on the button then passes
 * that district's number to the cinematic state machine.
 */
#include "scene/districts/DistrictUnlockViewPool.h"

#include "game/GameSystem.h"
#include "game/currencies/ICurrenciesService.h"
#include "game/districts/DistrictController.h"
#include "kernel/assertions/Debug.h"
#include "kernel/fsm/IFsm.h"
#include "platform/di/Container.h"
#include "platform/engine/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/sdk/SpriteAssets.h"
#include "server/assets/AssetProvider.h"

namespace scene {

using platform::di::Need;

platform::di::NeedList DistrictUnlockView::Needs()
{
    return {Need::Optional<server::assets::IAssetProvider>(), Need::Optional<game::GameSystem>(),
            Need::Optional<game::currencies::ICurrenciesService>()};
}

void DistrictUnlockView::Inject(platform::di::Container& container)
{
    _assetProvider = container.TryResolve<server::assets::IAssetProvider>();
    _gameSystem = container.TryResolve<game::GameSystem>();
    _currencies = container.TryResolve<game::currencies::ICurrenciesService>();
}

glm::vec3 DistrictUnlockView::Position() const { return transform() ? transform()->position() : glm::vec3(0.0f); }

void DistrictUnlockView::SetPosition(const glm::vec3& position)
{
    if (transform()) transform()->SetPosition(position);
}

void DistrictUnlockView::Initialize()
{
    _animator = gameObject() ? gameObject()->GetComponent<platform::engine::Animator>() : nullptr;
    if (!_unlockButton && gameObject()) _unlockButton = gameObject()->GetComponentInChildren<ui::BuyButton>(true);
    ui::BuyButton* button = _unlockButton.get();
    if (!button) {
        kernel::Debug::LogError("#Districts# The unlock marker " + Path() + " has no unlock button");
        return;
    }
    // A marker made outside the injected tree still prices against the player's money.
    if (!button->_currenciesService) button->_currenciesService = _currencies;
    button->Initialize();
    button->SetCurrencyType(ui::BuyButton::eCurrencyType::MONEY);
    // Zero stands for no handler attached. Dispose sets it back to zero, so a marker taken from
    // the pool again subscribes afresh.
    if (_clickHandler == 0) {
        // The handler captures a handle instead of this, so a click that arrives after the marker
        // is gone finds null and does nothing.
        const auto self = platform::engine::Handle<DistrictUnlockView>::From(this);
        _clickHandler = button->onClick.Add([self] {
            if (auto* marker = self.get()) marker->OnUnlockButtonClicked();
        });
        // Remembers which button holds the handler, so Dispose removes it from that one even if
        // _unlockButton has been pointed elsewhere since.
        _clickSource = _unlockButton;
    }
}

void DistrictUnlockView::Dispose()
{
    if (auto* source = _clickSource.get(); source && _clickHandler != 0) source->onClick.Remove(_clickHandler);
    _clickHandler = 0;
    _clickSource = {};
    if (auto* button = _unlockButton.get()) button->Dispose();
}

// Initialize must have run first, because it finds the animator that plays the appearance. The
// district is kept as a plain pointer without ownership, so it has to stay alive for as long as
// the marker can be clicked.
void DistrictUnlockView::Show(game::districts::DistrictController& district, const glm::vec3& point)
{
    _visible = true;
    if (auto* animator = _animator.get()) animator->SetBool("IsVisible", true);
    _district = &district;
    SetPosition(point);
    if (auto* icon = _icon.get()) icon->spriteName = IconSprite(district.model->IconName());
    if (auto* title = _titleLabel.get()) title->text = district.model->Name();
    if (auto* button = _unlockButton.get()) button->SetPrice(district.model->GetUnlockCost());
}

// Returns an empty string both for a refused name and for one without a sprite. "parks/oak" and
// "a..b" are refused, while "park_01" goes on to the lookup.
std::string DistrictUnlockView::IconSprite(const std::string& name) const
{
    // The name comes from game data: it must stay a plain resource name.
    if (name.empty() || name.find("..") != std::string::npos || name.find_first_of("/\\:") != std::string::npos) {
        kernel::Debug::LogError("#Districts# Refused icon name \"" + name + "\" for the unlock marker");
        return {};
    }
    // Without an asset source the image keeps the name it would be drawn from.
    if (!_assetProvider) return name;
    auto sprite = _assetProvider->ProvideResourceByName<platform::sdk::Sprite>(name, false);
    if (!sprite) kernel::Debug::LogError("#Districts# No sprite " + name + " for the unlock marker");
    return sprite ? sprite->name : std::string();
}

// The district is kept, so District() still returns the last one shown.
void DistrictUnlockView::Hide()
{
    _visible = false;
    if (auto* animator = _animator.get()) animator->SetBool("IsVisible", false);
}

void DistrictUnlockView::OnUnlockButtonClicked()
{
    if (!_district) return;
    kernel::IFsm* flow = _gameSystem ? _gameSystem->DistrictCinematicFlow() : nullptr;
    if (!flow) {
        kernel::Debug::LogError("#Districts# No district cinematic to start for district " +
                                std::to_string(_district->Number()));
        return;
    }
    // The number is set before the event is sent, so the state machine already holds the right
    // district when it reacts.
    flow->SetInt(DISTRICT_ID, _district->Number());
    flow->SendEvent(START_CINEMATIC_EVENT);
}

// ---- pool ----

platform::di::NeedList DistrictUnlockViewPool::Needs() { return {Need::Optional<platform::di::Container>()}; }

// Held weakly, so the pool does not prolong the container's life; Initialize locks it when it
// needs it.
void DistrictUnlockViewPool::Inject(platform::di::Container& container) { _injector = container.weak_from_this(); }

void DistrictUnlockViewPool::Initialize()
{
    // Disposing first lets a repeated call replace the old pool. If a later step then fails there
    // is no pool at all, and Spawn returns null.
    Dispose();
    auto injector = _injector.lock();
    if (!injector) return;
    auto prefab = injector->ResolveOrError<DistrictUnlockView>("DistrictUnlockView");
    if (!prefab) {
        kernel::Debug::LogError("#Pools# No template \"DistrictUnlockView\": " + prefab.error);
        return;
    }
    // The pool is given only a raw pointer to the template, so this member holds the shared
    // ownership alongside it.
    _prefab = prefab.value;
    platform::engine::GameObject* holder = platform::engine::GameObject::Create("DistrictUnlockView_Pool");
    _container = holder->handle();
    _pool = std::make_unique<kernel::InternalPool<DistrictUnlockView>>(_prefab.get(), holder->transform(), 1, *injector);
}

void DistrictUnlockViewPool::Dispose()
{
    if (_pool) _pool->Dispose();
    _pool.reset();
    _container = {};
}

game::districts::IDistrictUnlockView* DistrictUnlockViewPool::Spawn()
{
    DistrictUnlockView* view = _pool ? _pool->Spawn() : nullptr;
    if (view) view->Initialize();
    return view;
}

void DistrictUnlockViewPool::Despawn(game::districts::IDistrictUnlockView* view)
{
    // A null view, or one of another type, is ignored.
    auto* marker = dynamic_cast<DistrictUnlockView*>(view);
    if (!marker) return;
    // Disposing takes the click handler off before the marker returns to the pool, and the next
    // Spawn attaches a new one.
    marker->Dispose();
    if (_pool) _pool->Despawn(marker);
}

} // namespace scene

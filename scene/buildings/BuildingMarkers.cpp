/*
 * Pools and drives the markers shown over buildings and squares: money and parts markers, level-up
 * glows and the button that builds the next square. Each pool keeps a weak link to the container,
 * and its Initialize resolves a named template and hands it to a TemplatePool, which spawns copies
 * under a holder object. Glow and build markers are initialised on each spawn and disposed before
 * they return to the pool, so reuse starts from a known state. If the container or template is
 * missing, the pool stays empty and spawning gives null. Square clicks travel from the button
 * through a handle to the marker and on to the square's progress.
 */
#include "scene/buildings/BuildingMarkers.h"

#include "game/buildings/IBuildingController.h"
#include "game/buildings/IBuildingView.h"
#include "game/currencies/ICurrenciesService.h"
#include "game/generators/GeneratorCalculator.h"
#include "game/squares/SquareController.h"
#include "kernel/assertions/Debug.h"
#include "platform/di/Container.h"
#include "platform/di/TemplateBinding.h"
#include "platform/engine/Animator.h"
#include "platform/engine/Application.h"
#include "platform/engine/Await.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Transform.h"
#include "platform/sdk/SpriteAssets.h"
#include "server/assets/AssetProvider.h"
#include "ui/framework/LocalizedText.h"
#include "scene/buildings/BuildingView.h"
#include "scene/points/IPointView.h"
#include "scene/points/PointsSubController.h"

// std::regex trips a false maybe-uninitialized warning of g++ 12 in sanitizer builds.
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#include <regex>

namespace scene {

using platform::di::Need;

void VisibilityFlag::Set(platform::engine::Component& owner, bool visible)
{
    // Stored before the animator is looked up, so IsVisible answers correctly for objects that
    // have no animator.
    _visible = visible;
    if (auto* animator = owner.GetComponent<platform::engine::Animator>()) animator->SetBool("IsVisible", visible);
}

// Without a transform the origin is returned, so a caller cannot tell that case from a marker
// really placed at zero.
template <class PORT>
glm::vec3 BuildingAmountMarkerView<PORT>::Position() const
{
    return transform() ? transform()->position() : glm::vec3(0.0f);
}

template <class PORT>
void BuildingAmountMarkerView<PORT>::SetPosition(const glm::vec3& position)
{
    if (transform()) transform()->SetPosition(position);
}

// The template members are defined in this source file, so other files can link only against the
// ports instantiated here. A new port needs its own line.
template class BuildingAmountMarkerView<game::buildings::IBuildingMoneyView>;
template class BuildingAmountMarkerView<game::buildings::IBuildingPartsView>;

namespace {
// Logs the container's error and returns null on failure. Callers pass that null on to
// TemplatePool::Create, which then builds no pool.
template <class VIEW>
std::shared_ptr<VIEW> TemplateOf(platform::di::Container& container, const char* name)
{
    auto result = container.ResolveOrError<VIEW>(name);
    if (!result) kernel::Debug::LogError(std::string("#Pools# No template \"") + name + "\": " + result.error);
    return result.value;
}
} // namespace

template <class VIEW>
void TemplatePool<VIEW>::Create(const VIEW* prefab, const std::string& holderName, platform::di::Container& container)
{
    // Clears an earlier pool and holder first, so initialising twice does not leave a second
    // holder in the scene. It also runs for a null prefab, after which Spawn returns null and Size
    // returns 0.
    Destroy();
    if (!prefab) return;
    platform::engine::GameObject* holder = platform::engine::GameObject::Create(holderName);
    _holder = holder->handle();
    // The pool is given the prefab as a raw pointer. The owning services keep the template in
    // their _template member for as long as they hold the pool.
    _pool = std::make_unique<kernel::InternalPool<VIEW>>(prefab, holder->transform(), 0, container);
}

template <class VIEW>
void TemplatePool<VIEW>::Destroy()
{
    // The pool goes before its holder, because it was built on the holder's transform. The holder
    // is reached through a handle and tested, so calling this with nothing created, or a second
    // time, does nothing.
    if (_pool) _pool->Dispose();
    _pool.reset();
    if (auto* holder = _holder.get()) platform::engine::Destroy(holder);
    _holder = {};
}

template <class VIEW, class PORT, class POOL>
platform::di::NeedList BuildingAmountMarkerPool<VIEW, PORT, POOL>::Needs()
{
    return {Need::Optional<platform::di::Container>()};
}

template <class VIEW, class PORT, class POOL>
void BuildingAmountMarkerPool<VIEW, PORT, POOL>::Inject(platform::di::Container& container)
{
    // A weak reference, so a service does not keep the container alive. Initialize has to lock it
    // and gives up when the container is gone.
    _container = container.weak_from_this();
}

template <class VIEW, class PORT, class POOL>
void BuildingAmountMarkerPool<VIEW, PORT, POOL>::Initialize()
{
    auto container = _container.lock();
    if (!container) return;
    // Chosen at compile time from the view type: BuildingMoneyView gives the template
    // "BuildingMoneyView" and the holder "BuildingMoney_Pool"; the other instantiation gets the
    // parts names.
    constexpr bool money = std::is_same_v<VIEW, BuildingMoneyView>;
    _template = TemplateOf<VIEW>(*container, money ? "BuildingMoneyView" : "BuildingPartsView");
    _pool.Create(_template.get(), money ? "BuildingMoney_Pool" : "BuildingParts_Pool", *container);
}

template class BuildingAmountMarkerPool<BuildingMoneyView, game::buildings::IBuildingMoneyView,
                                        game::buildings::IBuildingMoneyPool>;
template class BuildingAmountMarkerPool<BuildingPartsView, game::buildings::IBuildingPartsView,
                                        game::buildings::IBuildingPartsPool>;

platform::di::NeedList BuildingGlowView::Needs()
{
    return {Need::Optional<kernel::PrefabCollectionLoader::Factory>()};
}

void BuildingGlowView::Inject(platform::di::Container& container)
{
    // Null when no factory is registered; Initialize then constructs the loader itself.
    _prefabLoaderFactory = container.TryResolve<kernel::PrefabCollectionLoader::Factory>();
}

void BuildingGlowView::Initialize()
{
    // A glow taken from the pool may have been used before, so the old loader, particle handle and
    // size are dropped first.
    Dispose();
    // With no folder or prefix there is no loader, and a later association that gets as far as
    // loading logs that the glow cannot be instantiated.
    if (_prefabsFolder.folderPath.empty() || _prefabsFolder.prefabsPrefix.empty()) return;
    if (_prefabLoaderFactory)
        _prefabLoader = _prefabLoaderFactory->Create(_prefabsFolder.folderPath, _prefabsFolder.prefabsPrefix, transform());
    // Covers both a missing factory and a factory that returned nothing.
    if (!_prefabLoader)
        _prefabLoader = std::make_shared<kernel::PrefabCollectionLoader>(_prefabsFolder.folderPath,
                                                                         _prefabsFolder.prefabsPrefix, transform());
}

void BuildingGlowView::Dispose()
{
    if (_prefabLoader) _prefabLoader->Dispose();
    _prefabLoader.reset();
    _particleSystem = {};
    size.clear();
}

// The greedy lead pushes the match as far right as it can, while the start-or-non-digit group
// stops it from beginning inside a number. "lot_12x3" gives "12x3", "2x2_10x4" gives "10x4", and a
// name with no such run gives nullopt.
std::optional<std::string> BuildingGlowView::SizeOf(const std::string& emptyPrefabName)
{
    // The whole last run: a greedy lead alone would cut "12x3" down to "2x3".
    static const std::regex kSize(".*(?:^|\\D)(\\d+x\\d+)");
    std::smatch match;
    if (!std::regex_search(emptyPrefabName, match, kSize)) return std::nullopt;
    // Copies the text out, since the match only refers to the caller's string.
    return match[1].str();
}

void BuildingGlowView::AssociateToBuilding(game::buildings::IBuildingController& building)
{
    // The size comes from emptyPrefabName, which is read through the concrete BuildingView, so
    // other view types are refused here.
    auto* view = dynamic_cast<BuildingView*>(building.BaseView());
    if (!view) {
        kernel::Debug::LogError("Failed to associate glow to building " + building.Id());
        return;
    }
    // The glow moves before the name and size are checked. A later failure therefore leaves it
    // over the building but without a newly loaded visual.
    if (transform()) transform()->SetPosition(view->WorldPosition());
    if (view->emptyPrefabName.empty()) {
        kernel::Debug::LogError("No empty prefab setup for building " + building.Id() + ". Unable to associate to glow");
        return;
    }
    const auto found = SizeOf(view->emptyPrefabName);
    if (!found) {
        kernel::Debug::LogError("Unable to get size from building empty prefab name " + view->emptyPrefabName);
        return;
    }
    // Doubles as the key passed to the loader: a building whose empty prefab name ends in "_3x4"
    // loads the visual called "3x4" within the configured folder and prefix.
    size = *found;
    platform::engine::GameObject* visual = _prefabLoader ? _prefabLoader->Load(size) : nullptr;
    if (!visual) {
        kernel::Debug::LogError("Unable to instantiate glow with size " + size);
        return;
    }
    // A visual without particles leaves the handle empty, and ShowGlow and HideGlow then wait for
    // the fallback time.
    _particleSystem = visual->GetComponentInChildren<platform::engine::ParticleSystem>(true);
}

platform::engine::Task<void> BuildingGlowView::ShowGlow()
{
    // The component may be destroyed while the coroutine is suspended. The handle is taken before
    // the wait, and after it the object is reached only through that handle, not through this.
    auto self = platform::engine::Handle<BuildingGlowView>::From(this);
    double seconds = kFallbackSeconds;
    if (auto* particles = _particleSystem.get()) {
        particles->Play(true);
        seconds = particles->duration();
    }
    // The flag turns true only once the wait is over. With particles lasting 2.5 s, IsVisible
    // changes 2.5 s after the call; without particles, after 1 s.
    co_await platform::engine::WaitForSeconds(seconds);
    if (auto* me = self.get()) me->IsVisible = true;
}

platform::engine::Task<void> BuildingGlowView::HideGlow()
{
    auto self = platform::engine::Handle<BuildingGlowView>::From(this);
    double seconds = kFallbackSeconds;
    if (auto* particles = _particleSystem.get()) {
        // Stopping comes first and the wait follows, so IsVisible stays as it was until the
        // particles' duration has passed.
        particles->Stop(true);
        seconds = particles->duration();
    }
    co_await platform::engine::WaitForSeconds(seconds);
    if (auto* me = self.get()) me->IsVisible = false;
}

platform::di::NeedList BuildingGlowPool::Needs() { return {Need::Optional<platform::di::Container>()}; }

void BuildingGlowPool::Inject(platform::di::Container& container) { _container = container.weak_from_this(); }

void BuildingGlowPool::Initialize()
{
    auto container = _container.lock();
    if (!container) return;
    _template = TemplateOf<BuildingGlowView>(*container, "BuildingGlowView");
    _pool.Create(_template.get(), "BuildingGlow_Pool", *container);
}

// Initialize has to come before the association, because it creates the loader that the
// association uses. Null means the pool gave no glow; a failed association is only logged, and the
// glow is still returned.
game::buildings::IBuildingGlowView* BuildingGlowPool::SpawnGlow(game::buildings::IBuildingController& building)
{
    BuildingGlowView* glow = _pool.Spawn();
    if (!glow) return nullptr;
    glow->Initialize();
    glow->AssociateToBuilding(building);
    return glow;
}

void BuildingGlowPool::DespawnGlow(game::buildings::IBuildingGlowView* glow)
{
    // Null and glows of another class are ignored. The rest are disposed first, so an idle copy
    // holds no loader.
    auto* view = dynamic_cast<BuildingGlowView*>(glow);
    if (!view) return;
    view->Dispose();
    _pool.Despawn(view);
}

// Collects the views beneath the root objects of each loaded scene. The pointers are not owned and
// are valid only while those objects exist. With no running application the list is empty.
std::vector<game::buildings::IBuildingView*> BuildingViewProvider::FindBuildingViewsInScene()
{
    std::vector<game::buildings::IBuildingView*> out;
    auto* app = platform::engine::Application::TryCurrent();
    if (!app) return out;
    for (const platform::engine::Scene& scene : app->Scenes().LoadedScenes())
        for (auto* root : scene.GetRootGameObjects())
            for (auto* view : root->GetComponentsInChildren<game::buildings::IBuildingView>()) out.push_back(view);
    return out;
}

platform::di::NeedList SquareBuildView::Needs()
{
    return {Need::Optional<server::assets::IAssetProvider>(), Need::Optional<game::currencies::ICurrenciesService>()};
}

void SquareBuildView::Inject(platform::di::Container& container)
{
    _assetProvider = container.TryResolve<server::assets::IAssetProvider>();
    _currencies = container.TryResolve<game::currencies::ICurrenciesService>();
}

void SquareBuildView::Initialize()
{
    // Searches only when the template named no button; a button already set is kept.
    if (!_buildButton && gameObject()) _buildButton = gameObject()->GetComponentInChildren<ui::BuyButton>(true);
    ui::BuyButton* button = _buildButton.get();
    if (!button) {
        kernel::Debug::LogError("#Squares# The build marker has no build button");
        return;
    }
    // A marker made outside the injected tree still prices against the player's money.
    if (!button->_currenciesService) button->_currenciesService = _currencies;
    // Runs after the currencies service has been filled in above, so the button has it by the time
    // it is initialised.
    button->Initialize();
    button->SetCurrencyType(ui::BuyButton::eCurrencyType::MONEY);
    // Zero marks "no handler attached". A repeated Initialize skips this block, so one click does
    // not call Build twice.
    if (_clickHandler == 0) {
        // The handler holds a handle rather than this, so a click arriving after the marker is
        // destroyed does nothing.
        const auto self = platform::engine::Handle<SquareBuildView>::From(this);
        _clickHandler = button->onClick.Add([self] {
            if (auto* marker = self.get()) marker->Build();
        });
        // Remembers which button carries the handler, so Dispose removes it from that one even if
        // _buildButton has been changed since.
        _clickSource = _buildButton;
    }
}

void SquareBuildView::Dispose()
{
    if (auto* source = _clickSource.get(); source && _clickHandler != 0) source->onClick.Remove(_clickHandler);
    // Resetting the id lets the next Initialize attach a handler again when the marker is reused.
    _clickHandler = 0;
    _clickSource = {};
    if (auto* button = _buildButton.get()) button->Dispose();
    // From here until the next Show, Build finds no square and does nothing.
    _square = nullptr;
}

void SquareBuildView::Show(game::squares::SquareController& square)
{
    _flag.Set(*this, true);
    // Kept as a plain pointer without ownership, so the square must outlive its display, until
    // Dispose or another Show replaces it.
    _square = &square;
    glm::vec3 position(0.0f);
    // The marker stands at the square's first WorldUI point. Without one the error is logged and
    // the marker goes to the origin.
    auto point = square.Points() ? square.Points()->FindFirstOfType(ePointType::WorldUI) : nullptr;
    if (point) position = point->View()->Position();
    else kernel::Debug::LogError("No point to show the square build view.");
    if (transform()) transform()->SetPosition(position);
    game::squares::SquareProgressSubController* progress = square.Progress();
    if (auto* icon = _icon.get()) {
        // The icon depends on the current level. Without progress or a calculator, the sprite name
        // is cleared, so a reused marker does not keep the previous square's icon.
        const game::generators::GeneratorCalculator* calculator = progress ? progress->Calculator() : nullptr;
        icon->spriteName = calculator ? IconSprite(calculator->GetIconName(progress->Level())) : std::string();
    }
    if (auto* title = _titleLabel.get())
        title->text = ui::FormatOne(ui::LocalizedText("GE_SQUARE_NAME_FORMAT", "GENERATORS"), std::to_string(square.model ? square.model->squareNumber : 0));
    // The price is read once, when the marker is shown. It is not refreshed here if the cost
    // changes later; that takes another Show.
    _shownPrice = progress ? progress->LevelUpCost() : 0.0;
    if (auto* button = _buildButton.get()) button->SetPrice(_shownPrice);
}

// Empty names and names containing "..", a slash, a backslash or a colon are refused before any
// lookup: "icon_a" passes, while "ui/icon_a" and "a..b" give an empty string and an error. A
// sprite that cannot be found also gives an empty string.
std::string SquareBuildView::IconSprite(const std::string& name) const
{
    // The name comes from game data: it must stay a plain resource name.
    if (name.empty() || name.find("..") != std::string::npos || name.find_first_of("/\\:") != std::string::npos) {
        kernel::Debug::LogError("#Squares# Refused icon name \"" + name + "\" for the build marker");
        return {};
    }
    // Without an asset source the image keeps the name it would be drawn from.
    if (!_assetProvider) return name;
    auto sprite = _assetProvider->ProvideResourceByName<platform::sdk::Sprite>(name, false);
    if (!sprite) kernel::Debug::LogError("#Squares# No sprite " + name + " for the build marker");
    return sprite ? sprite->name : std::string();
}

void SquareBuildView::Build()
{
    // No price is compared here; the click is handed straight to the square's progress.
    if (_square && _square->Progress()) _square->Progress()->Unlock();
}

platform::di::NeedList SquareBuildPool::Needs() { return {Need::Optional<platform::di::Container>()}; }

void SquareBuildPool::Inject(platform::di::Container& container) { _container = container.weak_from_this(); }

void SquareBuildPool::Initialize()
{
    auto container = _container.lock();
    if (!container) return;
    _template = TemplateOf<SquareBuildView>(*container, "SquareBuildView");
    _pool.Create(_template.get(), "SquareBuild_Pool", *container);
}

game::squares::ISquareBuildView* SquareBuildPool::Spawn()
{
    SquareBuildView* view = _pool.Spawn();
    // Runs on each spawn, including for reused markers. It attaches the click handler that Dispose
    // removed, but the marker has no square until Show is called.
    if (view) view->Initialize();
    return view;
}

void SquareBuildPool::Despawn(game::squares::ISquareBuildView* view)
{
    if (!view) return;
    // Disposed before it goes back, so a pooled marker keeps neither a click handler nor a pointer
    // to its last square.
    view->Dispose();
    _pool.Despawn(dynamic_cast<SquareBuildView*>(view));
}

// Create and Destroy are defined in this file, while the pools' inline Dispose in the header calls
// Destroy. These instantiations let other files that include the header link; a new pooled view
// type needs one too.
template class TemplatePool<BuildingMoneyView>;
template class TemplatePool<BuildingPartsView>;
template class TemplatePool<BuildingGlowView>;
template class TemplatePool<SquareBuildView>;

} // namespace scene

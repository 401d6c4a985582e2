/*
 * Fills a tab with one pooled card per generator, in menu order, and decides which cards are
 * visible. Initialize has to build the pool before SetData can spawn anything; each SetData
 * returns the old cards and spawns a new set. The order of _widgets is shared by all later steps:
 * it sets the sibling order, the unlock chain in RefreshVisibility and the result of the searches.
 * The two free functions at the end do the handle checks for those searches.
 */
#include "ui/generators/GeneratorsTabWidget.h"

#include "game/generators/IGeneratorController.h"
#include "kernel/assertions/Debug.h"
#include "platform/di/Container.h"
#include "ui/generators/GeneratorWidgetsSupport.h"
#include "ui/generators/GeneratorWidgetSearch.h"

#include <algorithm>

namespace ui {

using generators_detail::SetLabel;

// Optional, so the tab can exist without a container; InitializeInternal then logs the error and
// builds no pool.
platform::di::NeedList GeneratorsTabWidget::Needs() { return {platform::di::Need::Optional<platform::di::Container>()}; }

// Held weakly so that the tab does not keep the container alive; it is locked only while the pool
// is built.
void GeneratorsTabWidget::Inject(platform::di::Container& container) { _injectionContainer = container.weak_from_this(); }

void GeneratorsTabWidget::InitializeInternal()
{
    _widgets.clear();
    auto container = _injectionContainer.lock();
    if (!container || !_widgetTemplate.get()) {
        kernel::Debug::LogError("#UI# Generators tab " + name() + " has no card template or injection container");
        return;
    }
    _pool = std::make_unique<kernel::InternalPool<GeneratorInfoWidget>>(_widgetTemplate.get(), _container.get(), 2,
                                                                        *container);
}

void GeneratorsTabWidget::DisposeInternal()
{
    // Cards go back while the pool still exists; only then is the pool disposed and released.
    DespawnWidgets();
    if (_pool) _pool->Dispose();
    _pool.reset();
}

void GeneratorsTabWidget::DespawnWidgets()
{
    for (const auto& handle : _widgets) {
        auto* widget = handle.get();
        if (!widget) continue;
        // Disposed before it returns to the pool, because SpawnWidgets initializes each card it
        // takes out.
        widget->Dispose();
        if (_pool) _pool->Despawn(widget);
    }
    // Cleared so that a second call, as when Dispose follows SetData, cannot return a card twice.
    _widgets.clear();
}

void GeneratorsTabWidget::SetData(const std::string& tabNameKey,
                                  std::vector<game::generators::IGeneratorController*> generators,
                                  IGeneratorInfoWidgetEventsListener* listener, bool showAll)
{
    SetLabel(_tabTitle, tabNameKey);
    _generators = std::move(generators);
    _listener = listener;
    _showAll = showAll;
    SpawnWidgets();
}

void GeneratorsTabWidget::SpawnWidgets()
{
    DespawnWidgets();
    // Without a pool the generators stay stored but no card appears.
    if (!_pool) return;
    // A null generator or one without a static model sorts as 0.
    auto order = [](const game::generators::IGeneratorController* g) {
        const auto model = g ? g->GeneratorBaseModel() : nullptr;
        return model && model->generatorStaticModel ? model->generatorStaticModel->orderInMenu : 0;
    };
    // Stable, so generators with equal order keep the caller's sequence: orders 2, 0, 2 become 0,
    // 2, 2 with the first 2 still ahead of the second.
    std::stable_sort(_generators.begin(), _generators.end(),
                     [&order](const auto* a, const auto* b) { return order(a) < order(b); });
    for (auto* generator : _generators) {
        GeneratorInfoWidget* widget = _pool->Spawn();
        if (!widget) continue;
        widget->Initialize();
        widget->SetListener(_listener);
        widget->SetData(generator);
        _widgets.push_back(platform::engine::Handle<GeneratorInfoWidget>::From(widget));
        // A reused card may sit anywhere among its siblings. Moving each one to the end in turn
        // makes the scene order match _widgets.
        widget->transform()->SetAsLastSibling();
    }
    RefreshVisibility();
}

void GeneratorsTabWidget::RefreshVisibility()
{
    // Starts true so that the first card shows even when it is locked. With unlocked, unlocked,
    // locked, locked the first three show and the fourth is hidden.
    bool previousUnlocked = true;
    for (const auto& handle : _widgets) {
        auto* widget = handle.get();
        if (!widget) continue;
        const bool shown = _showAll || previousUnlocked;
        if (widget->gameObject()->activeSelf() != shown) widget->gameObject()->SetActive(shown);
        const auto* generator = widget->GeneratorController();
        const auto model = generator ? generator->GeneratorBaseModel() : nullptr;
        // Read from hidden cards too, and a card without a generator or model counts as locked,
        // which hides the one after it unless _showAll is set.
        previousUnlocked = model && model->IsUnlocked();
    }
    // The pool's free copies sit before the cards: a separator follows an active card only.
    for (const auto& handle : _widgets)
        if (auto* widget = handle.get()) widget->RefreshSeparator();
}

void GeneratorsTabWidget::RefreshWidgets()
{
    // Runs first, so a card revealed by a fresh unlock is already active when its content is
    // refreshed.
    RefreshVisibility();
    for (const auto& handle : _widgets)
        if (auto* widget = handle.get()) widget->Refresh();
}

void GeneratorsTabWidget::TickInternal(float deltaTime)
{
    for (const auto& handle : _widgets)
        if (auto* widget = handle.get()) widget->Tick(deltaTime);
}

GeneratorInfoWidget* GeneratorsTabWidget::GetFirstWidget(const Predicate& predicate) const
{
    return FirstGeneratorWidget(_widgets, predicate);
}

// The pointers are good only for immediate use: the next SetData hands these cards back to the
// pool.
std::vector<GeneratorInfoWidget*> GeneratorsTabWidget::Widgets() const
{
    return LiveGeneratorWidgets(_widgets);
}

std::vector<GeneratorInfoWidget*> LiveGeneratorWidgets(const std::vector<platform::engine::Handle<GeneratorInfoWidget>>& widgets)
{
    std::vector<GeneratorInfoWidget*> out;
    for (const auto& handle : widgets)
        if (auto* widget = handle.get()) out.push_back(widget);
    return out;
}

GeneratorInfoWidget* FirstGeneratorWidget(const std::vector<platform::engine::Handle<GeneratorInfoWidget>>& widgets,
                                          const std::function<bool(const game::generators::IGeneratorController&)>& predicate)
{
    for (const auto& handle : widgets) {
        auto* widget = handle.get();
        if (!widget) continue;
        // Cards without a generator are passed over, so the predicate needs no null check. Hidden
        // cards can match as well.
        if (const auto* generator = widget->GeneratorController(); generator && predicate(*generator)) return widget;
    }
    return nullptr;
}

} // namespace ui

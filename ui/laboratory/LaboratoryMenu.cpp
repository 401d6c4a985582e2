/*
 * Builds the laboratory's research cards from a pool and drives them while the menu is up.
 * Injection supplies the container and the researches, initialization makes the pool from them,
 * and each show spawns one card per known id, vehicles before systems. Refresh and the tick then
 * walk the same list of handles, and hiding sends the cards back to the pool. Without a pool or a
 * researches system the menu still opens, but with no cards.
 */
#include "ui/laboratory/LaboratoryMenu.h"

#include "game/generators/IGeneratorController.h"
#include "game/researches/IResearchesSystem.h"
#include "game/researches/ResearchController.h"
#include "kernel/assertions/Debug.h"
#include "platform/di/Container.h"
#include "ui/generators/GeneratorWidgetSearch.h"

namespace ui {

using platform::di::Need;
using platform::engine::Handle;

platform::di::NeedList LaboratoryMenu::Needs()
{
    platform::di::NeedList needs = FireMenu::Needs();
    needs.push_back(Need::Optional<platform::di::Container>());
    needs.push_back(Need::Optional<game::IResearchesSystem>());
    return needs;
}

void LaboratoryMenu::Inject(platform::di::Container& container)
{
    FireMenu::Inject(container);
    // Held weakly, so the menu does not keep its container alive. InitializeInternal locks it, so
    // injection has to come first.
    _injectionContainer = container.weak_from_this();
    _researchesSystem = container.TryResolve<game::IResearchesSystem>();
}

void LaboratoryMenu::InitializeInternal()
{
    FireMenu::InitializeInternal();
    _widgets.clear();
    auto container = _injectionContainer.lock();
    if (!container || !_widgetTemplate.get()) {
        kernel::Debug::LogError("#UI# LaboratoryMenu has no card template or injection container");
        return;
    }
    _pool = std::make_unique<kernel::InternalPool<GeneratorInfoWidget>>(_widgetTemplate.get(), _generalContainer.get(), 2,
                                                                        *container);
}

void LaboratoryMenu::DisposeInternal()
{
    FireMenu::DisposeInternal();
    // The cards go back before the pool is disposed and reset, because DespawnWidgets returns them
    // through _pool.
    DespawnWidgets();
    if (_pool) _pool->Dispose();
    _pool.reset();
}

void LaboratoryMenu::DespawnWidgets()
{
    for (const auto& handle : _widgets) {
        auto* widget = handle.get();
        // A card that has already gone with its scene is neither disposed nor returned.
        if (!widget) continue;
        widget->Dispose();
        if (_pool) _pool->Despawn(widget);
    }
    _widgets.clear();
}

void LaboratoryMenu::SetData()
{
    // Clearing first makes a repeated call replace the cards; otherwise each show would add a
    // second set.
    DespawnWidgets();
    SpawnGroup(_vehiclesIds, _vehiclesContainer.get());
    SpawnGroup(_systemsIds, _systemsContainer.get());
}

void LaboratoryMenu::SpawnGroup(const std::vector<std::string>& ids, platform::engine::Transform* parent)
{
    if (!_pool || !_researchesSystem) return;
    for (const std::string& id : ids) {
        // Looked up by id here rather than through Find, so an unknown id is told once, in this screen's words.
        auto research = _researchesSystem->FindFirst(
            [&id](const game::ResearchController& r) { return r.model && r.model->id == id; });
        if (!research || !research->Generator()) {
            kernel::Debug::LogError("#UI# Laboratory research " + id + " not found");
            continue;
        }
        GeneratorInfoWidget* widget = _pool->Spawn();
        if (!widget) continue;
        if (parent) widget->transform()->SetParent(parent, false);
        // A reused card may still hold an old place among its siblings. Moving each one to the end
        // keeps the ids' order: for "a", "b" the card of "a" ends up before that of "b".
        widget->transform()->SetAsLastSibling();
        // Named after its research, so the dump reads and a driver can address it.
        widget->gameObject()->SetName(id);
        widget->Initialize();
        // The listener is read at spawn, so a later SetListener reaches only the cards spawned
        // after it.
        widget->SetListener(_menuController);
        widget->SetData(research->Generator().get());
        _widgets.push_back(Handle<GeneratorInfoWidget>::From(widget));
    }
}

void LaboratoryMenu::Refresh()
{
    for (const auto& handle : _widgets)
        if (auto* widget = handle.get()) widget->Refresh();
}

GeneratorInfoWidget* LaboratoryMenu::GetFirstResearchInfoWidget(const Predicate& predicate) const
{
    return FirstGeneratorWidget(_widgets, predicate);
}

std::vector<GeneratorInfoWidget*> LaboratoryMenu::Widgets() const
{
    return LiveGeneratorWidgets(_widgets);
}

void LaboratoryMenu::PreShow()
{
    FireMenu::PreShow();
    SetData();
    if (auto* scroll = _rect.get()) scroll->SetVerticalNormalizedPosition(1.0f);
}

void LaboratoryMenu::PostHide()
{
    FireMenu::PostHide();
    DespawnWidgets();
}

void LaboratoryMenu::TickInternal(float deltaTime)
{
    FireMenu::TickInternal(deltaTime);
    for (const auto& handle : _widgets)
        if (auto* widget = handle.get()) widget->Tick(deltaTime);
}

} // namespace ui

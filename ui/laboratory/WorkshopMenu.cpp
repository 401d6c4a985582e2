/*
 * Fills the workshop with one pooled tab per research id and gives each tab the upgrades that
 * require that research. Injection comes before initialization, which needs the container to make
 * the pool; each show then rebuilds the tabs and each hide returns them. Refresh and the tick only
 * visit tabs that are still alive. A missing pool, researches system or generators system leaves
 * the menu without tabs.
 */
#include "ui/laboratory/WorkshopMenu.h"

#include "game/generators/IGeneratorController.h"
#include "game/generators/IGeneratorsSystem.h"
#include "game/researches/IResearchesSystem.h"
#include "game/researches/ResearchController.h"
#include "kernel/assertions/Debug.h"
#include "platform/di/Container.h"

#include <algorithm>

namespace ui {

using platform::di::Need;
using platform::engine::Handle;

platform::di::NeedList WorkshopMenu::Needs()
{
    platform::di::NeedList needs = FireMenu::Needs();
    needs.push_back(Need::Optional<platform::di::Container>());
    needs.push_back(Need::Optional<game::generators::IGeneratorsSystem>());
    needs.push_back(Need::Optional<game::IResearchesSystem>());
    return needs;
}

void WorkshopMenu::Inject(platform::di::Container& container)
{
    FireMenu::Inject(container);
    _injectionContainer = container.weak_from_this();
    _generatorsSystem = container.TryResolve<game::generators::IGeneratorsSystem>();
    _researchesSystem = container.TryResolve<game::IResearchesSystem>();
}

void WorkshopMenu::InitializeInternal()
{
    FireMenu::InitializeInternal();
    _widgets.clear();
    auto container = _injectionContainer.lock();
    if (!container || !_widgetTemplate.get()) {
        kernel::Debug::LogError("#UI# WorkshopMenu has no tab template or injection container");
        return;
    }
    _pool = std::make_unique<kernel::InternalPool<GeneratorsTabWidget>>(_widgetTemplate.get(), _container.get(), 2,
                                                                        *container);
}

void WorkshopMenu::DisposeInternal()
{
    FireMenu::DisposeInternal();
    // The tabs are returned while the pool still exists; after the reset they could only be
    // disposed, not despawned.
    DespawnTabs();
    if (_pool) _pool->Dispose();
    _pool.reset();
}

void WorkshopMenu::DespawnTabs()
{
    for (const auto& handle : _widgets) {
        auto* tab = handle.get();
        if (!tab) continue;
        tab->Dispose();
        if (_pool) _pool->Despawn(tab);
    }
    _widgets.clear();
}

void WorkshopMenu::SpawnTabs()
{
    DespawnTabs();
    if (!_pool || !_researchesSystem || !_generatorsSystem) return;
    using game::generators::IGeneratorController;
    // Fetched once and scanned again for each research, so all tabs are built from the same list.
    const auto all = _generatorsSystem->All();
    for (const std::string& id : _investigationIds) {
        // An id naming no research simply has no tab: the lookup must not log as Find does.
        auto research = _researchesSystem->FindFirst(
            [&id](const game::ResearchController& r) { return r.model && r.model->id == id; });
        if (!research || !research->Generator()) continue;
        std::vector<IGeneratorController*> upgrades;
        for (const auto& generator : all) {
            const auto model = generator ? generator->GeneratorBaseModel() : nullptr;
            // The required ids are read from the static model, so an upgrade without one cannot be
            // matched to a tab.
            if (!model || model->type != game::generators::eGeneratorType::Upgrade || !model->generatorStaticModel)
                continue;
            const auto& required = model->generatorStaticModel->requiredGeneratorsIds;
            // An upgrade can land in several tabs: one that requires both "a" and "b" is listed
            // under each. The tab receives plain pointers, which do not keep the generators alive.
            if (std::find(required.begin(), required.end(), id) != required.end()) upgrades.push_back(generator.get());
        }
        GeneratorsTabWidget* tab = _pool->Spawn();
        if (!tab) continue;
        tab->gameObject()->SetName("Tab_" + id);
        tab->Initialize();
        const auto researchModel = research->Generator()->GeneratorBaseModel();
        // The title falls back to the research id when there is no model. A research that no
        // upgrade requires still gets its tab, with an empty list.
        tab->SetData(researchModel ? researchModel->Name() : id, std::move(upgrades), _listener, true);
        // Moving each tab to the end in turn keeps the order of _investigationIds, even when the
        // pool hands back a used tab.
        tab->transform()->SetAsLastSibling();
        _widgets.push_back(Handle<GeneratorsTabWidget>::From(tab));
    }
}

void WorkshopMenu::Refresh()
{
    // Updates the existing tabs only; which upgrades belong to which tab is decided again at the
    // next show.
    for (const auto& handle : _widgets)
        if (auto* tab = handle.get()) tab->RefreshWidgets();
}

std::vector<GeneratorsTabWidget*> WorkshopMenu::Widgets() const
{
    std::vector<GeneratorsTabWidget*> out;
    for (const auto& handle : _widgets)
        if (auto* tab = handle.get()) out.push_back(tab);
    return out;
}

void WorkshopMenu::PreShow()
{
    FireMenu::PreShow();
    SpawnTabs();
    if (auto* scroll = _rect.get()) scroll->SetVerticalNormalizedPosition(1.0f);
}

void WorkshopMenu::PostHide()
{
    FireMenu::PostHide();
    DespawnTabs();
}

void WorkshopMenu::TickInternal(float deltaTime)
{
    FireMenu::TickInternal(deltaTime);
    for (const auto& handle : _widgets)
        if (auto* tab = handle.get()) tab->Tick(deltaTime);
}

} // namespace ui

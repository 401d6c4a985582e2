/*
 * Builds the list of district cards when the screen opens and returns them to a pool when it
 * closes. Initialization creates the pool, PreShow spawns one card per district in index order,
 * and PostHide takes them back. While the screen is up, a refresh redraws the cards and then
 * decides which are visible, either at once or at the next tick through _refreshPending. Without a
 * pool or a districts system the screen opens with no cards.
 */
#include "ui/districts/DistrictsMenu.h"

#include "game/districts/DistrictController.h"
#include "game/districts/IDistrictsSystem.h"
#include "kernel/assertions/Debug.h"
#include "platform/di/Container.h"
#include "platform/engine/GameObject.h"

#include <algorithm>

#include <fmt/format.h>

namespace ui {

using platform::di::Need;
using platform::engine::Handle;

platform::di::NeedList DistrictsMenu::Needs()
{
    // Starts from the base menu's needs, since Inject also runs the base injection.
    platform::di::NeedList needs = FireMenu::Needs();
    needs.push_back(Need::Optional<platform::di::Container>());
    needs.push_back(Need::Optional<game::districts::IDistrictsSystem>());
    return needs;
}

void DistrictsMenu::Inject(platform::di::Container& container)
{
    FireMenu::Inject(container);
    // Held weakly, so the screen does not keep the container alive; it is locked only to build the
    // pool.
    _injectionContainer = container.weak_from_this();
    _districtsSystem = container.TryResolve<game::districts::IDistrictsSystem>();
}

void DistrictsMenu::InitializeInternal()
{
    FireMenu::InitializeInternal();
    _widgets.clear();
    auto container = _injectionContainer.lock();
    // With either one missing no pool is made, and Spawn then returns without creating cards.
    if (!container || !_widgetTemplate.get()) {
        kernel::Debug::LogError("#UI# The districts screen has no card template or injection container");
        return;
    }
    _pool = std::make_unique<kernel::InternalPool<DistrictInfoWidget>>(_widgetTemplate.get(), _container.get(),
                                                                       POOL_INITIAL_SIZE, *container);
}

void DistrictsMenu::DisposeInternal()
{
    // Cards go back while the pool still exists, and the base is disposed last, the reverse of
    // initialization.
    Despawn();
    if (_pool) _pool->Dispose();
    _pool.reset();
    FireMenu::DisposeInternal();
}

void DistrictsMenu::PreShow()
{
    FireMenu::PreShow();
    Spawn();
    if (auto* scroll = _scrollRect.get()) scroll->SetVerticalNormalizedPosition(1.0f);
}

void DistrictsMenu::PostHide()
{
    FireMenu::PostHide();
    // A refresh still waiting is dropped, because the next opening spawns its cards from current
    // data anyway.
    _refreshPending = false;
    Despawn();
}

void DistrictsMenu::TickInternal(float deltaTime)
{
    FireMenu::TickInternal(deltaTime);
    // However many requests came in since the last frame, they cost a single pass.
    if (_refreshPending) Refresh();
}

void DistrictsMenu::Spawn()
{
    // Returns cards left from an earlier spawn, so a repeated call cannot show a district twice.
    Despawn();
    if (!_pool || !_districtsSystem) return;
    auto districts = _districtsSystem->Districts();
    // Nulls must go before the sort, whose comparison dereferences both sides.
    districts.erase(std::remove(districts.begin(), districts.end(), nullptr), districts.end());
    // Stable, so districts with equal indexes keep the order the system gave them.
    std::stable_sort(districts.begin(), districts.end(),
                     [](const auto& a, const auto& b) { return a->Index() < b->Index(); });
    _widgets.reserve(districts.size());
    for (const auto& district : districts) {
        DistrictInfoWidget* card = _pool->Spawn();
        if (!card) continue;
        // Named after its district, so the dump reads and a driver can tell the cards apart.
        card->gameObject()->SetName(fmt::format("District_{:02}", district->Number()));
        // A reused card may still hold its old place among its siblings; moving each one last
        // makes the scene order match the sorted order.
        card->transform()->SetAsLastSibling();
        // Must come before SetData, which looks up the icon and may report it missing.
        card->SetReportedIcons(&_reportedIcons);
        card->Initialize();
        card->SetData(district.get());
        _widgets.push_back(Handle<DistrictInfoWidget>::From(card));
    }
    RefreshVisibility();
}

// Each card is disposed before it returns to the pool, so it drops its district and can be reused.
// Cards already gone with the scene are skipped.
void DistrictsMenu::Despawn()
{
    for (const auto& handle : _widgets) {
        auto* card = handle.get();
        if (!card) continue;
        card->Dispose();
        if (_pool) _pool->Despawn(card);
    }
    _widgets.clear();
}

void DistrictsMenu::RefreshVisibility()
{
    const game::districts::DistrictController* previous = nullptr;
    bool first = true;
    for (const auto& handle : _widgets) {
        auto* card = handle.get();
        if (!card) continue;
        // With district 1 unlocked and 2 and 3 locked, card 1 shows as the first, card 2 because 1
        // is unlocked, and card 3 stays hidden.
        const bool shown = first || (previous && previous->IsUnlocked());
        if (card->gameObject()->activeSelf() != shown) card->gameObject()->SetActive(shown);
        previous = card->DistrictController();
        first = false;
    }
}

void DistrictsMenu::Refresh()
{
    // Cleared first, so an immediate refresh also settles a waiting one, while a request raised
    // during this pass is kept for the next frame.
    _refreshPending = false;
    for (const auto& handle : _widgets)
        if (auto* card = handle.get()) card->Refresh();
    RefreshVisibility();
}

void DistrictsMenu::OnGameMinuteElapsed(int unifiedTime)
{
    // Visibility is left alone, as it depends on unlocking and not on money.
    for (const auto& handle : _widgets)
        if (auto* card = handle.get()) card->OnGameMinuteElapsed(unifiedTime);
}

// An empty filter accepts the first card that has a district. Hidden cards are considered too.
DistrictInfoWidget* DistrictsMenu::GetFirstDistrictInfoWidget(const Predicate& filter) const
{
    for (const auto& handle : _widgets) {
        auto* card = handle.get();
        if (card && card->DistrictController() && (!filter || filter(*card->DistrictController()))) return card;
    }
    return nullptr;
}

// The pointers are for immediate use: closing the screen returns the cards to the pool.
std::vector<DistrictInfoWidget*> DistrictsMenu::Widgets() const
{
    std::vector<DistrictInfoWidget*> out;
    for (const auto& handle : _widgets)
        if (auto* card = handle.get()) out.push_back(card);
    return out;
}

} // namespace ui

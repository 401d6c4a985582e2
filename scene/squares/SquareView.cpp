/*
 * Gathers the building views and points under a square's object and manages its upgrade indicator.
 * Initialize does the work in a fixed order: collect buildings, make the indicator, initialize the
 * buildings, collect points, then place the indicator by those points. Inject must run earlier, as
 * it supplies the indicator's template; without one the square works with no indicator.
 */
#include "scene/squares/SquareView.h"

#include "game/buildings/IBuildingView.h"
#include "platform/di/Container.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "scene/buildings/BuildingMarkers.h"
#include "scene/districts/DistrictView.h"
#include "scene/points/PointView.h"

#include <fmt/format.h>

namespace scene {

platform::di::NeedList SquareView::Needs()
{
    return {platform::di::Need::Optional<SquareUpgradeIndicator>("SquareUpgradeIndicator")};
}

void SquareView::Inject(platform::di::Container& container)
{
    _upgradeIndicatorPrefab = container.TryResolve<SquareUpgradeIndicator>("SquareUpgradeIndicator");
}

std::string SquareView::Id() const { return gameObject() ? gameObject()->name() : std::string(); }

std::string SquareView::NameFor(int districtNumber, int number)
{
    const std::string district = districtNumber > 0 ? std::to_string(districtNumber) : std::string("??");
    return fmt::format("d{}_s{:02}", district, number);
}

// Id() returns the object's name, so this changes the square's id as well.
void SquareView::OnNumberChanged(int number)
{
    if (!gameObject()) return;
    auto* district = gameObject()->GetComponentInParent<DistrictView>(true);
    gameObject()->SetName(NameFor(district ? district->_number : 0, number));
}

void SquareView::Initialize()
{
    _buildings.clear();
    if (!gameObject()) return;
    for (auto* view : gameObject()->GetComponentsInChildren<game::buildings::IBuildingView>(true)) _buildings.push_back(view);
    // A repeated Initialize would otherwise leave the former indicator beside the new one.
    if (auto* old = _upgradeIndicator.get()) platform::engine::Destroy(old);
    _upgradeIndicator = {};
    _upgradeAnimator = {};
    if (_upgradeIndicatorPrefab && _upgradeIndicatorPrefab->gameObject()) {
        platform::engine::GameObject* made = platform::engine::Instantiate(*_upgradeIndicatorPrefab->gameObject(), transform());
        if (made) {
            _upgradeIndicator = made->handle();
            _upgradeAnimator = made->GetComponentInChildren<platform::engine::Animator>(true);
            // Hidden until ShowUpgradeIndicator activates it.
            made->SetActive(false);
        }
    }
    for (auto* view : _buildings) view->Initialize();
    _points.clear();
    RefreshPoints();
    if (auto* indicator = _upgradeIndicator.get()) {
        // The first WorldUI point decides the place; without one the indicator sits at the
        // square's own position.
        glm::vec3 at = transform()->position();
        for (IPointView* point : _points)
            if (point->PointType() == static_cast<int32_t>(ePointType::WorldUI)) {
                at = point->Position();
                break;
            }
        indicator->transform()->SetPosition(at);
    }
}

void SquareView::RefreshPoints()
{
    _points.clear();
    if (!transform()) return;
    for (platform::engine::Transform* child : transform()->children()) {
        platform::engine::GameObject* object = child->gameObject();
        // The indicator is made under this same transform, so it has to be left out by hand.
        // Children already destroyed may still be listed and are skipped too.
        if (!object || object->IsDestroyed() || object == _upgradeIndicator.get()) continue;
        if (auto* point = object->GetComponent<PointView>()) _points.push_back(point);
    }
}

void SquareView::Dispose()
{
    for (auto* view : _buildings) view->Dispose();
    _points.clear();
    if (auto* indicator = _upgradeIndicator.get()) platform::engine::Destroy(indicator);
    _upgradeIndicator = {};
    _upgradeAnimator = {};
}

// With no indicator both handles are empty and only the flag changes.
void SquareView::ShowUpgradeIndicator()
{
    _indicatorShown = true;
    if (auto* indicator = _upgradeIndicator.get()) indicator->SetActive(true);
    if (auto* animator = _upgradeAnimator.get()) animator->SetBool("IsVisible", true);
}

void SquareView::HideUpgradeIndicator()
{
    // The indicator stays active: its animation plays it out.
    _indicatorShown = false;
    if (auto* animator = _upgradeAnimator.get()) animator->SetBool("IsVisible", false);
}

} // namespace scene

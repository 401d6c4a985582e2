#include "scene/districts/DistrictView.h"

#include "game/buildings/IBuildingView.h"
#include "game/squares/ISquareView.h"
#include "game/stations/IFireStationView.h"
#include "platform/di/Container.h"
#include "platform/engine/GameObject.h"

namespace scene {

platform::di::NeedList DistrictView::Needs() { return {platform::di::Need::Optional<platform::di::Container>()}; }

void DistrictView::Inject(platform::di::Container& container) { _container = container.weak_from_this(); }

glm::vec3 DistrictView::NextDistrictUnlockPoint() const
{
    auto* point = _nextDistrictUnlockPoint.get();
    return point ? point->position() : glm::vec3(0.0f);
}

void DistrictView::Initialize()
{
    _buildings.clear();
    _squares.clear();
    _fireStation = nullptr;
    if (!gameObject()) return;
    auto container = _container.lock();
    auto inject = [&container](auto* view) {
        if (auto* injectable = dynamic_cast<platform::di::IInjectable*>(view); injectable && container)
            container->Inject(*injectable);
    };
    // Active building views only, in hierarchy order; the last station view found is the district's.
    for (auto* view : gameObject()->GetComponentsInChildren<game::buildings::IBuildingView>()) {
        inject(view);
        _buildings.push_back(view);
        if (auto* station = dynamic_cast<game::stations::IFireStationView*>(view)) _fireStation = station;
    }
    // Squares are taken inactive ones included: a square's object may be switched off until it is built.
    for (auto* view : gameObject()->GetComponentsInChildren<game::squares::ISquareView>(true)) {
        inject(view);
        _squares.push_back(view);
    }
}

} // namespace scene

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
    if (auto container = _container.lock()) {
        for (auto* component : gameObject()->GetComponentsInChildren<platform::engine::Component>(true)) {
            if (component == this) continue;
            if (dynamic_cast<game::buildings::IBuildingView*>(component) || dynamic_cast<game::squares::ISquareView*>(component))
                if (auto* injectable = dynamic_cast<platform::di::IInjectable*>(component)) container->Inject(*injectable);
        }
    }
    for (auto* view : gameObject()->GetComponentsInChildren<game::buildings::IBuildingView>()) {
        _buildings.push_back(view);
        if (auto* station = dynamic_cast<game::stations::IFireStationView*>(view)) _fireStation = station;
    }
    for (auto* view : gameObject()->GetComponentsInChildren<game::squares::ISquareView>(true)) _squares.push_back(view);
}

} // namespace scene

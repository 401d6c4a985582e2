#include "scene/squares/SquareView.h"

#include "game/buildings/IBuildingView.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "scene/points/PointView.h"

namespace scene {

std::vector<game::buildings::IBuildingView*> SquareView::Buildings() const
{
    std::vector<game::buildings::IBuildingView*> out;
    if (gameObject())
        for (auto* view : gameObject()->GetComponentsInChildren<game::buildings::IBuildingView>(true)) out.push_back(view);
    return out;
}

std::string SquareView::Id() const { return gameObject() ? gameObject()->name() : std::string(); }

std::vector<IPointView*> SquareView::Points() const
{
    std::vector<IPointView*> out;
    if (!transform()) return out;
    for (platform::engine::Transform* child : transform()->children())
        for (PointView* point : child->gameObject()->GetComponents<PointView>()) out.push_back(point);
    return out;
}

} // namespace scene

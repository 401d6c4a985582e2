#include "scene/buildings/BuildingView.h"

#include "kernel/fsm/Fsm.h"
#include "platform/engine/Await.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Transform.h"
#include "scene/points/PointView.h"

#include <fmt/format.h>

namespace scene {

using game::buildings::eBuildingState;

std::string BuildingView::Id() const { return gameObject() ? gameObject()->name() : std::string(); }

std::vector<IPointView*> BuildingView::Points() const
{
    std::vector<IPointView*> out;
    if (!gameObject()) return out;
    for (PointView* point : gameObject()->GetComponentsInChildren<PointView>()) out.push_back(point);
    return out;
}

glm::vec3 BuildingView::WorldPosition() const { return transform() ? transform()->position() : glm::vec3(0.0f); }

void BuildingView::StartStateTransition(eBuildingState previousState, eBuildingState newState,
                                        game::buildings::IBuildingViewEventsListener* listener)
{
    if (listener) listener->OnTransitionStarted(previousState, newState);
    OnTransitionStarting(newState);
    ++_transitions;
    _shownVisual = newState == eBuildingState::ON_FIRE ? "fire" : newState == eBuildingState::UNLOCKED ? "normal" : "empty";
    // No animator: the change has ended before the call returns.
    if (listener) listener->OnTransitionFinished(previousState, newState);
}

void SpecialBuildingView::Initialize()
{
    if (auto* fsm = gameObject() ? gameObject()->GetComponent<kernel::IFsm>() : nullptr)
        fsm->SetGlobalString("BuildingId", Id());
}

void SpecialBuildingView::OnTransitionStarting(eBuildingState newState)
{
    if (auto* fsm = gameObject() ? gameObject()->GetComponent<kernel::IFsm>() : nullptr)
        fsm->SendEvent("TRANSITION_" + std::string(game::buildings::ToString(newState)));
}

platform::engine::Task<platform::engine::GameObject*> FireStationView::LoadTierLevel(int level)
{
    auto self = platform::engine::Handle<platform::engine::Component>::From(this);
    co_await platform::engine::NextFrame{};
    auto* me = static_cast<FireStationView*>(self.get());
    if (!me || !me->gameObject()) co_return nullptr;
    const std::string name = fmt::format("{:02}", level);
    platform::engine::GameObject* shown = nullptr;
    for (platform::engine::Transform* child : me->transform()->children())
        if (child->gameObject()->name() == name) shown = child->gameObject();
    // Kept when already shown; otherwise the tier's model is made under the view.
    if (!shown) shown = platform::engine::GameObject::Create(name, me->transform());
    me->_shownLevel = level;
    co_return shown;
}

} // namespace scene

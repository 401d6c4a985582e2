/*
 * Works out what the canvas groups at and above an object add up to, as an alpha product or a yes
 * or no for interaction. Both walks climb from the object itself and skip disabled groups.
 */
#include "platform/ui/CanvasGroup.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/UiRuntime.h"
#include "platform/ui/TypeTest.h"

namespace platform::ui {

bool CanvasGroup::AcceptsInput() const
{
    // Looks at this group alone; groups above it are not consulted.
    return interactable && blocksRaycasts && gameObject() && gameObject()->activeInHierarchy();
}

void CanvasGroup::OnEnable() { UiRuntime::MarkDirtyAt(transform()); }
void CanvasGroup::OnDisable() { UiRuntime::MarkDirtyAt(transform()); }

float CanvasGroup::EffectiveAlpha(const platform::engine::GameObject& object)
{
    float alpha = 1.0f;
    for (const platform::engine::GameObject* g = &object; g; g = g->ParentObject()) {
        bool stop = false;
        for (const auto& c : g->Components()) {
            if (!IsA<CanvasGroup>(*c)) continue;
            if (auto* group = static_cast<const CanvasGroup*>(c.get()); group->enabled()) {
                // A group at 0.5 under one at 0.8 gives 0.4, or 0.5 if the lower one ignores its
                // parents.
                alpha *= group->alpha;
                stop = stop || group->ignoreParentGroups;
            }
        }
        // Tested after all the object's components, so other groups on the same object still
        // count.
        if (stop) break;
    }
    return alpha;
}

bool CanvasGroup::GroupsAllowInteraction(const platform::engine::GameObject& object)
{
    for (const platform::engine::GameObject* g = &object; g; g = g->ParentObject()) {
        bool stop = false;
        for (const auto& c : g->Components()) {
            if (!IsA<CanvasGroup>(*c)) continue;
            if (auto* group = static_cast<const CanvasGroup*>(c.get()); group->enabled()) {
                // Comes before the ignore flag, which therefore never excuses a group's own
                // setting.
                if (!group->interactable) return false;
                stop = stop || group->ignoreParentGroups;
            }
        }
        if (stop) break;
    }
    return true;
}

} // namespace platform::ui

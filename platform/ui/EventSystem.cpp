/*
 * Finds the current event system through the UI runtime, drives the input module beside it, and
 * answers ray casts from the canvases' laid-out data. RaycastAll walks flat entry arrays,
 * following indices to the masks and groups above an element instead of climbing the object tree.
 */
#include "platform/ui/EventSystem.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/PointerInputModule.h"
#include "platform/ui/TypeTest.h"
#include "platform/ui/UiRuntime.h"

namespace platform::ui {

EventSystem* EventSystem::current()
{
    UiRuntime* runtime = UiRuntime::TryCurrent();
    return runtime ? runtime->CurrentEventSystem() : nullptr;
}

void EventSystem::OnEnable()
{
    if (UiRuntime* runtime = UiRuntime::TryCurrent()) runtime->RegisterEventSystem(*this);
}

void EventSystem::OnDisable()
{
    if (UiRuntime* runtime = UiRuntime::TryCurrent()) runtime->UnregisterEventSystem(*this);
}

PointerInputModule* EventSystem::currentInputModule() const
{
    PointerInputModule* module = module_.get();
    // (A copy of this component carries the original's handle, so the object is checked too.)
    if (!module || module->gameObject() != gameObject()) {
        module = FindOn<PointerInputModule>(*gameObject());
        module_ = platform::engine::Handle<PointerInputModule>::From(module);
    }
    // A disabled module stays cached but is answered as null, so a second module on the object
    // does not take over.
    return module && module->isActiveAndEnabled() ? module : nullptr;
}

void EventSystem::Process()
{
    if (PointerInputModule* module = currentInputModule()) module->Process();
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const
{
    PointerInputModule* module = currentInputModule();
    return module && module->IsPointerOverGameObject(pointerId);
}

void EventSystem::RaycastAll(glm::vec2 p, std::vector<RaycastResult>& results)
{
    // The list is reused, so it is emptied even when there is no runtime to fill it.
    results.clear();
    UiRuntime* runtime = UiRuntime::TryCurrent();
    if (!runtime) return;
    for (const UiRuntime::SortedBlock& sb : runtime->SortedBlocks()) {
        const Canvas::Laid& laid = sb.root->laid();
        const Canvas::Block& block = laid.blocks[static_cast<size_t>(sb.block)];
        const Canvas::Entry* entries = laid.entries.data();
        for (const Canvas::HitBox& box : block.boxes) {
            // A cheap bounds test, edges included, ahead of HitLocal's test in the element's own
            // space.
            if (!(p.x >= box.x0 && p.x <= box.x1 && p.y >= box.y0 && p.y <= box.y1)) continue;
            const int index = box.entry;
            const Canvas::Entry& e = entries[index];
            if (!e.HitLocal(p)) continue;
            // Read live from the component, since raycastTarget is a plain field whose change
            // marks no layout pass.
            if (!e.graphic->raycastTarget || !e.graphic->enabled()) continue;
            bool inside = true;
            // Climbs from mask to mask until the index turns negative; one miss rejects the
            // element.
            for (int m = e.maskUp; m >= 0 && inside; m = entries[m].maskUp) inside = entries[m].HitLocal(p);
            if (!inside) continue;
            bool blocked = false;
            // Starts at the element's own group if it has one. A group with ignoreParentGroups
            // ends the climb after its own blocksRaycasts was tested, so a non-blocking group
            // above it no longer matters.
            for (int g = e.group ? index : e.groupUp; g >= 0;) {
                const CanvasGroup* group = entries[g].group;
                if (!group->blocksRaycasts) {
                    blocked = true;
                    break;
                }
                if (group->ignoreParentGroups) break;
                g = entries[g].groupUp;
            }
            if (blocked) continue;
            RaycastResult r;
            r.gameObject = e.object;
            r.graphic = e.graphic;
            r.canvas = block.canvas;
            r.sortingLayer = sb.layer;
            r.sortingOrder = sb.order;
            r.depth = box.order;
            r.screenPosition = p;
            results.push_back(r);
        }
    }
}

} // namespace platform::ui

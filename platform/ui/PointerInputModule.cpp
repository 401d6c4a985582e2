/*
 * Turns each frame's touch or mouse state into press, click, drag, drop, enter and exit events on
 * UI objects. Process reads the touches when there are some and the mouse otherwise, and takes
 * each finger or button through Fill, ProcessPress, ProcessMove and ProcessDrag. The order
 * matters: the later steps read the ray cast and the press, drag and hover handles that the
 * earlier ones left in the pointer's event data. Handlers run between these steps and may destroy
 * objects or call back in, so targets are kept as handles and looked up again.
 */
#include "platform/ui/PointerInputModule.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/ui/EventHandlers.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/ExecuteEvents.h"
#include "platform/ui/TypeTest.h"
#include "platform/ui/UiRuntime.h"

namespace platform::ui {

using platform::engine::GameObject;
using platform::engine::Handle;
using platform::engine::Input;
using platform::engine::TouchPhase;

// Only the settings are copied. Pointers and mouse state keep their defaults, so a copy made in
// mid-press holds no press.
PointerInputModule::PointerInputModule(const PointerInputModule& other)
    : Component(other),
      horizontalAxis(other.horizontalAxis),
      verticalAxis(other.verticalAxis),
      submitButton(other.submitButton),
      cancelButton(other.cancelButton),
      inputActionsPerSecond(other.inputActionsPerSecond),
      repeatDelay(other.repeatDelay),
      forceModuleActive(other.forceModuleActive)
{
}

// The base ignores its arguments and gives a default answer. ProcessPress asks once for a press
// and once for a release, and the object may be null both times.
PointerInputModule::GateAnswer PointerInputModule::Gate(GameObject*, bool, bool) { return {}; }

// The input phase keeps the module it runs until one of these.
void PointerInputModule::OnEnable() { UiRuntime::InputModulesChangedAt(); }
void PointerInputModule::OnDisable() { UiRuntime::InputModulesChangedAt(); }
void PointerInputModule::OnDestroy() { UiRuntime::InputModulesChangedAt(); }

// Called on release only when the pressed object is also the click handler under the pointer and
// the click was not cancelled by a drag.
void PointerInputModule::OnClickOutcome(ClickOutcome, GameObject*) {}

// Null for an unknown id. The result points into a slot that PointerFor reuses for another id once
// the pointer has ended, so it is not for keeping across frames.
const PointerEventData* PointerInputModule::GetPointerData(int pointerId) const
{
    for (const Pointer& p : pointers_)
        if (p.live && p.data.pointerId == pointerId) return &p.data;
    return nullptr;
}

PointerInputModule::Pointer* PointerInputModule::Find(int id)
{
    for (Pointer& p : pointers_)
        if (p.live && p.data.pointerId == id) return &p;
    return nullptr;
}

bool PointerInputModule::IsPointerOverGameObject(int pointerId) const
{
    const PointerEventData* d = GetPointerData(pointerId);
    return d && d->pointerCurrentRaycast.gameObject != nullptr;
}

// A new pointer starts at the given position, so its first Fill yields no movement. A known one is
// returned untouched, because Fill still needs its old position.
PointerInputModule::Pointer& PointerInputModule::PointerFor(int id, glm::vec2 position)
{
    if (Pointer* known = Find(id)) return *known;
    Pointer* slot = nullptr;
    for (Pointer& p : pointers_)
        if (!p.live) {
            slot = &p;
            break;
        }
    if (!slot) slot = &pointers_.emplace_back();
    slot->data = PointerEventData{};
    slot->data.pointerId = id;
    slot->data.position = position;
    slot->hovered.clear();
    slot->released = false;
    slot->live = true;
    return *slot;
}

void PointerInputModule::Fill(Pointer& p, glm::vec2 position, bool pressed)
{
    PointerEventData& d = p.data;
    d.Reset();
    // Must come before the position is overwritten: going from (100, 50) to (103, 54) gives (3,
    // 4). A press counts as no movement, wherever the pointer was before.
    d.delta = pressed ? glm::vec2(0.0f) : position - d.position;
    d.position = position;
    EventSystem::RaycastAll(position, hits_);
    d.pointerCurrentRaycast = hits_.empty() ? RaycastResult{} : hits_.front();
}

void PointerInputModule::Process()
{
    // Ended pointers stay readable through GetPointerData until the next frame's Process, and
    // their slots are freed here.
    for (Pointer& p : pointers_)
        if (p.released) p.live = p.released = false;
    Input& input = Input::Current();
    if (input.touchCount() > 0) {
        for (int i = 0; i < input.touchCount(); ++i) {
            const platform::engine::Touch touch = input.GetTouch(i);
            const bool pressed = input.TouchBeganThisFrame(i);
            const bool released = touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
            Pointer& p = PointerFor(touch.fingerId, touch.position);
            Fill(p, touch.position, pressed);
            const int id = touch.fingerId;
            ProcessPress(p, pressed, released, true);
            // Looked up again, in case a handler reached back into this module.
            Pointer* again = Find(id);
            if (!again) continue;
            if (!released) {
                ProcessMove(*again);
                ProcessDrag(*again);
            } else {
                again->released = true;
            }
        }
        // A touch also moves the engine's mouse; it is not the mouse moving.
        lastMousePosition = mousePosition = input.mousePosition();
        return;
    }

    const glm::vec2 position = input.mousePosition();
    const bool pressed = input.GetMouseButtonDown(0);
    const bool released = input.GetMouseButtonUp(0);
    lastMousePosition = mousePosition;
    mousePosition = position;
    // Once the mouse has been used it is processed even when still, so hover follows objects that
    // move beneath it.
    if (mouseSeen_ || pressed || released || input.GetMouseButton(0) || position != lastMousePosition) {
        mouseSeen_ = true;
        Pointer& p = PointerFor(-1, position);
        Fill(p, position, pressed);
        ProcessPress(p, pressed, released, false);
        // The mouse pointer is not marked released, unlike a finger: it goes on hovering between
        // clicks.
        if (Pointer* q = Find(-1)) {
            ProcessMove(*q);
            ProcessDrag(*q);
        }
    }
    // The right and middle buttons press, click and drag as pointers of their own (ids -2 and -3),
    // without hover.
    for (int button = 1; button <= 2; ++button) {
        const int id = -1 - button;
        const bool down = input.GetMouseButtonDown(button);
        const bool up = input.GetMouseButtonUp(button);
        // While the button is held its pointer exists, so drags continue; otherwise an idle button
        // costs no ray cast.
        if (!down && !up && !Find(id)) continue;
        Pointer& p = PointerFor(id, position);
        p.data.button = button == 1 ? PointerEventData::InputButton::Right : PointerEventData::InputButton::Middle;
        Fill(p, position, down);
        ProcessPress(p, down, up, false, false);
        if (Pointer* q = Find(id)) {
            if (!up) ProcessDrag(*q);
            else q->released = true;
        }
    }
}

// Press and release can both be set in one frame. The press part runs first, so a tap that short
// still gets down, up and click.
void PointerInputModule::ProcessPress(Pointer& p, bool pressed, bool released, bool touch, bool hover)
{
    PointerEventData& d = p.data;
    GameObject* over = d.pointerCurrentRaycast.gameObject;
    if (pressed) {
        d.eligibleForClick = true;
        d.delta = glm::vec2(0.0f);
        d.dragging = false;
        d.useDragThreshold = true;
        d.pressPosition = d.position;
        d.pointerPressRaycast = d.pointerCurrentRaycast;
        // A finger does not hover before it lands, so its enter is sent here, ahead of the down
        // event.
        if (hover && touch && d.pointerEnter.get() != over) ExitAndEnter(p, over);

        GameObject* target = ExecuteEvents::GetEventHandler<IPointerDownHandler>(over);
        if (!target) target = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over);
        const GateAnswer gate = Gate(target, true, released);
        if (target && gate.clickable)
            ExecuteEvents::Execute<IPointerDownHandler>(target, [&](IPointerDownHandler& h) { h.OnPointerDown(d); });
        // Stored even if the gate refused the press, so that the release can still match it and
        // report Refused.
        d.pointerPress = Handle<GameObject>::From(target);
        d.rawPointerPress = Handle<GameObject>::From(over);
        // Looked up apart from the press target: with a button inside a scrolling list, the button
        // can take the press and the list the drag.
        GameObject* drag = ExecuteEvents::GetEventHandler<IDragHandler>(over);
        d.pointerDrag = Handle<GameObject>::From(drag);
        if (drag)
            ExecuteEvents::Execute<IInitializePotentialDragHandler>(
                drag, [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(d); });
    }
    if (released) {
        // Handlers may destroy what the pointer is over; everything is read again through handles.
        over = d.pointerCurrentRaycast.gameObject ? Handle<GameObject>::From(d.pointerCurrentRaycast.gameObject).get() : nullptr;
        GameObject* press = d.pointerPress.get();
        const GateAnswer gate = Gate(press, pressed, true);
        if (press && gate.clickable)
            ExecuteEvents::Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(d); });
        // The up handler may have destroyed the object or changed the pointer, so the handle is
        // read again before the click.
        press = d.pointerPress.get();
        GameObject* clickHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over);
        // A click needs the same object at both ends. If a child took the press as down handler
        // and its parent is the click handler, none is sent.
        if (press && press == clickHandler && d.eligibleForClick) {
            if (gate.clickable) {
                ExecuteEvents::Execute<IPointerClickHandler>(press, [&](IPointerClickHandler& h) { h.OnPointerClick(d); });
                OnClickOutcome(gate.main ? ClickOutcome::Delivered : ClickOutcome::DeliveredNotMain, press);
            } else {
                OnClickOutcome(ClickOutcome::Refused, press);
            }
        } else if (d.pointerDrag.get() && d.dragging && gate.clickable) {
            ExecuteEvents::ExecuteHierarchy<IDropHandler>(over, [&](IDropHandler& h) { h.OnDrop(d); });
        }
        d.eligibleForClick = false;
        d.pointerPress.Reset();
        d.rawPointerPress.Reset();
        // Runs after the drop, and the drag fields are cleared only afterwards, so both handlers
        // still see the drag in progress.
        if (GameObject* drag = d.pointerDrag.get(); drag && d.dragging)
            ExecuteEvents::Execute<IEndDragHandler>(drag, [&](IEndDragHandler& h) { h.OnEndDrag(d); });
        d.dragging = false;
        d.pointerDrag.Reset();
        if (hover && touch) {
            ExitAndEnter(p, nullptr);
        } else if (hover && over != d.pointerEnter.get()) {
            // The null target exits the whole hovered chain first; the second call then enters the
            // new chain from scratch.
            ExitAndEnter(p, nullptr);
            ExitAndEnter(p, over);
        }
    }
}

// An unchanged target sends no events, and nothing under the pointer exits every hovered object.
void PointerInputModule::ProcessMove(Pointer& p)
{
    GameObject* over = p.data.pointerCurrentRaycast.gameObject;
    ExitAndEnter(p, over ? Handle<GameObject>::From(over).get() : nullptr);
}

void PointerInputModule::ProcessDrag(Pointer& p)
{
    PointerEventData& d = p.data;
    GameObject* drag = d.pointerDrag.get();
    if (!d.IsPointerMoving() || !drag) return;
    if (!d.dragging) {
        const EventSystem* system = FindOn<EventSystem>(*gameObject());
        const float threshold = static_cast<float>(system ? system->pixelDragThreshold : 10);
        const glm::vec2 moved = d.pressPosition - d.position;
        // Distance is measured from the press, so slow movement adds up. Squares are compared to
        // spare a root: with threshold 10, a move of (6, 8) gives 100 >= 100 and starts the drag.
        if (!d.useDragThreshold || moved.x * moved.x + moved.y * moved.y >= threshold * threshold) {
            ExecuteEvents::Execute<IBeginDragHandler>(drag, [&](IBeginDragHandler& h) { h.OnBeginDrag(d); });
            d.dragging = true;
        }
    }
    if (!d.dragging) return;
    drag = d.pointerDrag.get();
    // A drag taken by another object cancels the press: it gets an up but no click. When one
    // object has both roles the press stays, and a release over it can still click.
    if (GameObject* press = d.pointerPress.get(); press != drag) {
        if (press) ExecuteEvents::Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(d); });
        d.eligibleForClick = false;
        d.pointerPress.Reset();
        d.rawPointerPress.Reset();
    }
    if (drag) ExecuteEvents::Execute<IDragHandler>(drag, [&](IDragHandler& h) { h.OnDrag(d); });
}

void PointerInputModule::ExitAndEnter(Pointer& p, GameObject* newEnter)
{
    PointerEventData& d = p.data;
    GameObject* old = d.pointerEnter.get();
    // The old object is also null when it was destroyed while hovered. Its surviving ancestors are
    // still in the hovered list and get their exit from here.
    if (!newEnter || !old) {
        // Copied: exit handlers may move the pointer's state. The copy takes the kept storage (a
        // handler reaching back in here meanwhile finds none and makes its own).
        std::vector<Handle<GameObject>> hovered;
        hovered.swap(exiting_);
        hovered.assign(p.hovered.begin(), p.hovered.end());
        p.hovered.clear();
        for (const auto& h : hovered)
            if (GameObject* g = h.get())
                ExecuteEvents::Execute<IPointerExitHandler>(g, [&](IPointerExitHandler& x) { x.OnPointerExit(d); });
        hovered.clear();
        // A nested call may have left a buffer of its own; the larger one is kept for next time.
        if (hovered.capacity() > exiting_.capacity()) exiting_.swap(hovered);
        if (!newEnter) {
            d.pointerEnter.Reset();
            return;
        }
        old = nullptr;
    }
    if (old == newEnter) return;

    // The nearest object above both that already holds the pointer stays hovered.
    GameObject* common = nullptr;
    // With A and B under one panel, moving from A to B finds the panel: A exits, B enters, and the
    // panel hears nothing. If the new object is an ancestor of the old, only exits follow.
    for (GameObject* a = old; a && !common; a = a->ParentObject())
        for (GameObject* b = newEnter; b; b = b->ParentObject())
            if (a == b) {
                common = a;
                break;
            }
    for (GameObject* g = old; g && g != common; g = g->ParentObject()) {
        ExecuteEvents::Execute<IPointerExitHandler>(g, [&](IPointerExitHandler& x) { x.OnPointerExit(d); });
        const auto h = g->handle();
        std::erase(p.hovered, h);
    }
    // Set between the two loops, so exit handlers above still see the old object and enter
    // handlers below see the new one.
    d.pointerEnter = Handle<GameObject>::From(newEnter);
    for (GameObject* g = newEnter; g && g != common; g = g->ParentObject()) {
        ExecuteEvents::Execute<IPointerEnterHandler>(g, [&](IPointerEnterHandler& x) { x.OnPointerEnter(d); });
        p.hovered.push_back(g->handle());
    }
}

} // namespace platform::ui

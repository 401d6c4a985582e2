/*
 * Turns object names into screen points and queues input events there, which take effect when the
 * application next steps. Find resolves a name to exactly one active object or throws, and
 * CenterOf makes a point of it for Tap, Press and Drag. position_, button_ and held_ carry a press
 * from one call to the next, so MoveBy and Release queue events only while something is held. Drag
 * steps the application itself; after the other calls the caller has to.
 */
#include "platform/ui/UiDriver.h"

#include <vector>

#include <fmt/format.h>

#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiRuntime.h"

namespace platform::ui {

using platform::engine::GameObject;

namespace {

// "A/B/Name": the object named Name with an ancestor named B, which has an ancestor named A, at any
// depth. Pooled cards repeat their children's names, so tests pick one by naming an ancestor.
bool Matches(const GameObject& g, std::string_view name)
{
    std::size_t slash = name.rfind('/');
    if (g.name() != name.substr(slash + 1)) return false;  // npos + 1 is 0: the whole name
    const platform::engine::Transform* at = g.transform()->parent();
    while (slash != std::string_view::npos) {
        // Works from the right: "A/B/Name" is cut to "A/B" and looks for B, then to "A" and looks
        // for A, where no slash is left and the loop ends.
        name = name.substr(0, slash);
        slash = name.rfind('/');
        const std::string_view wanted = name.substr(slash + 1);
        while (at && at->gameObject()->name() != wanted) at = at->parent();
        if (!at) return false;
        // Goes on above the match, so one object cannot serve two parts. The nearest match is
        // enough, as whatever lies above a farther one lies above it too.
        at = at->parent();
    }
    return true;
}

} // namespace

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform& rect)
{
    UiRuntime* runtime = UiRuntime::TryCurrent();
    if (!runtime) return;
    // The mark has to come first: EnsureLaidOut returns at once when nothing is dirty.
    runtime->MarkDirty(rect.transform());
    runtime->EnsureLaidOut(rect.transform());
}

void LayoutRebuilder::MarkLayoutForRebuild(RectTransform& rect) { rect.MarkDirty(); }

UiDriver::UiDriver(platform::engine::Application& app, float frameSeconds, int fingerId)
    : app_(app), frameSeconds_(frameSeconds), fingerId_(fingerId)
{
}

GameObject& UiDriver::Find(std::string_view name) const
{
    std::vector<GameObject*> active;
    std::vector<GameObject*> inactive;
    platform::engine::ForEachLoadedObject(true, [&](GameObject& g) {
        if (Matches(g, name)) (g.activeInHierarchy() ? active : inactive).push_back(&g);
        return true;
    });
    if (active.size() == 1) return *active.front();
    std::string list;
    for (GameObject* g : active) list += fmt::format("\n  {}", g->Path());
    // Inactive matches are named only when no active one exists, to show that the object is there
    // but switched off.
    if (active.empty())
        for (GameObject* g : inactive) list += fmt::format("\n  {} (inactive)", g->Path());
    throw UiDriverError(fmt::format("UiDriver: \"{}\" matches {} active objects{}{}", name, active.size(),
                                    list.empty() ? "" : ":", list));
}

glm::vec2 UiDriver::CenterOf(std::string_view name) const
{
    GameObject& g = Find(name);
    // The bounds' centre rather than the position, which is the pivot and may lie on an edge.
    if (auto* rect = g.GetComponent<RectTransform>()) return rect->WorldBounds().center();
    const glm::vec3 p = g.transform()->position();
    return {p.x, p.y};
}

void UiDriver::Tap(std::string_view name, Button button) { TapAt(CenterOf(name), button); }

void UiDriver::TapAt(glm::vec2 point, Button button)
{
    position_ = point;
    if (button == Button::Left) {
        app_.GetInput().QueueTouchBegin(fingerId_, position_);
        app_.GetInput().QueueTouchEnd(fingerId_, position_);
    } else {
        // The button events carry no point, so the pointer is moved there first.
        app_.GetInput().QueueMouseMove(position_);
        app_.GetInput().QueueMouseButton(static_cast<int>(button), true);
        app_.GetInput().QueueMouseButton(static_cast<int>(button), false);
    }
    // A later MoveBy or Release then queues nothing.
    held_ = false;
}

void UiDriver::Press(std::string_view name, Button button) { PressAt(CenterOf(name), button); }

void UiDriver::PressAt(glm::vec2 point, Button button)
{
    position_ = point;
    button_ = button;
    if (button == Button::Left) {
        app_.GetInput().QueueTouchBegin(fingerId_, position_);
    } else {
        app_.GetInput().QueueMouseMove(position_);
        app_.GetInput().QueueMouseButton(static_cast<int>(button), true);
    }
    held_ = true;
}

void UiDriver::MoveBy(glm::vec2 delta)
{
    position_ += delta;
    if (!held_) return;
    if (button_ == Button::Left) app_.GetInput().QueueTouchMove(fingerId_, position_);
    else app_.GetInput().QueueMouseMove(position_);
}

void UiDriver::Release()
{
    if (!held_) return;
    if (button_ == Button::Left) app_.GetInput().QueueTouchEnd(fingerId_, position_);
    else app_.GetInput().QueueMouseButton(static_cast<int>(button_), false);
    held_ = false;
}

void UiDriver::Drag(std::string_view name, glm::vec2 delta, int frames, Button button)
{
    Press(name, button);
    // Stepping between the events puts the press, each move and the release in separate frames.
    app_.Step(frameSeconds_);
    const int n = frames > 0 ? frames : 1;
    for (int i = 0; i < n; ++i) {
        // A delta of 90 over 3 frames moves 30 a frame; a count of zero or less makes one move of
        // it all.
        MoveBy(delta / static_cast<float>(n));
        app_.Step(frameSeconds_);
    }
    Release();
    app_.Step(frameSeconds_);
}

void UiDriver::KeyDown(platform::engine::KeyCode key)
{
    app_.GetInput().QueueKeyDown(key);
    app_.GetInput().QueueKeyUp(key);
}

} // namespace platform::ui

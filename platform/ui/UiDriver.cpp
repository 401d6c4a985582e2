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

bool Matches(const GameObject& g, std::string_view name)
{
    if (name.find('/') == std::string_view::npos) return g.name() == name;
    const std::string path = g.Path();
    return path.size() >= name.size() && std::string_view(path).substr(path.size() - name.size()) == name &&
           (path.size() == name.size() || path[path.size() - name.size() - 1] == '/');
}

} // namespace

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform& rect)
{
    UiRuntime* runtime = UiRuntime::TryCurrent();
    if (!runtime) return;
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
    if (active.empty())
        for (GameObject* g : inactive) list += fmt::format("\n  {} (inactive)", g->Path());
    throw UiDriverError(fmt::format("UiDriver: \"{}\" matches {} active objects{}{}", name, active.size(),
                                    list.empty() ? "" : ":", list));
}

glm::vec2 UiDriver::CenterOf(std::string_view name) const
{
    GameObject& g = Find(name);
    if (auto* rect = g.GetComponent<RectTransform>()) return rect->WorldBounds().center();
    const glm::vec3 p = g.transform()->position();
    return {p.x, p.y};
}

void UiDriver::Tap(std::string_view name, Button button)
{
    position_ = CenterOf(name);
    if (button == Button::Left) {
        app_.GetInput().QueueTouchBegin(fingerId_, position_);
        app_.GetInput().QueueTouchEnd(fingerId_, position_);
    } else {
        app_.GetInput().QueueMouseMove(position_);
        app_.GetInput().QueueMouseButton(static_cast<int>(button), true);
        app_.GetInput().QueueMouseButton(static_cast<int>(button), false);
    }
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
    app_.Step(frameSeconds_);
    const int n = frames > 0 ? frames : 1;
    for (int i = 0; i < n; ++i) {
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

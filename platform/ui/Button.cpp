/*
 * Turns a pointer click into calls, first to the listeners added in code, then to the wired
 * entries, whose methods are looked up by name on their targets. Awake prunes entries that do not
 * resolve, and each click looks them up again because components may have changed since. Only
 * OnPointerClick checks the button's state.
 */
#include "platform/ui/Button.h"

#include <fmt/format.h>

#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/ui/CanvasGroup.h"

namespace platform::ui {

bool Button::IsInteractable() const
{
    return interactable && isActiveAndEnabled() && CanvasGroup::GroupsAllowInteraction(*gameObject());
}

std::pair<platform::engine::Component*, const platform::engine::ComponentMethod*> Button::FindMethod(
    platform::engine::GameObject& target, std::string_view method)
{
    for (const auto& c : target.Components())
        if (const platform::engine::ComponentMethod* m = c->type().FindMethod(method)) return {c.get(), m};
    return {nullptr, nullptr};
}

void Button::Awake()
{
    // The index advances only past a kept entry, because erasing shifts the next one into its
    // place: if entry 1 of three is dropped, the old entry 2 is examined next at 1.
    for (size_t i = 0; i < onClick.size();) {
        platform::engine::GameObject* target = onClick[i].target.get();
        if (target && FindMethod(*target, onClick[i].method).second) {
            ++i;
            continue;
        }
        platform::engine::Log::Error(fmt::format("Button {}: onClick target {} has no method \"{}\"; the entry is dropped",
                                                 Path(), target ? "\"" + target->Path() + "\"" : std::string("(missing)"),
                                                 onClick[i].method));
        onClick.erase(onClick.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

void Button::InvokeClick()
{
    _onClick.Invoke();
    // Copied by handle and name: a call may destroy this button or rewire it.
    const auto self = platform::engine::Handle<Button>::From(this);
    for (size_t i = 0; i < onClick.size(); ++i) {
        platform::engine::GameObject* target = onClick[i].target.get();
        if (!target) continue;
        const std::string method = onClick[i].method;
        auto [component, m] = FindMethod(*target, method);
        if (m) m->call(*component);
        // Must come before the loop condition reads onClick again, as that list goes with the
        // button.
        if (!self.get()) return;
    }
}

void Button::OnPointerClick(PointerEventData& eventData)
{
    if (!IsInteractable()) return;
    eventData.Use();
    InvokeClick();
}

} // namespace platform::ui

/*
 * Places the tutorial arrow beside an interface element and turns it to suit the element's
 * quadrant of the canvas. ShowPointerOver converts the element's position to canvas coordinates
 * and passes it to ShowPointerAt, which moves the icon and raises the animator flag. That flag is
 * also the record of visibility: an arrow already showing is hidden first and shown again after a
 * pause. Initialize must run first, as it finds the rectangle that gets moved.
 */
#include "meta/tutorials/pointers/ScreenPointer.h"

#include "platform/engine/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Screen.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/RectTransform.h"

#include <fmt/format.h>

namespace meta::tutorials {

void ScreenPointer::Initialize()
{
    _rect = platform::engine::Handle<platform::ui::RectTransform>(gameObject()->GetComponent<platform::ui::RectTransform>());
    if (!_canvasRect) {
        // Climbs to the topmost parent, whose rectangle serves as the canvas.
        platform::engine::Transform* root = transform();
        while (root->parent()) root = root->parent();
        _canvasRect = platform::engine::Handle<platform::ui::RectTransform>(
            root->gameObject()->GetComponent<platform::ui::RectTransform>());
    }
}

glm::vec2 ScreenPointer::CanvasPointOf(platform::engine::GameObject& element) const
{
    // Overlay canvases draw in screen space, so the viewport point is the position over the screen size.
    const glm::vec3 world = element.transform()->position();
    // At least 1, so a screen size of zero cannot cause a division by zero.
    const float width = static_cast<float>(std::max(1, platform::engine::Screen::width()));
    const float height = static_cast<float>(std::max(1, platform::engine::Screen::height()));
    const glm::vec2 viewport(world.x / width, world.y / height);
    glm::vec2 canvasSize(width, height);
    if (const auto* canvas = _canvasRect.get()) canvasSize = canvas->rect().size();
    // Moves the origin from the corner to the centre. On a 1000x500 screen with a 2000x1000
    // canvas, an element at (750, 125) has viewport (0.75, 0.25) and lands at (500, -250).
    glm::vec2 point = viewport * canvasSize - canvasSize * 0.5f;
    if (const auto* rect = element.GetComponent<platform::ui::RectTransform>()) {
        const glm::vec2 size = rect->rect().size();
        // Shifts from the pivot to the element's middle: a 100x40 element with pivot (0, 0) adds
        // (50, 20), while a centred pivot adds nothing.
        point += size * 0.5f - rect->pivot() * size;
    }
    return point;
}

void ScreenPointer::ShowPointerOver(platform::engine::GameObject& element, glm::vec2 offset)
{
    // Kept apart from _targetName, which Hide clears, so the name survives until a delayed show
    // takes it over.
    _pendingTarget = element.name();
    ShowPointerAt(CanvasPointOf(element) + offset);
}

void ScreenPointer::ShowPointerAt(glm::vec2 position)
{
    if (IsVisible()) {
        Hide();
        // A newer request replaces the one still waiting, so only the latest position is shown.
        _reshow.Kill();
        _reshow = platform::tween::TweenManager::Current().NewSequence();
        _reshow.AppendInterval(RESHOW_SECONDS);
        platform::engine::Handle<ScreenPointer> self(this);
        _reshow.AppendCallback([self, position] {
            if (ScreenPointer* pointer = self.get()) pointer->ShowPointerAt(position);
        });
        _reshow.SetId("UI");
        return;
    }
    glm::vec2 size(0.0f);
    if (const auto* icon = _iconRect.get()) size = icon->rect().size();
    const float w = size.x * 0.5f;
    const float h = size.y * 0.5f;
    glm::vec2 arrow = position;
    float rotation = 0.0f;
    // Shifts the icon by half its size towards the centre; zero counts as left or bottom. An 80x60
    // icon for the point (-300, 200) goes to (-260, 170) with rotation -45.
    if (position.x <= 0.0f && position.y <= 0.0f) { arrow += glm::vec2(w, h); rotation = 45.0f; }
    else if (position.x <= 0.0f) { arrow += glm::vec2(w, -h); rotation = -45.0f; }
    else if (position.y <= 0.0f) { arrow += glm::vec2(-w, h); rotation = 135.0f; }
    else { arrow += glm::vec2(-w, -h); rotation = -135.0f; }
    if (auto* rect = _rect.get()) rect->SetAnchoredPosition(arrow);
    if (auto* animator = _pointer.get()) {
        animator->transform()->SetLocalEulerAngles(glm::vec3(0.0f, 0.0f, rotation));
        animator->SetBool(VISIBLE_FLAG, true);
    }
    _targetName = _pendingTarget;
}

void ScreenPointer::Hide()
{
    if (auto* animator = _pointer.get()) animator->SetBool(VISIBLE_FLAG, false);
    _targetName.clear();
}

bool ScreenPointer::IsVisible() const
{
    // Without an animator the arrow counts as hidden, so ShowPointerAt then places it without the
    // pause.
    const auto* animator = _pointer.get();
    return animator && animator->GetBool(VISIBLE_FLAG);
}

void ScreenPointer::AppendDumpTags(std::vector<std::string>& tags) const
{
    if (!IsVisible() || _targetName.empty()) return;
    tags.push_back("pointer(on " + _targetName + ")");
}

} // namespace meta::tutorials

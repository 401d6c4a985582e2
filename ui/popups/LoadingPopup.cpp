/*
 * Animates the waiting indicator in fixed steps: time adds up in TickInternal, and each full step
 * turns the dot and regrows its first child.
 */
#include "ui/popups/LoadingPopup.h"

#include "platform/tween/TweenShortcuts.h"

#include <glm/gtc/quaternion.hpp>

namespace ui {

void LoadingPopup::SetTexts(const std::string& title, const std::string& description)
{
    if (auto* label = _title.get()) label->text = title;
    if (auto* label = _description.get()) label->text = description;
    _timeAnim = 0.0f;
    if (auto* dot = _loadingDot.get()) dot->SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
}

void LoadingPopup::TickInternal(float deltaTime)
{
    _timeAnim += deltaTime;
    // With frames of 0.06 seconds the sum goes 0.06, 0.12, 0.18, so the third frame takes the
    // step.
    if (_timeAnim < ANIM_STEP_TIME) return;
    // Back to 0 rather than carrying the excess: a long frame gives one step, not a burst.
    _timeAnim = 0.0f;
    platform::engine::Transform* dot = _loadingDot.get();
    if (!dot) return;
    if (dot->childCount() > 0) {
        platform::engine::Transform* first = dot->GetChild(0);
        first->SetLocalScale(glm::vec3(0.0f));
        platform::tween::DoScale(*first, 1.0f, ANIM_STEP_TIME);
    }
    // Eight steps make a full turn, which takes at least 8 * 0.15 = 1.2 seconds.
    dot->Rotate(glm::vec3(0.0f, 0.0f, -45.0f));
}

} // namespace ui

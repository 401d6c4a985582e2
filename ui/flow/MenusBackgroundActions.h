#pragma once

#include "platform/fsm/FsmParam.h"
#include "ui/flow/UIBaseAction.h"

#include <glm/vec2.hpp>

namespace platform::ui {
class RectTransform;
}

namespace ui {

// Resizes the backdrop behind the stacked menus (the interface root's `menusBackground`) over
// `duration`. With `waitForAnimation` the action finishes when the resize has played, else at once.
class MenusBackgroundAction : public UIBaseAction {
public:
    platform::fsm::BoolParam waitForAnimation{this, "waitForAnimation", platform::fsm::kOptional, false};

    void OnEnter() final;

protected:
    // The size the backdrop ends at, and what happens to it first.
    virtual glm::vec2 TargetSize(const platform::ui::RectTransform& backdrop) const = 0;
    virtual void Prepare(platform::ui::RectTransform& backdrop) = 0;
    // Run when a waited-for resize has played, before the action finishes.
    virtual void Arrived(platform::ui::RectTransform& /*backdrop*/) {}
    virtual float Duration() const = 0;

    // The backdrop's running tweens end: at their end state, or where they stand.
    static void KillTweens(platform::ui::RectTransform& backdrop, bool complete);
};

// Opens the backdrop over the whole interface behind a stacked menu.
class ExpandMenusBackground final : public MenusBackgroundAction {
public:
    platform::fsm::FloatParam duration{this, "duration", platform::fsm::kOptional, 0.2f};

protected:
    glm::vec2 TargetSize(const platform::ui::RectTransform& backdrop) const override;
    void Prepare(platform::ui::RectTransform& backdrop) override;
    float Duration() const override { return duration.Get(); }
};

// Narrows the backdrop to a strip across the screen (the square screen's). It does not activate it:
// a hidden backdrop stays hidden.
class ShrinkMenusBackground final : public MenusBackgroundAction {
public:
    static constexpr float STRIP_HEIGHT = 302.0f;
    platform::fsm::FloatParam duration{this, "duration"};

protected:
    glm::vec2 TargetSize(const platform::ui::RectTransform& backdrop) const override;
    void Prepare(platform::ui::RectTransform& backdrop) override;
    float Duration() const override { return duration.Get(); }
};

// Closes the backdrop to zero height; only a waited-for close deactivates it at the end.
class HideMenusBackground final : public MenusBackgroundAction {
public:
    platform::fsm::FloatParam duration{this, "duration"};

protected:
    glm::vec2 TargetSize(const platform::ui::RectTransform& backdrop) const override;
    void Prepare(platform::ui::RectTransform& backdrop) override;
    void Arrived(platform::ui::RectTransform& backdrop) override;
    float Duration() const override { return duration.Get(); }
};

} // namespace ui

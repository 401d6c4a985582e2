#pragma once

#include "platform/tween/Sequence.h"

namespace platform::ui {
class CanvasGroup;
}

namespace ui {

// The tween recipes every menu animates with. Each answers a sequence that first puts its target into a
// known state and ends with it visible or deactivated. The values called "current" are read when the
// operation is called, not when the sequence plays; a target destroyed meanwhile is left alone.
class UIAnimations {
public:
    using Group = platform::ui::CanvasGroup;

    // Activates the group, then fades its alpha to 1 from where it stands.
    static platform::tween::Sequence FadeIn(Group& group, float duration);
    // Fades its alpha to 0, then deactivates it.
    static platform::tween::Sequence FadeOut(Group& group, float duration);
    // Activates it at alpha 0 on (startX, current y), then fades in while moving to (finalX, current y).
    static platform::tween::Sequence AppearHorizontal(Group& group, float startX, float finalX, float duration);
    // Puts it at alpha 1 on current + (startX, 0), fades out while moving to current + (finalX, 0), deactivates it.
    static platform::tween::Sequence DisappearHorizontal(Group& group, float startX, float finalX, float duration);
    // Activates it at alpha 0 on (current x, startY), then fades in while moving to (current x, finalY).
    static platform::tween::Sequence AppearVertical(Group& group, float startY, float finalY, float duration);
    // Puts it at alpha 1 on current + (0, startY), fades out while moving to current + (0, finalY), deactivates it.
    static platform::tween::Sequence DisappearVertical(Group& group, float startY, float finalY, float duration);
    // The rectangle's size delta from (startWidth, current height) to (finalWidth, current height).
    static platform::tween::Sequence ResizeHorizontal(Group& group, float startWidth, float finalWidth, float duration);
    // The same on the size delta's height.
    static platform::tween::Sequence ResizeVertical(Group& group, float startHeight, float finalHeight, float duration);
    // The layout element's preferred width from `startWidth` to `finalWidth`, its preferred height kept.
    static platform::tween::Sequence ResizeHorizontalLayout(Group& group, float startWidth, float finalWidth,
                                                            float duration);
    // The layout element's preferred height from `startHeight` to `finalHeight`, its preferred width kept.
    static platform::tween::Sequence ResizeVerticalLayout(Group& group, float startHeight, float finalHeight,
                                                          float duration);
    // Activates it at alpha 0 and width `startWidth`, then fades in while widening to `finalWidth`.
    static platform::tween::Sequence AppearResizingHorizontal(Group& group, float startWidth, float finalWidth,
                                                              float duration);
    // Puts it at alpha 1 and width `startWidth`, fades out while resizing to `finalWidth`, deactivates it.
    static platform::tween::Sequence DisappearResizingHorizontal(Group& group, float startWidth, float finalWidth,
                                                                 float duration);
    // Activates it at scale 0 and scales it to 1, overshooting by `bounciness`.
    static platform::tween::Sequence BouncyScaleIn(Group& group, float bounciness, float duration);
    // Scales it from 1 to 0, pulling back by `bounciness` first, then deactivates it.
    static platform::tween::Sequence BouncyScaleOut(Group& group, float bounciness, float duration);
};

} // namespace ui

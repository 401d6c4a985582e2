#pragma once

#include "platform/engine/AnimationClip.h"
#include "platform/engine/Animator.h"
#include "platform/engine/Handle.h"
#include "platform/json/FieldList.h"
#include "ui/framework/MenuAnimation.h"

#include <memory>
#include <string>

namespace ui {

// A menu animated by the animator on its own object: a show or hide plays its state and lasts as
// long as that state's clip (or DEFAULT_SEQUENCE_INTERVAL without one).
class CinematicMenuAnimation : public MenuAnimation {
public:
    static constexpr float DEFAULT_SEQUENCE_INTERVAL = 0.25f;

    std::string _showStateName = "Show";
    std::string _hideStateName = "Hide";
    std::shared_ptr<platform::engine::AnimationClip> _showAnimationClip;
    std::shared_ptr<platform::engine::AnimationClip> _hideAnimationClip;
    int _showStateHash = 0;
    int _hideStateHash = 0;
    platform::engine::Handle<platform::engine::Animator> _animator;

    void Initialize() override;
    void Dispose() override { _animator = {}; }
    platform::tween::Sequence Show() override;
    platform::tween::Sequence Hide() override;

    static void JsonFields(platform::json::FieldList<CinematicMenuAnimation>& f)
    {
        f.Field("_showStateName", &CinematicMenuAnimation::_showStateName);
        f.Field("_hideStateName", &CinematicMenuAnimation::_hideStateName);
        f.Field("_showAnimationClip", &CinematicMenuAnimation::_showAnimationClip);
        f.Field("_hideAnimationClip", &CinematicMenuAnimation::_hideAnimationClip);
    }

private:
    platform::tween::Sequence PlayState(int stateHash, const platform::engine::AnimationClip* clip);
};

} // namespace ui

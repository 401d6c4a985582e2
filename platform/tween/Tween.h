#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/tween/AnimationCurve.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TweenNode.h"

namespace platform::tween {

// A handle to a tween or a sequence. Copies refer to the same tween. A handle stays safe after
// its tween ended (or its manager went away): queries answer "inactive" and calls do nothing.
class Tween {
public:
    Tween() = default;
    explicit Tween(std::shared_ptr<detail::Node> node) : node_(std::move(node)) {}

    // Settings. They are meant for the building code, before the tween plays.
    Tween& SetEase(Ease ease);
    // `overshoot` is the back eases' overshoot and `Flash`'s number of half-waves.
    Tween& SetEase(Ease ease, float overshoot, float period = 0.0f);
    Tween& SetEase(AnimationCurve curve);
    Tween& SetEase(const EaseSettings& settings);
    Tween& SetDelay(float seconds);
    // 1 plays once; -1 loops forever. Every cycle restarts from the start values.
    Tween& SetLoops(int loops);
    Tween& SetId(std::string id);
    Tween& SetTarget(const void* target);
    // Unscaled tweens advance by the unscaled delta, so time scale 0 does not stop them.
    Tween& SetUnscaled(bool unscaled = true);
    // Completion callbacks run in the order added, after every step of the tween.
    Tween& OnComplete(std::function<void()> callback);
    Tween& OnUpdate(std::function<void()> callback);
    Tween& OnStart(std::function<void()> callback);
    // Paths: 0 at the start, then i when the i-th given point is reached.
    Tween& OnWaypoint(std::function<void(int)> callback);

    // Control. On a nested tween these act on it alone.
    void Pause();
    void Play();
    void Kill(bool complete = false);
    // Runs every remaining step now, in time order, then the completion callbacks.
    void Complete();

    bool Valid() const { return node_ != nullptr; }
    bool IsActive() const;
    bool IsPlaying() const;
    bool IsComplete() const;
    bool IsNested() const { return node_ && node_->parent != nullptr; }
    // Delay excluded. Infinite loops give +infinity when loops are included.
    float Duration(bool includeLoops = true) const;
    float Elapsed(bool includeLoops = true) const;
    int CompletedLoops() const;
    const std::string& Id() const;
    const void* Target() const;

    const std::shared_ptr<detail::Node>& NodePtr() const { return node_; }
    bool operator==(const Tween& other) const { return node_ == other.node_; }

protected:
    std::shared_ptr<detail::Node> node_;
};

} // namespace platform::tween

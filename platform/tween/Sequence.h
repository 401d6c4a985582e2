#pragma once

#include <functional>

#include "platform/tween/Tween.h"

namespace platform::tween {

// A timeline of tweens, nested sequences, intervals and callbacks. Its duration is the latest
// end of anything in it; it eases linearly unless told otherwise, and its ease remaps the whole
// timeline. Building calls run nothing: the sequence plays from the next tween update.
class Sequence : public Tween {
public:
    Sequence() = default;
    explicit Sequence(std::shared_ptr<detail::SequenceNode> node) : Tween(std::move(node)) {}

    // Adds at the current end (plus the item's own delay).
    Sequence& Append(const Tween& item);
    // Starts together with the most recently added item (plus the item's own delay).
    Sequence& Join(const Tween& item);
    // Adds at `time` seconds into the sequence (plus the item's own delay).
    Sequence& Insert(float time, const Tween& item);
    Sequence& AppendInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> callback);
    Sequence& InsertCallback(float time, std::function<void()> callback);
    Sequence& JoinCallback(std::function<void()> callback);

    // The settings of Tween, returning the sequence for chaining.
    Sequence& SetEase(Ease ease) { Tween::SetEase(ease); return *this; }
    Sequence& SetEase(Ease ease, float overshoot, float period = 0.0f) { Tween::SetEase(ease, overshoot, period); return *this; }
    Sequence& SetEase(AnimationCurve curve) { Tween::SetEase(std::move(curve)); return *this; }
    Sequence& SetDelay(float seconds) { Tween::SetDelay(seconds); return *this; }
    Sequence& SetLoops(int loops) { Tween::SetLoops(loops); return *this; }
    Sequence& SetId(std::string id) { Tween::SetId(std::move(id)); return *this; }
    Sequence& SetTarget(const void* target) { Tween::SetTarget(target); return *this; }
    Sequence& SetUnscaled(bool unscaled = true) { Tween::SetUnscaled(unscaled); return *this; }
    Sequence& OnComplete(std::function<void()> cb) { Tween::OnComplete(std::move(cb)); return *this; }
    Sequence& OnUpdate(std::function<void()> cb) { Tween::OnUpdate(std::move(cb)); return *this; }
    Sequence& OnStart(std::function<void()> cb) { Tween::OnStart(std::move(cb)); return *this; }

private:
    detail::SequenceNode* Seq() const;
    bool CanAdd(const char* what) const;
    bool AddNode(const Tween& item, double at);
};

} // namespace platform::tween

#pragma once

#include <cstdint>
#include <vector>

#include "platform/engine/Handle.h"

namespace platform::engine {

class Application;
class Animator;
class ParticleSystem;
class AudioSource;

// The animation phase of one application: each frame it advances every active, enabled animator
// (scaled or unscaled time, as each asks), then every particle system (scaled time), then every
// audio source (unscaled time), each kind in the order its components woke. Components join when
// they wake; destroyed ones drop out.
//
// Most animators wait in a state for a long time, only adding the frame's time to their state's.
// Such a waiting animator is advanced from the phase's own record of it, a few floats beside the
// others, without visiting the animator object; anything that may end the wait (a parameter, a
// play, the controller, the speed, the update mode, a disable) takes the time back first.
class AnimatorSystem {
    friend class Animator;

public:
    // The application's instance, made (and hooked into the animation phase) on first use.
    static AnimatorSystem& Of(Application& app);

    void Add(Animator* animator);
    void Add(ParticleSystem* particles);
    void Add(AudioSource* source);

    // The phase body.
    void Tick(float scaledDelta, float unscaledDelta);

    int animatorCount() const { return static_cast<int>(_animators.size()); }
    // Animators advanced from the phase's record, without a visit.
    int waitingAnimatorCount() const;

    // The components of one kind, with what their handles resolved to while no object has been
    // destroyed since: a frame without a destruction reads them without resolving each handle.
    template <class T>
    struct List {
        std::vector<Handle<T>> handles;
        std::vector<T*> resolved;
        uint64_t resolvedEpoch = 0;
    };

private:
    struct AnimatorEntry {
        Handle<Animator> handle;
        Animator* resolved = nullptr;
        // While waiting: what the animator's quiet step reads.
        float stateTime = 0.0f;
        float speed = 1.0f;
        float stateSpeed = 1.0f;
        float stateLength = 0.0f;
        float quietUntil = 0.0f;
        bool waiting = false;
        bool unscaled = false;
        // Found inactive or disabled by a walk since which nothing was switched (see _switchStamp).
        bool off = false;
    };

    void TickAnimators(float scaledDelta, float unscaledDelta);
    void StartWaiting(size_t slot, Animator& animator);
    void StopWaiting(Animator& animator);

    // What an off mark was read under: objects switched on or off, made or deleted, and animators'
    // enabled flags changed. While all three stand, an off entry stays off without a visit (pooled
    // objects keep many animators switched off for long stretches).
    struct SwitchStamp {
        uint64_t activations = ~uint64_t{0};
        uint64_t deletions = ~uint64_t{0};
        uint64_t enabledFlags = ~uint64_t{0};
        bool operator==(const SwitchStamp&) const = default;
    };
    SwitchStamp CurrentSwitchStamp() const;

    std::vector<AnimatorEntry> _animators;
    uint64_t _animatorsEpoch = 0;
    SwitchStamp _switchStamp;
    List<ParticleSystem> _particles;
    List<AudioSource> _sources;
};

} // namespace platform::engine

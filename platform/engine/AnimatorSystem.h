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
class AnimatorSystem {
public:
    // The application's instance, made (and hooked into the animation phase) on first use.
    static AnimatorSystem& Of(Application& app);

    void Add(Animator* animator);
    void Add(ParticleSystem* particles);
    void Add(AudioSource* source);

    // The phase body.
    void Tick(float scaledDelta, float unscaledDelta);

    int animatorCount() const { return static_cast<int>(_animators.handles.size()); }

    // The components of one kind, with what their handles resolved to while no object has been
    // destroyed since: a frame without a destruction reads them without resolving each handle.
    template <class T>
    struct List {
        std::vector<Handle<T>> handles;
        std::vector<T*> resolved;
        uint64_t resolvedEpoch = 0;
    };

private:
    List<Animator> _animators;
    List<ParticleSystem> _particles;
    List<AudioSource> _sources;
};

} // namespace platform::engine

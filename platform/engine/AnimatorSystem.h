#pragma once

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

    int animatorCount() const { return static_cast<int>(_animators.size()); }

private:
    std::vector<Handle<Animator>> _animators;
    std::vector<Handle<ParticleSystem>> _particles;
    std::vector<Handle<AudioSource>> _sources;
};

} // namespace platform::engine

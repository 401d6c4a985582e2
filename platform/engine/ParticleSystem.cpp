/*
 * Keeps the play state of a particle effect: a running flag, a clock and two call counters. Awake
 * hands the component to the application's AnimatorSystem, Play and Stop spread a call over the
 * object's tree, and PlaySelf and StopSelf change the state of one system. Advance moves the clock
 * and ends a play that does not loop.
 */
#include "platform/engine/ParticleSystem.h"

#include <cmath>

#include "platform/engine/AnimatorSystem.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"

namespace platform::engine {

// Only the content fields carry over. Play state, counters and _registered start afresh, so the
// copy registers itself in its own Awake.
ParticleSystem::ParticleSystem(const ParticleSystem& other)
    : Component(other), _duration(other._duration), _loop(other._loop), _playOnAwake(other._playOnAwake)
{
}

void ParticleSystem::Awake()
{
    // The flag keeps a repeated Awake from adding the component twice; without a current
    // application it stays false, so a later Awake tries again.
    if (!_registered) {
        if (Application* app = Application::TryCurrent()) {
            AnimatorSystem::Of(*app).Add(this);
            _registered = true;
        }
    }
}

void ParticleSystem::OnEnable()
{
    if (_playOnAwake)
        PlaySelf();
}

void ParticleSystem::OnDisable()
{
    // A hidden effect does not keep running.
    if (_playing) {
        _playing = false;
        _time = 0.0f;
    }
}

void ParticleSystem::PlaySelf()
{
    ++_playCount;
    // An effect on an inactive object does not run (the call is still counted).
    if (gameObject() && !gameObject()->activeInHierarchy())
        return;
    // Playing a running effect counts the call but does not restart the clock.
    if (!_playing) {
        _playing = true;
        _time = 0.0f;
    }
}

void ParticleSystem::StopSelf()
{
    ++_stopCount;
    _playing = false;
    _time = 0.0f;
}

void ParticleSystem::Play(bool withChildren)
{
    if (!withChildren || !gameObject()) {
        PlaySelf();
        return;
    }
    if (!gameObject()->activeInHierarchy()) {
        PlaySelf();
        return;
    }
    // Walked in place rather than listed: a counter's effect plays on every rise, and listing would allocate.
    gameObject()->VisitTree(false, [](const GameObject& g) {
        for (const auto& c : g.Components())
            if (auto* p = dynamic_cast<ParticleSystem*>(c.get())) p->PlaySelf();
        return true;
    });
}

void ParticleSystem::Stop(bool withChildren)
{
    if (!withChildren || !gameObject()) {
        StopSelf();
        return;
    }
    gameObject()->VisitTree(true, [](const GameObject& g) {
        for (const auto& c : g.Components())
            if (auto* p = dynamic_cast<ParticleSystem*>(c.get())) p->StopSelf();
        return true;
    });
}

void ParticleSystem::Advance(float scaledDelta)
{
    if (!_playing || !(scaledDelta > 0.0f) || !std::isfinite(scaledDelta))
        return;
    _time += scaledDelta;
    // With a duration of 5, a clock at 4.9 and a delta of 0.2 reach 5.1, so the play ends and the
    // clock returns to 0. A looping clock is not wrapped and grows past the duration.
    if (!_loop && _time >= _duration) {
        _playing = false;
        _time = 0.0f;
    }
}

} // namespace platform::engine

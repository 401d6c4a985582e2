#include "platform/engine/AnimatorSystem.h"

#include <algorithm>
#include <exception>
#include <limits>
#include <memory>

#include <fmt/format.h>

#include "platform/engine/Animator.h"
#include "platform/engine/Application.h"
#include "platform/engine/AudioSource.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/Time.h"

namespace platform::engine {

AnimatorSystem& AnimatorSystem::Of(Application& app)
{
    if (AnimatorSystem* existing = app.GetService<AnimatorSystem>())
        return *existing;
    auto system = std::make_shared<AnimatorSystem>();
    AnimatorSystem* raw = system.get();
    app.SetService<AnimatorSystem>(system);
    Application* appPtr = &app;
    app.AddHook(FramePhase::Animation, [raw, appPtr] {
        Time& t = appPtr->GetTime();
        raw->Tick(t.deltaTime(), t.unscaledDeltaTime());
    });
    return *raw;
}

namespace {

// The list of what a frame resolves grows with the handles, at the wake that adds one, rather than in the
// next frame's walk.
template <class T>
void AnimatorSystemJoin(AnimatorSystem::List<T>& list, T* component)
{
    list.handles.push_back(Handle<T>::From(component));
    if (list.resolved.capacity() < list.handles.capacity()) list.resolved.reserve(list.handles.capacity());
}

} // namespace

void AnimatorSystem::Add(Animator* animator)
{
    AnimatorEntry entry;
    entry.handle = Handle<Animator>::From(animator);
    entry.resolved = animator;
    _animators.push_back(entry);
}

AnimatorSystem::SwitchStamp AnimatorSystem::CurrentSwitchStamp() const
{
    return {GameObject::ActivationCount(), Object::DeletionEpoch(), Animator::enabledFlagChanges_};
}

int AnimatorSystem::waitingAnimatorCount() const
{
    return static_cast<int>(
        std::count_if(_animators.begin(), _animators.end(), [](const AnimatorEntry& e) { return e.waiting; }));
}

void AnimatorSystem::StartWaiting(size_t slot, Animator& animator)
{
    const AnimatorState& st = animator._controller->states()[static_cast<size_t>(animator._current)];
    AnimatorEntry& e = _animators[slot];
    e.stateTime = animator._stateTime;
    e.speed = animator._speed;
    e.stateSpeed = st.speed;
    e.stateLength = st.length;
    e.quietUntil = animator._quietUntil;
    e.unscaled = animator._updateMode == Animator::UpdateMode::UnscaledTime;
    e.waiting = true;
    animator._system = this;
    animator._waitSlot = static_cast<int>(slot);
}

void AnimatorSystem::StopWaiting(Animator& animator)
{
    AnimatorEntry& e = _animators[static_cast<size_t>(animator._waitSlot)];
    animator._stateTime = e.stateTime;
    e.waiting = false;
    animator._waitSlot = -1;
}

void AnimatorSystem::Add(ParticleSystem* particles)
{
    AnimatorSystemJoin(_particles, particles);
}

void AnimatorSystem::Add(AudioSource* source)
{
    AnimatorSystemJoin(_sources, source);
}

namespace {

// Advances each live entry; entries added meanwhile wait for the next frame; dead ones are dropped.
template <class T, class Fn>
void Run(AnimatorSystem::List<T>& list, Fn&& advance)
{
    const size_t n = list.handles.size();
    if (list.resolved.size() != n || list.resolvedEpoch != Object::DeletionEpoch()) {
        list.resolved.resize(n);
        for (size_t i = 0; i < n; ++i) list.resolved[i] = list.handles[i].get();
        list.resolvedEpoch = Object::DeletionEpoch();
    }
    bool dead = false;
    for (size_t i = 0; i < n; ++i) {
        // A callback may have destroyed objects: the rest of the walk resolves each handle again.
        T* c = list.resolvedEpoch == Object::DeletionEpoch() ? list.resolved[i] : list.handles[i].get();
        if (!c) {
            dead = true;
            continue;
        }
        if (!c->isActiveAndEnabled())
            continue;
        try {
            advance(*c);
        } catch (const std::exception& e) {
            Log::Error(fmt::format("{} on '{}' failed in the animation phase: {}", c->typeName(), c->Path(),
                                   e.what()));
        }
    }
    if (dead) {
        std::erase_if(list.handles, [](const Handle<T>& h) { return h.get() == nullptr; });
        list.resolved.clear();
    }
}

} // namespace

// Entries added meanwhile wait for the next frame; dead ones are dropped.
void AnimatorSystem::TickAnimators(float scaledDelta, float unscaledDelta)
{
    // A waiting animator's step is its quiet step in Animator::Advance, on the same numbers in the same
    // order, so its time comes out as if it had been visited.
    auto usable = [](float d) { return d >= 0.0f && d <= std::numeric_limits<float>::max() ? d : 0.0f; };
    const float waitScaled = usable(scaledDelta);
    const float waitUnscaled = usable(unscaledDelta);
    if (_animatorsEpoch != Object::DeletionEpoch()) {
        for (AnimatorEntry& e : _animators) e.resolved = e.handle.get();
        _animatorsEpoch = Object::DeletionEpoch();
    }
    const size_t n = _animators.size();
    const SwitchStamp walkStamp = CurrentSwitchStamp();
    const bool offMarksHold = walkStamp == _switchStamp;
    bool dead = false;
    // Callbacks may add animators (the list may move) or destroy objects (the rest of the walk then
    // resolves each handle again); only an animator's own step runs them.
    bool resolvedHold = true;
    for (size_t i = 0; i < n; ++i) {
        AnimatorEntry& e = _animators[i];
        Animator* a = resolvedHold ? e.resolved : e.handle.get();
        if (!a) {
            dead = true;
            continue;
        }
        if (e.off && offMarksHold)
            continue;
        if (e.waiting) {
            const float delta = e.unscaled ? waitUnscaled : waitScaled;
            const float time = std::max(0.0f, e.stateTime + delta * e.speed * e.stateSpeed);
            const float normalized = e.stateLength > 0.0f ? time / e.stateLength : 1.0f;
            if (normalized < e.quietUntil) {
                e.stateTime = time;
                continue;
            }
            a->StopWaitingNow();
        }
        e.off = !a->isActiveAndEnabled();
        if (e.off)
            continue;
        try {
            a->Advance(a->updateMode() == Animator::UpdateMode::UnscaledTime ? unscaledDelta : scaledDelta);
        } catch (const std::exception& ex) {
            Log::Error(fmt::format("{} on '{}' failed in the animation phase: {}", a->typeName(), a->Path(),
                                   ex.what()));
        }
        resolvedHold = _animatorsEpoch == Object::DeletionEpoch();
        if (!resolvedHold && !_animators[i].handle.get())
            continue;
        if (a->_waitSlot < 0 && a->CanWaitQuietly() && a->isActiveAndEnabled())
            StartWaiting(i, *a);
    }
    // The marks read on this walk describe the switches as they stood when it began; one made during
    // the walk (by a callback) leaves them unknown until the next walk reads them all again.
    _switchStamp = CurrentSwitchStamp() == walkStamp ? walkStamp : SwitchStamp{};
    if (dead) {
        size_t kept = 0;
        for (size_t i = 0; i < _animators.size(); ++i) {
            Animator* a = _animators[i].handle.get();
            if (!a)
                continue;
            if (kept != i) {
                _animators[kept] = _animators[i];
                if (_animators[kept].waiting)
                    a->_waitSlot = static_cast<int>(kept);
            }
            _animators[kept].resolved = a;
            ++kept;
        }
        _animators.resize(kept);
        _animatorsEpoch = Object::DeletionEpoch();
    }
}

void AnimatorSystem::Tick(float scaledDelta, float unscaledDelta)
{
    TickAnimators(scaledDelta, unscaledDelta);
    Run(_particles, [&](ParticleSystem& p) { p.Advance(scaledDelta); });
    Run(_sources, [&](AudioSource& s) { s.Advance(unscaledDelta); });
}

} // namespace platform::engine

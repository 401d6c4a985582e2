#include "platform/engine/AnimatorSystem.h"

#include <exception>
#include <memory>

#include <fmt/format.h>

#include "platform/engine/Animator.h"
#include "platform/engine/Application.h"
#include "platform/engine/AudioSource.h"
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
    AnimatorSystemJoin(_animators, animator);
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

void AnimatorSystem::Tick(float scaledDelta, float unscaledDelta)
{
    Run(_animators, [&](Animator& a) {
        a.Advance(a.updateMode() == Animator::UpdateMode::UnscaledTime ? unscaledDelta : scaledDelta);
    });
    Run(_particles, [&](ParticleSystem& p) { p.Advance(scaledDelta); });
    Run(_sources, [&](AudioSource& s) { s.Advance(unscaledDelta); });
}

} // namespace platform::engine

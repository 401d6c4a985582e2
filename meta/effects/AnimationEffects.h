#pragma once

#include "platform/di/IInjectable.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/json/FieldList.h"

#include <memory>

namespace scene {
class ICameraService;
}

namespace meta {

// Called by animation events of scene content: shakes the world camera's rig.
class AnimationEffects : public platform::engine::Component, public platform::di::IInjectable {
public:
    static platform::di::NeedList Needs();
    platform::di::NeedList GetNeeds() const override { return Needs(); }
    void Inject(platform::di::Container& container) override;
    void SetCameraService(std::shared_ptr<scene::ICameraService> cameraService) { _cameraService = std::move(cameraService); }

    // The world camera's parent shakes for `duration` seconds, fading out; nothing without a camera.
    void ShakeCamera(float duration);

    static void JsonFields(platform::json::FieldList<AnimationEffects>&) {}

private:
    std::shared_ptr<scene::ICameraService> _cameraService;
};

// Called by animation events of scene content: plays its particles, when it has any.
class ParticlePlayer : public platform::engine::Component {
public:
    platform::engine::Handle<platform::engine::ParticleSystem> _particles;

    void PlayParticles()
    {
        if (auto* particles = _particles.get()) particles->Play(true);
    }

    static void JsonFields(platform::json::FieldList<ParticlePlayer>& f) { f.Field("particles", &ParticlePlayer::_particles); }
};

} // namespace meta

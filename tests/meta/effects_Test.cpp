// The scene effects animation events call: the camera shake moves the world camera's rig only for its
// duration, and a particle player without particles does nothing.
#include "meta/effects/AnimationEffects.h"

#include "meta/ExplosionTrigger.h"
#include "platform/engine/AudioClip.h"
#include "platform/engine/AudioSource.h"

#include "platform/engine/Application.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "scene/ICameraService.h"

#include <gtest/gtest.h>

namespace {

class Cameras final : public scene::ICameraService {
public:
    // Not owned here: the camera is a component of its GameObject. Null until the test sets it.
    platform::engine::Camera* camera = nullptr;
    platform::engine::Camera* WorldCamera() const override { return camera; }
    void Initialize() override {}
    void Dispose() override {}
    void Tick(float) override {}
    void TickPhysics(float) override {}
    void FocusOnPoint(const glm::vec3&) override {}
    void RefreshLimits(int) override {}
};

TEST(Effects, TheCameraShakeMovesTheRigForItsDurationOnly)
{
    platform::engine::Application app;
    auto* rig = platform::engine::GameObject::Create("CameraRig");
    // Parented to the rig: the shake moves the parent, and the camera's own local position must
    // stay at zero, as the last check shows.
    auto* cameraObject = platform::engine::GameObject::Create("WorldCamera", rig->transform());
    auto cameras = std::make_shared<Cameras>();
    cameras->camera = cameraObject->AddComponent<platform::engine::Camera>();
    auto* effects = platform::engine::GameObject::Create("Effects")->AddComponent<meta::AnimationEffects>();
    effects->SetCameraService(cameras);
    const glm::vec3 start = rig->transform()->position();
    effects->ShakeCamera(1.0f);
    bool moved = false;
    for (int i = 0; i < 30; ++i) {
        app.Step(1.0f / 60.0f);
        // Collected over 30 frames, half of the 1 s shake, because a shake may pass through the
        // start position in one of them.
        moved = moved || rig->transform()->position() != start;
    }
    EXPECT_TRUE(moved);
    // 60 more frames bring the total to 90, or 1.5 s, past the end of the shake. The position is
    // then compared with itself 30 frames later, not with `start`, so the test asks for stillness
    // and not for an exact return.
    for (int i = 0; i < 60; ++i) app.Step(1.0f / 60.0f);
    const glm::vec3 after = rig->transform()->position();
    for (int i = 0; i < 30; ++i) app.Step(1.0f / 60.0f);
    EXPECT_EQ(rig->transform()->position(), after) << "still after its duration";
    EXPECT_EQ(cameraObject->transform()->localPosition(), glm::vec3(0.0f)) << "the camera itself keeps its place in the rig";
}

TEST(Effects, AParticlePlayerWithoutParticlesDoesNothing)
{
    platform::engine::Application app;
    auto* player = platform::engine::GameObject::Create("Player")->AddComponent<meta::ParticlePlayer>();
    // No particles are set yet, so this call must return quietly; the second call shows that the
    // same player works once they are.
    player->PlayParticles();
    auto* particles = platform::engine::GameObject::Create("Particles")->AddComponent<platform::engine::ParticleSystem>();
    player->_particles = particles;
    player->PlayParticles();
    EXPECT_TRUE(particles->isPlaying());
}

// A component, so that it can sit on a GameObject, and a listener, so that the explosion can reach
// it. It counts calls, so being frightened twice by one blast would show.
class Worker final : public platform::engine::Component, public meta::IExplosionListener {
public:
    void OnExplosionNearby() override { ++frightened; }
    int frightened = 0;
};

TEST(Effects, AnExplosionWaitsHiddenThenReachesTheWorkersInsideItsRadiusOnly)
{
    platform::engine::Application app;
    auto* blast = platform::engine::GameObject::Create("Explosion");
    auto* trigger = blast->AddComponent<meta::ExplosionTrigger>();
    trigger->radius = 5.0f;
    auto* particles = platform::engine::GameObject::Create("Sparks", blast->transform())->AddComponent<platform::engine::ParticleSystem>();
    trigger->particles = particles;
    auto* audio = blast->AddComponent<platform::engine::AudioSource>();
    audio->SetClip(std::make_shared<platform::engine::AudioClip>("boom", 1.0f));
    auto worker = [](const char* name, float x) {
        auto* object = platform::engine::GameObject::Create(name);
        object->transform()->SetPosition(glm::vec3(x, 0.0f, 0.0f));
        return object->AddComponent<Worker>();
    };
    // The blast stays at its default position, so the distances are 4.9 and 5.1 against a radius
    // of 5: one just inside, one just outside.
    auto* inside = worker("Inside", 4.9f);
    auto* outside = worker("Outside", 5.1f);
    // The trigger hides its object at the scene's start, which takes this first frame; Explode
    // then has to switch the object on again.
    app.Step(1.0f / 60.0f);
    EXPECT_FALSE(blast->activeSelf()) << "hidden from the scene's start";
    trigger->Explode();
    EXPECT_TRUE(blast->activeSelf());
    EXPECT_EQ(inside->frightened, 1);
    EXPECT_EQ(outside->frightened, 0);
    EXPECT_TRUE(particles->isPlaying());
    EXPECT_TRUE(audio->isPlaying());
}

} // namespace

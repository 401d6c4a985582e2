// The scene effects animation events call: the camera shake moves the world camera's rig only for its
// duration, and a particle player without particles does nothing.
#include "meta/effects/AnimationEffects.h"

#include "platform/engine/Application.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "scene/ICameraService.h"

#include <gtest/gtest.h>

namespace {

class Cameras final : public scene::ICameraService {
public:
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
        moved = moved || rig->transform()->position() != start;
    }
    EXPECT_TRUE(moved);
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
    player->PlayParticles();
    auto* particles = platform::engine::GameObject::Create("Particles")->AddComponent<platform::engine::ParticleSystem>();
    player->_particles = particles;
    player->PlayParticles();
    EXPECT_TRUE(particles->isPlaying());
}

} // namespace

// The camera and tap selection of the booted game scene.

#include <filesystem>
#include <limits>
#include <string>

#include <unistd.h>

#include <gtest/gtest.h>
#include <glm/geometric.hpp>

#include "kernel/KernelSettings.h"
#include "platform/di/Contexts.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/Rigidbody.h"
#include "platform/engine/LogCapture.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Transform.h"
#include "scene/ISelectService.h"
#include "scene/camera/CameraService.h"
#include "scene/selection/SelectService.h"
#include "scn_Boot.h"

namespace {

// Checks on the real boot that the camera pans and that its focus stays inside the unlocked
// district. SetUp gives each test its own data folder and a game that is already playing, with `c`
// as the game scene's container, and Frames() moves that game on. One test goes through the input
// queue like a finger would; the other sets the focus body's velocity directly, so it tests the
// walls without any gesture.
class CityCamera : public ::testing::Test {
protected:
    // Exists before SetUp boots the game, so it also holds the messages of the boot.
    platform::engine::LogCapture log;
    std::filesystem::path folder;
    std::unique_ptr<scntest::BootedGame> game;
    std::shared_ptr<platform::di::Container> c;

    void SetUp() override
    {
        // The test's name joins the process id, so two tests of this fixture do not share a
        // folder.
        folder = std::filesystem::temp_directory_path() / ("scn_camera_" + std::to_string(::getpid()) + "_" +
                                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        game = std::make_unique<scntest::BootedGame>(folder);
        platform::engine::Scene boot = game->app->Scenes().GetSceneByName("Boot");
        auto bootContainer = boot.IsValid() ? platform::di::Contexts::Current().SceneContainer(boot) : nullptr;
        ASSERT_TRUE(bootContainer);
        // Has to happen before the game is stepped into play. Infinity is a limit that no idle
        // time can reach.
        bootContainer->Resolve<kernel::KernelSettings>()->maxInactivityDuration = std::numeric_limits<float>::infinity();
        ASSERT_TRUE(game->StepUntilPlaying()) << "the game scene never started playing";
        c = game->GameContainer();
        ASSERT_TRUE(c);
    }
    void TearDown() override
    {
        // The fixture's hold on the container is dropped first, so the container does not outlive
        // the application because of it.
        c.reset();
        game.reset();
        std::filesystem::remove_all(folder);
    }
    void Frames(int n)
    {
        for (int i = 0; i < n; ++i) game->app->Step(1.0f / 60.0f);
    }
};

TEST_F(CityCamera, TheGameSceneDrivesItsRigWithinTheFirstDistrictsLimits)
{
    // The cast reaches the concrete service, whose controller and focus the interface pointer is
    // not used for here; another implementation would give null and stop the test.
    auto camera = std::dynamic_pointer_cast<scene::CameraService>(c->Resolve<scene::ICameraService>());
    ASSERT_NE(camera, nullptr);
    ASSERT_NE(camera->Controller(), nullptr);
    EXPECT_NE(camera->WorldCamera(), nullptr);
    EXPECT_NE(camera->UICamera(), nullptr);
    EXPECT_NE(std::dynamic_pointer_cast<scene::SelectService>(c->Resolve<scene::ISelectService>()), nullptr);
    auto* limits = platform::engine::GameObject::Find("CameraLimits");
    ASSERT_NE(limits, nullptr);
    ASSERT_EQ(limits->transform()->childCount(), 4);
    // Only the first of the four limits may be active, as only the first district is unlocked.
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(limits->transform()->GetChild(i)->gameObject()->activeSelf(), i == 0) << "limits child " << i;

    // A one-finger swipe pans the city: the view's centre moves against the finger.
    Frames(120);
    const glm::vec3 before = camera->FocusedPoint();
    auto& input = game->app->GetInput();
    input.QueueTouchBegin(0, {540, 960});
    Frames(1);
    // Ten moves of 20 carry the finger from x 540 to 740, one per frame, so the game sees a drag
    // and not a single jump. The touch then ends where the last move left it.
    for (int i = 1; i <= 10; ++i) {
        input.QueueTouchMove(0, {540.0f + 20.0f * static_cast<float>(i), 960});
        Frames(1);
    }
    input.QueueTouchEnd(0, {740, 960});
    // Three seconds of frames after the release, so the focus is measured after the swipe and not
    // in the middle of it.
    Frames(180);
    const glm::vec3 after = camera->FocusedPoint();
    EXPECT_GT(glm::distance(before, after), 1.0f) << "the focus moved";
    EXPECT_FALSE(log.Contains(platform::engine::LogLevel::Error, "Unable"));
}

TEST_F(CityCamera, TheFocusStopsAtTheWallsOfTheLastUnlockedDistrict)
{
    auto camera = std::dynamic_pointer_cast<scene::CameraService>(c->Resolve<scene::ICameraService>());
    ASSERT_NE(camera, nullptr);
    auto* body = camera->Controller()->FocusPoint()->Body();
    ASSERT_NE(body, nullptr);
    // A push and the box in which the focus must be found afterwards.
    struct Case {
        glm::vec3 velocity;
        float minX, maxX, minZ, maxZ;
    };
    // District 1 covers x and z from 0 to 64.
    for (const Case& k : {Case{{-300, 0, 0}, -0.01f, 1.0f, 0, 64}, Case{{300, 0, 0}, 63.0f, 64.01f, 0, 64},
                          Case{{0, 0, 300}, 0, 64, 63.0f, 64.01f}}) {
        // Unhindered, a speed of 300 held for one second would cover 300 units, far more than the
        // 64 of the district. The cases follow each other on the same body: the first drives it to
        // x near 0, the second across to x near 64.
        body->SetVelocity(k.velocity);
        Frames(60);
        const glm::vec3 p = body->position();
        EXPECT_GE(p.x, k.minX);
        EXPECT_LE(p.x, k.maxX);
        // The slack of 0.01 for z is added here; for x the table's own bounds, such as -0.01 and
        // 64.01, contain it.
        EXPECT_GE(p.z, k.minZ - 0.01f);
        EXPECT_LE(p.z, k.maxZ + 0.01f);
    }
}

} // namespace

/*
 * Checks how a camera converts between world, viewport and screen space, how its pixel rectangle
 * follows the render target, and which camera counts as the main one. Most tests create an app,
 * place a camera with MakeCamera and compare results within a tolerance, because projecting and
 * unprojecting lose some float precision. Without a target the screen is 1080 by 1920 pixels, and
 * the literal pixel positions depend on that. The last tests cover render textures loaded from
 * content and the clipboard.
 */
#include <cmath>

#include <gtest/gtest.h>
#include <glm/glm.hpp>

#include "platform/engine/Camera.h"
#include "platform/engine/Clipboard.h"
#include "platform/engine/RenderTexture.h"
#include "platform/engine/Resources.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MathUtil.h"
#include "platform/engine/Transform.h"
#include "sim_TestApp.h"

using namespace platform::engine;

namespace {

// Compares each axis with an absolute tolerance. The checks are non-fatal, so one failure still
// reports the other axes.
void ExpectCameraVec(const glm::vec3& expected, const glm::vec3& actual, float tolerance = 1e-3f)
{
    EXPECT_NEAR(expected.x, actual.x, tolerance);
    EXPECT_NEAR(expected.y, actual.y, tolerance);
    EXPECT_NEAR(expected.z, actual.z, tolerance);
}

// Puts a camera on a new object that is already placed and turned. The returned pointer is the
// object's component, so callers do not delete it, and they create the app beforehand.
Camera* MakeCamera(bool orthographic, const glm::vec3& position, const glm::vec3& euler)
{
    GameObject* go = GameObject::Create("Camera");
    go->GetTransform().SetPosition(position);
    go->GetTransform().SetRotation(MathUtil::Euler(euler));
    Camera* cam = go->AddComponent<Camera>();
    cam->SetOrthographic(orthographic);
    return cam;
}

// One projection mode and the point to convert. Perspective cases need a point away from the
// camera's own plane, since that projection divides by depth.
struct RoundTripCase {
    bool orthographic;
    glm::vec3 world;
};

class SimCameraRoundTrip : public ::testing::TestWithParam<RoundTripCase> {};

TEST_P(SimCameraRoundTrip, WorldToScreenToWorld)
{
    simtest::SimApp app;
    Camera* cam = MakeCamera(GetParam().orthographic, {3, 20, -10}, {50, 20, 0});
    // The z of the result carries the depth. Without it a pixel would describe a whole ray, and
    // the way back could not find the single point.
    const glm::vec3 screen = cam->WorldToScreenPoint(GetParam().world);
    ExpectCameraVec(GetParam().world, cam->ScreenToWorldPoint(screen));
    const glm::vec3 viewport = cam->WorldToViewportPoint(GetParam().world);
    ExpectCameraVec(GetParam().world, cam->ViewportToWorldPoint(viewport));
    // Depth runs along the camera's forward axis.
    EXPECT_NEAR(glm::dot(GetParam().world - cam->transform()->position(), cam->transform()->forward()), screen.z,
                1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Points, SimCameraRoundTrip,
                         ::testing::Values(RoundTripCase{false, {0, 0, 0}}, RoundTripCase{false, {5, 1, 8}},
                                           RoundTripCase{true, {0, 0, 0}}, RoundTripCase{true, {-4, 2, 6}}));

TEST(SimCamera, TheCentreRayIsForward)
{
    simtest::SimApp app;
    Camera* cam = MakeCamera(false, {1, 10, -5}, {35, -40, 0});
    const Ray centre = cam->ViewportPointToRay(glm::vec2(0.5f, 0.5f));
    ExpectCameraVec(cam->transform()->forward(), centre.direction, 1e-5f);
    ExpectCameraVec(cam->transform()->position(), centre.origin, 1e-5f);
    // Half of 1080 by 1920 is (540, 960), so this is the same ray as the one through viewport
    // (0.5, 0.5).
    const Ray screenCentre = cam->ScreenPointToRay(glm::vec2(540, 960));
    ExpectCameraVec(cam->transform()->forward(), screenCentre.direction, 1e-5f);

    cam->SetOrthographic(true);
    cam->SetNearClipPlane(0.5f);
    // Orthographic rays are parallel and differ only in origin. Viewport x = 1 is the right edge,
    // so the origin shifts right by half the view width, which is orthographicSize times aspect,
    // and forward to the near plane.
    const Ray ortho = cam->ViewportPointToRay(glm::vec2(1.0f, 0.5f));
    ExpectCameraVec(cam->transform()->forward(), ortho.direction, 1e-5f);
    const glm::vec3 expectedOrigin = cam->transform()->position() + cam->transform()->forward() * 0.5f +
                                     cam->transform()->right() * (cam->orthographicSize() * cam->aspect());
    ExpectCameraVec(expectedOrigin, ortho.origin, 1e-4f);
}

TEST(SimCamera, ScreenPixelsStartBottomLeft)
{
    simtest::SimApp app;
    Camera* cam = MakeCamera(false, {0, 0, 0}, {0, 0, 0});
    EXPECT_EQ(1080, cam->pixelWidth());
    EXPECT_EQ(1920, cam->pixelHeight());
    EXPECT_FLOAT_EQ(1080.0f / 1920.0f, cam->aspect());
    const glm::vec3 above = cam->WorldToScreenPoint({0, 1, 10});
    EXPECT_NEAR(540.0f, above.x, 1e-2f);
    // A point above the axis gets a y above the middle row, so pixel rows count upwards.
    EXPECT_GT(above.y, 960.0f);
    EXPECT_FLOAT_EQ(10.0f, above.z);
    // The top edge of a 60 degree view at depth d lies d tan 30 up.
    const float top = 10.0f * std::tan(glm::radians(30.0f));
    EXPECT_NEAR(1920.0f, cam->WorldToScreenPoint({0, top, 10}).y, 1e-1f);
}

TEST(SimCamera, RenderTargetAndViewportSetThePixelRectangle)
{
    simtest::SimApp app;
    Camera* cam = MakeCamera(false, {0, 0, 0}, {0, 0, 0});
    cam->SetTargetTexture(512, 256);
    // The rectangle is in fractions of the target: 0.5 * 512 = 256 pixels wide and 256 high, hence
    // aspect 1. Screen points include its offset, so the centre is x = 256 + 128 = 384 and y =
    // 128.
    cam->SetRect({0.5f, 0.0f, 0.5f, 1.0f});
    ASSERT_TRUE(cam->targetTextureSize().has_value());
    EXPECT_EQ(glm::ivec2(512, 256), *cam->targetTextureSize());
    EXPECT_EQ(256, cam->pixelWidth());
    EXPECT_FLOAT_EQ(1.0f, cam->aspect());
    // The viewport's centre sits in the middle of the right half.
    ExpectCameraVec(glm::vec3(384, 128, 4), cam->ViewportToScreenPoint({0.5f, 0.5f, 4}));
}

TEST(SimCamera, MainIsTheFirstEnabledFlaggedCamera)
{
    simtest::SimApp app;
    // With no camera at all, the lookup gives null.
    EXPECT_EQ(nullptr, Camera::main());
    Camera* plain = MakeCamera(false, {}, {});
    Camera* off = MakeCamera(false, {}, {});
    off->SetMain(true);
    // This camera is created before the other flagged ones but disabled, so the lookup must pass
    // over it. Enabling it again makes it win, which shows that creation order decides and not the
    // order of enabling.
    off->SetEnabled(false);
    Camera* world = MakeCamera(false, {}, {});
    world->SetMain(true);
    Camera* later = MakeCamera(false, {}, {});
    later->SetMain(true);
    EXPECT_EQ(world, Camera::main());
    off->SetEnabled(true);
    EXPECT_EQ(off, Camera::main());
    EXPECT_EQ(4u, Camera::allCameras().size());
    (void)plain;
}

TEST(SimCamera, OrthographicSizeIsHalfTheViewHeight)
{
    simtest::SimApp app;
    Camera* cam = MakeCamera(true, {0, 0, 0}, {0, 0, 0});
    cam->SetOrthographicSize(MathUtil::Lerp(5.0f, 10.0f, 0.5f));
    EXPECT_FLOAT_EQ(7.5f, cam->orthographicSize());
    // The size is the distance from centre to edge, so y = 7.5 maps to the top and -7.5 to the
    // bottom, whatever the depth.
    EXPECT_NEAR(1.0f, cam->WorldToViewportPoint({0, 7.5f, 3}).y, 1e-5f);
    EXPECT_NEAR(0.0f, cam->WorldToViewportPoint({0, -7.5f, 3}).y, 1e-5f);
}

} // namespace

namespace {

TEST(SimCamera, ATargetTextureGivesItsSizeAsItIsNowAndOverridesTheRecordedSize)
{
    simtest::SimApp app;
    Camera* cam = MakeCamera(false, {0, 0, 0}, {0, 0, 0});
    // A plain size is recorded first, so that the texture set below has something to override.
    cam->SetTargetTexture(512, 256);
    auto texture = app->GetResources().Load<RenderTexture>("textures/Target");
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->name, "Target");
    cam->SetTargetTexture(texture);
    EXPECT_EQ(glm::ivec2(64, 32), *cam->targetTextureSize());
    // Resizing the shared texture is seen by every camera that targets it.
    texture->SetWidth(540);
    texture->SetHeight(960);
    // The camera is not given the texture again after the resize, so it must read the size at the
    // time of the call.
    EXPECT_EQ(540, cam->pixelWidth());
    EXPECT_EQ(960, cam->pixelHeight());
    texture->SetWidth(0);
    // A width of zero is raised to one, which keeps the texture from having an empty side.
    EXPECT_EQ(1, texture->width());
    cam->ClearTargetTexture();
    // Clearing drops the recorded 512 by 256 as well, and does not fall back to it.
    EXPECT_FALSE(cam->targetTextureSize().has_value());
    EXPECT_EQ(nullptr, cam->targetTexture());
}

TEST(SimCamera, RenderTextureFilesGiveTheirSizeOrOneAndRefuseSizesThatAreNotWholePixels)
{
    simtest::SimApp app;
    auto unsized = app->GetResources().Load<RenderTexture>("textures/Unsized");
    ASSERT_NE(unsized, nullptr);
    EXPECT_EQ(1, unsized->width());
    EXPECT_EQ(1, unsized->height());
    for (const char* bad : {"textures/ZeroWide", "textures/Fractional"}) {
        // Clearing the log for each file ensures that the message found belongs to this load.
        app.log.Clear();
        EXPECT_EQ(nullptr, app->GetResources().Load<RenderTexture>(bad)) << bad;
        EXPECT_TRUE(app.log.Contains(LogLevel::Error, "whole number of pixels")) << bad;
    }
}

TEST(SimClipboard, KeepsTheLastTextSet)
{
    Clipboard::SetText("first");
    Clipboard::SetText("second");
    EXPECT_EQ(Clipboard::GetText(), "second");
    // Empty text is a value like any other and replaces the earlier one.
    Clipboard::SetText("");
    EXPECT_EQ(Clipboard::GetText(), "");
}

} // namespace

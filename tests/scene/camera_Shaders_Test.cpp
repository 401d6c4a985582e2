/*
 * Publishes camera values through two components and reads them back from the current shader
 * globals by property name. Each test creates a component on a fresh object, advances it by hand
 * or through app frames, then compares the globals with the expected numbers. The write counts
 * show whether a component published again, which the value alone cannot tell. The last test only
 * loads a material by its path.
 */
#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/engine/Material.h"
#include "platform/engine/Resources.h"
#include "platform/engine/ShaderGlobals.h"
#include "scene/camera/SetDayCycleTime.h"
#include "scene/camera/SetMaskPlanes.h"
#include "scene_Support.h"

namespace {

using platform::engine::GameObject;
using platform::engine::ShaderGlobals;

class SceneShaders : public scenetest::SceneApp {};

TEST_F(SceneShaders, TheDayCycleLoopsAndStandsStillWhenNotAnimated)
{
    auto* cycle = GameObject::Create("Cycle")->AddComponent<scene::SetDayCycleTime>();
    cycle->secondsPerDay = 10.0f;
    // 25 steps of 1 second over a 10-second day make 2.5 days; the whole days drop out and 0.5 is
    // left.
    for (int i = 0; i < 25; ++i) cycle->Step(1.0f);
    EXPECT_FLOAT_EQ(ShaderGlobals::Current().GetGlobalFloat("_CyclePosition"), 0.5f);
    EXPECT_FLOAT_EQ(cycle->dayProgress, 0.5f);

    cycle->isAnimated = false;
    // The count is taken after the animation is switched off, so both the direct steps and the
    // app's frames must leave it alone. Comparing values would miss a rewrite of the same 0.5.
    const auto writes = ShaderGlobals::Current().WriteCount("_CyclePosition");
    for (int i = 0; i < 3; ++i) cycle->Step(1.0f);
    Step(5);
    EXPECT_EQ(ShaderGlobals::Current().WriteCount("_CyclePosition"), writes);
    EXPECT_FLOAT_EQ(ShaderGlobals::Current().GetGlobalFloat("_CyclePosition"), 0.5f);
}

TEST_F(SceneShaders, MaskPlanesArePublishedOnceWithTheirRotatedNormals)
{
    auto* planes = GameObject::Create("Planes")->AddComponent<scene::SetMaskPlanes>();
    planes->plane1Position = glm::vec3(1, 2, 3);
    // A quarter turn about x carries the up vector (0, 1, 0) to (0, 0, 1), while plane 1 is left
    // unrotated and keeps (0, 1, 0).
    planes->plane2Rotation = glm::vec3(90, 0, 0);
    Step();
    auto& shaders = ShaderGlobals::Current();
    EXPECT_EQ(shaders.GetGlobalVector("_Plane1Position"), glm::vec4(1, 2, 3, 0));
    const glm::vec4 up = shaders.GetGlobalVector("_Plane1Normal");
    EXPECT_NEAR(glm::distance(up, glm::vec4(0, 1, 0, 0)), 0.0f, 1e-6f);
    const glm::vec4 forward = shaders.GetGlobalVector("_Plane2Normal");
    EXPECT_NEAR(glm::distance(forward, glm::vec4(0, 0, 1, 0)), 0.0f, 1e-6f);
    EXPECT_EQ(shaders.WriteCount("_Plane4Normal"), 1);

    // Moving a plane changes nothing until the values are published again.
    planes->plane1Position = glm::vec3(9, 9, 9);
    Step(3);
    EXPECT_EQ(shaders.GetGlobalVector("_Plane1Position"), glm::vec4(1, 2, 3, 0));
    planes->RefreshMaterialData();
    EXPECT_EQ(shaders.GetGlobalVector("_Plane1Position"), glm::vec4(9, 9, 9, 0));
}

TEST_F(SceneShaders, TheImageEffectsMaterialIsANamedAsset)
{
    auto material = app->GetResources().Load<platform::engine::Material>("materials/CameraImageEffect");
    ASSERT_NE(material, nullptr);
    EXPECT_EQ(material->name, "CameraImageEffect");
}

} // namespace

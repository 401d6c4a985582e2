/*
 * Turns four position and rotation pairs into shader globals, a point and a normal per plane, by
 * walking two parallel tables.
 */
#include "scene/camera/SetMaskPlanes.h"

#include "platform/engine/MathUtil.h"
#include "platform/engine/ShaderGlobals.h"

namespace scene {

namespace {
// Rotates the up axis by the Euler angles: no rotation gives (0, 1, 0), and 180 degrees about x
// gives (0, -1, 0).
glm::vec3 NormalOf(const glm::vec3& eulerDegrees)
{
    return platform::engine::MathUtil::Euler(eulerDegrees) * glm::vec3(0.0f, 1.0f, 0.0f);
}
} // namespace

void SetMaskPlanes::RefreshMaterialData()
{
    auto& shaders = platform::engine::ShaderGlobals::Current();
    const glm::vec3* planes[4][2] = {{&plane1Position, &plane1Rotation},
                                     {&plane2Position, &plane2Rotation},
                                     {&plane3Position, &plane3Rotation},
                                     {&plane4Position, &plane4Rotation}};
    // Row i must describe the same plane as row i of the table above, since one index reads both.
    static const char* const names[4][2] = {{"_Plane1Position", "_Plane1Normal"},
                                            {"_Plane2Position", "_Plane2Normal"},
                                            {"_Plane3Position", "_Plane3Normal"},
                                            {"_Plane4Position", "_Plane4Normal"}};
    for (int i = 0; i < 4; ++i) {
        shaders.SetGlobalVector(names[i][0], glm::vec4(*planes[i][0], 0.0f));
        shaders.SetGlobalVector(names[i][1], glm::vec4(NormalOf(*planes[i][1]), 0.0f));
    }
}

} // namespace scene

/*
 * Advances a looping clock by each frame's delta time and hands its position, from 0 to 1, to the
 * shaders.
 */
#include "scene/camera/SetDayCycleTime.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/ShaderGlobals.h"
#include "platform/engine/Time.h"

namespace scene {

void SetDayCycleTime::SetDayCycle(float progress)
{
    platform::engine::ShaderGlobals::Current().SetGlobalFloat("_CyclePosition", progress);
}

void SetDayCycleTime::Step(float deltaTime)
{
    if (!isAnimated) return;
    _timeElapsed += deltaTime;
    // With secondsPerDay at 10, 23 elapsed seconds leave a remainder of 3 and give 0.3.
    const float progress = std::fmod(_timeElapsed, secondsPerDay) / secondsPerDay;
    dayProgress = std::clamp(progress, 0.0f, 1.0f);
    SetDayCycle(dayProgress);
}

void SetDayCycleTime::Update() { Step(platform::engine::Time::Current().deltaTime()); }

} // namespace scene

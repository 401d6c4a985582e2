/*
 * Keeps the walk clock and a flag that StartJob raises and EndJob, Reset and Initialize lower;
 * Reset leaves the clock alone.
 */
#include "scene/UnitWalkSystem.h"

namespace scene {

void UnitWalkSystem::Initialize(float startTime)
{
    clock_ = startTime;
    jobRunning_ = false;
}

void UnitWalkSystem::EndJob() { jobRunning_ = false; }

void UnitWalkSystem::ProcessEvents() {}

void UnitWalkSystem::StartJob(float deltaTime)
{
    clock_ += deltaTime;
    jobRunning_ = true;
}

void UnitWalkSystem::Reset() { jobRunning_ = false; }

} // namespace scene

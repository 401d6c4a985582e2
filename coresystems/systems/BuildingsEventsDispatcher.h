#pragma once

#include "platform/di/IInitializable.h"
#include "platform/di/ITickable.h"

namespace coresystems {

// The buildings events dispatcher: initialised and ticked every frame by the container. Its events
// arrive with the core game systems.
class BuildingsEventsDispatcher : public platform::di::IInitializable, public platform::di::ITickable {
public:
    void Initialize() override {}
    void Tick(float deltaTime) override { (void)deltaTime; }
};

} // namespace coresystems

#pragma once

#include "platform/di/MonoInstaller.h"

namespace coresystems {

// The generic item system: the factory of item entities (template and record in), the item system, and
// the creators of the five item calls, each made as the container starts so that it registers itself
// with the call factory (the item system asks the factory for every one of them).
class DIItemInstaller : public platform::di::MonoInstaller {
public:
    void InstallBindings(platform::di::Container& container) override;
};

} // namespace coresystems

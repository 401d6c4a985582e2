#pragma once

#include "platform/di/MonoInstaller.h"

namespace coresystems {

// The character service call: `CallCharacterEvolve` made afresh on each request, and its creator, made
// as the container starts so that it registers itself with the call factory.
class DICharacterServiceInstaller : public platform::di::MonoInstaller {
public:
    void InstallBindings(platform::di::Container& container) override;
};

} // namespace coresystems

#pragma once

#include "platform/di/MonoInstaller.h"

namespace coresystems {

// The character factory (template and record in, character entity out), made as the container starts.
class DICharacterInstaller : public platform::di::MonoInstaller {
public:
    void InstallBindings(platform::di::Container& container) override;
};

} // namespace coresystems

#pragma once

#include "platform/di/MonoInstaller.h"

namespace coresystems {

// The friends system, made as the container starts; the friends calls made afresh on each request;
// and the creators of the friends calls, gift included, each made as the container starts so that it
// registers itself with the call factory (the friends system asks the factory for every one of them).
class DIFriendSystemInstaller : public platform::di::MonoInstaller {
public:
    void InstallBindings(platform::di::Container& container) override;
};

} // namespace coresystems

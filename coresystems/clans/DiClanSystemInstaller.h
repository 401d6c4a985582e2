#pragma once

#include "platform/di/MonoInstaller.h"

namespace coresystems {

// The clan framework of a game that uses clans: the clan and member factories, the member converter, the
// clan registry, the clan system, and the creators of the eight clan calls.
class DiClanSystemInstaller : public platform::di::MonoInstaller {
public:
    void InstallBindings(platform::di::Container& container) override;
};

} // namespace coresystems

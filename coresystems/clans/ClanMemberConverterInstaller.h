#pragma once

#include "platform/di/MonoInstaller.h"

namespace coresystems {

// The clan member converter alone, single, under its interfaces and its own type: the JSON service reads
// members as ClanMember objects wherever clans arrive, while only games that use clans install the system.
class ClanMemberConverterInstaller : public platform::di::MonoInstaller {
public:
    void InstallBindings(platform::di::Container& container) override;
};

} // namespace coresystems

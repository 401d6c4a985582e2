#pragma once

#include "platform/di/IInstaller.h"

namespace meta::statistics {

// The first of the game's installers: the statistics system with the game's listener and its place in
// the save.
class StatisticsGameInstaller : public platform::di::IInstaller {
public:
    void InstallBindings(platform::di::Container& container) override;
};

} // namespace meta::statistics

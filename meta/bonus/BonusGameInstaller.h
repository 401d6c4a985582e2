#pragma once

#include "platform/di/IInstaller.h"

namespace meta {

// The game's bonus step: the bonus module, then the game's records, applicator factory and listener.
class BonusGameInstaller : public platform::di::IInstaller {
public:
    void InstallBindings(platform::di::Container& container) override;
};

} // namespace meta

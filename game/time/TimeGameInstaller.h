#pragma once

#include "platform/di/IInstaller.h"

namespace game {

// The day clock, its listener and its real-time source, all single.
class TimeGameInstaller final : public platform::di::IInstaller {
public:
    void InstallBindings(platform::di::Container& container) override;
};

} // namespace game

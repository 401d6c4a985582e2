#pragma once

#include "platform/di/IInstaller.h"

namespace game::resources {

// The city's water and fire containers, their transfer rule and their scene views.
class ResourcesGameInstaller final : public platform::di::IInstaller {
public:
    static constexpr const char* FIRE_VIEW_TEMPLATE = "FireContainerView";
    static constexpr const char* WATER_VIEW_TEMPLATE = "WaterContainerView";

    void InstallBindings(platform::di::Container& container) override;
};

} // namespace game::resources

#pragma once

#include <memory>
#include <string>

#include "platform/di/Container.h"
#include "platform/di/IInjectable.h"
#include "platform/json/OrderedMap.h"
#include "scene/traffic/ITrafficSystem.h"

namespace scene::traffic {

// Initialises every area the finder returns and keeps the first one of each graph name.
class TrafficSystem final : public ITrafficSystem, public platform::di::IInjectable {
public:
    platform::json::OrderedMap<std::string, TrafficAreaController*> areasInScene;
    std::shared_ptr<ITrafficAreasFinderService> finderService;

    void Inject(platform::di::Container& container) override;
    void Initialize() override;
    TrafficAreaController* FindArea(const std::string& graphName) const override;
    void Dispose() override {}
};

// Binds ITrafficSystem.
class TrafficModuleInstaller final : public platform::di::IInstaller {
public:
    void InstallBindings(platform::di::Container& container) override;
};

// Binds the default area finder.
class DefaultTrafficGameInstaller final : public platform::di::IInstaller {
public:
    void InstallBindings(platform::di::Container& container) override;
};

} // namespace scene::traffic

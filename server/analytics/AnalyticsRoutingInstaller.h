#pragma once

#include "platform/di/IInstaller.h"

#include <memory>

namespace server::analytics {

class AnalyticsSettings;

// Binds the service adapters (each as itself, single) and AnalyticsController as IAnalyticsProvider and
// itself, single. The settings are the given ones, or else those of the running application's content.
class AnalyticsRoutingInstaller final : public platform::di::IInstaller {
public:
    explicit AnalyticsRoutingInstaller(std::shared_ptr<AnalyticsSettings> settings = nullptr)
        : _settings(std::move(settings))
    {
    }
    void InstallBindings(platform::di::Container& container) override;
    static void Install(platform::di::Container& container, std::shared_ptr<AnalyticsSettings> settings = nullptr);

private:
    std::shared_ptr<AnalyticsSettings> _settings;
};

} // namespace server::analytics

#pragma once

#include "platform/di/IInjectable.h"
#include "platform/di/MonoInstaller.h"
#include "platform/json/FieldList.h"

#include <memory>
#include <string>
#include <vector>

namespace server {
class UserModel;
}

namespace coresystems {

// The names of the acquisition funnels, by the index the server keeps for the user.
struct FunnelSettings {
    std::vector<std::string> funnelNames;
    static void JsonFields(platform::json::FieldList<FunnelSettings>& f) { f.Field("funnelNames", &FunnelSettings::funnelNames); }
};

class IFunnelSystem {
public:
    virtual ~IFunnelSystem() = default;
    virtual bool HasFunnel() = 0;
    virtual std::string FunnelId() = 0;
};

// The user's funnel: the name at the server's funnel index, when the index names one.
class FunnelSystem : public IFunnelSystem, public platform::di::IInjectable {
public:
    using Interfaces = platform::di::TypeList<IFunnelSystem>;

    static platform::di::NeedList Needs();
    platform::di::NeedList GetNeeds() const override { return Needs(); }
    void Inject(platform::di::Container& container) override;
    void SetServices(std::shared_ptr<FunnelSettings> settings, std::shared_ptr<server::UserModel> user);

    bool HasFunnel() override;
    std::string FunnelId() override;

private:
    std::shared_ptr<FunnelSettings> _settings;
    std::shared_ptr<server::UserModel> _user;
};

// Binds the funnel settings it holds and the funnel system.
class FunnelSystemInstaller : public platform::di::MonoInstaller {
public:
    void InstallBindings(platform::di::Container& container) override;

    std::shared_ptr<FunnelSettings> funnelSettings;
    static void JsonFields(platform::json::FieldList<FunnelSystemInstaller>& f)
    {
        f.Field("funnelSettings", &FunnelSystemInstaller::funnelSettings);
    }
};

// Binds the statistics system under its interface and its own type, and the statistic factory.
class DIStatisticsSystemInstaller : public platform::di::MonoInstaller {
public:
    void InstallBindings(platform::di::Container& container) override;
};

} // namespace coresystems

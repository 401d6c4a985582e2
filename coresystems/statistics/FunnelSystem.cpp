/*
 * Turns the funnel index on the user model into a name from the settings list, and binds the
 * funnel and statistics services into a container. Settings and user arrive through Inject or
 * SetServices, and either may be missing: the user then has no funnel and the id is empty. The
 * index is read again at each call, so a change on the user model shows at once.
 */
#include "coresystems/statistics/FunnelSystem.h"

#include "coresystems/statistics/StatisticsSystem.h"
#include "kernel/SettingsAsset.h"
#include "platform/di/Container.h"
#include "server/UserModel.h"

namespace coresystems {

platform::di::NeedList FunnelSystem::Needs()
{
    using platform::di::Need;
    return {Need::Optional<FunnelSettings>(), Need::Optional<server::UserModel>()};
}

void FunnelSystem::Inject(platform::di::Container& container)
{
    _settings = container.TryResolve<FunnelSettings>();
    _user = container.TryResolve<server::UserModel>();
}

void FunnelSystem::SetServices(std::shared_ptr<FunnelSettings> settings, std::shared_ptr<server::UserModel> user)
{
    _settings = std::move(settings);
    _user = std::move(user);
}

bool FunnelSystem::HasFunnel()
{
    if (!_settings || !_user) return false;
    // With three names, indexes 0 to 2 pass, while -1 and 3 do not.
    return _user->funnel >= 0 && static_cast<std::size_t>(_user->funnel) < _settings->funnelNames.size();
}

std::string FunnelSystem::FunnelId()
{
    return HasFunnel() ? _settings->funnelNames[static_cast<std::size_t>(_user->funnel)] : std::string();
}

void FunnelSystemInstaller::InstallBindings(platform::di::Container& container)
{
    container.Bind<FunnelSettings>().FromInstance(kernel::SettingsOrDefaults(funnelSettings, "FunnelSystemInstaller's funnel settings"));
    container.BindInterfacesAndSelfTo<FunnelSystem>().AsSingle();
}

void DIStatisticsSystemInstaller::InstallBindings(platform::di::Container& container)
{
    container.BindFactory<Statistic::Factory>();
    container.BindInterfacesAndSelfTo<StatisticsSystem>().AsSingle();
}

} // namespace coresystems

#include "game/FireGeneralSettingsInstaller.h"

#include "kernel/SettingsAsset.h"
#include "platform/di/Container.h"

namespace game {

void FireGeneralSettingsInstaller::InstallBindings(platform::di::Container& container)
{
    auto save = kernel::SettingsOrDefaults(saveSettings, "FireGeneralSettingsInstaller.saveSettings");
    auto time = kernel::SettingsOrDefaults(timeSettings, "FireGeneralSettingsInstaller.timeSettings");
    auto away = kernel::SettingsOrDefaults(awaySettings, "FireGeneralSettingsInstaller.awaySettings");
    container.Bind<kernel::SaveSettings>().FromInstance(save);
    container.Bind<kernel::TimeService::Settings>().FromInstance(time);
    // The away module asks for its own contract and the game's away services for AwaySettings; both
    // must see the same object.
    container.Bind<AwayService::Settings>().FromInstance(away);
    container.Bind<AwaySettings>().FromInstance(away);
}

void FireGeneralSettingsInstaller::JsonFields(platform::json::FieldList<FireGeneralSettingsInstaller>& f)
{
    f.Field("saveSettings", &FireGeneralSettingsInstaller::saveSettings);
    f.Field("timeSettings", &FireGeneralSettingsInstaller::timeSettings);
    f.Field("awaySettings", &FireGeneralSettingsInstaller::awaySettings);
}

} // namespace game

#pragma once

#include "platform/di/Container.h"
#include "platform/di/IInstaller.h"
#include "platform/di/MonoInstaller.h"
#include "platform/json/FieldList.h"
#include "scene/IDecorationService.h"
#include "scene/loading/IDecorationSettings.h"

#include <memory>

namespace scene {

// The decoration module's service. Its cars come from the vehicles module's pool of DecorationCar
// views, so it has nothing of its own to start or end until people walk.
class DecorationService final : public IDecorationService {
public:
    void Initialize() override {}
    void Dispose() override {}
};

class DecorationModuleInstaller final : public platform::di::IInstaller {
public:
    void InstallBindings(platform::di::Container& container) override
    {
        container.Bind<IDecorationService>().To<DecorationService>().AsSingle();
    }
};

// On the game scene's context object: the decoration module with the game's looks per district.
class DecorationGameInstaller : public platform::di::MonoInstaller {
public:
    DecorationSettings settings;

    static void JsonFields(platform::json::FieldList<DecorationGameInstaller>& f)
    {
        f.Field("settings", &DecorationGameInstaller::settings);
    }
    void InstallBindings(platform::di::Container& container) override
    {
        container.Install<DecorationModuleInstaller>();
        container.Bind<IDecorationSettings>().FromInstance(
            std::static_pointer_cast<IDecorationSettings>(std::make_shared<DecorationSettings>(settings)));
    }
};

} // namespace scene

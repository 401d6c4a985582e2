#pragma once

#include "platform/di/Container.h"
#include "platform/di/IInstaller.h"
#include "platform/di/MonoInstaller.h"
#include "platform/json/FieldList.h"
#include "platform/di/IInjectable.h"
#include "scene/IDecorationService.h"
#include "scene/loading/DecorationPerson.h"
#include "scene/loading/IDecorationSettings.h"

#include <memory>

namespace scene {

// The decoration module's service. Its cars come from the vehicles module's pool of DecorationCar
// views; the passers-by's pool is its own, and lives as long as the game scene's systems.
class DecorationService final : public IDecorationService, public platform::di::IInjectable {
public:
    static platform::di::NeedList Needs() { return {platform::di::Need::Optional<IDecorationPeoplePool>()}; }
    platform::di::NeedList GetNeeds() const override { return Needs(); }
    void Inject(platform::di::Container& container) override
    {
        _peoplePool = container.TryResolve<IDecorationPeoplePool>();
    }
    void Initialize() override
    {
        if (_peoplePool) _peoplePool->Initialize();
    }
    void Dispose() override
    {
        if (_peoplePool) _peoplePool->Dispose();
    }

private:
    std::shared_ptr<IDecorationPeoplePool> _peoplePool;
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
        container.Bind<IDecorationPeoplePool>().To<DecorationPeoplePool>().AsSingle();
    }
};

} // namespace scene

#pragma once

#include "kernel/save/CallLoadData.h"
#include "kernel/save/CallSaveData.h"
#include "kernel/save/GameSaveSerializerService.h"
#include "kernel/save/SaveCoreAdapter.h"
#include "kernel/save/SaveRemoteServiceCore.h"
#include "kernel/save/SaveService.h"
#include "kernel/save/SaveTimeReaderCore.h"
#include "platform/di/Container.h"
#include "platform/di/IInstaller.h"

namespace kernel {

// Binds the save service for model type T. SaveSettings and the game's
// IPersistentModelGeneratorService<T> come from the game's installers.
template <class T>
class SaveCoreInstaller : public platform::di::IInstaller {
public:
    void InstallBindings(platform::di::Container& c) override { Install(c); }

    static void Install(platform::di::Container& c)
    {
        c.BindInterfacesAndSelfTo<SaveService<T>>().AsSingle();
        c.Bind<ISaveRemoteService>().template To<SaveRemoteServiceCore>().AsSingle();
        c.Bind<ISaveTimeReader>().template To<SaveTimeReaderCore>().AsSingle();
        c.Bind<GameSaveSerializerService<T>>().AsSingle();
        c.Bind<SaveCoreAdapter>().AsSingle();
        // Eager, so both creators are registered with the call factory before the first save.
        c.BindFactory<CallSaveData::Factory>().NonLazy();
        c.BindFactory<CallLoadData::Factory>().NonLazy();
    }
};

} // namespace kernel

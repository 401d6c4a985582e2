#pragma once

#include "meta/cards/CardModelFactory.h"
#include "meta/cards/CardsDataService.h"
#include "meta/cards/CardsEventsListener.h"
#include "meta/cards/CardsInstallers.h"
#include "meta/cards/GachaSpinLauncher.h"
#include "platform/di/Container.h"
#include "platform/di/IInstaller.h"

namespace meta {

// The player's cards, on the game's records and screens.
class CardsGameInstaller final : public platform::di::IInstaller {
public:
    void InstallBindings(platform::di::Container& container) override
    {
        container.Install<CardsModuleInstaller>();
        container.Bind<ICardModelFactory>().To<CardModelFactory>().AsSingle();
        container.Bind<ICardsDataService>().To<CardsDataService>().AsSingle();
        container.Bind<ICardsEventsListener>().To<CardsEventsListener>().AsSingle();
        container.Bind<IGachaSpinLauncher>().To<GachaSpinLauncher>().AsSingle();
    }
};

} // namespace meta

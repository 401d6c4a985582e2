/*
 * Binds the cards service and the pack opener to their interfaces as singles; the data service and
 * model factory that CardsService needs must be bound elsewhere.
 */
#pragma once

#include "meta/cards/CardPacksOpenerService.h"
#include "meta/cards/CardsService.h"
#include "platform/di/Container.h"
#include "platform/di/IInstaller.h"

namespace meta {

class CardsModuleInstaller final : public platform::di::IInstaller {
public:
    void InstallBindings(platform::di::Container& container) override
    {
        container.Bind<ICardsService>().To<CardsService>().AsSingle();
        container.Bind<ICardPacksOpenerService>().To<CardPacksOpenerService>().AsSingle();
    }
};

} // namespace meta

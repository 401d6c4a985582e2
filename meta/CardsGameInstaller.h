#pragma once

#include "meta/cards/CardsService.h"
#include "platform/di/Container.h"
#include "platform/di/IInstaller.h"

namespace meta {

// The player's cards.
class CardsGameInstaller final : public platform::di::IInstaller {
public:
    void InstallBindings(platform::di::Container& container) override
    {
        container.Bind<ICardsService>().To<CardsService>().AsSingle();
    }
};

} // namespace meta

/*
 * Binds the VIP visitors' services in two steps. VipModuleInstaller binds the clock, built by hand
 * from the game's factories, and VipGameInstaller installs that module and then binds those
 * factories, the events listener, and the condition and delay services. Installing the module
 * alone is not enough, since its clock resolves types that only the second installer binds here.
 */
#pragma once

#include "meta/IVipService.h"
#include "meta/vip/FireVip.h"
#include "meta/vip/VipEventsListener.h"
#include "meta/vip/VipGameServices.h"
#include "meta/vip/VipService.h"
#include "platform/di/Container.h"
#include "platform/di/IInstaller.h"

namespace meta {

// The visitors' clock over the game's ports.
class VipModuleInstaller final : public platform::di::IInstaller {
public:
    void InstallBindings(platform::di::Container& container) override
    {
        // The method runs when the clock is resolved, not while binding, so the types it asks for
        // may be bound later.
        container.Bind<IVipService, VipService>()
            .FromMethod([](platform::di::Container& c) {
                auto records = c.Resolve<VipModelFactory>();
                // The same object is passed twice: it serves both as the model factory and as the
                // source of ids.
                return std::make_shared<VipService>(records, records, c.Resolve<vip::Secondary::IVipControllerFactory>());
            })
            .AsSingle();
    }
};

// The game's visitors: their conditions, delays, gifts and records.
class VipGameInstaller final : public platform::di::IInstaller {
public:
    void InstallBindings(platform::di::Container& container) override
    {
        VipModuleInstaller module;
        container.Install(module);
        container.Bind<vip::Secondary::IVipControllerFactory>().To<VipControllerFactory>().AsSingle();
        container.Bind<vip::Secondary::IVipEventsListener, VipEventsListener>().To<VipEventsListener>().AsSingle();
        // VipModelFactory is listed under its own type as well, because the clock's method
        // resolves it by that type.
        container.Bind<vip::Secondary::IVipModelFactory, vip::Secondary::IVipIdsSource, VipModelFactory>()
            .To<VipModelFactory>()
            .AsSingle();
        container.Bind<vip::Secondary::IVipConditionService>().To<VipConditionService>().AsSingle();
        container.Bind<vip::Secondary::IVipDelayService, VipDelayService>().To<VipDelayService>().AsSingle();
    }
};

} // namespace meta

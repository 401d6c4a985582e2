/*
 * Wires the review prompt in two layers: the inner installer binds the service that decides
 * whether to ask, and the outer one installs it and adds the popup and the listener that the
 * service resolves.
 */
#pragma once

#include "meta/review/ReviewPopupService.h"
#include "meta/review/ReviewService.h"
#include "platform/di/Container.h"
#include "platform/di/IInstaller.h"

namespace meta {

class ReviewModuleInstaller final : public platform::di::IInstaller {
public:
    void InstallBindings(platform::di::Container& container) override
    {
        // One binding with two keys, so the service can be asked for by its interface or by its
        // concrete type.
        container.Bind<IReviewService, ReviewService>().To<ReviewService>().AsSingle();
    }
};

// The review prompt over the interface's popup.
class ReviewGameInstaller final : public platform::di::IInstaller {
public:
    void InstallBindings(platform::di::Container& container) override
    {
        ReviewModuleInstaller module;
        container.Install(module);
        container.Bind<review::Secondary::IReviewPopupService>().To<ReviewPopupService>().AsSingle();
        container.Bind<review::Secondary::IReviewPopupEventsListener>().To<ReviewPopupEventsListener>().AsSingle();
    }
};

} // namespace meta

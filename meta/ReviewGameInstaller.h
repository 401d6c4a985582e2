#pragma once

#include "meta/ReviewService.h"
#include "platform/di/Container.h"
#include "platform/di/IInstaller.h"

namespace meta {

// Store-review requests; no store is reached in this build.
class ReviewGameInstaller final : public platform::di::IInstaller {
public:
    void InstallBindings(platform::di::Container& container) override
    {
        container.Bind<IReviewService, ReviewService>().To<ReviewService>().AsSingle();
    }
};

} // namespace meta

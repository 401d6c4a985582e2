// The store-review requests: one service for the port and its own type, counting each request.
#include "meta/ReviewGameInstaller.h"

#include "platform/engine/LogCapture.h"

#include <gtest/gtest.h>

TEST(ReviewService, TheInstallerBindsOneServiceThatCountsEveryRequest)
{
    platform::engine::LogCapture log;
    auto container = platform::di::Container::Create();
    meta::ReviewGameInstaller installer;
    container->Install(installer);
    ASSERT_TRUE(container->Build());
    auto port = container->Resolve<meta::IReviewService>();
    auto service = container->Resolve<meta::ReviewService>();
    ASSERT_EQ(static_cast<meta::IReviewService*>(service.get()), port.get());
    port->AskForReview();
    port->AskForReview();
    EXPECT_EQ(service->RequestCount(), 2);
    EXPECT_TRUE(log.Contains("#Review# Review requested"));
    container->Dispose();
}

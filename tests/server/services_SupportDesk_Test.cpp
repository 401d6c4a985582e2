/*
 * Checks the support desk integration against an in-memory client and reads the client's call log
 * to see what the provider did. The fixture builds the settings, user, client, messaging and
 * preferences, and Make joins them into a provider. Building a provider already installs and logs
 * in, so the counts in the tests start from that. Pushed tokens and messages go in through the
 * messaging object and must come out as calls on the client.
 */
#include "platform/engine/Log.h"
#include "platform/engine/Preferences.h"
#include "platform/sdk/AppAnalyticsClient.h"
#include "platform/sdk/SupportDeskClient.h"
#include "server/UserModel.h"
#include "server/support/HelpshiftProvider.h"
#include "server/support/HelpshiftSettings.h"
#include "server/support/HelpshiftSystem.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <memory>

namespace {

using namespace server::support;
using platform::sdk::AppAnalyticsClient;
using platform::sdk::SupportDeskClient;

struct SupportDesk : ::testing::Test {
    void SetUp() override
    {
        platform::engine::Log::SetConsoleEnabled(false);
        // The process id and the fixture's address go into the name, so test processes running
        // side by side don't share stored preferences.
        folder = std::filesystem::temp_directory_path() /
                 ("services_support_" + std::to_string(::getpid()) + "_" + std::to_string(reinterpret_cast<std::uintptr_t>(this)));
        prefs = std::make_unique<platform::engine::Preferences>(folder.string());
        user->id_user = "U-12345";
    }
    void TearDown() override
    {
        // The preferences object is destroyed first, so whatever it still does with its folder
        // happens before the folder is deleted.
        prefs.reset();
        std::filesystem::remove_all(folder);
    }
    // The provider gets a raw pointer to the preferences, so it must be gone before TearDown
    // resets them. The tests keep it in a local variable, which dies at the end of the test body.
    std::unique_ptr<HelpshiftProvider> Make()
    {
        return std::make_unique<HelpshiftProvider>(user, std::make_shared<HelpshiftSettings>(), client, messaging,
                                                   prefs.get());
    }
    int Count(const std::string& prefix)
    {
        int n = 0;
        // rfind with position 0 can match only at the start of the line, so this is a prefix test.
        // The bool adds 0 or 1 to the count.
        for (const auto& line : client->Log().Calls()) n += line.rfind(prefix, 0) == 0;
        return n;
    }
    std::filesystem::path folder;
    std::unique_ptr<platform::engine::Preferences> prefs;
    std::shared_ptr<server::UserModel> user = std::make_shared<server::UserModel>();
    std::shared_ptr<SupportDeskClient> client = std::make_shared<SupportDeskClient>();
    std::shared_ptr<AppAnalyticsClient> messaging = std::make_shared<AppAnalyticsClient>();
};

TEST(SupportDeskSettings, DefaultMaps)
{
    const HelpshiftSettings s;
    const auto install = s.MapInstallConfig();
    EXPECT_EQ(install["enableInAppNotification"], "yes");
    EXPECT_EQ(install["enableInboxPolling"], "no");
    EXPECT_EQ(install["enableLogging"], "yes");
    EXPECT_EQ(install["screenOrientation"], 1);
    EXPECT_EQ(install["supportedFileFormats"], nlohmann::json::array({"token"}));
    // Pinning the size means that a newly added key fails here, even though five keys are compared
    // by value.
    EXPECT_EQ(install.size(), 9u);
    const auto screens = s.MapApiConfig();
    EXPECT_EQ(screens["enableContactUs"], "after_viewing_faqs");
    EXPECT_EQ(screens["showConversationResolutionQuestion"], "yes");
    EXPECT_EQ(screens.size(), 9u);
    EXPECT_EQ(s.MapFlowConfig(), screens);
}

TEST(SupportDeskSettings, ShippedContentHasEmptyKeysAndTheDefaults)
{
    const auto s = HelpshiftSettings::Load(FIRE_CONTENT_DIR);
    EXPECT_EQ(s->MapInstallConfig(), HelpshiftSettings().MapInstallConfig());
    EXPECT_EQ(s->MapApiConfig(), HelpshiftSettings().MapApiConfig());
    // A key in the environment may fill in the setting, so emptiness is only checked when the
    // variable is unset.
    if (std::getenv("FIRECITY_HELPSHIFT_API_KEY") == nullptr) {
        EXPECT_TRUE(s->ApiKey().empty());
    }
}

TEST_F(SupportDesk, WithoutAStoredTokenNoneIsRegisteredUntilOneArrives)
{
    auto provider = Make();
    EXPECT_EQ(Count("Install"), 1);
    EXPECT_EQ(Count("Login"), 1);
    EXPECT_EQ(Count("RegisterDeviceToken"), 0);
    messaging->DeliverToken("push-token-1");
    EXPECT_EQ(client->DeviceToken(), "push-token-1");
}

TEST_F(SupportDesk, AStoredTokenIsRegisteredAtSetUpAndScreensReconfigure)
{
    prefs->SetString("last_token", "stored-token");
    auto provider = Make();
    EXPECT_EQ(client->DeviceToken(), "stored-token");
    // The empty deleter lets the system share the provider without owning it, as the unique_ptr
    // above still deletes it. The system is declared later and is therefore destroyed first.
    HelpshiftSystem system(std::shared_ptr<IHelpProviderService>(provider.get(), [](auto*) {}));
    system.ShowFAQS();
    provider->ShowFAQS("S7");
    system.ShowConversation();
    // One install comes from the construction and one from each of the three screens opened: 1 + 3
    // = 4.
    EXPECT_EQ(Count("Install"), 4);
    EXPECT_EQ(Count("ShowFAQs "), 1);
    EXPECT_EQ(Count("ShowFAQSection S7 "), 1);
    EXPECT_EQ(Count("ShowConversation "), 1);
    // The user's id must not reach the call log, whichever call wrote the line.
    for (const auto& line : client->Log().Calls()) EXPECT_EQ(line.find("U-12345"), std::string::npos) << line;
}

TEST_F(SupportDesk, OnlyTheDesksOwnPushesAreHandedOver)
{
    auto provider = Make();
    // The first message has no origin, the second a foreign one, and only the third names the
    // desk, so one handover is expected. The logged line lists the keys as issue,origin, although
    // origin was given first.
    messaging->DeliverMessage({"sender", {{"title", "x"}}});
    messaging->DeliverMessage({"sender", {{"origin", "other"}}});
    messaging->DeliverMessage({"sender", {{"origin", "helpshift"}, {"issue", "9"}}});
    EXPECT_EQ(Count("HandlePushNotification"), 1);
    EXPECT_TRUE(client->Log().Has("HandlePushNotification keys=issue,origin"));
}

TEST(SupportDeskDummy, BothScreensFail)
{
    DummyProviderService dummy;
    EXPECT_THROW(dummy.ShowConversation(), std::logic_error);
    EXPECT_THROW(dummy.ShowFAQS(), std::logic_error);
}

} // namespace

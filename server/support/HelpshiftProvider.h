#pragma once

#include "platform/di/TypeInfo.h"
#include "server/support/IHelpProviderService.h"

#include <memory>
#include <string>

namespace platform::engine {
class Preferences;
}
namespace platform::sdk {
class AppAnalyticsClient;
class SupportDeskClient;
}
namespace server {
class UserModel;
}

namespace server::support {

class HelpshiftSettings;

// The support desk over its client: installs it and logs the player in at creation and before every
// screen, keeps the device token current and hands the desk's own pushes to the client.
class HelpshiftProvider final : public IHelpProviderService {
public:
    using Interfaces = platform::di::TypeList<IHelpProviderService>;

    HelpshiftProvider(std::shared_ptr<server::UserModel> userModel,
                      std::shared_ptr<HelpshiftSettings> settings = nullptr,
                      std::shared_ptr<platform::sdk::SupportDeskClient> client = nullptr,
                      std::shared_ptr<platform::sdk::AppAnalyticsClient> messaging = nullptr,
                      platform::engine::Preferences* prefs = nullptr);
    ~HelpshiftProvider() override;

    void ConfigureUser();
    void ShowConversation() override;
    void ShowFAQS() override { ShowFAQS(std::string()); }
    void ShowFAQS(const std::string& sectionId);

private:
    std::shared_ptr<server::UserModel> _userModel;
    std::shared_ptr<HelpshiftSettings> _settings;
    std::shared_ptr<platform::sdk::SupportDeskClient> _client;
    std::shared_ptr<platform::sdk::AppAnalyticsClient> _messaging;
    platform::engine::Preferences* _prefs;
    std::string _user;
    int _tokenHandler = 0;
    int _messageHandler = 0;
};

} // namespace server::support

/*
 * Connects the support desk client to the current user, the settings and incoming push messages.
 * The constructor fills in missing collaborators, configures the user and then subscribes to
 * messaging; the destructor unsubscribes. Each screen request configures the user again first, so
 * a changed user id or stored token is picked up before the screen opens.
 */
#include "server/support/HelpshiftProvider.h"

#include "platform/engine/Application.h"
#include "platform/engine/Preferences.h"
#include "platform/sdk/AppAnalyticsClient.h"
#include "platform/sdk/SupportDeskClient.h"
#include "server/UserModel.h"
#include "server/support/HelpshiftSettings.h"

#include <map>

namespace server::support {

HelpshiftProvider::HelpshiftProvider(std::shared_ptr<server::UserModel> userModel,
                                     std::shared_ptr<HelpshiftSettings> settings,
                                     std::shared_ptr<platform::sdk::SupportDeskClient> client,
                                     std::shared_ptr<platform::sdk::AppAnalyticsClient> messaging,
                                     platform::engine::Preferences* prefs)
    : _userModel(userModel ? std::move(userModel) : std::make_shared<server::UserModel>()),
      _settings(std::move(settings)),
      _client(client ? std::move(client) : platform::sdk::SupportDeskClient::Shared()),
      _messaging(messaging ? std::move(messaging) : platform::sdk::AppAnalyticsClient::Shared()),
      _prefs(prefs)
{
    if (!_settings) {
        // Settings not given by the caller are read from the running application's content root;
        // with no application the class defaults apply.
        auto* app = platform::engine::Application::TryCurrent();
        _settings = app ? HelpshiftSettings::Load(app->Facts().contentRoot) : std::make_shared<HelpshiftSettings>();
    }
    // The pointer may still be null afterwards, which ConfigureUser treats as having no stored
    // token.
    if (_prefs == nullptr)
        if (auto* app = platform::engine::Application::TryCurrent()) _prefs = &app->Prefs();
    ConfigureUser();
    // The handlers hold their own reference to the client and do not capture this, so they touch
    // no member of the provider.
    auto client_ = _client;
    _tokenHandler = _messaging->AddTokenReceived([client_](const std::string& token) { client_->RegisterDeviceToken(token); });
    _messageHandler = _messaging->AddMessageReceived([client_](const platform::sdk::AppAnalyticsClient::Message& m) {
        auto origin = m.data.find("origin");
        // Messages from elsewhere, or without an origin, are not the desk's and are dropped here.
        if (origin == m.data.end() || origin->second != "helpshift") return;
        std::map<std::string, std::string> data(m.data.begin(), m.data.end());
        client_->HandlePushNotification(data);
    });
}

HelpshiftProvider::~HelpshiftProvider()
{
    _messaging->RemoveTokenReceived(_tokenHandler);
    _messaging->RemoveMessageReceived(_messageHandler);
}

void HelpshiftProvider::ConfigureUser()
{
    _client->Install(_settings->ApiKey(), _settings->DomainName(), _settings->AppIdAndroid(), _settings->MapInstallConfig());
    _user = _userModel->id_user;
    _client->Login(_user, _user);
    // This is the key PushTokenRule writes as LAST_TOKEN_KEY; renaming it there alone would leave
    // this read empty.
    const std::string token = _prefs ? _prefs->GetString("last_token") : std::string();
    if (!token.empty()) _client->RegisterDeviceToken(token);
}

void HelpshiftProvider::ShowConversation()
{
    ConfigureUser();
    _client->ShowConversation(_settings->MapApiConfig());
}

void HelpshiftProvider::ShowFAQS(const std::string& sectionId)
{
    ConfigureUser();
    if (sectionId.empty())
        _client->ShowFAQs(_settings->MapApiConfig());
    else
        _client->ShowFAQSection(sectionId, _settings->MapApiConfig());
}

} // namespace server::support

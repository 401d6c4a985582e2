#pragma once

#include "kernel/save/ISaveRemoteService.h"
#include "platform/crypto/Crypto.h"
#include "platform/di/IInjectable.h"

#include <memory>
#include <string>

namespace platform::net {
class IHttpClient;
class HttpRequest;
} // namespace platform::net

namespace server {
class CallFactory;
class CoreServerSettings;
class ServerTimeController;
class UserModel;
} // namespace server

namespace kernel {

// The server's copy: uploads by "/Save/SaveData", downloads from the static storage by GET, else by
// "/Save/LoadData". Outcomes that arrive after the service is gone are dropped.
class SaveRemoteServiceCore final : public ISaveRemoteService,
                                    public platform::di::IInjectable,
                                    public std::enable_shared_from_this<SaveRemoteServiceCore> {
public:
    static constexpr const char* LOAD_URL_FORMAT = "{0}{entry}/user_data/{1}/{2}/{3}/{4}/{5}/{6}";
    static constexpr const char* LOAD_TEST_URL_FORMAT = "{0}{entry}/test_user_data/{1}/{2}/{3}/{4}/{5}/{6}";

    static platform::di::NeedList Needs();
    platform::di::NeedList GetNeeds() const override { return Needs(); }
    void Inject(platform::di::Container& container) override;

    void Save(const std::string& dataName, const std::string& contentToSave, Done onSaveSuccessFull,
              Failed onSaveError) override;
    void LoadServerCall(const std::string& dataName, Loaded onLoadSuccessFull, Failed onLoadError) override;
    void LoadWebRequest(const std::string& dataName, Loaded onLoadSuccess, Failed onLoadError) override;

    // The storage address of a copy. Every segment built from the user id is percent-encoded (all
    // bytes but A-Z a-z 0-9 - _ ~). Fails when the id is shorter than the entry point plus 4 bytes.
    static platform::crypto::Result<std::string> GetLoadUrl(const std::string& s3Url, const std::string& entryPoint,
                                                           const std::string& userId, const std::string& dataName,
                                                           bool developmentBuild);
    static std::string EncodeSegment(const std::string& text);

    std::shared_ptr<server::CallFactory> _callFactory;
    std::shared_ptr<server::ServerTimeController> _serverTimeController;
    std::shared_ptr<server::CoreServerSettings> _serverSettings;
    std::shared_ptr<server::UserModel> _userModel;
    std::shared_ptr<platform::net::IHttpClient> _http;
    std::size_t _maxInflated = 64u * 1024u * 1024u;   // a copy inflating past it is unreadable

private:
    std::shared_ptr<platform::net::HttpRequest> _webRequest;
    Loaded _onS3LoadSuccess;
    Failed _onS3LoadError;
    std::string _dataName;
};

} // namespace kernel

/*
 * Moves save copies between the game and the server: text is compressed for upload and inflated
 * again on both download paths. Save and LoadServerCall each create a call from the factory and
 * hand their callbacks to it. LoadWebRequest instead keeps its callbacks in the service beside the
 * one current request, so a newer request replaces the older one. Inject has to run first, since
 * it supplies the collaborators and the inflation limit.
 */
#include "kernel/save/SaveRemoteServiceCore.h"

#include "kernel/save/CallLoadData.h"
#include "kernel/save/CallSaveData.h"
#include "kernel/save/ZipWrapper.h"
#include "platform/di/Container.h"
#include "platform/engine/Application.h"
#include "platform/net/IHttpClient.h"
#include "server/UserModel.h"
#include "server/calls/CallFactory.h"
#include "server/calls/CoreServerSettings.h"
#include "server/login/ServerTimeController.h"

namespace kernel {

using platform::crypto::Result;

platform::di::NeedList SaveRemoteServiceCore::Needs()
{
    using platform::di::Need;
    return {Need::Of<server::CallFactory>(), Need::Of<server::ServerTimeController>(),
            Need::Of<server::CoreServerSettings>(), Need::Of<server::UserModel>(),
            Need::Of<platform::net::IHttpClient>()};
}

void SaveRemoteServiceCore::Inject(platform::di::Container& container)
{
    _callFactory = container.Resolve<server::CallFactory>();
    _serverTimeController = container.Resolve<server::ServerTimeController>();
    _serverSettings = container.Resolve<server::CoreServerSettings>();
    _userModel = container.Resolve<server::UserModel>();
    _http = container.Resolve<platform::net::IHttpClient>();
    std::string root;
    if (auto* app = platform::engine::Application::TryCurrent()) root = app->Facts().contentRoot;
    // Read once here; both download paths pass this limit to the decompression.
    _maxInflated = ZipWrapper::ConfiguredMaxInflated(root.empty() ? std::string(FIRE_CONTENT_DIR) : root);
}

void SaveRemoteServiceCore::Save(const std::string& dataName, const std::string& contentToSave, Done onSaveSuccessFull,
                                 Failed onSaveError)
{
    // A missing factory and a factory that returns no call end alike: the error callback runs with
    // code -1 before Save returns.
    auto call = _callFactory ? _callFactory->Create<CallSaveData>() : nullptr;
    if (!call) {
        if (onSaveError) onSaveError("#Save# SAVE CALL ERROR CODE: -1");
        return;
    }
    call->dataTime(_serverTimeController ? _serverTimeController->GetServerTimestamp() : 0);
    call->dataName(dataName);
    call->body(ZipWrapper::CompressString(contentToSave));
    call->Call([ok = std::move(onSaveSuccessFull)](server::CallBase&) { if (ok) ok(); },
               [fail = std::move(onSaveError)](server::CallBase& c) {
                   if (fail) fail("#Save# SAVE CALL ERROR CODE: " + std::to_string(c.errorCode));
               });
}

void SaveRemoteServiceCore::LoadServerCall(const std::string& dataName, Loaded onLoadSuccessFull, Failed onLoadError)
{
    _dataName = dataName;
    auto call = _callFactory ? _callFactory->Create<CallLoadData>() : nullptr;
    if (!call) {
        if (onLoadError) onLoadError("#Save# LOAD CALL ERROR CODE: -1");
        return;
    }
    call->dataName(dataName);
    // Both handlers below can need the error callback, the success handler when the answer has no
    // body. Sharing it avoids moving it into one and leaving the other empty.
    auto fail = std::make_shared<Failed>(std::move(onLoadError));
    call->Call(
        [ok = std::move(onLoadSuccessFull), fail, cap = _maxInflated](server::CallBase& c) {
            // The cast holds because the call was created as CallLoadData above.
            auto& load = static_cast<CallLoadData&>(c);
            // A success without a body carries no copy.
            if (!load.hasBody) {
                if (*fail) (*fail)("#Save# LOAD CALL ERROR CODE: " + std::to_string(c.errorCode));
                return;
            }
            // The limit was captured by value, so this handler does not touch the service.
            if (ok) ok(ZipWrapper::DecompressToString(load.body, cap));
        },
        [fail](server::CallBase& c) {
            if (*fail) (*fail)("#Save# LOAD CALL ERROR CODE: " + std::to_string(c.errorCode));
        });
}

std::string SaveRemoteServiceCore::EncodeSegment(const std::string& text)
{
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    // The bytes are taken as unsigned because a negative char would index outside the hex digits.
    // Each byte is encoded on its own: '.' (0x2E) becomes "%2E", and a two-byte UTF-8 character
    // becomes two such groups.
    for (unsigned char ch : text) {
        if ((ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z') || (ch >= '0' && ch <= '9') || ch == '-' ||
            ch == '_' || ch == '~') {
            out += static_cast<char>(ch);
        } else {
            out += '%';
            out += hex[ch >> 4];
            out += hex[ch & 15];
        }
    }
    return out;
}

Result<std::string> SaveRemoteServiceCore::GetLoadUrl(const std::string& s3Url, const std::string& entryPoint,
                                                      const std::string& userId, const std::string& dataName,
                                                      bool developmentBuild)
{
    const std::size_t skip = entryPoint.size();
    // The four bytes after the skipped part are what give the folder levels below four different
    // prefixes. The check also keeps substr from throwing on an id shorter than the entry point.
    if (userId.size() < skip + 4)
        return Result<std::string>::Fail("the user id \"" + userId + "\" is too short for the storage address");
    const std::string rest = userId.substr(skip);
    std::string url = s3Url + entryPoint + (developmentBuild ? "/test_user_data/" : "/user_data/");
    // With entry point "ab" and user id "ab12345", two bytes are skipped and rest is "12345", so
    // the folders are 1/12/123/1234/. The whole id "ab12345" and the data name follow.
    for (std::size_t n = 1; n <= 4; ++n) url += EncodeSegment(rest.substr(0, n)) + "/";
    url += EncodeSegment(userId) + "/" + EncodeSegment(dataName);
    return Result<std::string>::Ok(std::move(url));
}

void SaveRemoteServiceCore::LoadWebRequest(const std::string& dataName, Loaded onLoadSuccess, Failed onLoadError)
{
    _onS3LoadError = std::move(onLoadError);
    _dataName = dataName;
    _onS3LoadSuccess = std::move(onLoadSuccess);

    bool development = _serverSettings && _serverSettings->developmentBuild();
    // The running application's flag replaces the one from the server settings, which counts only
    // when no application runs. It selects the test or the normal folder.
    if (auto* app = platform::engine::Application::TryCurrent()) development = app->Facts().developmentBuild;
    auto url = GetLoadUrl(_serverSettings ? _serverSettings->S3URL() : std::string(),
                          _serverSettings ? _serverSettings->EntryPoint() : std::string(),
                          _userModel ? _userModel->id_user : std::string(), dataName, development);
    if (!url || !_http) {
        // Both callbacks leave the fields before the failure is reported, so a new load started
        // from inside the callback keeps the ones it sets.
        auto fail = std::move(_onS3LoadError);
        _onS3LoadSuccess = nullptr;
        if (fail) fail(url ? std::string("no HTTP client") : url.error);
        return;
    }
    _webRequest = _http->Get(*url);
    // The handler belongs to the request and the request to the service, so strong captures could
    // keep both alive in a cycle.
    std::weak_ptr<SaveRemoteServiceCore> self = weak_from_this();
    std::weak_ptr<platform::net::HttpRequest> request = _webRequest;
    _webRequest->OnCompleted([self, request] {
        auto service = self.lock();
        auto done = request.lock();
        // After a newer LoadWebRequest, _webRequest is another object and the stored callbacks
        // belong to it. The older outcome must be dropped here, or it would consume them.
        if (!service || !done || service->_webRequest != done) return;
        // The state is cleared before any callback runs, so the callback may start the next load.
        // The local done keeps the response alive after _webRequest is reset.
        auto success = std::move(service->_onS3LoadSuccess);
        auto failure = std::move(service->_onS3LoadError);
        service->_onS3LoadSuccess = nullptr;
        service->_onS3LoadError = nullptr;
        service->_webRequest.reset();
        const auto& r = done->response();
        // The network error is tested first, then the status: 204 counts as success, while 404
        // fails with "HTTP 404".
        if (r.networkError) {
            if (failure) failure(r.error.empty() ? std::string("network failure") : r.error);
        } else if (r.status < 200 || r.status > 299) {
            if (failure) failure("HTTP " + std::to_string(r.status));
        } else if (success) {
            success(ZipWrapper::DecompressToString(r.body, service->_maxInflated));
        }
    });
}

} // namespace kernel

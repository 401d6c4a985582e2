#pragma once

#include "platform/sdk/SdkCallLog.h"

#include <map>
#include <memory>
#include <optional>
#include <string>

namespace platform::sdk {

// The object the attribution client calls back, by method name ("onConversionDataSuccess", ...).
class IAttributionCallbackReceiver {
public:
    virtual ~IAttributionCallbackReceiver() = default;
    // False when the receiver has no method of that name.
    virtual bool ReceiveCallback(const std::string& methodName, const std::string& text) = 0;
};

// Stand-in for the install-attribution client. Keys pass through it but never reach its log.
class AttributionClient {
public:
    using Values = std::map<std::string, std::string>;

    AttributionClient() : _log("Attribution") {}
    static std::shared_ptr<AttributionClient> Shared();

    void InitSDK(const std::string& appKey, const std::string& appId, IAttributionCallbackReceiver* callbacks);
    void StartSDK();
    void SetCustomerUserId(const std::string& userId);
    void SetCurrencyCode(const std::string& currencyCode);
    void SetIsDebug(bool debug);
    void SendEvent(const std::string& name, const Values& values);
    // The client's own log.
    void AFLog(const std::string& method, const std::string& text);
    // A JSON object's members as texts (non-text values as their JSON); none for text that is no object.
    static std::optional<Values> CallbackStringToDictionary(const std::string& json);

    // What the service does when it answers; false when no receiver is set or it has no such method.
    bool DeliverCallback(const std::string& methodName, const std::string& text);

    bool IsStarted() const { return _started; }
    const SdkCallLog& Log() const { return _log; }
    SdkCallLog& Log() { return _log; }

private:
    SdkCallLog _log;
    IAttributionCallbackReceiver* _callbacks = nullptr;
    bool _started = false;
};

} // namespace platform::sdk

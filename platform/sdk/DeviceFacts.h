#pragma once

#include "platform/sdk/SdkCallLog.h"

#include <nlohmann/json.hpp>

#include <memory>
#include <optional>
#include <string>

namespace platform::sdk {

// Stand-in for what the device tells about itself and for the platform services' advertising-id client,
// scripted by content/config/DeviceFacts.json:
//   "deviceName", "deviceModel", "deviceUniqueIdentifier",
//   "advertising": { "available": bool, "id": text, "limitAdTracking": bool, "failure": text }
// ("failure" non-empty: the client is there but its query fails with that text).
class DeviceFacts {
public:
    struct AdvertisingInfo {
        std::string id;
        bool limitAdTracking = false;
    };
    // The client's answer: the information, or the reason it could not give one.
    struct AdvertisingResult {
        std::optional<AdvertisingInfo> info;
        std::string error;
    };

    DeviceFacts() : _log("DeviceFacts") {}
    static std::shared_ptr<DeviceFacts> Shared();
    void ApplyScript(const nlohmann::json& script);

    const std::string& deviceName() const { return _deviceName; }
    const std::string& deviceModel() const { return _deviceModel; }
    const std::string& deviceUniqueIdentifier() const { return _deviceUniqueIdentifier; }

    // Whether the platform services (and so the advertising-id client) exist on the device.
    bool HasAdvertisingClient() const { return _advertisingAvailable; }
    // Asks the advertising-id client; recorded.
    AdvertisingResult GetAdvertisingIdInfo();

    void SetDeviceName(std::string v) { _deviceName = std::move(v); }
    void SetDeviceModel(std::string v) { _deviceModel = std::move(v); }
    void SetDeviceUniqueIdentifier(std::string v) { _deviceUniqueIdentifier = std::move(v); }
    void SetAdvertising(bool available, std::string id, bool limitAdTracking, std::string failure = {});
    // The defaults of a fresh stand-in, calls forgotten.
    void Reset();

    const SdkCallLog& Log() const { return _log; }

private:
    SdkCallLog _log;
    std::string _deviceName = "Linux desktop";
    std::string _deviceModel = "Linux x86_64";
    std::string _deviceUniqueIdentifier = "linux-0000000000000001";
    bool _advertisingAvailable = false;
    std::string _advertisingId;
    bool _limitAdTracking = false;
    std::string _advertisingFailure;
};

} // namespace platform::sdk

/*
 * Holds the device's names and the advertising client's scripted answer. The shared instance
 * starts from the member defaults, takes over what its script sets, and can be changed later
 * through the setters or Reset.
 */
#include "platform/sdk/DeviceFacts.h"

#include "platform/sdk/SdkScript.h"

namespace platform::sdk {

std::shared_ptr<DeviceFacts> DeviceFacts::Shared()
{
    // The script is loaded and applied inside the static's initialiser, so it runs once, before
    // any caller sees the instance.
    static auto shared = [] {
        auto made = std::make_shared<DeviceFacts>();
        made->ApplyScript(LoadSdkScript("DeviceFacts.json"));
        return made;
    }();
    return shared;
}

void DeviceFacts::ApplyScript(const nlohmann::json& script)
{
    if (!script.is_object()) return;
    // Both helpers write only when the key exists with the expected type; a missing or mistyped
    // entry leaves the current value, so a partial script is fine.
    auto text = [&](const nlohmann::json& from, const char* key, std::string& into) {
        if (auto it = from.find(key); it != from.end() && it->is_string()) into = it->get<std::string>();
    };
    auto flag = [&](const nlohmann::json& from, const char* key, bool& into) {
        if (auto it = from.find(key); it != from.end() && it->is_boolean()) into = it->get<bool>();
    };
    text(script, "deviceName", _deviceName);
    text(script, "deviceModel", _deviceModel);
    text(script, "deviceUniqueIdentifier", _deviceUniqueIdentifier);
    if (auto it = script.find("advertising"); it != script.end() && it->is_object()) {
        flag(*it, "available", _advertisingAvailable);
        text(*it, "id", _advertisingId);
        flag(*it, "limitAdTracking", _limitAdTracking);
        text(*it, "failure", _advertisingFailure);
    }
}

DeviceFacts::AdvertisingResult DeviceFacts::GetAdvertisingIdInfo()
{
    _log.Add("GetAdvertisingIdInfo");
    AdvertisingResult result;
    // Absence is tested before failure: with the client unavailable, a scripted failure text is
    // not reported.
    if (!_advertisingAvailable) {
        result.error = "The platform services are not available on this device";
        return result;
    }
    if (!_advertisingFailure.empty()) {
        result.error = _advertisingFailure;
        return result;
    }
    result.info = AdvertisingInfo{_advertisingId, _limitAdTracking};
    return result;
}

void DeviceFacts::SetAdvertising(bool available, std::string id, bool limitAdTracking, std::string failure)
{
    _advertisingAvailable = available;
    _advertisingId = std::move(id);
    _limitAdTracking = limitAdTracking;
    _advertisingFailure = std::move(failure);
}

void DeviceFacts::Reset()
{
    // These texts repeat the member initialisers in the header and must be changed together with
    // them. The script is not applied again.
    _deviceName = "Linux desktop";
    _deviceModel = "Linux x86_64";
    _deviceUniqueIdentifier = "linux-0000000000000001";
    SetAdvertising(false, {}, false);
    _log.Clear();
}

} // namespace platform::sdk

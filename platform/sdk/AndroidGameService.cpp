#include "platform/sdk/AndroidGameService.h"

#include "platform/engine/Application.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "platform/sdk/SdkScript.h"

#include <algorithm>

namespace platform::sdk {

using platform::engine::Application;

AndroidGameService::AndroidGameService(std::string clientName) : _log(std::move(clientName)) {}

AndroidGameService::~AndroidGameService() { RemoveHook(); }

std::shared_ptr<AndroidGameService> AndroidGameService::Shared()
{
    static auto shared = [] {
        auto made = std::make_shared<AndroidGameService>();
        made->ApplyScript(LoadSdkScript("PlatformSignIn.json"));
        return made;
    }();
    return shared;
}

void AndroidGameService::ApplyScript(const nlohmann::json& script)
{
    if (!script.is_object()) return;
    if (auto it = script.find("outcome"); it != script.end() && it->is_string()) {
        const std::string text = it->get<std::string>();
        if (text == "success") _outcome = Outcome::Success;
        else if (text == "failure") _outcome = Outcome::Failure;
        else if (text == "never") _outcome = Outcome::Never;
        else platform::engine::Log::Warning("PlatformSignIn: unknown outcome \"" + text + "\"; kept the default");
    }
    if (auto it = script.find("delaySeconds"); it != script.end() && it->is_number())
        _delaySeconds = std::max(0.0f, it->get<float>());
    if (auto it = script.find("accountId"); it != script.end() && it->is_string()) _accountId = it->get<std::string>();
    if (auto it = script.find("failureText"); it != script.end() && it->is_string())
        _failureText = it->get<std::string>();
}

void AndroidGameService::Activate()
{
    _activated = true;
    _log.Add("Activate");
}

void AndroidGameService::Authenticate(SignInCallback callback, bool silent)
{
    _log.Add(silent ? "Authenticate silent" : "Authenticate interactive");
    _pending = std::move(callback);
    if (_outcome == Outcome::Never) return;
    auto* app = Application::TryCurrent();
    if (_delaySeconds <= 0.0f || !app) {
        Answer();
        return;
    }
    _dueAt = app->GetTime().unscaledTimeAsDouble() + _delaySeconds;
    if (_hook == 0) {
        _hookApp = app;
        _hook = app->AddHook(platform::engine::FramePhase::Update, [this] { Poll(); });
    }
}

void AndroidGameService::Poll()
{
    auto* app = Application::TryCurrent();
    if (!app || app != _hookApp) return;
    if (_pending && app->GetTime().unscaledTimeAsDouble() >= _dueAt) {
        RemoveHook();
        Answer();
    }
}

void AndroidGameService::RemoveHook()
{
    if (_hook != 0) {
        if (auto* app = Application::TryCurrent(); app && app == _hookApp) app->RemoveHook(_hook);
        _hook = 0;
        _hookApp = nullptr;
    }
}

void AndroidGameService::Answer()
{
    SignInCallback callback = std::move(_pending);
    _pending = nullptr;
    const bool success = _outcome == Outcome::Success;
    _signedIn = success;
    _log.Add(success ? "Signed in " + SdkCallLog::Mask(_accountId) : "Sign-in failed: " + _failureText);
    if (callback) callback(success, success ? std::string() : _failureText);
}

void AndroidGameService::SignOut()
{
    _signedIn = false;
    _log.Add("SignOut");
}

void AndroidGameService::Reset()
{
    RemoveHook();
    _outcome = Outcome::Success;
    _delaySeconds = 0.0f;
    _accountId = "g-local-000000000001";
    _failureText = "Sign-in cancelled";
    _activated = false;
    _signedIn = false;
    _pending = nullptr;
    _log.Clear();
}

} // namespace platform::sdk

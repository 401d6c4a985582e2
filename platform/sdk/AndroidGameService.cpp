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
    if (auto it = script.find("achievementsOutcome"); it != script.end() && it->is_string()) {
        const std::string text = it->get<std::string>();
        if (text == "success") _achievementsOutcome = Outcome::Success;
        else if (text == "failure") _achievementsOutcome = Outcome::Failure;
        else platform::engine::Log::Warning("PlatformSignIn: unknown achievementsOutcome \"" + text + "\"; kept the default");
    }
    if (auto it = script.find("achievements"); it != script.end() && it->is_array()) {
        _achievements.clear();
        for (const auto& entry : *it) {
            if (!entry.is_object() || !entry.contains("id") || !entry["id"].is_string()) {
                platform::engine::Log::Warning("PlatformSignIn: an achievement without a text \"id\" is skipped");
                continue;
            }
            GameServiceAchievement a;
            a.id = entry["id"].get<std::string>();
            if (auto v = entry.find("totalSteps"); v != entry.end() && v->is_number_integer()) a.totalSteps = std::max(0, v->get<int>());
            if (auto v = entry.find("steps"); v != entry.end() && v->is_number_integer())
                a.steps = std::clamp(v->get<int>(), 0, a.totalSteps);
            if (auto v = entry.find("percent"); v != entry.end() && v->is_number())
                a.percentCompleted = std::clamp(v->get<double>(), 0.0, 100.0);
            if (auto v = entry.find("completed"); v != entry.end() && v->is_boolean()) a.completed = v->get<bool>();
            _achievements.push_back(std::move(a));
        }
    }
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
    // A sign-in asked without a callback still completes.
    _signInPending = true;
    if (_outcome == Outcome::Never) return;
    auto* app = Application::TryCurrent();
    if (_delaySeconds <= 0.0f || !app) {
        Answer();
        return;
    }
    _dueAt = app->GetTime().unscaledTimeAsDouble() + _delaySeconds;
    EnsureHook();
}

void AndroidGameService::EnsureHook()
{
    auto* app = Application::TryCurrent();
    if (_hook == 0 && app) {
        _hookApp = app;
        _hook = app->AddHook(platform::engine::FramePhase::Update, [this] { Poll(); });
    }
}

void AndroidGameService::Poll()
{
    auto* app = Application::TryCurrent();
    if (!app || app != _hookApp) return;
    const double now = app->GetTime().unscaledTimeAsDouble();
    if (_signInPending && now >= _dueAt) Answer();
    // Answers due now, in call order; an answer may make further calls, which wait for a later frame.
    std::vector<std::function<void()>> due;
    for (auto it = _later.begin(); it != _later.end();) {
        if (it->first <= now) {
            due.push_back(std::move(it->second));
            it = _later.erase(it);
        } else {
            ++it;
        }
    }
    if (!_signInPending && _later.empty()) RemoveHook();
    for (auto& answer : due) answer();
}

void AndroidGameService::Later(std::function<void()> answer)
{
    auto* app = Application::TryCurrent();
    if (_delaySeconds <= 0.0f || !app) {
        answer();
        return;
    }
    _later.emplace_back(app->GetTime().unscaledTimeAsDouble() + _delaySeconds, std::move(answer));
    EnsureHook();
}

GameServiceAchievement* AndroidGameService::FindAchievement(const std::string& nativeId)
{
    for (auto& a : _achievements)
        if (a.id == nativeId) return &a;
    return nullptr;
}

void AndroidGameService::LoadAchievements(AchievementsCallback callback)
{
    _log.Add("LoadAchievements");
    Later([this, callback = std::move(callback)] {
        const bool ok = AchievementsAnswerable();
        _log.Add(ok ? "LoadAchievements answered " + std::to_string(_achievements.size()) : std::string("LoadAchievements failed"));
        if (!callback) return;
        if (ok) callback(_achievements);
        else callback(std::nullopt);
    });
}

void AndroidGameService::ReportProgress(const std::string& nativeId, double percent, ReportCallback callback)
{
    _log.Add("ReportProgress " + nativeId + " " + std::to_string(percent));
    Later([this, nativeId, percent, callback = std::move(callback)] {
        auto* a = AchievementsAnswerable() ? FindAchievement(nativeId) : nullptr;
        if (a) {
            a->percentCompleted = std::max(a->percentCompleted, std::clamp(percent, 0.0, 100.0));
            if (a->percentCompleted >= 100.0) a->completed = true;
        }
        _log.Add(std::string(a ? "ReportProgress answered " : "ReportProgress failed ") + nativeId);
        if (callback) callback(a != nullptr);
    });
}

void AndroidGameService::IncrementSteps(const std::string& nativeId, int steps, ReportCallback callback)
{
    _log.Add("IncrementSteps " + nativeId + " " + std::to_string(steps));
    Later([this, nativeId, steps, callback = std::move(callback)] {
        auto* a = AchievementsAnswerable() ? FindAchievement(nativeId) : nullptr;
        if (a && (a->totalSteps <= 0 || steps < 0)) a = nullptr;
        if (a) {
            a->steps = static_cast<int>(std::min<long long>(static_cast<long long>(a->steps) + steps, a->totalSteps));
            a->percentCompleted = a->steps * 100.0 / a->totalSteps;
            if (a->steps >= a->totalSteps) a->completed = true;
        }
        _log.Add(std::string(a ? "IncrementSteps answered " : "IncrementSteps failed ") + nativeId);
        if (callback) callback(a != nullptr);
    });
}

void AndroidGameService::ShowAchievements(std::function<void()> onClosed)
{
    _log.Add("ShowAchievements");
    _screenClosed = std::move(onClosed);
    if (!_screenClosed) _screenClosed = [] {};
    if (!_holdScreen) CloseAchievementsScreen();
}

void AndroidGameService::CloseAchievementsScreen()
{
    auto closed = std::move(_screenClosed);
    _screenClosed = nullptr;
    if (closed) {
        _log.Add("AchievementsScreen closed");
        closed();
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
    if (_later.empty()) RemoveHook();
    SignInCallback callback = std::move(_pending);
    _pending = nullptr;
    _signInPending = false;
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
    _signInPending = false;
    _later.clear();
    _achievements.clear();
    _achievementsOutcome = Outcome::Success;
    _holdScreen = false;
    _screenClosed = nullptr;
    _log.Clear();
}

} // namespace platform::sdk

#pragma once

#include "platform/sdk/SdkCallLog.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace platform::sdk {

// Stand-in for the Android game service: activation, an interactive sign-in of the local user, the
// signed-in flag and id, sign-out. Its answers follow a script (content/config/PlatformSignIn.json):
//   "outcome": "success" | "failure" | "never", "delaySeconds" (0: answered inside the call, else on the
//   first frame at least that many unscaled seconds later), "accountId", "failureText",
//   "achievements": [{"id", "totalSteps" (0: a plain achievement), "steps", "percent", "completed"}],
//   "achievementsOutcome": "success" | "failure".
// Answers come on the main thread. An achievement call made while signed out, naming an unknown id,
// incrementing a plain achievement, or under the "failure" outcome answers false and changes nothing.
// One of the user's achievements as the service holds it.
struct GameServiceAchievement {
    std::string id;
    int totalSteps = 0;       // 0: a plain achievement, unlocked by a 100 % report
    int steps = 0;
    double percentCompleted = 0.0;
    bool completed = false;
};

class AndroidGameService {
public:
    enum class Outcome { Success, Failure, Never };
    using AchievementsCallback = std::function<void(std::optional<std::vector<GameServiceAchievement>>)>;
    using ReportCallback = std::function<void(bool success)>;
    // Told whether the sign-in succeeded, and the service's text on a failure.
    using SignInCallback = std::function<void(bool success, const std::string& message)>;

    // The name is the one its calls are recorded under.
    explicit AndroidGameService(std::string clientName = "AndroidGameService");
    ~AndroidGameService();
    AndroidGameService(const AndroidGameService&) = delete;
    AndroidGameService& operator=(const AndroidGameService&) = delete;

    // The one the game uses, scripted from the running content on first use.
    static std::shared_ptr<AndroidGameService> Shared();
    void ApplyScript(const nlohmann::json& script);

    // Makes the service the platform's social service.
    void Activate();
    bool IsActivated() const { return _activated; }
    // Starts a sign-in; a second one while the first is pending replaces its callback.
    void Authenticate(SignInCallback callback, bool silent);
    bool IsAuthenticated() const { return _signedIn; }
    // The local user's id while signed in, else empty.
    std::string UserId() const { return _signedIn ? _accountId : std::string(); }
    void SignOut();

    // --- achievements ---
    // The user's list; none when the load fails.
    void LoadAchievements(AchievementsCallback callback);
    // The stored percent becomes the larger of the old and `percent` held to 0..100; 100 completes it.
    void ReportProgress(const std::string& nativeId, double percent, ReportCallback callback);
    // Incremental achievements only: the steps add up to at most the total, which completes it.
    void IncrementSteps(const std::string& nativeId, int steps, ReportCallback callback);
    // The service's achievements screen; it closes at once unless held, then on CloseAchievementsScreen.
    void ShowAchievements(std::function<void()> onClosed);
    void HoldAchievementsScreen(bool hold) { _holdScreen = hold; }
    void CloseAchievementsScreen();
    bool IsAchievementsScreenOpen() const { return static_cast<bool>(_screenClosed); }

    // --- the script ---
    void SetOutcome(Outcome outcome) { _outcome = outcome; }
    void SetDelaySeconds(float seconds) { _delaySeconds = seconds; }
    void SetAccountId(std::string id) { _accountId = std::move(id); }
    void SetFailureText(std::string text) { _failureText = std::move(text); }
    void SetAchievements(std::vector<GameServiceAchievement> achievements) { _achievements = std::move(achievements); }
    const std::vector<GameServiceAchievement>& Achievements() const { return _achievements; }
    void SetAchievementsOutcome(Outcome outcome) { _achievementsOutcome = outcome; }
    Outcome outcome() const { return _outcome; }
    bool HasPendingSignIn() const { return _signInPending; }
    // Forgets the state and the recorded calls, back to the defaults (signed out, success at once).
    void Reset();

    const SdkCallLog& Log() const { return _log; }

private:
    void Answer();
    void Poll();
    void RemoveHook();
    // Runs `answer` now, or on the first frame after the scripted delay.
    void Later(std::function<void()> answer);
    void EnsureHook();
    GameServiceAchievement* FindAchievement(const std::string& nativeId);
    bool AchievementsAnswerable() const { return _signedIn && _achievementsOutcome == Outcome::Success; }

    SdkCallLog _log;
    Outcome _outcome = Outcome::Success;
    float _delaySeconds = 0.0f;
    std::string _accountId = "g-local-000000000001";
    std::string _failureText = "Sign-in cancelled";
    bool _activated = false;
    bool _signedIn = false;
    SignInCallback _pending;
    bool _signInPending = false;
    double _dueAt = 0.0;
    std::vector<std::pair<double, std::function<void()>>> _later;   // (due at, answer), in call order
    std::vector<GameServiceAchievement> _achievements;
    Outcome _achievementsOutcome = Outcome::Success;
    bool _holdScreen = false;
    std::function<void()> _screenClosed;
    std::uint64_t _hook = 0;
    void* _hookApp = nullptr;
};

} // namespace platform::sdk

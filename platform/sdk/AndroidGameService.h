#pragma once

#include "platform/sdk/SdkCallLog.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace platform::sdk {

// Stand-in for the Android game service: activation, an interactive sign-in of the local user, the
// signed-in flag and id, sign-out. Its answers follow a script (content/config/PlatformSignIn.json):
//   "outcome": "success" | "failure" | "never", "delaySeconds" (0: answered inside the call, else on the
//   first frame at least that many unscaled seconds later), "accountId", "failureText".
// Answers come on the main thread.
class AndroidGameService {
public:
    enum class Outcome { Success, Failure, Never };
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

    // --- the script ---
    void SetOutcome(Outcome outcome) { _outcome = outcome; }
    void SetDelaySeconds(float seconds) { _delaySeconds = seconds; }
    void SetAccountId(std::string id) { _accountId = std::move(id); }
    void SetFailureText(std::string text) { _failureText = std::move(text); }
    Outcome outcome() const { return _outcome; }
    bool HasPendingSignIn() const { return static_cast<bool>(_pending); }
    // Forgets the state and the recorded calls, back to the defaults (signed out, success at once).
    void Reset();

    const SdkCallLog& Log() const { return _log; }

private:
    void Answer();
    void Poll();
    void RemoveHook();

    SdkCallLog _log;
    Outcome _outcome = Outcome::Success;
    float _delaySeconds = 0.0f;
    std::string _accountId = "g-local-000000000001";
    std::string _failureText = "Sign-in cancelled";
    bool _activated = false;
    bool _signedIn = false;
    SignInCallback _pending;
    double _dueAt = 0.0;
    std::uint64_t _hook = 0;
    void* _hookApp = nullptr;
};

} // namespace platform::sdk

#pragma once

#include "platform/engine/Event.h"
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

// Stand-in for the rewarded-video ad network. It answers by a script (content/config/RewardedVideoNetwork.json,
// or the setters of the same names):
//   "fill" (availability reported "loadSeconds" after Init, and again "refillSeconds" after each close; false
//   reports no video), "outcome" of a show: "rewarded" (opened and started; the reward at "rewardAtSeconds";
//   ended and closed at "watchSeconds"), "rewardAfterClose", "closedBeforeReward", "showFailed" (with
//   "failCode") or "noAnswer"; "offerwall" (whether the offerwall is there).
// No event comes inside a call: events arrive on the main thread at the start of a frame, once their
// unscaled seconds have passed. Availability does not change while a video shows. Tests may raise any
// event directly. The user id reaches the log only masked.
class RewardedVideoNetwork {
public:
    enum class Outcome { Rewarded, RewardAfterClose, ClosedBeforeReward, ShowFailed, NoAnswer };

    explicit RewardedVideoNetwork(std::string clientName = "RewardedVideoNetwork");
    ~RewardedVideoNetwork();
    RewardedVideoNetwork(const RewardedVideoNetwork&) = delete;
    RewardedVideoNetwork& operator=(const RewardedVideoNetwork&) = delete;

    // The one the game uses, scripted from the running content on first use.
    static std::shared_ptr<RewardedVideoNetwork> Shared();
    void ApplyScript(const nlohmann::json& script);
    static std::optional<Outcome> ParseOutcome(const std::string& text);
    static std::string ToString(Outcome outcome);

    // --- the network's calls ---
    void Init(const std::string& appKey, const std::string& userId);
    void SetUserId(const std::string& userId);
    void SetClientSideCallbacks(bool enabled);
    void SetAdaptersDebug(bool enabled);
    void ValidateIntegration();
    void ShouldTrackNetworkState(bool track);
    void OnApplicationPause(bool paused);
    bool IsRewardedVideoAvailable();
    void ShowRewardedVideo();
    void ShowOfferwall();
    bool IsOfferwallAvailable();

    // --- the network's events ---
    platform::engine::Event<> onRewardedVideoAdStarted;
    platform::engine::Event<> onRewardedVideoAdEnded;
    platform::engine::Event<> onRewardedVideoAdOpened;
    platform::engine::Event<> onRewardedVideoAdClosed;
    platform::engine::Event<> onRewardedVideoAdRewarded;
    platform::engine::Event<int> onRewardedVideoAdShowFailed;
    platform::engine::Event<bool> onRewardedVideoAvailabilityChanged;
    platform::engine::Event<> onOfferwallOpened;
    platform::engine::Event<> onOfferwallClosed;

    // --- for tests: raise an event now, as the network would ---
    void RaiseStarted();
    void RaiseEnded();
    void RaiseOpened();
    void RaiseClosed();
    void RaiseRewarded();
    void RaiseShowFailed(int code);
    void RaiseAvailabilityChanged(bool available);
    void RaiseOfferwallOpened();
    void RaiseOfferwallClosed();
    // Delivers what is due now; the frame hook does this at the start of every frame.
    void DeliverDue();

    // --- the script ---
    void SetFill(bool fill) { _fill = fill; }
    void SetLoadSeconds(float seconds) { _loadSeconds = Positive(seconds); }
    void SetOutcome(Outcome outcome) { _outcome = outcome; }
    void SetWatchSeconds(float seconds) { _watchSeconds = Positive(seconds); }
    void SetRewardAtSeconds(float seconds) { _rewardAtSeconds = Positive(seconds); }
    void SetRefillSeconds(float seconds) { _refillSeconds = Positive(seconds); }
    void SetFailCode(int code) { _failCode = code; }
    void SetOfferwall(bool available) { _offerwall = available; }
    Outcome outcome() const { return _outcome; }
    bool IsShowing() const { return _showing; }
    bool IsInitialized() const { return _initialized; }
    // Events waiting for their moment.
    int PendingCount() const { return static_cast<int>(_later.size()) + (_availabilityDueAt ? 1 : 0); }
    // Forgets the state, the pending events and the recorded calls, back to the defaults. Handlers stay.
    void Reset();

    const SdkCallLog& Log() const { return _log; }
    SdkCallLog& Log() { return _log; }

private:
    static float Positive(float seconds) { return seconds > 0.0f ? seconds : 0.0f; }
    double Now() const;
    void Later(float seconds, std::string what, std::function<void()> event);
    void ScheduleAvailability(float seconds);
    void EnsureHook();
    void RemoveHook();
    void Closed();

    SdkCallLog _log;
    bool _fill = true;
    float _loadSeconds = 1.0f;
    Outcome _outcome = Outcome::Rewarded;
    float _watchSeconds = 30.0f;
    float _rewardAtSeconds = 28.0f;
    float _refillSeconds = 1.0f;
    int _failCode = 509;
    bool _offerwall = false;

    bool _initialized = false;
    bool _available = false;
    bool _showing = false;
    bool _paused = false;
    struct Pending {
        double dueAt;
        std::string what;
        std::function<void()> event;
    };
    std::vector<Pending> _later;              // in the order raised
    std::optional<double> _availabilityDueAt;  // waits while a video shows
    std::uint64_t _hook = 0;
    std::uint64_t _shutdownHandler = 0;
    void* _hookApp = nullptr;
};

} // namespace platform::sdk

/*
 * Keeps goal marks in the preferences, sets up dimensions for new players and sends both kinds of
 * goal call. Everything stored goes through GoalPreferences, so one override redirects all of it.
 * A dimension must be set up and marked before its variant appears in goal reports:
 * SetupDimensions writes the mark, GetVariant checks it, and RemoteService::Reach skips dimensions
 * that come back empty.
 */
#include "meta/goals/GoalsServices.h"

#include "platform/di/Container.h"
#include "platform/engine/Application.h"
#include "platform/engine/Log.h"
#include "platform/engine/Preferences.h"
#include "server/UserModel.h"
#include "server/calls/CallFactory.h"
#include "server/login/ServerTimeController.h"

namespace meta::goals {

namespace {
// Not owned: the object must outlive its use here, or be replaced through SetGoalPreferences
// first.
platform::engine::Preferences* g_preferences = nullptr;
}

platform::engine::Preferences* GoalPreferences()
{
    if (g_preferences) return g_preferences;
    auto* app = platform::engine::Application::TryCurrent();
    // Null when no application is running; callers then act as if nothing were stored.
    return app ? &app->Prefs() : nullptr;
}

void SetGoalPreferences(platform::engine::Preferences* preferences) { g_preferences = preferences; }

// ---- local data ----

std::string PlainTextVariantDataParser::ParseAndGetVariant(const std::string& dimension)
{
    auto* prefs = GoalPreferences();
    return prefs ? prefs->GetString(dimension, "") : std::string();
}

platform::di::NeedList LocalPersistentDataService::Needs() { return {platform::di::Need::Optional<IVariantDataParser>()}; }

void LocalPersistentDataService::Inject(platform::di::Container& container)
{
    // The plain text parser made with the object stays in place unless the container offers
    // another.
    if (auto parser = container.TryResolve<IVariantDataParser>()) _variantDataParser = parser;
}

void LocalPersistentDataService::Save(const std::string& id)
{
    // Written at once: a mark lost to a crash would report the goal again at the next start.
    if (auto* prefs = GoalPreferences()) {
        // The goal "D7" is kept under "goal-D7". The value 1 carries no meaning, since Has only
        // looks for the key.
        prefs->SetInt(GOALS_KEY_SUFFIX + id, 1);
        prefs->FlushIfChanged();
    }
}

bool LocalPersistentDataService::Has(const std::string& id)
{
    auto* prefs = GoalPreferences();
    // False without preferences, even straight after Save; GoalSystem::Reach relies on this to
    // notice that a mark was not kept.
    return prefs && prefs->HasKey(GOALS_KEY_SUFFIX + id);
}

std::string LocalPersistentDataService::Get(const std::string& id, const std::string& defaultValue)
{
    auto* prefs = GoalPreferences();
    return prefs ? prefs->GetString(GOALS_KEY_SUFFIX + id, defaultValue) : defaultValue;
}

std::string LocalPersistentDataService::GetVariant(const std::string& dimension)
{
    // The parser gets the bare dimension name, without the "goal-" prefix used for marks.
    return _variantDataParser ? _variantDataParser->ParseAndGetVariant(dimension) : std::string();
}

// ---- dimensions ----

platform::di::NeedList DummyDimensionBypassService::Needs() { return {platform::di::Need::Optional<IGoalsSettings>()}; }
void DummyDimensionBypassService::Inject(platform::di::Container& container) { _settings = container.TryResolve<IGoalsSettings>(); }

platform::di::NeedList DimensionService::Needs()
{
    using platform::di::Need;
    return {Need::Optional<server::ServerTimeController>(), Need::Optional<IDimensionBypassService>(), Need::Optional<IGoalsSettings>(),
            Need::Of<ILocalPersistentDataService>(), Need::Optional<server::UserModel>()};
}

void DimensionService::Inject(platform::di::Container& container)
{
    _serverTimeController = container.TryResolve<server::ServerTimeController>();
    _dimensionBypassService = container.TryResolve<IDimensionBypassService>();
    _settings = container.TryResolve<IGoalsSettings>();
    _localPersistentDataService = container.Resolve<ILocalPersistentDataService>();
    _userModel = container.TryResolve<server::UserModel>();
}

std::optional<std::vector<std::string>> DimensionService::GetDimensions()
{
    // Nullopt means dimensions are off. An empty list means they are on with none configured, and
    // callers loop over nothing.
    if (!_settings || !_dimensionBypassService || !_dimensionBypassService->DimensionsEnabled()) return std::nullopt;
    return _settings->GetDimensions();
}

bool DimensionService::IsFirstSession()
{
    if (!_serverTimeController || !_userModel) return false;
    // Registered at 1000, a player is in the first session at server time 1299 (299 seconds) but
    // not at 1300. The signed type lets a server time before the registration come out negative,
    // which also counts as the first session.
    const std::int64_t since = static_cast<std::int64_t>(_serverTimeController->GetServerTimestamp()) - _userModel->first_session;
    return since < kFirstSessionSeconds;
}

void DimensionService::SetupDimensions(IRemoteService& remote)
{
    // Only new players are enrolled: a dimension not set up within this window is not set up by
    // later calls.
    if (!IsFirstSession()) return;
    auto dimensions = GetDimensions();
    if (!dimensions) return;
    for (const auto& dimension : *dimensions) {
        // For a dimension "shop" the mark is "shop-dimension-setup", stored by Save under
        // "goal-shop-dimension-setup".
        const std::string mark = dimension + LocalPersistentDataService::DIMENSION_SETUP_SUFFIX;
        if (_localPersistentDataService->Has(mark)) continue;
        const std::string variant = _localPersistentDataService->GetVariant(dimension);
        // Left unmarked, so another call during the first session can still pick up a variant
        // stored later.
        if (variant.empty()) continue;
        remote.SetupDimension(dimension, variant);
        _localPersistentDataService->Save(mark);
    }
}

std::string DimensionService::GetVariant(const std::string& dimension)
{
    // A variant is withheld until its setup has been marked, so goals are not reported under one
    // that SetupDimensions has not handled.
    if (!_localPersistentDataService->Has(dimension + LocalPersistentDataService::DIMENSION_SETUP_SUFFIX)) return {};
    return _localPersistentDataService->GetVariant(dimension);
}

// ---- the server ----

platform::di::NeedList RemoteService::Needs()
{
    using platform::di::Need;
    return {Need::Of<IDimensionService>(), Need::Optional<server::CallFactory>()};
}

void RemoteService::Inject(platform::di::Container& container)
{
    _dimensionService = container.Resolve<IDimensionService>();
    // Optional: without a call factory both sending methods return without doing anything.
    _callFactory = container.TryResolve<server::CallFactory>();
}

void RemoteService::SetupDimension(const std::string& dimension, const std::string& variant)
{
    auto call = _callFactory ? _callFactory->Create<CallSetupDimension>() : nullptr;
    if (!call) return;
    call->dimension(dimension);
    call->variant(variant);
    call->Call();
}

void RemoteService::Reach(const std::string& goalId)
{
    if (!_callFactory) return;
    // One call goes out for each dimension with a variant, then the plain one below. Two such
    // dimensions make three calls for one goal.
    if (auto dimensions = _dimensionService ? _dimensionService->GetDimensions() : std::nullopt)
        for (const auto& dimension : *dimensions) {
            const std::string variant = _dimensionService->GetVariant(dimension);
            if (variant.empty()) continue;
            if (auto call = _callFactory->Create<CallReach>()) {
                call->goal_id(goalId);
                call->dimension(dimension);
                call->variant(variant);
                call->Call();
            }
        }
    // Sent whether or not dimensions are on, so the goal is also reported without a variant.
    if (auto call = _callFactory->Create<CallReach>()) {
        call->goal_id(goalId);
        call->Call();
    }
}

} // namespace meta::goals

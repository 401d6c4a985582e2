/*
 * Reads the static game data onto the model, keeps the last text that could be read in the
 * preferences, and reports ids that are asked for but not defined. UseBundleInCache accepts the
 * stored text only when its name, saved CRC and recomputed hash fit the request; otherwise the
 * caller obtains the text and passes it to SetAndSave. Both paths end in Set, which turns a failed
 * read into a false result. Json, Md5 and Prefs hide whether a service was supplied, so the rest
 * of the code works without a container.
 */
#include "server/gamedata/GameStaticModel.h"

#include "kernel/json/IJsonSystem.h"
#include "kernel/json/JsonSystem.h"
#include "platform/crypto/Crypto.h"
#include "platform/di/Container.h"
#include "platform/engine/Application.h"
#include "platform/engine/Log.h"
#include "platform/engine/Preferences.h"
#include "server/analytics/ErrorEvent.h"
#include "server/analytics/IAnalyticsProvider.h"
#include "server/calls/CoreServerSettings.h"
#include "server/calls/ISecuritySigner.h"

#include <exception>

namespace server::gamedata {

using platform::engine::Log;

GameStaticModel::GameStaticModel() = default;
GameStaticModel::~GameStaticModel() = default;

void GameStaticModel::JsonFields(platform::json::FieldList<GameStaticModel>& f)
{
    using G = GameStaticModel;
    // A new map needs a line here to be read from the bundle and a line in Clear to be emptied;
    // the two lists follow the same order to make comparing them easy.
    f.Field("crcList", &G::crcList);
    f.Field("inGames", &G::inGames);
    f.Field("resources", &G::resources);
    f.Field("characters", &G::characters);
    f.Field("leveling", &G::leveling);
    f.Field("items", &G::items);
    f.Field("buildings", &G::buildings);
    f.Field("inventories", &G::inventories);
    f.Field("config", &G::config);
    f.Field("spins", &G::spins);
    f.Field("bundles", &G::bundles);
    f.Field("arenas", &G::arenas);
    f.Field("questGroups", &G::questGroups);
    f.Field("quests", &G::quests);
    f.Field("chests", &G::chests);
}

platform::di::NeedList GameStaticModel::Needs()
{
    using platform::di::Need;
    // All needs are optional because the model can do without each: JSON and MD5 have built-in
    // replacements, analytics is skipped, and preferences fall back to the application's.
    return {Need::Optional<kernel::IJsonSystem>(), Need::Optional<CoreServerSettings>(),
            Need::Optional<ISecuritySigner>(), Need::Optional<server::analytics::IAnalyticsProvider>(),
            Need::Optional<platform::engine::Preferences>()};
}

void GameStaticModel::Inject(platform::di::Container& container)
{
    // These assignments overwrite even with null, so a service passed to SetServices before
    // injection is lost when the container lacks it.
    _jsonSystem = container.TryResolve<kernel::IJsonSystem>();
    settings = container.TryResolve<CoreServerSettings>();
    _security = container.TryResolve<ISecuritySigner>();
    _analyticsProvider = container.TryResolve<server::analytics::IAnalyticsProvider>();
    // Assigned only when found, so preferences given earlier through SetPreferences survive a
    // container that has none.
    if (auto prefs = container.TryResolve<platform::engine::Preferences>()) _preferences = prefs;
}

void GameStaticModel::SetServices(std::shared_ptr<kernel::IJsonSystem> json, std::shared_ptr<ISecuritySigner> security,
                                  std::shared_ptr<server::analytics::IAnalyticsProvider> analytics)
{
    _jsonSystem = std::move(json);
    _security = std::move(security);
    _analyticsProvider = std::move(analytics);
}

void GameStaticModel::SetPreferences(std::shared_ptr<platform::engine::Preferences> preferences)
{
    _preferences = std::move(preferences);
}

kernel::IJsonSystem& GameStaticModel::Json()
{
    // Made on first use and then kept, so later calls share the one instance.
    if (!_jsonSystem) _jsonSystem = std::make_shared<kernel::JsonSystem>(nullptr);
    return *_jsonSystem;
}

platform::engine::Preferences* GameStaticModel::Prefs()
{
    // Explicit preferences win over the running application's. The application is asked afresh on
    // each call, so a model built before the application starts finds its preferences later.
    if (_preferences) return _preferences.get();
    if (auto* app = platform::engine::Application::TryCurrent()) return &app->Prefs();
    return nullptr;
}

std::string GameStaticModel::Md5(const std::string& text)
{
    return _security ? _security->Md5(text) : platform::crypto::Md5Hex(text);
}

std::string GameStaticModel::LocalUserId()
{
    auto* prefs = Prefs();
    return prefs ? prefs->GetString(kLocalUserIdKey, "") : std::string();
}

void GameStaticModel::SetLocalUserId(const std::string& id)
{
    // Without preferences the id is dropped silently, and a later LocalUserId call cannot return
    // it.
    if (auto* prefs = Prefs()) prefs->SetString(kLocalUserIdKey, id);
}

IGameStaticModel::Ids GameStaticModel::Crcs() const
{
    Ids ids;
    ids.reserve(crcList.size());
    for (const auto& [id, crc] : crcList) ids.push_back(id);
    return ids;
}

std::string GameStaticModel::GetCrc(const std::string& id)
{
    if (auto it = crcList.find(id); it != crcList.end()) return it->second;
    SendMissingDefinitionError("Crc", id);
    return {};
}

std::optional<std::string> GameStaticModel::GetPremiumResourceId() const
{
    // The first premium resource in map order wins, and null records are passed over: with gold
    // (not premium), gems and rubies (both premium) in that order, the answer is gems.
    for (const auto& [id, record] : resources)
        if (record && record->premium) return id;
    return std::nullopt;
}

// Empties the loaded definitions only; the cached bundle in the preferences and the services stay,
// so the data can be read again from the cache.
void GameStaticModel::Clear()
{
    crcList.clear();
    inGames.Clear();
    resources.Clear();
    characters.Clear();
    leveling.Clear();
    items.Clear();
    buildings.Clear();
    inventories.Clear();
    config.Clear();
    spins.Clear();
    bundles.Clear();
    arenas.Clear();
    questGroups.Clear();
    quests.Clear();
    chests.Clear();
    ClearAddedMaps();
}

void GameStaticModel::SendMissingDefinitionError(const std::string& typeWord, const std::string& id)
{
    const std::string message = "Missing static of type " + typeWord + " with id " + id;
    if (_analyticsProvider) {
        server::analytics::ErrorEvent event("MISSING_STATIC", server::analytics::ErrorEvent::ESeverity::Critical, message);
        _analyticsProvider->SendEvent(event);
    }
    // Logged whether or not an analytics provider is present, so a missing definition leaves a
    // trace even in a model without services.
    Log::Error(message);
}

bool GameStaticModel::Set(JsonTarget target, const std::string& text)
{
    if (!target) {
        Log::Error("UNABLE TO DESERIALIZE GAME STATIC DATA CONTENT. FORCING RELOAD. No target to read the game data onto.");
        return false;
    }
    try {
        Json().PopulateObject(text, *target.type, target.object);
        return true;
    } catch (const std::exception& e) {
        // The exception stops here: callers see only false, and take it as the signal to get a new
        // file.
        Log::Error(std::string("UNABLE TO DESERIALIZE GAME STATIC DATA CONTENT. FORCING RELOAD. ") + e.what());
        return false;
    }
}

bool GameStaticModel::UseBundleInCache(JsonTarget target, const std::string& bundleName, const std::string& crc)
{
    auto* prefs = Prefs();
    // Nothing was ever cached on this device (first start): no cache to use, nothing to report.
    if (!prefs || !prefs->HasKey(kBundleContentKey)) return false;
    // Checked before the content is fetched, so an outdated cache costs no hashing. With "v1"
    // saved and "v2" asked for, this returns false at once.
    if (prefs->GetString(kBundleNameKey, "") != bundleName || prefs->GetString(kBundleCrcKey, "") != crc) return false;
    const std::string content = prefs->GetString(kBundleContentKey, "");
    // The saved CRC tells only what was once written; hashing the content again catches text that
    // was cut short or altered since. After the check above the saved and requested CRCs are
    // equal, so one comparison covers both.
    const std::string local = Md5(content);
    if (local == crc) {
        Log::Info("Using GameData from cache! " + bundleName);
        // A matching hash does not ensure a readable text, so the result of the read is passed on
        // and a failure still leads to a new file.
        return Set(target, content);
    }
    Log::Warning("GameData cache file wrong CRC. Local=" + local + " Remote=" + crc + " Requesting a new file.");
    return false;
}

bool GameStaticModel::SetAndSave(JsonTarget target, const std::string& bundleName, const std::string& /*crc*/,
                                 const std::string& text)
{
    // Reading comes before saving, so a text that cannot be read never replaces a usable cache.
    if (!Set(target, text)) return false;
    if (auto* prefs = Prefs()) {
        prefs->SetString(kBundleNameKey, bundleName);
        // The hash is taken from the text itself and not from the caller's value. The next start
        // finds the cache only if the CRC it is asked for equals this MD5. Should the content
        // write below not happen, the recheck in UseBundleInCache rejects the old text against
        // this new hash.
        prefs->SetString(kBundleCrcKey, Md5(text));
        prefs->SetString(kBundleContentKey, text);
    }
    Log::Info("New game data used and saved for next boot ups " + bundleName);
    // True means that the data is in use; without preferences nothing was stored, and the next
    // start has to fetch the text again.
    return true;
}

} // namespace server::gamedata

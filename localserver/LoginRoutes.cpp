/*
 * Signs users in. At each server start a hook reads the files under the content root, publishes
 * the game-data bundle and the geolocation text in the static storage, and fills a LoginState that
 * the route handlers share and read under its mutex. Registering creates a user with starting
 * resources and records, while logging in looks an existing one up; both check the client's
 * version against the bundle and end in LoginReply, which issues the session and gathers the
 * user's stored records. The refresh route hands out the parsed bundle. Until the hook has run,
 * the state holds an unloaded bundle with a required version of 0.
 */
#include "localserver/LoginRoutes.h"

#include "localserver/CardStore.h"
#include "localserver/FrameworkStore.h"
#include "localserver/LocalServer.h"
#include "localserver/QuestRoutes.h"
#include "localserver/ServerGameData.h"
#include "localserver/UserStore.h"
#include "platform/crypto/Crypto.h"
#include "platform/engine/Log.h"

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <mutex>
#include <sstream>

namespace localserver {

using platform::engine::Log;

namespace {

// A missing file, broken JSON, and an absent, empty or non-text "_entryPoint" all fall through to
// "index". The parse is told not to throw, so broken JSON comes back as a discarded value that
// fails is_object().
std::string EntryPoint(const std::string& contentRoot)
{
    std::ifstream in(contentRoot + "/config/CoreServerSettings.json");
    if (in) {
        auto json = nlohmann::json::parse(in, nullptr, false);
        if (json.is_object())
            if (auto it = json.find("_entryPoint"); it != json.end() && it->is_string() && !it->get<std::string>().empty())
                return it->get<std::string>();
    }
    return "index";
}

// The pointer leads into `data`, so it holds only while the request's data lives unchanged. Null
// means missing or not a text; an empty text gives a valid pointer, so callers that need content
// test empty() as well.
const std::string* LoginText(const nlohmann::json& data, const char* key)
{
    auto it = data.find(key);
    return it != data.end() && it->is_string() ? it->get_ptr<const std::string*>() : nullptr;
}

// The client's "version", sent as a number or as decimal text; none when it is neither.
std::optional<double> Version(const nlohmann::json& data)
{
    auto it = data.find("version");
    if (it == data.end()) return std::nullopt;
    if (it->is_number()) return it->get<double>();
    if (it->is_string()) {
        const std::string& text = it->get_ref<const std::string&>();
        char* end = nullptr;
        double value = std::strtod(text.c_str(), &end);
        // The whole text must be a number: "1.5" ends at its last character and is taken, "1.5b"
        // stops at the "b" and is refused. An empty text also stops at its own end, so it needs
        // the separate test.
        if (!text.empty() && end == text.c_str() + text.size()) return value;
    }
    return std::nullopt;
}

// The state the start hook publishes and the routes read (routes run on the server's threads).
struct LoginState {
    // Guards the three fields below, which the start hook replaces together.
    std::mutex mutex;
    PublishedBundle bundle;
    std::string entryPoint = "index";
    std::string contentRoot;

    // Returns a copy, so the lock is held just for the copying and a handler works on one
    // consistent bundle for its whole request, even when a new start replaces the state meanwhile.
    PublishedBundle Bundle()
    {
        std::lock_guard lock(mutex);
        return bundle;
    }
};

std::optional<RouteReply> CheckVersion(const nlohmann::json& data, float required)
{
    auto version = Version(data);
    if (!version) return RouteReply::Error(11);
    // Compared as the client's float, so 0.1 sent for 0.1 required is not "older".
    if (static_cast<float>(*version) < required) return RouteReply::Error(12);
    return std::nullopt;
}

// The main character every user has; made at level 1 on first sight so the clan and friend levels read it.
void EnsureMainCharacter(Database& db, const std::string& userId)
{
    // Put would overwrite the stored record, so without this test each login would set the
    // character back to level 1.
    if (FrameworkStore::Get(db, userId, "characters", "MAIN_PLAYER")) return;
    FrameworkStore::Put(db, userId, "characters", "MAIN_PLAYER",
                        nlohmann::ordered_json{{"id", "MAIN_PLAYER-" + userId}, {"level", 1}}.dump());
}

// The common end of registering and logging in. The user must exist by now: User/Register has just
// created it, User/Login has checked it. `data` may be null; then no main character is made and no
// quests are assigned or delivered.
RouteReply LoginReply(RouteContext& ctx, const PublishedBundle& bundle, const std::string& userId, ServerGameData* data)
{
    // An empty country or one longer than 8 bytes is ignored rather than refused, and the login
    // goes on without storing it.
    if (const std::string* country = LoginText(ctx.data, "country"); country && !country->empty() && country->size() <= 8)
        UserStore::SetCountry(ctx.db, userId, *country);
    RouteReply reply;
    reply.fields["player"] = UserStore::PlayerJson(ctx.db, userId);
    reply.fields["session"] = ctx.server.Sessions().Issue(userId);
    reply.fields["time_reference"] = ctx.server.NowSeconds();
    if (bundle.loaded) reply.fields["gameDataBundle"] = {{"bundleName", bundle.name}, {"crc", bundle.crc}};
    // These writes come before the stored maps and quest records are read below, so the first
    // reply already holds the main character and the quests just handed out.
    if (data) {
        EnsureMainCharacter(ctx.db, userId);
        QuestStore::Assign(ctx.db, *data, userId, ctx.server.NowSeconds());
    }
    // The framework's stored maps (buildings, items, inventories, characters, players, chests) come along.
    nlohmann::ordered_json dynamicData = FrameworkStore::DynamicMaps(ctx.db, userId);
    dynamicData["progress"] = UserStore::Progress(ctx.db, userId);
    if (data) QuestStore::AddRecords(ctx.db, userId, dynamicData);
    // Always present, so a device that played another account before holds none of its cards.
    dynamicData["cards"] = CardStore::Records(ctx.db, userId);
    reply.fields["dynamicData"] = std::move(dynamicData);
    return reply;
}

} // namespace

// `loaded` is set at the very end. The early returns may leave `bytes` filled with a file that did
// not parse, so callers must go by `loaded` and not by the other fields.
PublishedBundle LoadPublishedBundle(const std::string& contentRoot)
{
    PublishedBundle bundle;
    const std::string path = contentRoot + "/gamedata/gamedata.json";
    // Binary mode keeps the bytes as they are on disk. A text-mode read may change line ends on
    // some platforms, and the crc would then no longer be that of the file.
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Log::Error("#LocalServer# no game-data bundle at " + path);
        return bundle;
    }
    std::ostringstream bytes;
    bytes << in.rdbuf();
    bundle.bytes = bytes.str();
    // The ordered JSON type keeps the file's key order, both in the object the refresh route
    // returns and in the order of the initial resources.
    auto parsed = nlohmann::ordered_json::parse(bundle.bytes, nullptr, false);
    if (parsed.is_discarded() || !parsed.is_object() || !parsed.contains("gameData") || !parsed["gameData"].is_object()) {
        Log::Error("#LocalServer# the game-data bundle " + path + " is not a {\"gameData\": {...}} object");
        return bundle;
    }
    bundle.gameData = parsed["gameData"];
    // The hash covers the whole file text, not just the "gameData" object, because the start hook
    // publishes exactly these bytes.
    bundle.crc = platform::crypto::Md5Hex(bundle.bytes);
    // The version sits at config.config.required_version inside "gameData"; when a step of that
    // path is missing or of another type, the required version stays 0. An exception ends the
    // reading here but keeps what was read so far, and the bundle still counts as loaded.
    try {
        if (auto config = bundle.gameData.find("config"); config != bundle.gameData.end() && config->is_object())
            if (auto c = config->find("config"); c != config->end() && c->is_object())
                if (auto v = c->find("required_version"); v != c->end() && v->is_number())
                    bundle.requiredVersion = v->get<float>();
        if (auto resources = bundle.gameData.find("resources");
            resources != bundle.gameData.end() && resources->is_object())
            for (auto it = resources->begin(); it != resources->end(); ++it) {
                if (!it->is_object()) continue;
                // An entry with "initial": 100 is kept as a starting amount of 100; 0, a negative
                // number or the text "100" is passed over.
                auto initial = it->find("initial");
                if (initial != it->end() && initial->is_number() && initial->get<double>() > 0)
                    bundle.initialResources.emplace_back(it.key(), initial->get<long long>());
            }
    } catch (const nlohmann::json::exception& e) {
        Log::Error(std::string("#LocalServer# the game-data bundle has a bad value: ") + e.what());
    }
    bundle.loaded = true;
    return bundle;
}

// `country` serves as both the code and the name. The closing loop turns the numbers 200 and 0
// into the texts "200" and "0"; it leaves texts alone, since dump() would wrap them in a second
// pair of quotes.
std::string GeoIpReply(const std::string& country)
{
    nlohmann::ordered_json reply = {
        {"geoplugin_request", "127.0.0.1"},
        {"geoplugin_status", 200},
        {"geoplugin_credit", "Local server geolocation"},
        {"geoplugin_city", ""},
        {"geoplugin_region", ""},
        {"geoplugin_areaCode", ""},
        {"geoplugin_dmaCode", ""},
        {"geoplugin_countryCode", country},
        {"geoplugin_countryName", country},
        {"geoplugin_continentCode", ""},
        {"geoplugin_latitude", ""},
        {"geoplugin_longitude", ""},
        {"geoplugin_regionCode", ""},
        {"geoplugin_regionName", ""},
        {"geoplugin_currencyCode", ""},
        {"geoplugin_currencySymbol", ""},
        {"geoplugin_currencySymbol_UTF8", ""},
        {"geoplugin_currencyConverter", 0},
    };
    // The client reads texts: every value goes as text.
    for (auto& [key, value] : reply.items())
        if (!value.is_string()) value = value.dump();
    return reply.dump();
}

// The records every new user starts with, from <content root>/localserver/starter.json when there is one:
// {"characters"|"inventories"|"items": {id: record}}. A malformed file is a server error and gives no
// records; the registration goes on without them.
static void AddStarterRecords(Database& db, const std::string& userId, const std::string& contentRoot)
{
    if (contentRoot.empty()) return;
    const std::string path = contentRoot + "/localserver/starter.json";
    std::ifstream in(path);
    if (!in) return;
    const auto json = nlohmann::ordered_json::parse(in, nullptr, false);
    static const char* const kMaps[] = {"characters", "inventories", "items"};
    // All three maps are checked before the first record is stored, so a file with good
    // "characters" but bad "items" adds nothing instead of half its records.
    bool wellFormed = json.is_object();
    if (wellFormed)
        for (const char* map : kMaps)
            if (auto it = json.find(map); it != json.end() && !it->is_object()) wellFormed = false;
    if (!wellFormed) {
        Log::Error("#LocalServer# the starter records " + path + " are not {\"characters\"|\"inventories\"|\"items\": {id: record}}; new users get none");
        return;
    }
    // Runs before LoginReply, so a "MAIN_PLAYER" in the file's "characters" is found by
    // EnsureMainCharacter and kept in place of the level 1 default.
    for (const char* map : kMaps)
        if (auto it = json.find(map); it != json.end())
            for (const auto& [id, record] : it->items()) FrameworkStore::Put(db, userId, map, id, record.dump());
}

std::string ConfiguredCountry(const std::string& contentRoot)
{
    std::ifstream in(contentRoot + "/config/LocalServerSettings.json");
    if (in) {
        auto json = nlohmann::json::parse(in, nullptr, false);
        if (json.is_object())
            if (auto it = json.find("country"); it != json.end() && it->is_string() && !it->get<std::string>().empty())
                return it->get<std::string>();
    }
    // getenv gives null for an unset variable, which must not reach std::string; a variable set to
    // an empty text counts as unset too.
    if (const char* env = std::getenv("FIRE_GEOIP_COUNTRY"); env && *env) return env;
    return "US";
}

// The handlers outlive this call, so they hold the state and the game data through copies of the
// shared pointers.
void RegisterLoginRoutes(LocalServer& server, std::shared_ptr<ServerGameData> data)
{
    auto state = std::make_shared<LoginState>();

    // The files are read before the lock is taken, so requests do not wait for the disk. Without a
    // content root the bundle stays unloaded and the country is looked up under the working
    // directory.
    server.AddStartHook([state](LocalServer& s) {
        const std::string& root = s.Options().contentRoot;
        PublishedBundle bundle = root.empty() ? PublishedBundle{} : LoadPublishedBundle(root);
        // Stored before the state changes, so a login does not announce a new crc ahead of the
        // bytes it belongs to.
        if (bundle.loaded) s.PutStorage(bundle.name, bundle.bytes);
        s.PutStorage("json.gp", GeoIpReply(root.empty() ? ConfiguredCountry(".") : ConfiguredCountry(root)));
        std::lock_guard lock(state->mutex);
        state->bundle = std::move(bundle);
        state->entryPoint = root.empty() ? "index" : EntryPoint(root);
        state->contentRoot = root;
    });

    // The device and version checks come before CreateUser, so a refused client leaves no user
    // behind.
    server.AddRoute({"User/Register", false, {}, [state, data](RouteContext& ctx) {
                         const std::string* device = LoginText(ctx.data, "device");
                         if (!device) return RouteReply::Error(11);
                         const PublishedBundle bundle = state->Bundle();
                         if (auto refused = CheckVersion(ctx.data, bundle.requiredVersion)) return *refused;

                         std::string entryPoint;
                         std::string contentRoot;
                         {
                             // Both texts are copied under one lock and so come from the same
                             // start.
                             std::lock_guard lock(state->mutex);
                             entryPoint = state->entryPoint;
                             contentRoot = state->contentRoot;
                         }
                         const std::int64_t now = ctx.server.NowSeconds();
                         const std::string userId = UserStore::CreateUser(ctx.db, entryPoint, *device, now);
                         for (const auto& [resource, amount] : bundle.initialResources)
                             UserStore::SetResource(ctx.db, userId, resource, amount);
                         AddStarterRecords(ctx.db, userId, contentRoot);
                         // A platform id proves nothing: one linked elsewhere leaves the new user unlinked.
                         if (const std::string* socialId = LoginText(ctx.data, "socialNetworkId"); socialId && !socialId->empty()) {
                             // A missing or empty network name is stored as "GooglePlay".
                             const std::string* network = LoginText(ctx.data, "socialNetwork");
                             SocialLink link{network && !network->empty() ? *network : "GooglePlay", *socialId, {}, {}, {}};
                             UserStore::Link(ctx.db, userId, link);
                         }
                         return LoginReply(ctx, bundle, userId, data.get());
                     }});

    // Here the user is looked up before the version is checked, so an unknown id gets 400 even
    // from a client that is too old.
    server.AddRoute({"User/Login", false, {}, [state, data](RouteContext& ctx) {
                         const std::string* userId = LoginText(ctx.data, "id_user");
                         if (!userId || userId->empty()) return RouteReply::Error(11);
                         const PublishedBundle bundle = state->Bundle();
                         if (!UserStore::Exists(ctx.db, *userId)) return RouteReply::Error(400);
                         if (auto refused = CheckVersion(ctx.data, bundle.requiredVersion)) return *refused;
                         // Recorded after the checks, so a refused login does not use up the first
                         // login of the day.
                         const bool firstOfDay = UserStore::RecordLogin(ctx.db, *userId, ctx.server.NowSeconds());
                         RouteReply reply = LoginReply(ctx, bundle, *userId, data.get());
                         reply.fields["first_session_of_day"] = firstOfDay;
                         return reply;
                     }});

    server.AddRoute({"GameData/Refresh", true, "id_user", [state](RouteContext&) {
                         const PublishedBundle bundle = state->Bundle();
                         // Without this test an unloaded bundle would go out as an empty
                         // "gameData" object that looks like a success.
                         if (!bundle.loaded) return RouteReply::Error(5);
                         RouteReply reply;
                         reply.fields["gameData"] = bundle.gameData;
                         return reply;
                     }});
}

} // namespace localserver

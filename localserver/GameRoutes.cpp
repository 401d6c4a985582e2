/*
 * Answers player-state requests by checking the request fields, calling UserStore for the
 * session's user and building a reply from the state after the change. RegisterGameRoutes loads
 * the in-game offers once and binds each route name to its handler; the purchase handler shares
 * that read-only offer table, while the other handlers keep nothing between requests. A refused
 * request returns an error code, and the handlers validate their input before they write.
 */
#include "localserver/GameRoutes.h"

#include "localserver/LocalServer.h"
#include "localserver/UserStore.h"
#include "platform/engine/Log.h"

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

namespace localserver {

namespace {

using nlohmann::json;
using nlohmann::ordered_json;
using platform::engine::Log;

// These codes go to the client in error replies, so their values are part of the protocol.
constexpr int kSocialNetworkLinkedToAnother = 1901;
constexpr int kSocialNetworkLinkDoesNotExist = 1902;
constexpr int kInGameUnknown = 801;
constexpr int kInGameNotEnoughResource = 802;
constexpr int kNickInvalid = 900;
// The platform the client signs in with when a request names none.
constexpr const char* kDefaultSocialNetwork = "GooglePlay";

// An in-game offer as the bundle gives it: pay `amount` of `resource`, get `amountResult` of `resultResource`.
struct Offer {
    std::string resource;
    long long amount = 0;
    std::string resultResource;
    long long amountResult = 0;
};
using Offers = std::map<std::string, Offer>;

// A missing key and a value that is not a string both give an empty string, so callers need one
// emptiness check. HasText is for the case where absent and empty must differ.
std::string GameText(const json& data, const char* key)
{
    auto it = data.find(key);
    return it != data.end() && it->is_string() ? it->get<std::string>() : std::string();
}

bool HasText(const json& data, const char* key)
{
    auto it = data.find(key);
    return it != data.end() && it->is_string();
}

// Fractions are cut toward zero, so 2.9 gives 2. Anything that is not a JSON number, such as the
// string "5", gives 0.
long long Number(const json& value)
{
    if (value.is_number_integer()) return value.get<long long>();
    if (value.is_number()) return static_cast<long long>(value.get<double>());
    return 0;
}

// The result is never null: without a content root, a readable file or an inGames object the table
// is empty, and every purchase is then answered as unknown.
std::shared_ptr<const Offers> LoadOffers(const std::string& contentRoot)
{
    auto offers = std::make_shared<Offers>();
    if (contentRoot.empty()) return offers;
    const std::filesystem::path file = std::filesystem::path(contentRoot) / "gamedata" / "gamedata.json";
    std::ifstream in(file, std::ios::binary);
    if (!in) return offers;
    std::stringstream text;
    text << in.rdbuf();
    const json bundle = json::parse(text.str(), nullptr, false);
    if (bundle.is_discarded()) {
        Log::Error("#LocalServer# the game-data bundle " + file.string() + " is not JSON; no in-game offers");
        return offers;
    }
    // Points into the parsed bundle, which has to stay alive until the loop below is done.
    const json* inGames = nullptr;
    if (auto g = bundle.find("gameData"); g != bundle.end() && g->is_object())
        if (auto i = g->find("inGames"); i != g->end() && i->is_object()) inGames = &*i;
    if (!inGames) return offers;
    for (const auto& [id, record] : inGames->items()) {
        // An entry that is not an object is skipped, so its id stays unknown to BuyInGame.
        if (!record.is_object()) continue;
        Offer offer;
        offer.resource = record.value("resource", std::string());
        if (auto a = record.find("amount"); a != record.end()) offer.amount = Number(*a);
        offer.resultResource = record.value("result_resource", std::string());
        if (auto a = record.find("amount_result"); a != record.end()) offer.amountResult = Number(*a);
        (*offers)[id] = std::move(offer);
    }
    return offers;
}

// Reads the player from the store when called, so handlers call it after their writes to show the
// new state.
ordered_json PlayerReply(RouteContext& ctx)
{
    ordered_json fields = ordered_json::object();
    fields["player"] = UserStore::PlayerJson(ctx.db, ctx.userId);
    return fields;
}

// Has three outcomes: no owner, another owner, or the session's own link. The first two are
// errors, yet they still carry the player fields, unlike the bare error for a missing id.
RouteReply CheckLink(RouteContext& ctx)
{
    const std::string socialId = GameText(ctx.data, "id");
    if (socialId.empty()) return RouteReply::Error(kInvalidParameters);
    // The default applies when the field is absent or not a string; an empty string that was sent
    // is looked up as it is.
    const std::string network = HasText(ctx.data, "socialNetwork") ? GameText(ctx.data, "socialNetwork") : kDefaultSocialNetwork;
    const auto owner = UserStore::LinkedUser(ctx.db, network, socialId);
    RouteReply reply;
    if (!owner) reply = RouteReply::Error(kSocialNetworkLinkDoesNotExist);
    else if (*owner != ctx.userId) reply = RouteReply::Error(kSocialNetworkLinkedToAnother);
    // Only the session's own record is ever shown, whoever holds the link.
    reply.fields["player"] = UserStore::PlayerJson(ctx.db, ctx.userId);
    // A constant, not a value read from the player.
    reply.fields["playerLevel"] = 0;
    return reply;
}

// Here the network is required, with no default as in CheckLink, because the link is stored under
// it.
RouteReply UpdateLink(RouteContext& ctx)
{
    SocialLink link;
    link.socialId = GameText(ctx.data, "id");
    link.network = GameText(ctx.data, "socialNetwork");
    link.realName = GameText(ctx.data, "realName");
    link.email = GameText(ctx.data, "email");
    link.extra = GameText(ctx.data, "extra");
    if (link.socialId.empty() || link.network.empty()) return RouteReply::Error(kInvalidParameters);
    // A platform id is not proof of the account: "forceOverride" never moves a link held by another user.
    if (auto owner = UserStore::LinkedUser(ctx.db, link.network, link.socialId); owner && *owner != ctx.userId)
        return RouteReply::Error(kSocialNetworkLinkedToAnother);
    // Link can still refuse after the lookup above found no other owner, and the client gets the
    // same code for both.
    if (!UserStore::Link(ctx.db, ctx.userId, link)) return RouteReply::Error(kSocialNetworkLinkedToAnother);
    RouteReply reply;
    reply.fields = PlayerReply(ctx);
    return reply;
}

RouteReply UpdateNick(RouteContext& ctx)
{
    const std::string nick = GameText(ctx.data, "nick");
    // An empty nick is turned down before the store is asked, and a refusal by the store gives the
    // same code.
    if (nick.empty() || !UserStore::SetNick(ctx.db, ctx.userId, nick)) return RouteReply::Error(kNickInvalid);
    RouteReply reply;
    reply.fields = PlayerReply(ctx);
    return reply;
}

// Reads the whole progress object, replaces one chapter and writes everything back, so other
// chapters survive. Levels are not compared: sending 2 for a chapter at 3 stores 2. The reply
// carries all chapters, not just the changed one.
RouteReply ProgressSet(RouteContext& ctx)
{
    const std::string chapter = GameText(ctx.data, "chapter");
    // The level must be a JSON integer; 2.0 or "2" is refused.
    auto level = ctx.data.find("current_level");
    if (chapter.empty() || level == ctx.data.end() || !level->is_number_integer())
        return RouteReply::Error(kInvalidParameters);
    ordered_json progress = UserStore::Progress(ctx.db, ctx.userId);
    // Stored progress of another JSON type is replaced by an empty object, since a string key
    // cannot index an array or a number.
    if (!progress.is_object()) progress = ordered_json::object();
    progress[chapter] = ordered_json{{"id", chapter}, {"currentLevel", level->get<long long>()}};
    UserStore::SetProgress(ctx.db, ctx.userId, progress);
    RouteReply reply;
    reply.fields["dynamicData"] = ordered_json{{"progress", progress}};
    return reply;
}

// The request supplies just the offer id; prices and rewards come from the loaded table.
RouteReply BuyInGame(RouteContext& ctx, const Offers& offers)
{
    auto offer = offers.find(GameText(ctx.data, "inGame"));
    if (offer == offers.end()) return RouteReply::Error(kInGameUnknown);
    const Offer& o = offer->second;
    // The spend comes first, so a refusal returns before anything is granted. For an offer of 10
    // gems for 500 gold, a refused spend of 10 answers code 802 and adds no gold. An offer with no
    // resource or an amount of 0 skips the spend and is free.
    if (!o.resource.empty() && o.amount > 0 && !UserStore::TrySpend(ctx.db, ctx.userId, o.resource, o.amount))
        return RouteReply::Error(kInGameNotEnoughResource);
    if (!o.resultResource.empty() && o.amountResult != 0)
        UserStore::AddResource(ctx.db, ctx.userId, o.resultResource, o.amountResult);
    RouteReply reply;
    reply.fields = PlayerReply(ctx);
    return reply;
}

// The game-service routes whose services arrive with the meta and core-systems modules.
constexpr const char* kNotAnsweredYet[] = {
    "CharacterService/EvolveCharacter", "IncrementalSales/Purchase",
    "User/ChangeAvatar", "User/ConvertResource", "User/FillWarehouse",
    "ChatService/AddMessage", "ChatService/GetHistory",
};

} // namespace

void RegisterGameRoutes(LocalServer& server)
{
    // The lambda for purchases copies this pointer, which keeps the table alive as long as the
    // route. Later edits to the bundle file are not picked up by routes already registered.
    std::shared_ptr<const Offers> offers = LoadOffers(server.Options().contentRoot);

    server.AddRoute({"User/CheckLink", true, {}, CheckLink});
    server.AddRoute({"User/UpdateLink", true, "idUser", UpdateLink});
    server.AddRoute({"User/UpdateNick", true, {}, UpdateNick});
    server.AddRoute({"Progress/Set", true, {}, ProgressSet});
    server.AddRoute({"Buy/InGame", true, {}, [offers](RouteContext& ctx) { return BuyInGame(ctx, *offers); }});
    server.AddRoute({"Config/AdvertisingTrackingRequest", false, {}, [](RouteContext&) {
                         RouteReply reply;
                         reply.fields["showPrevious"] = false;
                         reply.fields["isEnabled"] = false;
                         return reply;
                     }});
    server.AddRoute({"User/RefreshRanking", true, {}, [](RouteContext&) {
                         RouteReply reply;
                         // The rankings are an explicit empty object, because a default JSON value
                         // would be sent as null.
                         reply.fields["rankingData"] = ordered_json{{"rankings", ordered_json::object()}};
                         return reply;
                     }});

    for (const char* route : kNotAnsweredYet) {
        // A route that gets a real handler must leave the list, or it would be registered twice.
        RouteEntry entry{route, true, {}, [](RouteContext&) { return RouteReply::Error(-1); }};
        entry.placeholder = true;
        server.AddRoute(std::move(entry));
    }
}

} // namespace localserver

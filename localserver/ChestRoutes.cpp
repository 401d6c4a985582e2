/*
 * Handles the chest requests through one handler, Open, which each route calls with its own
 * request kind. A request finds the chest in the user's model and goes through the shared check,
 * then either starts the opening timer or draws the prizes, grants them and removes the chest.
 * Resources go through UserStore, while items, characters and chest changes stay in the model
 * until records.Save(), so the reply's records are read after that call.
 */
#include "localserver/ChestRoutes.h"

#include "coresystems/chests/ChestChecks.h"
#include "coresystems/rules/ResourcesWarehouse.h"
#include "localserver/LocalServer.h"
#include "localserver/ServerGameData.h"
#include "localserver/UserStore.h"
#include "platform/crypto/Crypto.h"
#include "platform/engine/Log.h"
#include "server/calls/ErrorCodes.h"

namespace localserver {

namespace {

using coresystems::ChestChecks;
using coresystems::eChestRequest;
using platform::engine::Log;
using server::ErrorCodes;

// A null record means the chest was not found. The free flag later picks both the record map named
// in the reply and the removal call.
struct Found {
    std::shared_ptr<server::gamedata::ChestDynamicModel> record;
    bool free = false;
};

// Free chests are searched first. With freeOnly the search ends there, so the free route cannot
// open a player chest.
Found FindChest(server::gamedata::GameDynamicModel& model, const std::string& id, bool freeOnly)
{
    if (auto free = model.GetFreeChest(id)) return {free, true};
    if (freeOnly) return {};
    return {model.GetPlayerChest(id), false};
}

std::string NewId(const char* prefix) { return prefix + platform::crypto::ToHex(platform::crypto::RandomBytes(12)); }

RouteReply Open(RouteContext& ctx, ServerGameData& data, eChestRequest request)
{
    auto id = IdParameter(ctx.data, "id");
    if (!id) return RouteReply::Error(ErrorCodes::BadParameters);
    UserRecords records(ctx.db, ctx.userId);
    auto& model = records.Model();
    const Found chest = FindChest(model, *id, request == eChestRequest::FinishOpenFree);
    const kernel::DateTime now = ChestChecks::FromUnixSeconds(ctx.server.NowSeconds());
    // Stays null for a missing chest as well as for an unknown template id; the two cases are told
    // apart only after the check.
    auto chestTemplate = chest.record ? data.Static()->GetChest(chest.record->templateId) : nullptr;

    int32_t premium = 0;
    int32_t price = 0;
    ornavik::resources::ResourcesWarehouse store;
    store.InitWithArray(data.Static()->GetResourcesArray());
    const bool instant = request == eChestRequest::OpenInstantly || request == eChestRequest::FinishOpenInstantly;
    // Only the instant requests read the balance and the price; for the others both stay 0.
    if (chest.record && instant) {
        premium = StoredAmounts(ctx.db, ctx.userId).Get(store.GetPremiumId());
        price = ChestChecks::Price(store, ChestChecks::OpenTimeLeft(*chest.record, chestTemplate.get(), now));
    }
    // The code below uses chest.record without testing it, so it depends on this check returning a
    // code for a null record.
    if (int32_t code = ChestChecks::Check(request, chest.record.get(), now, premium, price)) return RouteReply::Error(code);
    const std::string map = chest.free ? "freeChests" : "playerChests";

    if (request == eChestRequest::StartOpen) {
        if (!chestTemplate) {
            Log::Error("#LocalServer# chest " + *id + " has the unknown template " + chest.record->templateId);
            return RouteReply::Error(ErrorCodes::ChestsInvalidTemplateId);
        }
        // The finish time is fixed here from the template: with time_to_open 3600 the chest
        // finishes one hour after now, whatever the template says later.
        chest.record->isOpening = true;
        chest.record->startOpenTime = now;
        chest.record->finishOpenTime = now + std::chrono::seconds(chestTemplate->time_to_open);
        records.Save();
        RouteReply reply;
        reply.errorCode = ErrorCodes::ChestsNone;
        reply.fields["dynamicData"] = records.Records({{map, {*id}}});
        return reply;
    }

    // Tested before the spend and the draw, so a chest that cannot give prizes costs nothing and
    // stays in place.
    if (!chestTemplate || !data.HasGacha(chestTemplate->gacha)) {
        Log::Error("#LocalServer# chest " + *id + " has no known template or gacha; nothing is spent");
        return RouteReply::Error(ErrorCodes::ChestsInvalidTemplateId);
    }
    if (instant && price > 0 && !UserStore::TrySpend(ctx.db, ctx.userId, store.GetPremiumId(), price))
        return RouteReply::Error(ErrorCodes::ChestsNotEnoughResources);
    // Parsing without exceptions turns bad text into a discarded value, which is not an array and
    // so becomes an empty prize list.
    auto drawn = nlohmann::json::parse(data.Launch(chestTemplate->gacha).value_or("[]"), nullptr, false);
    if (!drawn.is_array()) drawn = nlohmann::json::array();

    nlohmann::ordered_json prizes = nlohmann::ordered_json::array();
    for (const auto& prize : drawn) {
        const std::string type = prize.value("type", std::string());
        const std::string what = prize.value("json", std::string());
        const int32_t value = prize.value("value", 0);
        nlohmann::ordered_json out{{"type", type}, {"json", what}, {"value", value}, {"highlight", prize.value("highlight", false)}};
        if (type == "RESOURCES") {
            // Written through UserStore at once, unlike the model changes below.
            UserStore::AddResource(ctx.db, ctx.userId, what, value);
        } else if (type == "ITEMS") {
            auto item = std::make_shared<server::gamedata::ItemDynamicModel>();
            item->id = NewId("item-");
            item->templateId = what;
            item->quantity = value;
            model.SetItem(item->id, item);
            // The new id goes out with the prize, so the client can match it to the record in
            // dynamicData.
            out["items_created"] = nlohmann::ordered_json::array({item->id});
        } else if (type == "CHARACTERS") {
            auto character = std::make_shared<coresystems::CharacterDynamicModel>();
            character->id = NewId("character-");
            character->templateId = what;
            model.SetCharacter(character->id, character);
            out["characters_created"] = nlohmann::ordered_json::array({character->id});
        } else {
            Log::Warning("#LocalServer# a chest prize of kind " + type + " is delivered with no effect");
        }
        prizes.push_back(std::move(out));
    }
    if (chest.free)
        model.RemoveFreeChest(*id);
    else
        model.RemovePlayerChest(*id);
    // The opened chest's id is added by hand, so the reply's record set covers it although it has
    // just been removed.
    auto touched = records.Save();
    touched[map].insert(*id);

    RouteReply reply;
    reply.errorCode = ErrorCodes::ChestsNone;
    reply.fields["prizes"] = std::move(prizes);
    reply.fields["dynamicData"] = records.Records(touched);
    // Read last, so it reflects the price paid and the resources won.
    reply.fields["player"] = UserStore::PlayerJson(ctx.db, ctx.userId);
    return reply;
}

} // namespace

void RegisterChestRoutes(LocalServer& server, std::shared_ptr<ServerGameData> data)
{
    const std::pair<const char*, eChestRequest> routes[] = {
        {"ChestsService/StartOpen", eChestRequest::StartOpen},
        {"ChestsService/FinishOpen", eChestRequest::FinishOpen},
        {"FreeChestsService/FinishOpen", eChestRequest::FinishOpenFree},
        {"ChestsService/FinishOpenInstantly", eChestRequest::FinishOpenInstantly},
        {"ChestsService/OpenInstantly", eChestRequest::OpenInstantly},
    };
    for (const auto& [route, request] : routes)
        server.AddRoute({route, true, {}, [data, request](RouteContext& ctx) { return Open(ctx, *data, request); }});
}

} // namespace localserver

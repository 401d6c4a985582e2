/*
 * Reads a reply's ranking object in place onto the concrete controller behind the ranking
 * interface.
 */
#include "server/calls/ReplyModel.h"

#include "platform/json/ValueTraits.h"
#include "server/gamedata/ranking/RankingController.h"

namespace server {

void ReplyModelReader<gamedata::IRankingController>::Read(gamedata::IRankingController& model,
                                                          const platform::json::Value& json,
                                                          platform::json::ReadContext& ctx)
{
    // A model of another class makes the cast null, and its JSON is left unread.
    if (auto* controller = dynamic_cast<gamedata::RankingController*>(&model))
        platform::json::detail::ReadInPlace(*controller, json, ctx);
}

} // namespace server

#include "localserver/PremiumRoutes.h"

#include "localserver/LocalServer.h"
#include "localserver/UserStore.h"
#include "server/calls/ErrorCodes.h"

#include <cstdint>
#include <limits>
#include <optional>

namespace localserver {

namespace {


// The amount the client asks to spend, when it is a whole number of at least one gem that fits the
// client's 32-bit balance. Anything else (a negative amount would mint gems) is refused.
std::optional<long long> SpendAmount(const nlohmann::json& data)
{
    auto it = data.find("amount");
    if (it == data.end() || !it->is_number_integer()) return std::nullopt;
    if (it->is_number_unsigned()) {
        const auto value = it->get<std::uint64_t>();
        if (value == 0 || value > static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max()))
            return std::nullopt;
        return static_cast<long long>(value);
    }
    const auto value = it->get<std::int64_t>();
    if (value <= 0 || value > std::numeric_limits<std::int32_t>::max()) return std::nullopt;
    return static_cast<long long>(value);
}

} // namespace

void RegisterPremiumRoutes(LocalServer& server)
{
    server.AddRoute({"User/UsePremium", true, "", [](RouteContext& ctx) {
                         const std::optional<long long> amount = SpendAmount(ctx.data);
                         if (!amount) return RouteReply::Error(server::ErrorCodes::BadParameters);
                         // One conditional statement: two spends racing for the same gems cannot both pass.
                         if (!UserStore::TrySpend(ctx.db, ctx.userId, kGems, *amount))
                             return RouteReply::Error(server::ErrorCodes::UserFillWarehouseInsufficientPremium);
                         RouteReply reply;
                         reply.fields["player"] = UserStore::PlayerJson(ctx.db, ctx.userId);
                         return reply;
                     }});
}

} // namespace localserver

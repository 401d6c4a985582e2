/*
 * Serves the building requests by running the shared building rules on the user's stored data.
 * Each route differs only in its table entry; Operate does the work for all of them. It checks the
 * parameters and time, loads buildings and amounts into a controller made for this one request,
 * runs the rules, and then applies and saves the result. A refused request returns before the
 * apply and save steps.
 */
#include "localserver/BuildingRoutes.h"

#include "coresystems/rules/BuildingOperations.h"
#include "kernel/json/JsonSystem.h"
#include "localserver/FrameworkStore.h"
#include "localserver/LocalServer.h"
#include "localserver/ServerGameData.h"
#include "platform/engine/Log.h"
#include "server/calls/ErrorCodes.h"

namespace localserver {

namespace {

using ornavik::buildings::BuildingOperationRequest;
using ornavik::buildings::BuildingOperations;
using ornavik::buildings::eBuildingOperation;
using server::ErrorCodes;

constexpr const char* kMainBuilding = "MAIN_BUILDING";

// One row of the route table. With mainBuilding set, the request needs no "Id", because a fixed id
// serves as both building and template.
struct Route {
    const char* route;
    eBuildingOperation operation;
    bool mainBuilding = false;
};

RouteReply Operate(RouteContext& ctx, ServerGameData& data, const Route& route)
{
    const auto time = IntegerParameter(ctx.data, "Time");
    if (!time) return RouteReply::Error(ErrorCodes::BadParameters);
    BuildingOperationRequest request;
    request.operation = route.operation;
    if (route.mainBuilding) {
        request.id = kMainBuilding;
        request.templateId = kMainBuilding;
    } else {
        auto id = IdParameter(ctx.data, "Id");
        if (!id) return RouteReply::Error(ErrorCodes::BadParameters);
        request.id = *id;
        // Only creation has to name a template; for the other operations the request's templateId
        // is left as it was.
        if (route.operation == eBuildingOperation::Create || route.operation == eBuildingOperation::CreateInstantly) {
            auto templateId = IdParameter(ctx.data, "templateId");
            if (!templateId) return RouteReply::Error(ErrorCodes::BadParameters);
            request.templateId = *templateId;
        }
    }
    // The client's time is honoured only inside the server's window and never before an accepted one, so no
    // request acts in the future or undoes a later one.
    const std::int64_t now = ctx.server.NowSeconds();
    // A user with no accepted request yet counts as 0, so only the clock window limits the first
    // one.
    const std::int64_t last = FrameworkStore::LastBuildingTime(ctx.db, ctx.userId).value_or(0);
    // With a window of 60 and a clock at 1000, times 940 to 1002 pass, unless the last accepted
    // time is later than the one sent. An equal time passes, so several operations can share a
    // second.
    if (*time < last || *time < now - data.BuildingTimeWindowSeconds() || *time > now + 2)
        return RouteReply::Error(ErrorCodes::BuildingsInvalidTime);

    UserRecords records(ctx.db, ctx.userId);
    auto& model = records.Model();
    auto& gameData = *data.Static();
    std::vector<std::shared_ptr<ornavik::buildings::BuildingStaticModel>> templates;
    // The controller starts empty, so it needs every template and the user's stored buildings
    // before any rule can run.
    for (const auto& id : gameData.Buildings()) templates.push_back(gameData.GetBuilding(id));
    ornavik::buildings::BuildingsController controller;
    BuildingOperations::Fill(controller, templates, model.GetBuildingsArray(), gameData.GetResourcesArray());
    // The level aimed at comes from the stored building, not from the client: a building at level
    // 3 asks for 4. For an unknown building the level stays unset here and the rules decide.
    if (auto existing = controller.GetData(request.id);
        existing && (route.operation == eBuildingOperation::Build || route.operation == eBuildingOperation::BuildInstantly))
        request.level = existing->level + 1;

    StoredAmounts amounts(ctx.db, ctx.userId);
    const auto outcome = BuildingOperations::Run(controller, static_cast<int32_t>(*time), amounts, request);
    if (!outcome.success) return RouteReply::Error(outcome.errorCode);
    // Must follow the success check, and precede the read of the record below, which takes the
    // building as the operation left it.
    BuildingOperations::Apply(controller, request, outcome, amounts);

    // A building that the controller no longer holds after the operation is removed from the model
    // too, so the two stay in step.
    if (auto record = controller.GetData(request.id))
        model.SetBuilding(request.id, record);
    else
        model.RemoveBuilding(request.id);
    // Without a main character the experience is lost with a warning, but the operation itself
    // still succeeds.
    if (BuildingOperations::EarnsExperience(route.operation)) {
        if (auto main = model.GetMainCharacter())
            main->set_xp(main->xp() + outcome.record.xp);
        else
            platform::engine::Log::Warning("#LocalServer# the user has no main character: the building's experience is not kept");
    }
    records.Save();
    // Recorded only for accepted operations, so a refused request does not move the lower bound
    // for the next one.
    FrameworkStore::SetLastBuildingTime(ctx.db, ctx.userId, *time);

    RouteReply reply;
    reply.errorCode = ErrorCodes::BuildingsNone;
    // Sends back just the building touched, taken from the records after the change.
    reply.fields["dynamicData"] = records.Records({{"buildings", {request.id}}});
    if (route.operation == eBuildingOperation::Create || route.operation == eBuildingOperation::CreateInstantly)
        reply.fields["buildingId"] = request.id;
    if (route.operation == eBuildingOperation::Collect) reply.fields["productionValue"] = outcome.collected;
    return reply;
}

} // namespace

void RegisterBuildingRoutes(LocalServer& server, std::shared_ptr<ServerGameData> data)
{
    const Route routes[] = {
        {"BuildingService/Create", eBuildingOperation::Create},
        {"BuildingService/CreateMainBuilding", eBuildingOperation::Create, true},
        {"BuildingService/CreateInstantly", eBuildingOperation::CreateInstantly},
        {"BuildingService/LevelUp", eBuildingOperation::Build},
        {"BuildingService/LevelUpInstantly", eBuildingOperation::BuildInstantly},
        {"BuildingService/CancelLevelUp", eBuildingOperation::CancelBuild},
        {"BuildingService/FinishLevelUp", eBuildingOperation::FinishBuild},
        {"BuildingService/FinishLevelUpInstantly", eBuildingOperation::FinishBuildInstantly},
        {"BuildingService/Produce", eBuildingOperation::Produce},
        {"BuildingService/Collect", eBuildingOperation::Collect},
        {"BuildingService/Boost", eBuildingOperation::BoostProduction},
    };
    for (const Route& route : routes)
        server.AddRoute({route.route, true, {}, [data, route](RouteContext& ctx) { return Operate(ctx, *data, route); }});
}

} // namespace localserver

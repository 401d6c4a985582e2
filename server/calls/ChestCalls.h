/*
 * Declares the chest-opening calls and the gacha spin call as thin classes, each supplying a
 * route, a session setting, its parameters and the reply fields to read. Chest calls share
 * CallChestsBase, which points the reply's models at the container's shared instances, so reading
 * a reply updates state held outside the call. Calls that return prizes keep them in an optional
 * list of their own. On success they publish that list first and then pass on to the base success
 * handling.
 */
#pragma once

#include "coresystems/gacha/GachaPrizesModel.h"
#include "server/UserModel.h"
#include "server/calls/CatalogueCall.h"
#include "server/gamedata/IGameDynamicModel.h"
#include "server/gamedata/IGameStaticModel.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace server {

using PrizeList = std::optional<std::vector<coresystems::GachaPrizesModel>>;

// Base of the chest calls: one chest at the rule time. The reply's models fill the shared ones in place.
class CallChestsBase : public CatalogueCall {
public:
    void Id(std::string id) { AddParameter("id", std::move(id)); }
    // The number is sent as decimal text: 90 becomes "90".
    void Time(std::int32_t time) { AddParameter("time", std::to_string(time)); }

    static void JsonFields(platform::json::FieldList<CallChestsBase>& f)
    {
        f.Base<CatalogueCall>();
        f.Field("dynamicData", &CallChestsBase::dynamicData);
        f.Field("gameData", &CallChestsBase::gameData);
        f.Field("player", &CallChestsBase::player);
    }

    // TakeModels points these holders at the shared models and JsonFields names the reply keys
    // that fill them, so a further model needs a line in both.
    ReplyModel<gamedata::IGameDynamicModel> dynamicData;
    ReplyModel<gamedata::IGameStaticModel> gameData;
    ReplyModel<UserModel> player;

protected:
    void TakeModels(platform::di::Container& container) override
    {
        dynamicData.model = SharedDynamicModel(container);
        gameData.model = SharedStaticModel(container);
        player.model = SharedUserModel(container);
    }
};

// Announces a successful prize call's prizes (none when the reply had none) on the bus, before the
// base success runs, so listeners see the prizes before the caller's callback.
void PublishGachaPrizes(CallBase& call, const PrizeList& prizes);

// A chest call whose reply hands out prizes.
template <class Derived>
class PrizeChestCall : public RoutedCall<Derived, CallChestsBase> {
public:
    static constexpr eSessionTaken kSession = eSessionTaken::AtCreation;
    // Has no value until a reply supplies one, which differs here from an empty list; the
    // published event carries an empty vector in both cases.
    PrizeList prizes;

protected:
    void OnTerminatedOk() override
    {
        PublishGachaPrizes(*this, prizes);
        // The qualified name calls CallBase's version directly; an unqualified call would re-enter
        // this override without end.
        CallBase::OnTerminatedOk();
    }
};

// Name is handed back as the template argument of its own base, so the base knows the final type.
// The field list starts from CallChestsBase, without which a prize reply would not fill the shared
// models. "prizes" has to be added here because that base list does not contain it.
#define FIRE_PRIZE_CHEST_CALL(Name, Route)                                                              \
    class Name : public PrizeChestCall<Name> {                                                          \
    public:                                                                                             \
        class Factory : public CallCreator<Name> {};                                                    \
        static constexpr const char* kRoute = Route;                                                    \
        static void JsonFields(platform::json::FieldList<Name>& f)                                      \
        {                                                                                               \
            f.Base<CallChestsBase>();                                                                   \
            f.Field("prizes", &Name::prizes);                                                           \
        }                                                                                               \
    };

// The first two calls differ only in the service part of the route, so the class chosen decides
// whether a chest is finished as a normal or a free one.
FIRE_PRIZE_CHEST_CALL(CallFinishOpen, "/ChestsService/FinishOpen")
FIRE_PRIZE_CHEST_CALL(CallFinishOpenFree, "/FreeChestsService/FinishOpen")
FIRE_PRIZE_CHEST_CALL(CallFinishOpenInstantly, "/ChestsService/FinishOpenInstantly")
FIRE_PRIZE_CHEST_CALL(CallOpenInstantly, "/ChestsService/OpenInstantly")

#undef FIRE_PRIZE_CHEST_CALL

class CallStartOpen : public RoutedCall<CallStartOpen, CallChestsBase> {
public:
    class Factory : public CallCreator<CallStartOpen> {};
    static constexpr const char* kRoute = "/ChestsService/StartOpen";
    static constexpr eSessionTaken kSession = eSessionTaken::AtCreation;
    // This call hands out no prizes, so it lists just the chest fields and keeps the inherited
    // success handling, with nothing published.
    static void JsonFields(platform::json::FieldList<CallStartOpen>& f) { f.Base<CallChestsBase>(); }
};

// Launches a gacha spin.
class CallSpinLaunch : public RoutedCall<CallSpinLaunch, CatalogueCall> {
public:
    class Factory : public CallCreator<CallSpinLaunch> {};
    static constexpr const char* kRoute = "/Spin/Launch";
    static constexpr eSessionTaken kSession = eSessionTaken::AtCreation;

    void spin(std::string id) { AddParameter("spin", std::move(id)); }
    void variant(std::string id) { AddParameter("variant", std::move(id)); }

    static void JsonFields(platform::json::FieldList<CallSpinLaunch>& f)
    {
        f.Base<CatalogueCall>();
        f.Field("dynamicData", &CallSpinLaunch::dynamicData);
        f.Field("gameData", &CallSpinLaunch::gameData);
        f.Field("player", &CallSpinLaunch::player);
        f.Field("prizes", &CallSpinLaunch::prizes);
    }

    // The models are declared again because this class derives from CatalogueCall directly; a spin
    // therefore has no Id or Time setter.
    ReplyModel<gamedata::IGameDynamicModel> dynamicData;
    ReplyModel<gamedata::IGameStaticModel> gameData;
    ReplyModel<UserModel> player;
    PrizeList prizes;

protected:
    void TakeModels(platform::di::Container& container) override
    {
        dynamicData.model = SharedDynamicModel(container);
        gameData.model = SharedStaticModel(container);
        player.model = SharedUserModel(container);
    }
    void OnTerminatedOk() override
    {
        PublishGachaPrizes(*this, prizes);
        CallBase::OnTerminatedOk();
    }
};

} // namespace server

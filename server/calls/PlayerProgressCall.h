#pragma once

#include "server/UserModel.h"
#include "server/calls/CatalogueCall.h"
#include "server/gamedata/IGameDynamicModel.h"

namespace server {

// The progress, inbox and friends calls' reply fills the shared user and dynamic models in place.
class PlayerProgressCall : public CatalogueCall {
public:
    static void JsonFields(platform::json::FieldList<PlayerProgressCall>& f)
    {
        f.Base<CatalogueCall>();
        f.Field("player", &PlayerProgressCall::player);
        f.Field("dynamicData", &PlayerProgressCall::dynamicData);
    }
    ReplyModel<UserModel> player;
    ReplyModel<gamedata::IGameDynamicModel> dynamicData;

protected:
    void TakeModels(platform::di::Container& container) override
    {
        player.model = SharedUserModel(container);
        dynamicData.model = SharedDynamicModel(container);
    }
};

} // namespace server

/*
 * Declares the call that refreshes the combat log. Its parameters are set during injection and not
 * through setters, so callers supply nothing, and its reply is read into the shared user and
 * dynamic models.
 */
#pragma once

#include "server/UserModel.h"
#include "server/calls/CatalogueCall.h"
#include "server/gamedata/IGameDynamicModel.h"

namespace server {

// Refreshes the user's combat log. The server answers only the session's user, so "id_user" must be
// that user's own id.
class CallRefreshCombatLog : public RoutedCall<CallRefreshCombatLog, CatalogueCall> {
public:
    class Factory : public CallCreator<CallRefreshCombatLog> {};
    static constexpr const char* kRoute = "CombatLog/RefreshData";
    static constexpr eSessionTaken kSession = eSessionTaken::AtCreation;

    static platform::di::NeedList Needs();
    // Forwards to the static list so that both report the same needs.
    platform::di::NeedList GetNeeds() const override { return Needs(); }
    void Inject(platform::di::Container& container) override;

    static void JsonFields(platform::json::FieldList<CallRefreshCombatLog>& f)
    {
        f.Base<CatalogueCall>();
        f.Field("player", &CallRefreshCombatLog::player);
        f.Field("gameData", &CallRefreshCombatLog::gameData);
    }
    ReplyModel<UserModel> player;
    // The key "gameData" fills the dynamic model here, whereas in the chest calls the same key
    // fills the static one.
    ReplyModel<gamedata::IGameDynamicModel> gameData;

protected:
    void TakeModels(platform::di::Container& container) override
    {
        player.model = SharedUserModel(container);
        gameData.model = SharedDynamicModel(container);
    }
};

} // namespace server

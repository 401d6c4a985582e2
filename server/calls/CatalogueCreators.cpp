/*
 * Binds the creators of the game's service calls in the container, grouped by area.
 * RegisterCatalogueCreators runs all the groups; each group can also be registered alone. Once
 * injected, the creators add themselves to the call factory, which can then make their calls by
 * type.
 */
#include "server/calls/CatalogueCreators.h"

#include "platform/di/Container.h"
#include "server/calls/BuildingCalls.h"
#include "server/calls/ChestCalls.h"
#include "server/calls/InboxQuestCalls.h"
#include "server/calls/ItemCalls.h"
#include "server/calls/UserSocialCalls.h"

namespace server {

namespace {

// The fold over the comma operator binds one factory per listed type, from left to right. NonLazy
// matters: a creator registers itself during injection, so one built only on demand would be
// absent from the call factory until something asked for it.
template <class... Calls>
void Bind(platform::di::Container& c)
{
    (c.BindFactory<typename Calls::Factory>().NonLazy(), ...);
}

} // namespace

void RegisterBuildingCallCreators(platform::di::Container& c)
{
    Bind<CallCreateMainBuilding, CallCreate, CallCreateInstantly, CallCancelLevelUp, CallLevelUp, CallLevelUpInstantly,
         CallFinishLevelUp, CallFinishLevelUpInstantly, CallProduce, CallCollect, CallBoost>(c);
}

void RegisterCharacterCallCreators(platform::di::Container& c) { Bind<CallCharacterEvolve>(c); }

void RegisterChestCallCreators(platform::di::Container& c)
{
    Bind<CallStartOpen, CallFinishOpen, CallFinishOpenFree, CallFinishOpenInstantly, CallOpenInstantly, CallSpinLaunch>(c);
}

void RegisterItemCallCreators(platform::di::Container& c)
{
    Bind<CallMove, CallSwap, CallRemove, CallImproveItem, CallCraftItem>(c);
}

void RegisterInboxQuestCallCreators(platform::di::Container& c)
{
    Bind<CallInBoxRefresh, CallInBoxClaim, CallInBoxDelete, CallQuestsRefresh, CallQuestsClaim, CallProgressSet, CallInGame,
         CallPurchaseIncrementalSale, CallRefreshIncrementalSales>(c);
}

void RegisterUserCallCreators(platform::di::Container& c)
{
    Bind<CallChangeAvatar, CallUserConvertResource, CallUserFillWarehouse, CallRefreshRanking, CallGameDataRefresh,
         CallAddMessage, CallGetHistory>(c);
}

void RegisterFriendCallCreators(platform::di::Container& c)
{
    // CallRemove and CallRefresh are qualified to pick the friends versions. The item group binds
    // another CallRemove; the two are distinct types, so they get separate entries in the call
    // factory.
    Bind<CallInvite, CallAccept, friends::CallRemove, CallCancel, friends::CallRefresh, CallSendGift>(c);
}

void RegisterCatalogueCreators(platform::di::Container& c)
{
    // A new group must be added to this list, or its calls stay unknown to callers that register
    // everything through here.
    RegisterBuildingCallCreators(c);
    RegisterCharacterCallCreators(c);
    RegisterChestCallCreators(c);
    RegisterItemCallCreators(c);
    RegisterInboxQuestCallCreators(c);
    RegisterUserCallCreators(c);
    RegisterFriendCallCreators(c);
}

} // namespace server

/*
 * Describes the requests for the inbox, quests, chapter progress, in-game purchases and sales, one
 * class a request. A caller makes a call and fills its request parameters through the setters; the
 * reply is then read through JsonFields, which lists the base's fields first. The shared user and
 * dynamic models are the state these calls have in common: except for CallProgressSet, which takes
 * only the dynamic model, the calls get both from PlayerProgressCall. Results such as prizes stay
 * on the call object.
 */
#pragma once

#include "server/calls/ChestCalls.h"
#include "server/UserModel.h"
#include "server/calls/CatalogueCall.h"
#include "server/calls/PlayerProgressCall.h"
#include "server/gamedata/IGameDynamicModel.h"
#include "server/gamedata/IGameStaticModel.h"

#include <cstdint>
#include <string>
#include <vector>

namespace server {

class CallInBoxRefresh : public RoutedCall<CallInBoxRefresh, PlayerProgressCall> {
public:
    class Factory : public CallCreator<CallInBoxRefresh> {};
    static constexpr const char* kRoute = "/InBox/Refresh";
    static constexpr eSessionTaken kSession = eSessionTaken::AtCreation;
    static void JsonFields(platform::json::FieldList<CallInBoxRefresh>& f) { f.Base<PlayerProgressCall>(); }
};

class CallInBoxClaim : public RoutedCall<CallInBoxClaim, PlayerProgressCall> {
public:
    class Factory : public CallCreator<CallInBoxClaim> {};
    static constexpr const char* kRoute = "/InBox/Claim";
    static constexpr eSessionTaken kSession = eSessionTaken::AtCreation;
    // The keys differ in style between calls, message_id here but incrementalSaleId below, so copy
    // a key exactly rather than deriving it from the method name.
    void MessageId(std::string id) { AddParameter("message_id", std::move(id)); }
    static void JsonFields(platform::json::FieldList<CallInBoxClaim>& f)
    {
        f.Base<PlayerProgressCall>();
        f.Field("prizes", &CallInBoxClaim::prizes);
    }
    // Belongs to this call alone, whereas player and dynamicData point at models shared with other
    // holders; take the prizes from the call before letting it go.
    PrizeList prizes;
};

class CallInBoxDelete : public RoutedCall<CallInBoxDelete, PlayerProgressCall> {
public:
    class Factory : public CallCreator<CallInBoxDelete> {};
    static constexpr const char* kRoute = "/InBox/Delete";
    static constexpr eSessionTaken kSession = eSessionTaken::AtCreation;
    void MessageId(std::string id) { AddParameter("message_id", std::move(id)); }
    static void JsonFields(platform::json::FieldList<CallInBoxDelete>& f) { f.Base<PlayerProgressCall>(); }
};

class CallQuestsRefresh : public RoutedCall<CallQuestsRefresh, PlayerProgressCall> {
public:
    class Factory : public CallCreator<CallQuestsRefresh> {};
    static constexpr const char* kRoute = "/Quests/Refresh";
    static constexpr eSessionTaken kSession = eSessionTaken::AtCreation;
    static void JsonFields(platform::json::FieldList<CallQuestsRefresh>& f) { f.Base<PlayerProgressCall>(); }
};

// The prizes of a claimed quest.
struct QuestClaimCallData {
    // The list sits one object deeper than the prizes of other calls: a reply holding
    // {"questGachaReward":{"gacha":[a,b]}} gives two entries here.
    std::vector<coresystems::GachaPrizesModel> gacha;
    static void JsonFields(platform::json::FieldList<QuestClaimCallData>& f) { f.Field("gacha", &QuestClaimCallData::gacha); }
};

class CallQuestsClaim : public RoutedCall<CallQuestsClaim, PlayerProgressCall> {
public:
    class Factory : public CallCreator<CallQuestsClaim> {};
    static constexpr const char* kRoute = "/Quests/Claim";
    static constexpr eSessionTaken kSession = eSessionTaken::AtCreation;
    void QuestGroup(std::string id) { AddParameter("quest_group", std::move(id)); }
    void QuestId(std::string id) { AddParameter("quest_id", std::move(id)); }
    void variant(std::string id) { AddParameter("variant", std::move(id)); }

    // Refers into the call, so the reference must not outlive it, and a later setQuestGachaReward
    // changes what it shows.
    const QuestClaimCallData& questGachaReward() const { return _questGachaReward; }
    void setQuestGachaReward(QuestClaimCallData data) { _questGachaReward = std::move(data); }

    static void JsonFields(platform::json::FieldList<CallQuestsClaim>& f)
    {
        f.Base<PlayerProgressCall>();
        // A static member function may name the private field, which lets the reply fill it while
        // outside code goes through the accessors.
        f.Field("questGachaReward", &CallQuestsClaim::_questGachaReward);
    }

private:
    QuestClaimCallData _questGachaReward;
};

// Stores the tutorial progress of a chapter.
class CallProgressSet : public RoutedCall<CallProgressSet, CatalogueCall> {
public:
    class Factory : public CallCreator<CallProgressSet> {};
    static constexpr const char* kRoute = "Progress/Set";
    // AtStart is chosen by this call and CallInGame; the other calls here use AtCreation, so the
    // line is not interchangeable between classes.
    static constexpr eSessionTaken kSession = eSessionTaken::AtStart;
    void chapter(std::string id) { AddParameter("chapter", std::move(id)); }
    void currentLevel(std::int32_t level) { AddParameter("current_level", level); }
    static void JsonFields(platform::json::FieldList<CallProgressSet>& f)
    {
        f.Base<CatalogueCall>();
        f.Field("dynamicData", &CallProgressSet::dynamicData);
    }
    ReplyModel<gamedata::IGameDynamicModel> dynamicData;

protected:
    // Must run before the reply is read: the reader fills whichever model the pointer holds at
    // that moment, so a later assignment would swap in an instance the reply never touched.
    void TakeModels(platform::di::Container& container) override { dynamicData.model = SharedDynamicModel(container); }
};

// Buys an in-game offer with the player's resources.
class CallInGame : public RoutedCall<CallInGame, PlayerProgressCall> {
public:
    class Factory : public CallCreator<CallInGame> {};
    static constexpr const char* kRoute = "Buy/InGame";
    static constexpr eSessionTaken kSession = eSessionTaken::AtStart;
    void inGame(std::string id) { AddParameter("inGame", std::move(id)); }
    static void JsonFields(platform::json::FieldList<CallInGame>& f)
    {
        f.Base<PlayerProgressCall>();
        f.Field("prizes", &CallInGame::prizes);
    }
    PrizeList prizes;
};

// Where the incremental sales live: the dynamic model's list and the warehouse of their entities.
// When none is bound, the calls use the bound dynamic model and sales warehouse; with neither, they
// only read the reply.
class IIncrementalSalesStore {
public:
    virtual ~IIncrementalSalesStore() = default;
    // Returned by value, so a caller can walk the ids and call RemoveIncrementalSale on each
    // without disturbing its own loop.
    virtual std::vector<std::string> IncrementalSaleIds() const = 0;
    virtual void RemoveIncrementalSale(const std::string& id) = 0;
    virtual void ClearIncrementalSalesWarehouse() = 0;
};

// Base of the incremental-sale calls: a reply saying there are no sales any more removes them all.
class IncrementalSalesCall : public PlayerProgressCall {
public:
    static platform::di::NeedList Needs();
    // Needs is static, so this override keeps naming this class's list even if a derived class
    // declares its own Needs; such a class has to override GetNeeds too.
    platform::di::NeedList GetNeeds() const override { return Needs(); }
    void Inject(platform::di::Container& container) override;

    static void JsonFields(platform::json::FieldList<IncrementalSalesCall>& f)
    {
        f.Base<PlayerProgressCall>();
        f.Field("noIncrementalSales", &IncrementalSalesCall::noIncrementalSales);
    }

    // Starts false, so a call whose reply never sets it does not ask for the sales to be removed.
    bool noIncrementalSales = false;
    std::shared_ptr<IIncrementalSalesStore> _incrementalSalesWarehouse;

protected:
    void OnTerminatedOk() override;
};

class CallPurchaseIncrementalSale : public RoutedCall<CallPurchaseIncrementalSale, IncrementalSalesCall> {
public:
    class Factory : public CallCreator<CallPurchaseIncrementalSale> {};
    static constexpr const char* kRoute = "IncrementalSales/Purchase";
    static constexpr eSessionTaken kSession = eSessionTaken::AtCreation;
    void incrementalSaleId(std::string id) { AddParameter("incrementalSaleId", std::move(id)); }
    static void JsonFields(platform::json::FieldList<CallPurchaseIncrementalSale>& f)
    {
        // Names the direct base, not PlayerProgressCall, because that level lists
        // noIncrementalSales; skipping it would leave the flag unread and the sales in place.
        f.Base<IncrementalSalesCall>();
        f.Field("characters_created", &CallPurchaseIncrementalSale::characters_created);
        f.Field("items_created", &CallPurchaseIncrementalSale::items_created);
    }
    CallParameter::Map characters_created;
    CallParameter::Map items_created;
};

// Refreshes the sale offers; the reply fills the shared models, and `noSales` is left to the sales system.
class CallRefreshSales : public RoutedCall<CallRefreshSales, PlayerProgressCall> {
public:
    class Factory : public CallCreator<CallRefreshSales> {};
    static constexpr const char* kRoute = "Sales/Refresh";
    static constexpr eSessionTaken kSession = eSessionTaken::AtCreation;
    static void JsonFields(platform::json::FieldList<CallRefreshSales>& f)
    {
        f.Base<PlayerProgressCall>();
        f.Field("noSales", &CallRefreshSales::noSales);
    }
    // Only recorded: this class overrides no completion hook, in contrast to the incremental-sale
    // calls, so setting it removes nothing by itself.
    bool noSales = false;
};

class CallRefreshIncrementalSales : public RoutedCall<CallRefreshIncrementalSales, IncrementalSalesCall> {
public:
    class Factory : public CallCreator<CallRefreshIncrementalSales> {};
    static constexpr const char* kRoute = "IncrementalSales/Refresh";
    static constexpr eSessionTaken kSession = eSessionTaken::AtCreation;
    static void JsonFields(platform::json::FieldList<CallRefreshIncrementalSales>& f) { f.Base<IncrementalSalesCall>(); }
};

} // namespace server

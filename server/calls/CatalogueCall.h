#pragma once

#include "kernel/json/IJsonSystem.h"
#include "platform/json/Value.h"
#include "server/calls/CallBase.h"
#include "server/calls/CallCreator.h"
#include "server/calls/ReplyModel.h"
#include "server/calls/ResultCodesReply.h"

#include <memory>
#include <string>

namespace server {

class CoreServerSettings;
class UserModel;
namespace gamedata {
class IGameDynamicModel;
class IGameStaticModel;
class IRankingController;
} // namespace gamedata

// Shared ground of the game's service calls: the server settings they read the session from, and
// the two ways a parameter can be set (replacing, or only once).
class CatalogueCall : public CallBase {
public:
    static platform::di::NeedList Needs();
    platform::di::NeedList GetNeeds() const override { return Needs(); }
    void Inject(platform::di::Container& container) override;

    static void JsonFields(platform::json::FieldList<CatalogueCall>& f) { f.Base<CallBase>(); }

    std::shared_ptr<CoreServerSettings> serverSettings;

protected:
    // Points the call's reply models at the container's shared instances; each call class that holds
    // models overrides it. Runs at the end of injection.
    virtual void TakeModels(platform::di::Container& container) { (void)container; }
    static std::shared_ptr<UserModel> SharedUserModel(platform::di::Container& container);
    static std::shared_ptr<gamedata::IGameDynamicModel> SharedDynamicModel(platform::di::Container& container);
    static std::shared_ptr<gamedata::IGameStaticModel> SharedStaticModel(platform::di::Container& container);
    static std::shared_ptr<gamedata::IRankingController> SharedRanking(platform::di::Container& container);

    // Adds "session" with the current session text (empty when no settings are bound).
    void TakeSession();
    // Sets `name` unless it is already there (a repeat is logged): such a parameter can be given once per call.
    void AddOnce(const std::string& name, CallParameter value);
};

// When a call takes the session.
enum class eSessionTaken { Never, AtCreation, AtStart };

// Fixes a call's route and session moment, and reads the reply through the call's own field list.
// `Derived` provides `static constexpr const char* kRoute` and `static constexpr eSessionTaken kSession`.
template <class Derived, class Base>
class RoutedCall : public Base {
public:
    void Inject(platform::di::Container& container) override
    {
        Base::Inject(container);
        this->setCommand(Derived::kRoute);
        if constexpr (Derived::kSession == eSessionTaken::AtCreation) this->TakeSession();
    }

    void Call(CallBase::Callback onOk = {}, CallBase::Callback onFail = {}) override
    {
        if constexpr (Derived::kSession == eSessionTaken::AtStart) this->TakeSession();
        Base::Call(std::move(onOk), std::move(onFail));
    }

    void PopulateReply(kernel::IJsonSystem& json, std::string_view reply) override
    {
        // A reply of the codes alone touches no field of the call's own: it is read without the service.
        if (ReadResultCodesReply(reply, this->result, this->errorCode)) return;
        json.PopulateObject(reply, static_cast<Derived&>(*this));
    }
};

} // namespace server

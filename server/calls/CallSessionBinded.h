#pragma once

#include "server/calls/CallBase.h"

namespace server {

class CoreServerSettings;

// A call that carries the current session, added when the call is started (after the call's own
// parameters, before the standard ones).
class CallSessionBinded : public CallBase {
public:
    static platform::di::NeedList Needs();
    platform::di::NeedList GetNeeds() const override { return Needs(); }
    void Inject(platform::di::Container& container) override;

    void Call(Callback onOk = {}, Callback onFail = {}) override;

    static void JsonFields(platform::json::FieldList<CallSessionBinded>& f) { f.Base<CallBase>(); }
    void PopulateReply(kernel::IJsonSystem& json, std::string_view reply) override;

protected:
    std::shared_ptr<CoreServerSettings> _coreServerSettings;
};

} // namespace server

/*
 * Declares the upload call: Inject adds the command and session, the setters add the other request
 * parameters, and PopulateReply reads the answer.
 */
#pragma once

#include "server/calls/CallBase.h"
#include "server/calls/CallCreator.h"

#include <cstdint>
#include <string>

namespace server {
class CoreServerSettings;
}

namespace kernel {

// Uploads the compressed save copy under a data name; carries the session from its creation.
class CallSaveData final : public server::CallBase {
public:
    class Factory : public server::CallCreator<CallSaveData> {};

    static platform::di::NeedList Needs();
    platform::di::NeedList GetNeeds() const override { return Needs(); }
    void Inject(platform::di::Container& container) override;

    void dataTime(std::int32_t seconds) { AddParameter("data_time", std::to_string(seconds)); }
    void dataName(std::string name) { AddParameter("data_name", std::move(name)); }
    // A request parameter here, whereas CallLoadData's body is a field filled from the reply.
    void body(std::string compressed) { AddParameter("body", std::move(compressed)); }

    // Only the base's fields are read, as the reply brings no data of its own.
    static void JsonFields(platform::json::FieldList<CallSaveData>& f) { f.Base<server::CallBase>(); }
    void PopulateReply(kernel::IJsonSystem& json, std::string_view reply) override;

    std::shared_ptr<server::CoreServerSettings> serverSettings;
};

} // namespace kernel

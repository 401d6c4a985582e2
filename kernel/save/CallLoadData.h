#pragma once

#include "server/calls/CallBase.h"
#include "server/calls/CallCreator.h"

#include <string>

namespace server {
class CoreServerSettings;
}

namespace kernel {

// Downloads the stored save copy of a data name; the reply's "body" is the compressed text.
class CallLoadData final : public server::CallBase {
public:
    class Factory : public server::CallCreator<CallLoadData> {};

    static platform::di::NeedList Needs();
    platform::di::NeedList GetNeeds() const override { return Needs(); }
    void Inject(platform::di::Container& container) override;

    void dataName(std::string name) { AddParameter("data_name", std::move(name)); }

    static void JsonFields(platform::json::FieldList<CallLoadData>& f)
    {
        f.Base<server::CallBase>();
        f.Property(
            "body", [](const CallLoadData& c) { return c.body; },
            [](CallLoadData& c, std::string v) {
                c.body = std::move(v);
                c.hasBody = true;
            });
    }
    void PopulateReply(kernel::IJsonSystem& json, std::string_view reply) override;

    std::string body;
    // Whether the reply carried "body" at all.
    bool hasBody = false;
    std::shared_ptr<server::CoreServerSettings> serverSettings;
};

} // namespace kernel

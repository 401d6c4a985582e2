#pragma once

#include "coresystems/clans/IClanMember.h"
#include "kernel/json/JsonCreationConverter.h"
#include "platform/di/IInjectable.h"
#include "platform/di/TypeInfo.h"

#include <memory>

namespace coresystems {

class ClanMemberFactory;

// Makes a ClanMember whenever the JSON reader needs an IClanMember: through the member factory when one is
// injected, else directly.
class ClanMemberJsonCreationConverter : public kernel::JsonCreationConverter<IClanMember>, public platform::di::IInjectable {
public:
    using Interfaces = platform::di::TypeList<kernel::IJsonCreationConverter<IClanMember>, platform::json::IJsonConverter>;

    static platform::di::NeedList Needs();
    platform::di::NeedList GetNeeds() const override { return Needs(); }
    void Inject(platform::di::Container& container) override;

    std::shared_ptr<IClanMember> Create(const platform::json::TypeInfo& requestedType, const platform::json::Value& json) override;

private:
    std::shared_ptr<ClanMemberFactory> _factory;
};

} // namespace coresystems

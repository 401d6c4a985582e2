#pragma once

#include "coresystems/clans/IClanMember.h"
#include "kernel/json/JsonCreationConverter.h"
#include "platform/di/TypeInfo.h"

namespace coresystems {

// Makes a ClanMember whenever the JSON reader needs an IClanMember.
class ClanMemberJsonCreationConverter : public kernel::JsonCreationConverter<IClanMember> {
public:
    using Interfaces = platform::di::TypeList<kernel::IJsonCreationConverter<IClanMember>, platform::json::IJsonConverter>;

    std::shared_ptr<IClanMember> Create(const platform::json::TypeInfo& requestedType, const platform::json::Value& json) override;
};

} // namespace coresystems

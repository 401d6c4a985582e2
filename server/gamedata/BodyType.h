#pragma once

#include "coresystems/gacha/GachaPrizesModel.h"
#include "platform/json/FieldList.h"
#include "platform/json/OrderedMap.h"
#include "server/gamedata/TextType.h"

#include <memory>
#include <string>
#include <vector>

namespace server::gamedata {

// The body of an inbox message: its text, the prizes that claiming it gives, extra values.
struct BodyType {
    std::shared_ptr<TextType> text;
    std::vector<coresystems::GachaPrizesModel> loot;
    platform::json::OrderedMap<std::string, std::string> extra;

    virtual ~BodyType() = default;

    static void JsonFields(platform::json::FieldList<BodyType>& f)
    {
        f.Field("text", &BodyType::text);
        f.Field("loot", &BodyType::loot);
        f.Field("extra", &BodyType::extra);
    }
};

} // namespace server::gamedata

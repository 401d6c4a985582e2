#pragma once

#include "coresystems/gacha/GachaType.h"

#include "platform/json/FieldList.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace coresystems {

// One prize as the server reports it after a gacha spin or a chest opening. A reply without
// items_created or characters_created leaves that list missing; the record invents none.
struct GachaPrizesModel {
    std::string type;
    std::string json;
    int32_t value = 0;
    bool highlight = false;
    std::optional<std::vector<std::string>> items_created;
    std::optional<std::vector<std::string>> characters_created;
    int32_t extraValue = 0;
    int32_t extraGems = 0;

    GachaPrizesModel() = default;
    GachaPrizesModel(std::string type, std::string json, int32_t value, bool highlight,
                     std::optional<std::vector<std::string>> itemsCreated,
                     std::optional<std::vector<std::string>> charactersCreated, int32_t extraValue,
                     int32_t extraGems);

    // The kind derived from `type`; not a JSON member.
    GachaType Type() const;
    void SetType(GachaType kind);

    static void JsonFields(platform::json::FieldList<GachaPrizesModel>& f)
    {
        f.Field("type", &GachaPrizesModel::type);
        f.Field("json", &GachaPrizesModel::json);
        f.Field("value", &GachaPrizesModel::value);
        f.Field("highlight", &GachaPrizesModel::highlight);
        f.Field("items_created", &GachaPrizesModel::items_created);
        f.Field("characters_created", &GachaPrizesModel::characters_created);
        f.Field("extraValue", &GachaPrizesModel::extraValue);
        f.Field("extraGems", &GachaPrizesModel::extraGems);
    }
};

} // namespace coresystems

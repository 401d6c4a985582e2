/*
 * Builds prize records and converts between the text held in `type` and the GachaType enum; the
 * text is the only form stored.
 */
#include "coresystems/gacha/GachaPrizesModel.h"

#include <utility>

namespace coresystems {

GachaPrizesModel::GachaPrizesModel(std::string type_, std::string json_, int32_t value_, bool highlight_,
                                   std::optional<std::vector<std::string>> itemsCreated,
                                   std::optional<std::vector<std::string>> charactersCreated, int32_t extraValue_,
                                   int32_t extraGems_)
    : type(std::move(type_))
    , json(std::move(json_))
    , value(value_)
    , highlight(highlight_)
    , items_created(std::move(itemsCreated))
    , characters_created(std::move(charactersCreated))
    , extraValue(extraValue_)
    , extraGems(extraGems_)
{
}

// Parsed afresh on each call, so a `type` of "items" gives ITEMS, and an empty or unknown text
// gives NONE.
GachaType GachaPrizesModel::Type() const
{
    return ParseGachaType(type);
}

void GachaPrizesModel::SetType(GachaType kind)
{
    // Writes the capital name: a record read with "items" and set to ITEMS then holds "ITEMS".
    type = GachaTypeName(kind);
}

} // namespace coresystems

/*
 * Builds an item's state from its template and its record. Init sets type and categories from the
 * template and then has CreateAndSetModifiers turn the record's stat lists into modifiers; that
 * step can be run again alone when only the record changed. HasCategory answers from the parsed
 * list.
 */
#include "coresystems/items/Item.h"

#include "coresystems/stats/StatType.h"
#include "platform/engine/Log.h"

namespace coresystems {

using platform::engine::Log;

void Item::Init(std::shared_ptr<ItemStaticModel> templateRecord, std::shared_ptr<DynamicModel> data)
{
    _modifiers.clear();
    Template = std::move(templateRecord);
    Data = std::move(data);
    Categories.clear();
    if (Template) {
        Type = kernel::EnumBaseType::Parse<ItemType>(Template->type);
        for (const auto& name : Template->categories) Categories.push_back(kernel::EnumBaseType::Parse<ItemCategory>(name));
    } else {
        Type = &ItemType::NONE();
    }
    CreateAndSetModifiers();
}

void Item::CreateAndSetModifiers()
{
    _modifiers.clear();
    if (!Data) return;
    const auto& names = Data->stats_modified;
    const auto& values = Data->stats_modified_values;
    // Names and values pair by index: with two known stats and one value, the first gets its value
    // and the second the null modifier. Empty names and NONE are skipped, so modifier indexes can
    // differ from name indexes.
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (names[i].empty()) continue;
        const StatType* type = kernel::EnumBaseType::Parse<StatType>(names[i]);
        if (type == &StatType::NONE()) continue;
        if (i >= values.size()) {
            Log::Warning("#Item# " + Id() + " has no modifier value for " + names[i] + "; it gets the null modifier");
            _modifiers.push_back(StatModifier::NullModifier());
            continue;
        }
        _modifiers.push_back(StatModifierFactory::Parse(values[i], *type, false, false, EStatValueType::Equipped));
    }
}

bool Item::HasCategory(const ItemCategory& category) const
{
    for (const auto* c : Categories)
        if (c == &category) return true;
    return false;
}

} // namespace coresystems

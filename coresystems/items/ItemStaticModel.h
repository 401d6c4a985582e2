/*
 * Holds one item template as read from JSON, with type and categories still as plain names.
 * JsonFields ties each key to a member, and Item::Init later turns the names into ItemType and
 * ItemCategory objects. Items hold a template through a shared pointer, so a change to it shows in
 * those that use it.
 */
#pragma once

#include "platform/json/FieldList.h"

#include <cstdint>
#include <string>
#include <vector>

namespace coresystems {

// An item template of the game data. The list accessors answer copies, so callers never change it.
struct ItemStaticModel {
    std::string id;
    std::string type;
    bool is_stackable = false;
    // Kept apart from is_stackable: StackSize() answers this number even when that flag is false.
    int32_t stack_size = 0;
    std::vector<std::string> categories;
    // DescriptionKey() answers this field, although member and JSON key are named differently from
    // the accessor.
    std::string definition_key;
    // The template's own stats; Item passes them on, while its modifiers come from the player's
    // record.
    std::vector<std::string> stats_modified;
    std::vector<std::string> stats_modified_values;
    std::vector<std::string> crafting_materials;
    std::vector<int32_t> crafting_amount;
    std::vector<std::string> crafting_stats;
    std::vector<int32_t> crafting_stats_amount;
    std::string crafting_currency;
    int32_t crafting_cost = 0;
    std::vector<std::string> find_in_levels;
    std::vector<int32_t> sell_price;

    virtual ~ItemStaticModel() = default;

    bool IsStackable() const { return is_stackable; }
    int32_t StackSize() const { return stack_size; }
    const std::string& DescriptionKey() const { return definition_key; }
    // Only the first price counts: {50, 80} gives 50, and an empty list gives 0.
    int32_t SellPrice() const { return sell_price.empty() ? 0 : sell_price.front(); }
    std::vector<std::string> Categories() const { return categories; }
    std::vector<std::string> StatsModified() const { return stats_modified; }
    std::vector<std::string> StatsModifiedValues() const { return stats_modified_values; }
    std::vector<std::string> CraftingMaterials() const { return crafting_materials; }
    std::vector<int32_t> CraftingAmount() const { return crafting_amount; }
    std::vector<std::string> CraftingStats() const { return crafting_stats; }
    std::vector<int32_t> CraftingStatsAmount() const { return crafting_stats_amount; }
    std::vector<std::string> FindInLevels() const { return find_in_levels; }

    // A key is a separate string, so renaming a member leaves the JSON format as it is, while
    // changing a key breaks the match with existing data.
    static void JsonFields(platform::json::FieldList<ItemStaticModel>& f)
    {
        using I = ItemStaticModel;
        f.Field("id", &I::id);
        f.Field("type", &I::type);
        f.Field("is_stackable", &I::is_stackable);
        f.Field("stack_size", &I::stack_size);
        f.Field("categories", &I::categories);
        f.Field("definition_key", &I::definition_key);
        f.Field("stats_modified", &I::stats_modified);
        f.Field("stats_modified_values", &I::stats_modified_values);
        f.Field("crafting_materials", &I::crafting_materials);
        f.Field("crafting_amount", &I::crafting_amount);
        f.Field("crafting_stats", &I::crafting_stats);
        f.Field("crafting_stats_amount", &I::crafting_stats_amount);
        f.Field("crafting_currency", &I::crafting_currency);
        f.Field("crafting_cost", &I::crafting_cost);
        f.Field("find_in_levels", &I::find_in_levels);
        f.Field("sell_price", &I::sell_price);
    }
};

} // namespace coresystems

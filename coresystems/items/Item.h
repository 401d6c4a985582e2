/*
 * Joins an item's template with the player's record and answers questions about both. Init must
 * run, through the two-argument constructor or by itself, before the getters have anything to
 * report; until then they fall back to empty, zero or false, and Level() to 1. Template and Data
 * are public, so replacing them directly leaves Type, Categories and the modifiers as they were
 * until Init runs; a change to the record's stats needs only Refresh().
 */
#pragma once

#include "coresystems/items/ItemCategory.h"
#include "coresystems/items/ItemStaticModel.h"
#include "coresystems/items/ItemType.h"
#include "coresystems/stats/StatModifier.h"
#include "kernel/mvc/IModel.h"
#include "platform/di/PlaceholderFactory.h"
#include "server/gamedata/ItemDynamicModel.h"

#include <memory>
#include <string>
#include <vector>

namespace coresystems {

// An item entity: its template, the player's item record, its type, categories and the stat modifiers
// made from the record.
class Item : public kernel::IModel {
public:
    using DynamicModel = server::gamedata::ItemDynamicModel;

    Item() = default;
    // Virtual calls made during construction reach Item's own versions, so an override of Init or
    // CreateAndSetModifiers in a derived class doesn't run from here.
    Item(std::shared_ptr<ItemStaticModel> templateRecord, std::shared_ptr<DynamicModel> data) { Init(std::move(templateRecord), std::move(data)); }

    std::string Id() const override { return Data ? Data->id : std::string(); }
    void SetId(const std::string& id) override
    {
        if (Data) Data->id = id;
    }
    virtual void Init(std::shared_ptr<ItemStaticModel> templateRecord, std::shared_ptr<DynamicModel> data);
    // Rebuilds the modifiers from the instance record's stats; the template's own are only exposed.
    virtual void CreateAndSetModifiers();
    // Raises only the stored level; the modifiers aren't built from it and stay as they are.
    virtual void LevelUp()
    {
        if (Data) ++Data->level;
    }
    virtual void Refresh() { CreateAndSetModifiers(); }

    std::string TemplateId() const { return Template ? Template->id : std::string(); }
    // The stored level plus one; setting stores the value as given.
    int32_t Level() const { return Data ? Data->level + 1 : 1; }
    // Takes the stored value, not what Level() answers: SetLevel(3) makes Level() 4, and
    // SetLevel(0) makes it 1.
    void SetLevel(int32_t value)
    {
        if (Data) Data->level = value;
    }
    int32_t Quantity() const { return Data ? Data->quantity : 0; }
    void SetQuantity(int32_t value)
    {
        if (Data) Data->quantity = value;
    }
    bool IsStackable() const { return Template && Template->IsStackable(); }
    // Read from the template whether or not the item is stackable; IsStackable() has to be tested
    // separately.
    int32_t StackSize() const { return Template ? Template->StackSize() : 0; }
    std::string DescriptionKey() const { return Template ? Template->DescriptionKey() : std::string(); }
    // Answers a copy, since without a record there is no stored list to refer to.
    std::vector<std::string> StatsModified() const { return Data ? Data->stats_modified : std::vector<std::string>{}; }
    std::vector<std::string> StatsModifiedValues() const
    {
        return Data ? Data->stats_modified_values : std::vector<std::string>{};
    }
    std::vector<std::string> StatsStaticModified() const { return Template ? Template->StatsModified() : std::vector<std::string>{}; }
    std::vector<std::string> StatsStaticModifiedValues() const
    {
        return Template ? Template->StatsModifiedValues() : std::vector<std::string>{};
    }
    std::vector<std::string> CraftingMaterials() const
    {
        return Template ? Template->CraftingMaterials() : std::vector<std::string>{};
    }
    std::vector<int32_t> CraftingAmount() const { return Template ? Template->CraftingAmount() : std::vector<int32_t>{}; }
    std::vector<std::string> CraftingStats() const { return Template ? Template->CraftingStats() : std::vector<std::string>{}; }
    std::vector<int32_t> CraftingStatsAmount() const
    {
        return Template ? Template->CraftingStatsAmount() : std::vector<int32_t>{};
    }
    std::string GetCraftingCurrency() const { return Template ? Template->crafting_currency : std::string(); }
    int32_t GetCraftingCost() const { return Template ? Template->crafting_cost : 0; }
    // Refers to the item's own list, which the next rebuild clears; copy it to keep it.
    const std::vector<StatModifierPtr>& Modifiers() const { return _modifiers; }
    bool HasCategory(const ItemCategory& category) const;

    // Held by shared pointer, so a change to the template also shows in other items holding the
    // same one.
    std::shared_ptr<ItemStaticModel> Template;
    std::shared_ptr<DynamicModel> Data;
    // Points at an ItemType member, which this item doesn't own.
    const ItemType* Type = &ItemType::NONE();
    std::vector<const ItemCategory*> Categories;

private:
    std::vector<StatModifierPtr> _modifiers;
};

class ItemFactory
    : public platform::di::PlaceholderFactory<Item, std::shared_ptr<ItemStaticModel>, std::shared_ptr<Item::DynamicModel>> {
};

} // namespace coresystems

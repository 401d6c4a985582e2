/*
 * Joins a character's template, its saved record and its live stats in one entity, and declares
 * the factory that assembles it. Simple getters read the template or the record and answer an
 * empty or zero value when that part is missing; setters then do nothing. Stats live apart from
 * the record: they are calculated at construction and afterwards changed through the equip
 * methods. The factory works with either service absent, giving a character without inventories or
 * without curves.
 */
#pragma once

#include "coresystems/characters/CharacterDynamicModel.h"
#include "coresystems/characters/CharacterStaticModel.h"
#include "coresystems/inventory/Inventory.h"
#include "coresystems/items/Item.h"
#include "coresystems/stats/Stat.h"
#include "coresystems/stats/StatsCollection.h"
#include "kernel/mvc/IModel.h"
#include "platform/di/IInjectable.h"
#include "platform/json/OrderedMap.h"

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace server::gamedata {
class IGameStaticModel;
} // namespace server::gamedata

namespace coresystems {

// A character entity: its template and record, its inventories by inventory template id, the items it has
// equipped and its stats. Every item of an inventory that affects its owner is equipped at construction.
// The character it evolves into is set by the character warehouse and held weakly, since chains may loop.
class Character : public kernel::IModel {
public:
    using Curves = std::unordered_map<std::string, std::vector<float>>;
    using Inventories = platform::json::OrderedMap<std::string, std::shared_ptr<Inventory>>;

    // With no curves given, a template that has a health range gets 0 health and logged warnings;
    // one without a range gets 0 silently.
    Character(std::shared_ptr<CharacterStaticModel> templateRecord, std::shared_ptr<CharacterDynamicModel> data)
        : Character(std::move(templateRecord), std::move(data), {}, {})
    {
    }
    Character(std::shared_ptr<CharacterStaticModel> templateRecord, std::shared_ptr<CharacterDynamicModel> data,
              Curves curves, Inventories inventories);
    virtual ~Character() = default;

    std::string Id() const override { return Data ? Data->id : std::string(); }
    void SetId(const std::string& id) override
    {
        if (Data) Data->id = id;
    }
    // Comes from the template itself, not from the templateId stored in the record, so it is empty
    // when the template is missing even if the record names one.
    std::string TemplateId() const { return Template ? Template->id : std::string(); }
    std::string staticId() const { return TemplateId(); }
    int32_t Level() const { return Data ? Data->level() : 0; }
    // Writes to the record, whose subscribers hear it. MAX_HP is not recalculated here and keeps
    // the value worked out for the level at construction.
    void SetLevel(int32_t value)
    {
        if (Data) Data->set_level(value);
    }
    int32_t ExperiencePoints() const { return Data ? Data->xp() : 0; }
    void SetExperiencePoints(int32_t value)
    {
        if (Data) Data->set_xp(value);
    }
    int32_t Fragments() const { return Data ? Data->fragments : 0; }
    void SetFragments(int32_t value)
    {
        if (Data) Data->fragments = value;
    }
    // The health saved in the record. It is separate from the HP stat, and setting one does not
    // touch the other.
    int32_t HealthPoints() const { return Data ? Data->current_health : 0; }
    void SetHealthPoints(int32_t value)
    {
        if (Data) Data->current_health = value;
    }
    std::string Name() const { return Template ? Template->name : std::string(); }
    int32_t Rarity() const { return Template ? Template->rarity : 0; }
    // 0 without a template, which makes CalculateStatValue use the first point of the curve.
    int32_t MaxLevel() const { return Template ? Template->max_level : 0; }
    std::vector<std::string> InventoriesIDs() const { return Data ? Data->inventories : std::vector<std::string>{}; }
    // Null when no target was set or when the target no longer exists. The caller shares ownership
    // of the result for as long as it holds it.
    std::shared_ptr<Character> EvolutionTarget() const { return _evolutionTarget.lock(); }
    void SetEvolutionTarget(const std::shared_ptr<Character>& target) { _evolutionTarget = target; }

    // Names the character in log messages: id "c7" with template "knight" gives "c7[knight]".
    virtual std::string ToString() const { return Id() + "[" + TemplateId() + "]"; }
    // A hook for derived characters, called once both stats exist.
    virtual void SetupStats() {}

    // ceil(low + (high - low) * curve[level * points / max_level]) in single precision; 0 (logged) when the
    // range or the curve is unusable.
    float CalculateStatValue(const std::vector<int32_t>& statLimits, const std::vector<float>& curve) const;

    void EquipAllItems();
    void EquipItems(const std::vector<std::shared_ptr<Item>>& items);
    void EquipItem(const std::shared_ptr<Item>& item);
    void UnEquipitem(const std::shared_ptr<Item>& item);
    void UnEquipItems(const std::vector<std::shared_ptr<Item>>& items);

    const IStatPtr& GetStat(const StatType& type) const { return _stats.GetStat(type); }
    // Uses the result of GetStat without a null check, so ask only for a type the collection
    // holds. MAX_HP and HP are added by the constructor.
    float GetStatValue(const StatType& type) const { return _stats.GetStat(type)->GetCurrentValue(); }
    std::shared_ptr<Inventory> GetInventoryByTemplate(const std::string& inventoryTemplateID) const;

    const StatsCollection& Stats() const { return _stats; }
    // A live view: equipping or unequipping changes the vector and can invalidate iterators into
    // it. Copy it before a loop that does either.
    const std::vector<std::shared_ptr<Item>>& EquippedItems() const { return _equipped; }
    const Inventories& InventoriesByTemplate() const { return _inventories; }

    std::shared_ptr<CharacterStaticModel> Template;
    std::shared_ptr<CharacterDynamicModel> Data;
    // The same Stat objects that _stats holds. Pointing these members at new objects would leave
    // the collection with the old ones.
    std::shared_ptr<Stat> MAX_HP;
    std::shared_ptr<Stat> HP;

protected:
    StatsCollection _stats;

private:
    Curves _curves;
    Inventories _inventories;
    // Holds no nulls, and each entry has had its modifier list added to _stats; change it only
    // together with them.
    std::vector<std::shared_ptr<Item>> _equipped;
    std::weak_ptr<Character> _evolutionTarget;
};

// Makes character entities from their records.
class ICharacterFactory {
public:
    virtual ~ICharacterFactory() = default;
    virtual std::shared_ptr<Character> Create(std::shared_ptr<CharacterStaticModel> templateRecord,
                                              std::shared_ptr<CharacterDynamicModel> data) = 0;
};

// Gives each character its inventories (from the inventory warehouse) and the levelling curves.
class CharacterFactory : public ICharacterFactory, public platform::di::IInjectable {
public:
    static platform::di::NeedList Needs();
    platform::di::NeedList GetNeeds() const override { return Needs(); }
    void Inject(platform::di::Container& container) override;
    void SetServices(std::shared_ptr<server::gamedata::IWarehouse<Inventory>> inventories,
                     std::shared_ptr<server::gamedata::IGameStaticModel> staticModel)
    {
        _inventoryWarehouse = std::move(inventories);
        _staticModel = std::move(staticModel);
    }

    std::shared_ptr<Character> Create(std::shared_ptr<CharacterStaticModel> templateRecord,
                                      std::shared_ptr<CharacterDynamicModel> data) override;

private:
    // Either service may be null; Create checks before using it.
    std::shared_ptr<server::gamedata::IWarehouse<Inventory>> _inventoryWarehouse;
    std::shared_ptr<server::gamedata::IGameStaticModel> _staticModel;
};

} // namespace coresystems

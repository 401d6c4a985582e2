/*
 * Builds a character from its template and record, and keeps its stats in step with the items it
 * has equipped. The factory gathers the inventories and levelling curves and hands them to the
 * constructor, which works out health first and equips items afterwards. From then on EquipItem
 * and UnEquipitem change the modifier lists and the equipped list together.
 */
#include "coresystems/characters/Character.h"

#include "platform/di/Container.h"
#include "platform/engine/Log.h"
#include "server/gamedata/IGameStaticModel.h"
#include "server/gamedata/warehouses/IWarehouse.h"

#include <algorithm>
#include <cmath>

namespace coresystems {

using platform::engine::Log;

Character::Character(std::shared_ptr<CharacterStaticModel> templateRecord, std::shared_ptr<CharacterDynamicModel> data,
                     Curves curves, Inventories inventories)
    : Template(std::move(templateRecord)), Data(std::move(data)), _curves(std::move(curves))
{
    static const std::vector<int32_t> kNoRange;
    static const std::vector<float> kNoCurve;
    const std::vector<int32_t>& range = Template ? Template->hp : kNoRange;
    const std::vector<float>* curve = &kNoCurve;
    if (Template) {
        auto it = _curves.find(Template->hp_curve);
        if (it != _curves.end())
            curve = &it->second;
        else if (!range.empty())
            Log::Warning("#Character# " + ToString() + " names the unknown curve \"" + Template->hp_curve +
                         "\": its health is 0");
    }
    // HP takes its starting value from MAX_HP, so MAX_HP comes first. Both are set before any item
    // is equipped, and the record's current_health plays no part.
    MAX_HP = std::make_shared<Stat>(StatType::MAX_HP(), CalculateStatValue(range, *curve));
    HP = std::make_shared<Stat>(StatType::HP(), MAX_HP->GetCurrentValue());
    _stats.AddStat(MAX_HP);
    _stats.AddStat(HP);
    // Must be in place before EquipAllItems, which reads the member and not the parameter.
    _inventories = std::move(inventories);
    SetupStats();
    EquipAllItems();
}

float Character::CalculateStatValue(const std::vector<int32_t>& statLimits, const std::vector<float>& curve) const
{
    if (statLimits.size() < 2 || curve.empty()) {
        // A template without a health range is a plain record; a half range or an empty curve is a data fault.
        if (!statLimits.empty())
            Log::Warning("#Character# " + ToString() + " has " +
                         (statLimits.size() < 2 ? std::string("a stat range shorter than two") : std::string("an empty curve")) +
                         ": the stat is 0");
        return 0.0f;
    }
    const int32_t points = static_cast<int32_t>(curve.size());
    const int32_t maxLevel = MaxLevel();
    // Integer division picks the curve point, in 64 bits so that level times points cannot
    // overflow. With 4 points and a top level of 40, level 20 gives 2; level 40 gives 4, which the
    // clamp brings back to 3. A top level of 0 would divide by zero, so it takes the first point.
    int64_t index = maxLevel == 0 ? 0 : static_cast<int64_t>(Level()) * points / maxLevel;
    index = std::clamp<int64_t>(index, 0, points - 1);
    const float low = static_cast<float>(statLimits[0]);
    const float span = static_cast<float>(statLimits[1]) - low;
    const float product = span * curve[static_cast<std::size_t>(index)];
    const float sum = product + low;
    // Rounds up: limits 100 and 205 with a curve value of 0.5 give 152.5, so 153.
    return std::ceil(sum);
}

void Character::EquipAllItems()
{
    // A copy, because UnEquipitem erases from _equipped and would invalidate a loop over it.
    // Taking everything off first keeps modifiers from being added twice when this is called
    // again.
    auto equipped = _equipped;
    for (const auto& item : equipped) UnEquipitem(item);
    _equipped.clear();
    for (const auto& [templateId, inventory] : _inventories)
        if (inventory && inventory->IsOwnerAffected()) EquipItems(inventory->GetItems());
}

void Character::EquipItems(const std::vector<std::shared_ptr<Item>>& items)
{
    for (const auto& item : items) EquipItem(item);
}

void Character::EquipItem(const std::shared_ptr<Item>& item)
{
    if (!item) {
        Log::Warning("#Item# trying to add null item");
        return;
    }
    // There is no check for duplicates: an item equipped twice is listed twice and passes its
    // modifiers twice.
    _stats.AddModifierList(item->Modifiers());
    _equipped.push_back(item);
}

void Character::UnEquipitem(const std::shared_ptr<Item>& item)
{
    // Matches the same object, not an equal id.
    auto it = std::find(_equipped.begin(), _equipped.end(), item);
    if (!item || it == _equipped.end()) {
        Log::Error("#Item# trying to delete unequiped item");
        return;
    }
    // Comes before the erase, since item may refer to the very element that is erased.
    _stats.RemoveModifierList(item->Modifiers());
    _equipped.erase(it);
}

// Do not pass the result of EquippedItems(): each removal erases from that vector while this loop
// walks it.
void Character::UnEquipItems(const std::vector<std::shared_ptr<Item>>& items)
{
    for (const auto& item : items) UnEquipitem(item);
}

std::shared_ptr<Inventory> Character::GetInventoryByTemplate(const std::string& inventoryTemplateID) const
{
    auto it = _inventories.find(inventoryTemplateID);
    return it == _inventories.end() ? nullptr : it->second;
}

platform::di::NeedList CharacterFactory::Needs()
{
    return {platform::di::Need::Optional<server::gamedata::IWarehouse<Inventory>>(),
            platform::di::Need::Optional<server::gamedata::IGameStaticModel>()};
}

void CharacterFactory::Inject(platform::di::Container& container)
{
    _inventoryWarehouse = container.TryResolve<server::gamedata::IWarehouse<Inventory>>();
    _staticModel = container.TryResolve<server::gamedata::IGameStaticModel>();
}

std::shared_ptr<Character> CharacterFactory::Create(std::shared_ptr<CharacterStaticModel> templateRecord,
                                                    std::shared_ptr<CharacterDynamicModel> data)
{
    Character::Inventories inventories;
    if (data && _inventoryWarehouse) {
        for (const auto& id : data->inventories) {
            auto inventory = _inventoryWarehouse->Find(id);
            // An id the warehouse does not know is skipped without a log entry.
            if (!inventory) continue;
            const std::string templateId = inventory->TemplateId();
            if (inventories.contains(templateId))
                Log::Warning("#Character# " + data->id + " lists two inventories of template " + templateId +
                             "; the later one is kept");
            inventories.insert_or_assign(templateId, std::move(inventory));
        }
    }
    Character::Curves curves;
    // A levelling entry without a curve is stored as an empty one, so its name counts as known and
    // the warning comes from CalculateStatValue instead. With no static model there are no curves,
    // and a template with a health range ends up with 0 health.
    if (_staticModel)
        for (const auto& [id, leveling] : _staticModel->GetLeveling())
            if (leveling) curves.insert_or_assign(id, leveling->Curve().value_or(std::vector<float>{}));
    return std::make_shared<Character>(std::move(templateRecord), std::move(data), std::move(curves),
                                       std::move(inventories));
}

} // namespace coresystems

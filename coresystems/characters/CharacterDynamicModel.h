/*
 * Holds the saved state of one character and describes its JSON form. Plain fields are read and
 * written directly, while level and experience sit behind reactive properties so that others can
 * follow them.
 */
#pragma once

#include "platform/json/FieldList.h"
#include "platform/reactive/ReactiveProperty.h"

#include <cstdint>
#include <string>
#include <vector>

namespace coresystems {

// A character of the player. Level and experience are observable; JSON reads and writes them as
// plain numbers through their setters, so subscribers hear changes.
class CharacterDynamicModel {
public:
    std::string id;
    std::string templateId;
    int32_t fragments = 0;
    int32_t current_health = 0;
    // Character does not read this list when it equips; it takes the items from the inventories.
    std::vector<std::string> equipped_items;
    // Ids, not templates. If two of them share an inventory template, CharacterFactory keeps the
    // later one.
    std::vector<std::string> inventories;

    virtual ~CharacterDynamicModel() = default;

    int32_t level() const { return _level.Value(); }
    void set_level(int32_t value) { _level.SetValue(value); }
    int32_t xp() const { return _xp.Value(); }
    void set_xp(int32_t value) { _xp.SetValue(value); }
    // The property itself, for subscribing; level() gives only the current number.
    platform::reactive::IntReactiveProperty& Level() { return _level; }
    platform::reactive::IntReactiveProperty& Xp() { return _xp; }

    static void JsonFields(platform::json::FieldList<CharacterDynamicModel>& f)
    {
        using C = CharacterDynamicModel;
        f.Field("id", &C::id);
        f.Field("templateId", &C::templateId);
        f.Property("level", &C::level, &C::set_level);
        f.Property("xp", &C::xp, &C::set_xp);
        f.Field("fragments", &C::fragments);
        f.Field("current_health", &C::current_health);
        f.Field("equipped_items", &C::equipped_items);
        f.Field("inventories", &C::inventories);
    }

private:
    platform::reactive::IntReactiveProperty _level{0};
    platform::reactive::IntReactiveProperty _xp{0};
};

} // namespace coresystems

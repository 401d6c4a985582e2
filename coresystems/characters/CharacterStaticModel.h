/*
 * Describes a character template as plain data, with defaults for whatever the JSON leaves out and
 * a list that ties each key to its field. Character reads the health range, its curve name and the
 * top level from here to calculate health.
 */
#pragma once

#include "platform/json/FieldList.h"

#include <cstdint>
#include <string>
#include <vector>

namespace coresystems {

// A character template of the game data. The list accessors answer copies.
struct CharacterStaticModel {
    std::string id;
    std::string name;
    std::string view;
    int32_t rarity = 0;
    int32_t max_level = 0;
    std::vector<std::string> evolution_items;
    std::vector<int32_t> evolution_quantity;
    // Starts as ten empty strings, unlike the other lists, so a size above zero does not show that
    // any resource was named.
    std::vector<std::string> evolution_resources = std::vector<std::string>(10);
    std::vector<int32_t> evolution_amounts;
    std::string evolution_target;
    std::vector<int32_t> experience_required;
    std::string exp_curve;
    // The first entry is the low end and the second the high end of the health range. Fewer than
    // two give 0 health.
    std::vector<int32_t> hp;
    // Key into the levelling curves that CharacterFactory collects.
    std::string hp_curve;

    virtual ~CharacterStaticModel() = default;

    const std::string& Name() const { return name; }
    int32_t Rarity() const { return rarity; }
    int32_t MaxLevel() const { return max_level; }
    // Each call builds a new vector, so take begin and end from one stored result.
    std::vector<std::string> EvolutionItems() const { return evolution_items; }
    std::vector<int32_t> EvolutionQuantity() const { return evolution_quantity; }
    std::vector<std::string> EvolutionResources() const { return evolution_resources; }
    std::vector<int32_t> EvolutionAmount() const { return evolution_amounts; }
    std::vector<int32_t> ExperienceRequired() const { return experience_required; }
    std::vector<int32_t> HP() const { return hp; }

    static void JsonFields(platform::json::FieldList<CharacterStaticModel>& f)
    {
        using C = CharacterStaticModel;
        f.Field("id", &C::id);
        f.Field("name", &C::name);
        f.Field("view", &C::view);
        f.Field("rarity", &C::rarity);
        f.Field("max_level", &C::max_level);
        f.Field("evolution_items", &C::evolution_items);
        f.Field("evolution_quantity", &C::evolution_quantity);
        f.Field("evolution_resources", &C::evolution_resources);
        f.Field("evolution_amounts", &C::evolution_amounts);
        f.Field("evolution_target", &C::evolution_target);
        f.Field("experience_required", &C::experience_required);
        f.Field("exp_curve", &C::exp_curve);
        f.Field("hp", &C::hp);
        f.Field("hp_curve", &C::hp_curve);
    }
};

} // namespace coresystems

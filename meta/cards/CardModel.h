/*
 * Holds a card's shared, read-only record together with the player's level and fragments for it.
 * The bonus reads the level through GetCurrentLevel, so a change to the public level field shows
 * at its next read. Without a record the id is empty and the maximum level and required fragments
 * are 0.
 */
#pragma once

#include "game/bonus/IBonusLevelProvider.h"
#include "meta/cards/CardLevelling.h"
#include "meta/cards/CardStaticModel.h"

#include <cstdint>
#include <memory>
#include <string>

namespace meta {

// One card as the player holds it; its level drives the card's bonus (0 for a card not owned).
class CardModel : public game::bonus::IBonusLevelProvider {
public:
    // The id is read from the member, not from the parameter, which has been moved from by then.
    // This needs _staticModel to stay declared before _id.
    explicit CardModel(std::shared_ptr<const CardStaticModel> staticModel = nullptr)
        : _staticModel(std::move(staticModel)), _id(_staticModel ? _staticModel->id : std::string())
    {
    }
    // A copy shares the record but has its own level and fragments, so levelling the copy leaves
    // the original as it was.
    CardModel(const CardModel& other)
        : game::bonus::IBonusLevelProvider(), _staticModel(other._staticModel), _id(other._id), level(other.level),
          fragments(other.fragments)
    {
    }
    CardModel& operator=(const CardModel&) = delete;

    const std::shared_ptr<const CardStaticModel>& staticModel() const { return _staticModel; }
    const std::string& id() const { return _id; }

    int32_t MaxLevel() const { return _staticModel ? _staticModel->maxLevel : 0; }
    int32_t GetRequiredFragmentsForLevel(int32_t forLevel) const
    {
        return _staticModel ? RequiredFragmentsForLevel(_staticModel->fragmentsToLevelUp, forLevel) : 0;
    }
    // Does not check MaxLevel: with a table of 2, 4, 10 and level 5 it gives 10.
    int32_t FragmentsRequiredForNextLevel() const { return GetRequiredFragmentsForLevel(level); }
    int32_t GetCurrentLevel() const override { return level; }

private:
    std::shared_ptr<const CardStaticModel> _staticModel;
    std::string _id;

public:
    int32_t level = 0;
    int32_t fragments = 0;
};

} // namespace meta

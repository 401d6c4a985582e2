#pragma once

#include "coresystems/characters/Character.h"
#include "server/gamedata/PlayerDynamicModel.h"

#include <memory>
#include <vector>

namespace coresystems {

// A player entity: its record and the characters it owns (filled by the player warehouse).
class Player {
public:
    Player() = default;
    explicit Player(std::shared_ptr<server::gamedata::PlayerDynamicModel> record) { Init(std::move(record)); }
    virtual ~Player() = default;

    virtual void Init(std::shared_ptr<server::gamedata::PlayerDynamicModel> record) { Data = std::move(record); }

    std::shared_ptr<server::gamedata::PlayerDynamicModel> Data;
    std::vector<std::shared_ptr<Character>> OwnedCharacters;
};

} // namespace coresystems

#pragma once

#include "coresystems/characters/Character.h"
#include "server/gamedata/warehouses/DataWarehouse.h"

namespace server::gamedata {

// A character is resolved once the character its template evolves into is registered here.
class CharacterWarehouse : public DataWarehouse<coresystems::Character> {
public:
    CharacterWarehouse() : DataWarehouse("CharacterWarehouse") {}

protected:
    bool ResolveEntity(const Ptr& character) override
    {
        // No template means no references (a record whose definition the data lacks).
        if (!character || !character->Template || character->Template->evolution_target.empty()) return true;
        Ptr target = Find(character->Template->evolution_target);
        if (!target) return false;
        character->SetEvolutionTarget(target);
        return true;
    }
};

} // namespace server::gamedata

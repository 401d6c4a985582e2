#pragma once

#include "coresystems/rules/Category.h"
#include "coresystems/rules/Chest.h"
#include "coresystems/rules/GachaRandom.h"
#include "coresystems/rules/PrizeResult.h"
#include "coresystems/rules/RuleMap.h"

#include "platform/json/Value.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ornavik::gacha {

// The rules of a gacha launch, run on the server only: pick a chest by weight, roll each prize row,
// keep the prizes of one launch distinct, push the forced rows towards their total, answer in JSON.
// A launch lowers the qty of the rows it drew from in the loaded definition; the lowered counts stay
// until SetDefinition builds the rows anew.
class GachaController {
public:
    platform::json::Value definition;
    RuleMap<std::shared_ptr<Category>> categories;
    RuleMap<std::vector<std::shared_ptr<Chest>>> gachas;

    explicit GachaController(RandomSource random);
    virtual ~GachaController() = default;

    // Malformed text or a wrong shape logs one line and changes nothing.
    virtual void SetDefinition(const std::string& json);
    // Null when the gacha is unknown, has no chest or weighs nothing in all.
    virtual std::shared_ptr<Chest> GetRandomChest(const std::string& gachaName);
    // None for an unknown gacha; "[]" when there is nothing to draw.
    virtual std::optional<std::string> Launch(const std::string& gachaName);
    virtual void RemoveJsonFromCategoriesPrizes(const std::string& json);

private:
    PrizeResult Draw(PrizeChest& row, Category& category);

    RandomSource random_;
};

} // namespace ornavik::gacha

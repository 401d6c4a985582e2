#pragma once

#include "coresystems/rules/GachaRandom.h"
#include "coresystems/rules/PrizeCategory.h"

#include <string>
#include <vector>

namespace ornavik::gacha {

class Category {
public:
    std::vector<PrizeCategory> prizes;

    Category() = default;
    explicit Category(std::vector<PrizeCategory> categoryPrizes);
    virtual ~Category() = default;

    // One of the prizes, uniformly; null when the category has none.
    virtual const PrizeCategory* GetRandomPrize(const RandomSource& random);
    // Drops the prizes whose json is the given text; the others keep their order.
    virtual void RemoveJsonFromPrizes(const std::string& json);
};

} // namespace ornavik::gacha

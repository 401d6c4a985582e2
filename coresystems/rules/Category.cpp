/*
 * Picks a prize from a category by random index and removes prizes by exact text match.
 */
#include "coresystems/rules/Category.h"

#include <utility>

namespace ornavik::gacha {

Category::Category(std::vector<PrizeCategory> categoryPrizes)
    : prizes(std::move(categoryPrizes))
{
}

const PrizeCategory* Category::GetRandomPrize(const RandomSource& random)
{
    if (prizes.empty())
        return nullptr;
    // Points into the vector, so copy what is needed before prizes changes.
    return &prizes[static_cast<std::size_t>(DrawRandom(random, static_cast<int32_t>(prizes.size())))];
}

void Category::RemoveJsonFromPrizes(const std::string& json)
{
    std::erase_if(prizes, [&](const PrizeCategory& p) { return p.json == json; });
}

} // namespace ornavik::gacha

/*
 * Reads the force_qty text anew on each call as a range of whole numbers and draws from it, both
 * ends included.
 */
#include "coresystems/rules/PrizeChest.h"

#include <charconv>
#include <string_view>

namespace ornavik::gacha {
namespace {

// A whole number spelt out entirely; anything else reads 0.
int32_t WholeNumber(std::string_view text)
{
    int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size())
        return 0;
    return value;
}

} // namespace

int32_t PrizeChest::GetFinalQuantity(const RandomSource& random)
{
    const int32_t low = GetMin();
    // Computed in 64 bits so the subtraction can't overflow. "3-7" gives a span of 5, a draw of 0
    // to 4 and a result of 3 to 7.
    const int64_t span = static_cast<int64_t>(GetMax()) - low + 1;
    return low + DrawRandom(random, span > INT32_MAX ? INT32_MAX : static_cast<int32_t>(span));
}

int32_t PrizeChest::GetMin()
{
    // Without a dash both ends read the whole text, so "5" means exactly 5.
    const auto dash = force_qty.find('-');
    return WholeNumber(dash == std::string::npos ? std::string_view(force_qty)
                                                 : std::string_view(force_qty).substr(0, dash));
}

int32_t PrizeChest::GetMax()
{
    const auto dash = force_qty.find('-');
    return WholeNumber(dash == std::string::npos ? std::string_view(force_qty)
                                                 : std::string_view(force_qty).substr(dash + 1));
}

} // namespace ornavik::gacha

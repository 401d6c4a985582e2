#pragma once

#include "coresystems/rules/GachaRandom.h"

#include "platform/json/FieldList.h"

#include <cstdint>
#include <string>

namespace ornavik::gacha {

// One prize row of a chest: the category it draws from, how many it gives at most, the value range
// ("min-max" or one number) and the chance of each draw.
class PrizeChest {
public:
    std::string category;
    int32_t qty = 0;
    std::string force_qty;
    double probability = 1.0;
    bool highlight = false;

    virtual ~PrizeChest() = default;

    virtual int32_t GetFinalQuantity(const RandomSource& random);
    virtual int32_t GetMin();
    virtual int32_t GetMax();

    static void JsonFields(platform::json::FieldList<PrizeChest>& f)
    {
        f.Field("category", &PrizeChest::category);
        f.Field("qty", &PrizeChest::qty);
        f.Field("force_qty", &PrizeChest::force_qty);
        f.Field("probability", &PrizeChest::probability);
        f.Field("hightlight", &PrizeChest::highlight);
    }
};

} // namespace ornavik::gacha

#pragma once

#include "coresystems/rules/PrizeChest.h"

#include "platform/json/FieldList.h"

#include <cstdint>
#include <string>
#include <vector>

namespace ornavik::gacha {

// One chest of a gacha: its weight in the choice of a chest, its prize rows, and the total that the
// values of the listed rows (1-based) are pushed towards when force_total is above 0.
class Chest {
public:
    std::string id;
    int32_t weight = 0;
    int32_t force_total = 0;
    std::vector<PrizeChest> prizes;
    std::vector<int32_t> force_qty_columns;

    virtual ~Chest() = default;

    static void JsonFields(platform::json::FieldList<Chest>& f)
    {
        f.Field("id", &Chest::id);
        f.Field("weight", &Chest::weight);
        f.Field("force_total", &Chest::force_total);
        f.Field("prizes", &Chest::prizes);
        f.Field("force_total_columns", &Chest::force_qty_columns);
    }
};

} // namespace ornavik::gacha

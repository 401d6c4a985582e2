/*
 * Holds the data of one incremental sale, which IncrementalSale reads through a shared pointer.
 * Base price, multiplier and purchase count are stored as separate numbers; no current price is
 * computed here.
 */
#pragma once

#include "platform/json/FieldList.h"

#include <cstdint>
#include <string>

namespace server::gamedata {

// An offer whose price grows with each purchase.
struct IncrementalSaleDynamicModel {
    std::string id;
    std::string prize;
    std::string type;
    // The numbers default to zero, which is also what IncrementalSale answers without a record, so
    // a zero alone does not tell a blank record from an absent one.
    int32_t amount = 0;
    int32_t limit = 0;
    std::string resource;
    int32_t base_price = 0;
    int32_t by_purchase_multiplier = 0;
    int32_t times_purchased = 0;
    int32_t end_time = 0;

    virtual ~IncrementalSaleDynamicModel() = default;

    static void JsonFields(platform::json::FieldList<IncrementalSaleDynamicModel>& f)
    {
        using S = IncrementalSaleDynamicModel;
        f.Field("id", &S::id);
        f.Field("prize", &S::prize);
        f.Field("type", &S::type);
        f.Field("amount", &S::amount);
        f.Field("limit", &S::limit);
        f.Field("resource", &S::resource);
        f.Field("base_price", &S::base_price);
        f.Field("by_purchase_multiplier", &S::by_purchase_multiplier);
        f.Field("times_purchased", &S::times_purchased);
        f.Field("end_time", &S::end_time);
    }
};

} // namespace server::gamedata

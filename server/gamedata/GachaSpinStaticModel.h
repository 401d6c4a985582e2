/*
 * Plain record of a spin offer with its store placement, date range, free interval, gacha, and a
 * resource with its amount, mapped to JSON under the members' own names.
 */
#pragma once

#include "kernel/json/DateTime.h"
#include "platform/json/FieldList.h"

#include <cstdint>
#include <string>

namespace server::gamedata {

// A gacha spin offer. Games may derive their own spin record and swap it into the static model.
struct GachaSpinStaticModel {
    std::string id;
    bool active = false;
    bool show_timer = false;
    std::string store_location;
    bool store_highlighted = false;
    kernel::DateTime start_date{};
    kernel::DateTime end_date{};
    int32_t free_every_minutes = 0;
    std::string gacha;
    std::string resource;
    int32_t amount = 0;

    // Virtual so that a game's derived record can be destroyed through a pointer to this type.
    virtual ~GachaSpinStaticModel() = default;

    // A derived record that declares its own JsonFields hides this one, so its list has to name
    // these members as well to keep them.
    static void JsonFields(platform::json::FieldList<GachaSpinStaticModel>& f)
    {
        using G = GachaSpinStaticModel;
        f.Field("id", &G::id);
        f.Field("active", &G::active);
        f.Field("show_timer", &G::show_timer);
        f.Field("store_location", &G::store_location);
        f.Field("store_highlighted", &G::store_highlighted);
        f.Field("start_date", &G::start_date);
        f.Field("end_date", &G::end_date);
        f.Field("free_every_minutes", &G::free_every_minutes);
        f.Field("gacha", &G::gacha);
        f.Field("resource", &G::resource);
        f.Field("amount", &G::amount);
    }
};

} // namespace server::gamedata

#pragma once

#include <string>
#include <utility>

namespace ornavik::characters {

// A character working in a room; its factor is the share of the room's production it adds (0.1 = +10 %).
struct Worker {
    std::string character_id;
    double production_boost_factor = 0.0;

    Worker() = default;
    Worker(std::string id, double production_boost)
        : character_id(std::move(id))
        , production_boost_factor(production_boost)
    {
    }
};

} // namespace ornavik::characters

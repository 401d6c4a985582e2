#pragma once

#include <array>
#include <string_view>

namespace scene {

// The game's shared effect clips, played by name through the sound service.
struct FireSounds {
    static constexpr std::string_view COLLECT_PARTS_1 = "collect_parts_1";
    static constexpr std::array<std::string_view, 4> COLLECT_MONEY = {"collect_money_1", "collect_money_2",
                                                                      "collect_money_3", "collect_money_4"};
    static constexpr std::array<std::string_view, 3> CARD_FLIP = {"card_flip_01", "card_flip_02", "card_flip_03"};
    static constexpr std::string_view DISTRICT_LEVEL_UP = "district_level_up";
    // A square's level-up plays the district's clip; there is no square clip of its own.
    static constexpr std::string_view SQUARE_LEVEL_UP = "district_level_up";
    static constexpr std::string_view FIRE_STATION_TAPPED = "fire_station_tapped";
    static constexpr std::string_view FIRE_STARTED_ALARM = "fire_started_alarm";
};

} // namespace scene

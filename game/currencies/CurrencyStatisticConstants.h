#pragma once

namespace game::currencies {

// Prefixes of the currency statistics; the currency id in upper case follows.
struct CurrencyStatisticConstants {
    static constexpr const char* CURRENT_AMOUNT = "CURRENT_";
    static constexpr const char* MAX_REACH_AMOUNT = "MAX_REACH_";
    static constexpr const char* ACUMULATED_AMOUNT = "ACUMULATED_";
};

} // namespace game::currencies

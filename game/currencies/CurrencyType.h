#pragma once

namespace game::currencies {

// The ids of the game's soft currencies: each model's `currencyType`, the ids of their bindings and the
// names balance records use for a currency.
struct CurrencyType {
    static constexpr const char* MONEY_TYPE = "Money";
    static constexpr const char* PARTS_TYPE = "Parts";
    static constexpr const char* TECH_TYPE = "Tech";
};

} // namespace game::currencies

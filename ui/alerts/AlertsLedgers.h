#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace game::currencies {
class ICurrencyController;
}

namespace ui {

// What the station, laboratory and workshop badges keep of their generators while none of them changes
// (game::idle::GeneratorsRevision): of each one whose next level is open (below its cap, every requirement met), the price of that level and
// who is asked to cover it. Only the balance is read again at each count, since money moves every frame,
// so a count is a search of these records (kept by currency, then price) instead of a walk through every
// generator's parts. A copy
// starts empty: it is read again from its own services at its first count.
class AlertsLedger {
public:
    AlertsLedger() = default;
    AlertsLedger(const AlertsLedger&) {}
    AlertsLedger& operator=(const AlertsLedger&)
    {
        Clear();
        return *this;
    }

    void Clear()
    {
        revision = 0;
        source = nullptr;
        currencySource = nullptr;
        entries.clear();
        currencies.clear();
    }

    struct Entry {
        double price = 0.0;
        // The currency controller of the generator's currency.
        const game::currencies::ICurrencyController* currency = nullptr;
    };

    // 0 while never read.
    std::uint64_t revision = 0;
    // The service the records were read through; another one set in its place is read again.
    const void* source = nullptr;
    const void* currencySource = nullptr;
    std::vector<Entry> entries;
    // The currency controllers the entries ask, by id, as found when read (none for an unknown id): one
    // the currencies service has replaced or added since makes the records be read again.
    std::vector<std::pair<std::string, std::shared_ptr<game::currencies::ICurrencyController>>> currencies;
};

} // namespace ui

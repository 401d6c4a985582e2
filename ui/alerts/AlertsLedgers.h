#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace game::currencies {
class ICurrencyController;
}
namespace game::districts {
class DistrictController;
}
namespace game::generators {
class IGeneratorController;
}
namespace game::stations {
class FireStationController;
}

namespace ui {

// What a badge keeps of the generators it counts while none of them changes (game::idle::GeneratorsRevision):
// of each one whose next level is open (below its cap, every requirement met), the price of that level and
// who is asked to cover it. Only the balance is read again at each count, since money moves every frame,
// so a count is one pass over these records instead of a walk through every generator's parts. A copy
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
        station = nullptr;
        entries.clear();
        currencies.clear();
        generators.clear();
        districts.clear();
    }

    struct Entry {
        double price = 0.0;
        // The laboratory's and the workshop's rule: the currency controller of the generator's currency.
        const game::currencies::ICurrencyController* currency = nullptr;
        // The station's rule asks the generators' own currency service by id, as a level-up does.
        const std::string* currencyId = nullptr;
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
    // The station's rule: the station read and its generators in the order it lists them, compared at each
    // count so that a station rebuilt or re-equipped is read again.
    const game::stations::FireStationController* station = nullptr;
    std::vector<const game::generators::IGeneratorController*> generators;

    // The districts' rule: what a district's level fixes (its bar's two thresholds and both prices), read
    // again when the district, its level or record, or the generators' revision (which the cards that
    // lower those follow) is not the one read. The fires put out are read at every count.
    struct District {
        const game::districts::DistrictController* district = nullptr;
        const void* record = nullptr;
        std::uint64_t revision = 0;
        std::int32_t level = 0;
        std::int32_t maxLevel = 0;
        std::int32_t currentFires = 0;
        std::int32_t nextFires = 0;
        double upgradeCost = 0.0;
        double unlockCost = 0.0;
    };
    std::vector<District> districts;
};

} // namespace ui

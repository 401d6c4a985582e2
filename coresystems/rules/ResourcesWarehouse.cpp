/*
 * Keeps the amount held of each resource beside its definition, both keyed by resource id, and
 * prices amounts in premium currency. Loading fills both maps from one list; afterwards Spend and
 * Store check a change in full before they write, so a refused one leaves the amount as it was.
 * Conversion reads only the definition's price table and never touches the amounts held.
 */
#include "coresystems/rules/ResourcesWarehouse.h"

#include "coresystems/rules/RuleLog.h"
#include "coresystems/rules/RuleModelsJson.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace ornavik::resources {

// Parses into a local list first, so text that fails to read is logged and leaves both maps
// unchanged.
void ResourcesWarehouse::Init(const std::string& json)
{
    std::vector<std::shared_ptr<ResourceStaticModel>> list;
    std::string error;
    if (!ReadResourceDefinitions(json, list, error)) {
        RuleLogError("ResourcesWarehouse.Init: " + error);
        return;
    }
    InitWithArray(list);
}

// Puts each listed resource back to its initial amount. Nothing is cleared beforehand, so
// resources absent from the list stay as they are; null entries are skipped.
void ResourcesWarehouse::InitWithArray(const std::vector<std::shared_ptr<ResourceStaticModel>>& resourcesDefinitions)
{
    for (const auto& definition : resourcesDefinitions) {
        if (!definition)
            continue;
        definitions.Set(definition->id, definition);
        resources.Set(definition->id, definition->initial);
    }
}

void ResourcesWarehouse::Set(const std::string& resource, int32_t amount)
{
    resources.Set(resource, amount);
}

int32_t ResourcesWarehouse::Get(const std::string& resource)
{
    const int32_t* amount = resources.Find(resource);
    return amount ? *amount : 0;
}

std::shared_ptr<ResourceStaticModel> ResourcesWarehouse::GetDefinition(const std::string& resource)
{
    const auto* definition = definitions.Find(resource);
    return definition ? *definition : nullptr;
}

// Refuses a negative amount, which would otherwise add to the stock, and one larger than what is
// held. Spending 0 of an unknown resource succeeds and records it with 0.
bool ResourcesWarehouse::Spend(const std::string& resource, int32_t amount)
{
    int32_t* held = resources.Find(resource);
    const int32_t current = held ? *held : 0;
    if (amount < 0 || amount > current)
        return false;
    if (held)
        *held = current - amount;
    else
        resources.Set(resource, 0);
    return true;
}

bool ResourcesWarehouse::Store(const std::string& resource, int32_t amount)
{
    if (amount < 0)
        return false;
    int32_t* held = resources.Find(resource);
    // Summed in 64 bits so that a total above the int32 limit is noticed and refused whole, not
    // wrapped or cut down.
    const int64_t total = static_cast<int64_t>(held ? *held : 0) + amount;
    if (total > std::numeric_limits<int32_t>::max())
        return false;
    if (held)
        *held = static_cast<int32_t>(total);
    else
        resources.Set(resource, static_cast<int32_t>(total));
    return true;
}

int32_t ResourcesWarehouse::GetPremium()
{
    const std::string id = GetPremiumId();
    return id.empty() ? 0 : Get(id);
}

// When several definitions are marked premium, the last in map order wins; with none the id is
// empty and GetPremium answers 0.
std::string ResourcesWarehouse::GetPremiumId()
{
    std::string id;
    for (const auto& [key, definition] : definitions)
        if (definition && definition->premium)
            id = definition->id;
    return id;
}

int32_t ResourcesWarehouse::CalculateConversionToPremium(const std::string& resource, int32_t amount)
{
    if (amount < 0 || resource == "none")
        return 0;
    const auto definition = GetDefinition(resource);
    if (!definition)
        return 0;
    if (definition->interpolate_conversion)
        return InterpolatedValueByRange(amount, definition->premium_conversion_range,
                                        definition->premium_conversion_value);
    return ValueByRange(amount, definition->premium_conversion_range, definition->premium_conversion_value);
}

// Step pricing: the value of the highest threshold not above the amount. With ranges 10, 50, 100
// and values 1, 4, 7, an amount of 60 costs 4. Anything below the first threshold costs 0, and of
// equal thresholds the later one counts.
int32_t ResourcesWarehouse::ValueByRange(int32_t amount, const std::vector<int32_t>& ranges,
                                         const std::vector<int32_t>& values)
{
    const std::size_t n = std::min(ranges.size(), values.size());
    if (n == 0 || amount < ranges[0])
        return 0;
    std::size_t best = 0;
    bool found = false;
    for (std::size_t i = 0; i < n; ++i) {
        if (ranges[i] <= amount && (!found || ranges[i] >= ranges[best])) {
            best = i;
            found = true;
        }
    }
    return found ? values[best] : 0;
}

// Prices along the line through two table points and rounds up. With ranges 10, 50 and values 2,
// 6, an amount of 25 lies 0.375 of the way, giving 3.5 and so 4.
int32_t ResourcesWarehouse::InterpolatedValueByRange(int32_t amount, const std::vector<int32_t>& ranges,
                                                     const std::vector<int32_t>& values)
{
    // Lists of different lengths are read over their common length.
    const std::size_t n = std::min(ranges.size(), values.size());
    if (n == 0)
        return 0;

    double a = 0, b = 0, c = 0, d = 0;
    // Below the first threshold the line runs from the origin, as c and d stay 0: with a first
    // point of 10 for 2, an amount of 5 costs 1.
    if (amount < ranges[0]) {
        a = ranges[0];
        b = values[0];
    } else {
        // Looks for the nearest threshold above the amount. If there is none the last entry stands
        // in, and the price continues along that segment beyond the table: 70 in the example above
        // gives 8.
        std::size_t upper = n - 1;
        bool above = false;
        for (std::size_t i = 0; i < n; ++i) {
            if (ranges[i] > amount && (!above || ranges[i] < ranges[upper])) {
                upper = i;
                above = true;
            }
        }
        std::size_t lower = 0;
        bool below = false;
        for (std::size_t i = 0; i < n; ++i) {
            // Skipping the upper point keeps the two ends distinct; otherwise an amount past the
            // table would pick the last point twice.
            if (i == upper || ranges[i] > amount)
                continue;
            if (!below || ranges[i] >= ranges[lower]) {
                lower = i;
                below = true;
            }
        }
        a = ranges[upper];
        b = values[upper];
        c = ranges[lower];
        d = values[lower];
    }
    // A one-point table or two equal thresholds leave no segment to interpolate along.
    if (a == c)
        return static_cast<int32_t>(std::ceil(b));
    const double e = (static_cast<double>(amount) - c) / (a - c);
    const double price = std::ceil(e * b + d * (1.0 - e));
    // Clamped before the cast, because converting a double outside the int32 range is undefined.
    if (price >= static_cast<double>(std::numeric_limits<int32_t>::max()))
        return std::numeric_limits<int32_t>::max();
    if (price <= static_cast<double>(std::numeric_limits<int32_t>::min()))
        return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(price);
}

} // namespace ornavik::resources

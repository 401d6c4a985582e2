/*
 * Loads gacha definitions, picks a chest by weight and turns its rows into a JSON list of prize
 * results. A launch draws the chest first, then rolls row after row against the row's category,
 * and last shifts the values of listed rows towards the chest's total. Chests are shared pointers
 * to the stored objects, so quantities used up by one launch stay used up for the next. All draws
 * come from one random source, so adding, dropping or reordering a draw changes every later result
 * of a seeded sequence.
 */
#include "coresystems/rules/GachaController.h"

#include "coresystems/rules/RuleLog.h"

#include "platform/json/JsonException.h"
#include "platform/json/JsonSerializer.h"
#include "platform/json/OrderedMap.h"

#include <algorithm>
#include <utility>

namespace ornavik::gacha {
namespace {

// The two keys of a definition, read together so that a failure anywhere leaves the controller alone.
struct GachaDefinitionData {
    platform::json::OrderedMap<std::string, std::vector<PrizeCategory>> categories;
    platform::json::OrderedMap<std::string, std::vector<Chest>> gachas;

    static void JsonFields(platform::json::FieldList<GachaDefinitionData>& f)
    {
        f.Field("categories", &GachaDefinitionData::categories);
        f.Field("gachas", &GachaDefinitionData::gachas);
    }
};

// Splits the text after its first character at each comma: "%a,b,c" gives a, b and c, and "%"
// alone gives one empty part. There is at least one part, so the caller can draw an index. The
// text must not be empty, as substr would throw.
std::vector<std::string> Alternatives(const std::string& json)
{
    std::vector<std::string> parts;
    std::size_t start = 1;
    while (true) {
        const auto comma = json.find(',', start);
        parts.push_back(json.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
        if (comma == std::string::npos)
            break;
        start = comma + 1;
    }
    return parts;
}

} // namespace

GachaController::GachaController(RandomSource random)
    : random_(std::move(random))
{
}

void GachaController::SetDefinition(const std::string& json)
{
    GachaDefinitionData data;
    platform::json::Value parsed;
    try {
        parsed = platform::json::Value::Parse(json);
        // Throwing here sends valid JSON of the wrong shape down the same path as a parse error:
        // logged, with no sign to the caller.
        if (!parsed.IsObject())
            throw platform::json::JsonException(platform::json::JsonErrorKind::Conversion,
                                                "a gacha definition is a JSON object");
        platform::json::JsonSerializer().PopulateFrom(parsed, data);
    } catch (const platform::json::JsonException& e) {
        RuleLogError(std::string("GachaController.SetDefinition: ") + e.what());
        return;
    }
    // The stored definition is replaced whole, but the maps are set name by name, so a category or
    // gacha that the new text omits stays from before.
    definition = std::move(parsed);
    for (auto& [name, prizes] : data.categories)
        categories.Set(name, std::make_shared<Category>(std::move(prizes)));
    for (auto& [name, chests] : data.gachas) {
        std::vector<std::shared_ptr<Chest>> list;
        list.reserve(chests.size());
        for (auto& chest : chests)
            list.push_back(std::make_shared<Chest>(std::move(chest)));
        gachas.Set(name, std::move(list));
    }
}

std::shared_ptr<Chest> GachaController::GetRandomChest(const std::string& gachaName)
{
    const auto* chests = gachas.Find(gachaName);
    if (!chests)
        return nullptr;
    // Summed in 64 bits because several int32 weights can exceed the int32 range; the draw below
    // takes an int32, hence the cap.
    int64_t total = 0;
    for (const auto& chest : *chests)
        if (chest)
            total += chest->weight;
    if (total <= 0)
        return nullptr;
    const int32_t roll = DrawRandom(random_, static_cast<int32_t>(std::min<int64_t>(total, INT32_MAX)));
    int64_t running = 0;
    for (const auto& chest : *chests) {
        if (!chest)
            continue;
        running += chest->weight;
        // With weights 10, 30 and 60, rolls 0 to 9 pick the first chest, 10 to 39 the second and
        // 40 to 99 the third. A weight of 0 adds nothing, so that chest is passed over.
        if (running > roll)
            return chest;
    }
    return nullptr;
}

// Type and json come from the category's prize, while highlight, value and bounds come from the
// chest's row. The bounds travel with the result because Launch needs them to adjust the value.
PrizeResult GachaController::Draw(PrizeChest& row, Category& category)
{
    PrizeResult result;
    if (const PrizeCategory* prize = category.GetRandomPrize(random_)) {
        result.type = prize->type;
        result.json = prize->json;
        if (!result.json.empty() && result.json.front() == '%') {
            const auto parts = Alternatives(result.json);
            result.json = parts[static_cast<std::size_t>(DrawRandom(random_, static_cast<int32_t>(parts.size())))];
        }
    }
    result.highlight = row.highlight;
    result.value = row.GetFinalQuantity(random_);
    result.min = row.GetMin();
    result.max = row.GetMax();
    return result;
}

// No value means an unknown gacha name; "[]" means that no chest could be drawn or that no row
// gave a prize.
std::optional<std::string> GachaController::Launch(const std::string& gachaName)
{
    if (!gachas.Contains(gachaName))
        return std::nullopt;
    std::vector<PrizeResult> results;
    const auto chest = GetRandomChest(gachaName);
    if (!chest)
        return std::string("[]");

    // For each row, the indexes of its distinct results, the most recent first.
    std::vector<std::vector<std::size_t>> rowResults(chest->prizes.size());
    for (std::size_t k = 0; k < chest->prizes.size(); ++k) {
        PrizeChest& row = chest->prizes[k];
        if (row.qty <= 0)
            continue;
        auto* category = categories.Find(row.category);
        // Covers an unknown name, a null entry and an empty category. Skipping before the roll
        // means such a row uses up no random draw.
        if (!category || !*category || (*category)->prizes.empty())
            continue;
        do {
            const int32_t roll = DrawRandom(random_, 10000);
            // A probability of 0.25 gives a threshold of 2500, so rolls 0 to 2499 win. The first
            // losing roll ends the row, whatever quantity is left.
            if (!(roll < row.probability * 10000))
                break;
            PrizeResult drawn;
            bool distinct = false;
            // Redraws up to 15 times to avoid repeating a type and json already won in this
            // launch; after that the repeat is kept, so a small category cannot loop forever.
            for (int attempt = 0; attempt < 15 && !distinct; ++attempt) {
                drawn = Draw(row, **category);
                distinct = std::none_of(results.begin(), results.end(), [&](const PrizeResult& r) {
                    return r.type == drawn.type && r.json == drawn.json;
                });
            }
            results.push_back(std::move(drawn));
            // Indexes are stored because push_back may move the results and leave pointers
            // dangling. A repeat is not listed, so it stays out of the forced total.
            if (distinct)
                rowResults[k].insert(rowResults[k].begin(), results.size() - 1);
            row.qty -= 1;
        } while (row.qty >= 1);
    }

    if (chest->force_total > 0) {
        auto listed = [&](int32_t column) {
            // The lower bound is tested first, as a negative column cast to size_t would become a
            // huge number.
            return column >= 1 && static_cast<std::size_t>(column) <= rowResults.size();
        };
        int64_t sum = 0;
        for (int32_t column : chest->force_qty_columns)
            if (listed(column))
                for (std::size_t index : rowResults[static_cast<std::size_t>(column) - 1])
                    sum += results[index].value;
        int64_t diff = chest->force_total - sum;
        // One pass over the listed rows: once every result sits at its bound the rest cannot be placed.
        for (int32_t column : chest->force_qty_columns) {
            if (diff == 0)
                break;
            if (!listed(column))
                continue;
            for (std::size_t index : rowResults[static_cast<std::size_t>(column) - 1]) {
                if (diff == 0)
                    break;
                PrizeResult& r = results[index];
                const int64_t target = static_cast<int64_t>(r.value) + diff;
                // Moves the value as far as its bound allows and carries the rest on. For a total
                // of 100 with values 30 (max 50) and 40 (max 80), diff is 30: the first rises to
                // 50, leaving 10, and the second rises to 50, leaving 0.
                const int64_t placed = diff > 0 ? std::min<int64_t>(target, r.max) : std::max<int64_t>(target, r.min);
                diff -= placed - r.value;
                r.value = static_cast<int32_t>(placed);
            }
        }
    }
    return platform::json::JsonSerializer().Serialize(results);
}

void GachaController::RemoveJsonFromCategoriesPrizes(const std::string& json)
{
    // Changes the live categories only. The stored definition keeps the text, so loading the same
    // JSON again brings the prizes back.
    for (auto& [name, category] : categories)
        if (category)
            category->RemoveJsonFromPrizes(json);
}

} // namespace ornavik::gacha

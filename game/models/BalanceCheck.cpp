/*
 * Tests the loaded balance data against the rules the game relies on and turns what breaks them
 * into lines of text, leaving the model unchanged. Problems runs the checks in a fixed order and
 * collects the lines; Run sends them to the error log and returns their count. In the maps that
 * CheckIds walks, a null record is reported there, and the later loops skip it before reading its
 * fields.
 */
#include "game/models/BalanceCheck.h"

#include "game/globals/GlobalKeys.h"
#include "game/models/FireStaticModel.h"
#include "meta/purchases/FireGachaSpinStaticModel.h"
#include "platform/engine/Log.h"

#include <fmt/format.h>

#include <algorithm>
#include <functional>
#include <map>
#include <optional>

namespace game {

namespace {

// The key of an entry and the id inside its record must agree: a record with the id "B" under the
// key "A" gives one line. Null is tested first because the id is read through the pointer.
template <class R>
void CheckIds(const server::gamedata::RecordMap<R>& map, const char* mapName, std::vector<std::string>& out)
{
    for (const auto& [key, record] : map) {
        if (!record)
            out.push_back(fmt::format("The {} entry {} holds no record.", mapName, key));
        else if (record->id != key)
            out.push_back(fmt::format("The {} entry {} has the id \"{}\".", mapName, key, record->id));
    }
}

// The lists of a danger table are parallel to buildingsCount, so five thresholds call for exactly
// five entries; a longer list is reported just like a shorter one.
void CheckDangerList(const DangerStaticModel& table, const char* name, std::size_t length, std::size_t expected,
                     std::vector<std::string>& out)
{
    if (length != expected)
        out.push_back(fmt::format("The danger table {} has {} entries in {} but {} thresholds in buildingsCount.",
                                  table.id, length, name, expected));
}

void CheckDangerTimes(const DangerStaticModel& table, const char* name, const std::vector<float>& times,
                      std::vector<std::string>& out)
{
    // The test asks for "not above 0" rather than "at most 0", so that NaN is caught along with
    // zero and negative times.
    for (std::size_t i = 0; i < times.size(); ++i)
        if (!(times[i] > 0.0f)) {
            out.push_back(fmt::format("The danger table {} has the time {} at row {} of {}; a countdown must be positive.",
                                      table.id, times[i], i, name));
            // One line per list: the rows after the first bad one are not examined.
            return;
        }
}

// The level of a prestige id "P01", or none.
std::optional<int> PrestigeLevel(const std::string& id)
{
    // Accepts P and one to five digits, so the level is at most 99999 and cannot overflow an int.
    // "P01" gives 1, while "P" and "PX1" give none. The length is tested before the first
    // character is read.
    if (id.size() < 2 || id[0] != 'P' || id.size() > 6) return std::nullopt;
    int level = 0;
    for (std::size_t i = 1; i < id.size(); ++i) {
        if (id[i] < '0' || id[i] > '9') return std::nullopt;
        level = level * 10 + (id[i] - '0');
    }
    return level;
}

void CheckPrestiges(const FireStaticModel& model, std::vector<std::string>& out)
{
    // Keyed by number, so the walk below runs in level order whatever the order of the records,
    // and P10 follows P9. Ids that give the same level, such as P1 and P01, share one entry, and
    // the later cost replaces the earlier.
    std::map<int, double> costs;
    for (const auto& [id, record] : model.prestiges) {
        if (!record) continue;
        auto level = PrestigeLevel(id);
        if (!level) {
            out.push_back(fmt::format("The prestige record {} is not named P and its level.", id));
            continue;
        }
        costs[*level] = record->moneyCost;
    }
    int expected = 1;
    double previous = 0;
    for (const auto& [level, cost] : costs) {
        // Levels must run 1, 2, 3 without a gap. With 1, 2 and 4 the line names P03 as skipped,
        // and the check ends there, because the cost comparison needs neighbouring levels.
        if (level != expected) {
            out.push_back(fmt::format("The prestige levels skip P{:02}: the next record is P{:02}.", expected, level));
            return;
        }
        // Level 1 has nothing before it to compare with. After that an equal cost is reported too:
        // 100, 200, 200 gives a line for P03.
        if (level > 1 && !(cost > previous))
            out.push_back(fmt::format("The prestige P{:02} costs {}, not more than the {} of P{:02}.", level, cost,
                                      previous, level - 1));
        previous = cost;
        ++expected;
    }
}

} // namespace

// Collects findings across all the checks instead of stopping at the first, so one run shows
// problems in many tables. An empty result means that none of these rules was broken.
std::vector<std::string> BalanceCheck::Problems(const FireStaticModel& model)
{
    std::vector<std::string> out;

    for (std::string_view key : GlobalKeys::All)
        if (!model.globals.Contains(std::string(key))) out.push_back(fmt::format("The balance value {} is missing.", key));
    // Zero is reported as well as a positive ratio. An absent value skips this test, since there
    // is no number to judge.
    if (auto ratio = model.globals.Get(std::string(GlobalKeys::WaterToFireRatio)); ratio && !(ratio->floatValue < 0))
        out.push_back(fmt::format("The balance value {} must be negative, it is {}.", GlobalKeys::WaterToFireRatio,
                                  ratio->floatValue));

    CheckIds(model.generators, "generators", out);
    CheckIds(model.districts, "districts", out);
    CheckIds(model.dangers, "dangers", out);
    CheckIds(model.fireStations, "fireStations", out);
    CheckIds(model.cards, "cards", out);
    CheckIds(model.bonuses, "bonuses", out);
    CheckIds(model.managers, "managers", out);
    CheckIds(model.vips, "vips", out);
    CheckIds(model.prestiges, "prestiges", out);

    for (const auto& [id, card] : model.cards) {
        if (!card) continue;
        const auto& table = card->fragmentsToLevelUp;
        // The tests form one chain, so a card gets at most one line about its table, and front()
        // is read only once the table is known not to be empty. With maxLevel 5, four counts are
        // reported, while six pass this length test.
        if (table.empty() || std::any_of(table.begin(), table.end(), [](int32_t n) { return n <= 0; }))
            out.push_back(fmt::format("The card {} has an empty or non-positive fragment table; it stops levelling there.", id));
        else if (static_cast<int32_t>(table.size()) < card->maxLevel)
            out.push_back(fmt::format("The card {} lists {} fragment counts for {} levels.", id, table.size(), card->maxLevel));
        else if (table.front() != 1)
            out.push_back(fmt::format("The card {} needs {} fragments for level 1; its first fragment should give it.", id, table.front()));
        // Stands outside the chain, so a card can get a line for its bonus besides the one for its
        // table.
        if (!model.bonuses.Contains(card->bonusId))
            out.push_back(fmt::format("The card {} names the bonus {}, which has no record.", id, card->bonusId));
    }
    for (const auto& [id, bonus] : model.bonuses)
        if (bonus && bonus->bonus.empty())
            out.push_back(fmt::format("The bonus {} has no values; it reads -1 at every level.", id));

    // A visitor draws from these tables at every appearance and valuation.
    for (const auto& [id, vip] : model.vips) {
        if (!vip) continue;
        if (vip->delay.empty()) out.push_back(fmt::format("The VIP {} has no delay values; it comes every initialDelay.", id));
        if (vip->rewardDuration.empty())
            out.push_back(fmt::format("The VIP {} has no rewardDuration values; its gift is worth 0.", id));
    }

    // A pack on sale must be buyable at some moment and cost something; its fragments per tier fill the screens.
    for (const auto& id : model.GachaSpins()) {
        // The cast gives null for a spin of another type, which is skipped because the fields read
        // below belong to this type.
        auto spin = std::dynamic_pointer_cast<meta::FireGachaSpinStaticModel>(model.spins.Get(id));
        if (!spin) continue;
        // The start must lie strictly before the end; equal dates are reported too.
        if (!(spin->start_date < spin->end_date))
            out.push_back(fmt::format("The spin {} has no dates between which it can be launched.", id));
        if (spin->amount <= 0) out.push_back(fmt::format("The spin {} costs {}; a spin must cost something.", id, spin->amount));
        if (spin->amountByRarity.empty()) out.push_back(fmt::format("The spin {} gives no fragments by tier.", id));
    }

    for (const auto& [id, generator] : model.generators) {
        if (!generator) continue;
        for (const auto& required : generator->requiredGeneratorsIds)
            if (!model.generators.Contains(required))
                out.push_back(fmt::format("The generator {} requires the unknown generator {}.", id, required));
    }

    // The sprinklers' total bonus is a fire's change per second: above 0 they would feed the fire.
    if (auto sprinklers = model.generators.Get("UPGRADE_SPRINKLERS")) {
        // At least 1, so that a maxLevel of 0 does not lead to a level below the first.
        const int32_t top = std::max(sprinklers->maxLevel, 1);
        // The bonus changes linearly with the level, so its highest value lies at one of the two
        // ends and the levels between need no test. A base of -2 with 0.5 per level gives -2 at
        // level 1 and 0.5 at level 6, which is reported.
        for (int32_t level : {1, top}) {
            const float bonus = sprinklers->baseBonus + sprinklers->bonusPerLevel * static_cast<float>(level - 1);
            if (bonus > 0.0f) {
                out.push_back(fmt::format("The generator UPGRADE_SPRINKLERS gives a fire {} per second at level {}; "
                                          "it must not be above 0.",
                                          bonus, level));
                // One line is enough, and with a top level of 1 the second pass would only repeat
                // the first.
                break;
            }
        }
    }

    for (const auto& [id, district] : model.districts) {
        if (!district) continue;
        const auto& required = district->firesRequiredByLevel;
        // The length is judged first, and the order only in a list of two or more. The search
        // finds a neighbouring pair whose left value is not smaller than its right, so 0, 5, 5 is
        // reported and 0, 5, 9 passes.
        if (required.size() < 2)
            out.push_back(fmt::format("The district {} has {} entries in firesRequiredByLevel; it needs at least 2.", id,
                                      required.size()));
        else if (std::adjacent_find(required.begin(), required.end(), std::greater_equal<int32_t>()) != required.end())
            out.push_back(fmt::format("The district {} has firesRequiredByLevel not ascending.", id));
    }

    for (const auto& [id, table] : model.dangers) {
        if (!table) continue;
        // The number of thresholds is the measure for every list compared below.
        const std::size_t n = table->buildingsCount.size();
        CheckDangerList(*table, "minFireAmount", table->minFireAmount.size(), n, out);
        CheckDangerList(*table, "maxFireAmount", table->maxFireAmount.size(), n, out);
        CheckDangerList(*table, "minDisasterFireMultiplier", table->minDisasterFireMultiplier.size(), n, out);
        CheckDangerList(*table, "maxDisasterFireMultiplier", table->maxDisasterFireMultiplier.size(), n, out);
        CheckDangerList(*table, "minPartsPerDisaster", table->minPartsPerDisaster.size(), n, out);
        CheckDangerList(*table, "maxPartsPerDisaster", table->maxPartsPerDisaster.size(), n, out);
        CheckDangerList(*table, "minTimeBetweenFires", table->minTimeBetweenFires.size(), n, out);
        CheckDangerList(*table, "maxTimeBetweenFires", table->maxTimeBetweenFires.size(), n, out);
        CheckDangerList(*table, "minTimeBetweenDisasters", table->minTimeBetweenDisasters.size(), n, out);
        CheckDangerList(*table, "maxTimeBetweenDisasters", table->maxTimeBetweenDisasters.size(), n, out);
        CheckDangerList(*table, "maxFiresOnDistrict", table->maxFiresOnDistrict.size(), n, out);
        CheckDangerList(*table, "decoPeople", table->decoPeople.size(), n, out);
        CheckDangerList(*table, "decoCars", table->decoCars.size(), n, out);
        // Needs its own test: in a wholly empty table all the lengths agree at 0, and the
        // comparisons above find nothing.
        if (n == 0) out.push_back(fmt::format("The danger table {} has no thresholds in buildingsCount.", table->id));
        // Separate from the length checks, because a list of the right length can still hold a
        // time of zero.
        CheckDangerTimes(*table, "minTimeBetweenFires", table->minTimeBetweenFires, out);
        CheckDangerTimes(*table, "maxTimeBetweenFires", table->maxTimeBetweenFires, out);
        CheckDangerTimes(*table, "minTimeBetweenDisasters", table->minTimeBetweenDisasters, out);
        CheckDangerTimes(*table, "maxTimeBetweenDisasters", table->maxTimeBetweenDisasters, out);
    }

    // A district reads the table of its number, else the nearest lower one; without any it never burns.
    for (const auto& [id, district] : model.districts) {
        if (!district) continue;
        bool found = false;
        // For number 3 this tries DANGERS_D03, then D02, then D01, and stops at the first one
        // present. A number below 1 makes no attempt, so that district is reported.
        for (int32_t number = district->number; number >= 1 && !found; --number)
            found = model.dangers.Contains(fmt::format("DANGERS_D{:02}", number));
        if (!found)
            out.push_back(fmt::format("The district {} has no danger table at or below its number {}.", id,
                                      district->number));
    }

    // A quest is measured goal by goal from parallel arrays, by a checker the game binds, and claimed
    // with the rewards the claim knows.
    for (const auto& [id, quest] : model.quests) {
        if (!quest) continue;
        // The checks set the expected length; three checks with only two values give one line that
        // shows all four lengths.
        const std::size_t goals = quest->goal_check.size();
        if (quest->goal_context.size() != goals || quest->goal_parameter.size() != goals || quest->goal_value.size() != goals)
            out.push_back(fmt::format("The quest {} has goal arrays of different lengths ({} checks, {} contexts, {} parameters, {} values).",
                                      id, goals, quest->goal_context.size(), quest->goal_parameter.size(), quest->goal_value.size()));
        // Gives a line for each entry that fails, so a quest can get several here and more from
        // its rewards below.
        for (const auto& check : quest->goal_check)
            if (check != "CHECK_STATISTIC") out.push_back(fmt::format("The quest {} uses the unbound goal checker {}.", id, check));
        // The names are compared exactly, case included, so "Money" would be reported.
        for (const auto& reward : quest->reward_resource)
            if (reward != "money" && reward != "gems" && reward != "parts" && reward != "tech")
                out.push_back(fmt::format("The quest {} rewards the unknown resource {}.", id, reward));
    }
    for (const auto& [id, group] : model.questGroups) {
        if (!group) continue;
        for (const auto& quest : group->quests)
            if (!model.quests.Contains(quest)) out.push_back(fmt::format("The quest group {} lists the missing quest {}.", id, quest));
    }

    CheckPrestiges(model, out);
    return out;
}

// Returns 0 when there is nothing to report; the model is only read, and what follows from another
// count is left to the caller.
std::size_t BalanceCheck::Run(const FireStaticModel& model)
{
    const auto problems = Problems(model);
    for (const auto& problem : problems) platform::engine::Log::Error("#Balance# " + problem);
    return problems.size();
}

} // namespace game

/*
 * Implements the ports around the generators in memory, for tests to fill and inspect. Answers
 * come from public maps that a test sets up, and calls are kept in public vectors in the order
 * they arrive. Nothing here clears those logs, so a test that reuses a double sees the earlier
 * entries too. FakeStaticModels hands out the very records it stores, which lets a test adjust the
 * balance through the reference it got from Add.
 */
#pragma once

// Small hand-written doubles for the generator tests: ports that record what they were asked.

#include "game/generators/GeneratorStaticModel.h"
#include "game/generators/IGeneratorController.h"
#include "game/generators/IGeneratorEventsListener.h"
#include "game/generators/IGeneratorStaticModelService.h"
#include "game/idle/IIdleGeneratorCostReductionService.h"
#include "game/idle/IIdleGeneratorCurrencyService.h"
#include "game/idle/IIdleGeneratorEventsListener.h"
#include "game/idle/IIdleGeneratorProductionBonusService.h"
#include "game/idle/IIdleGeneratorView.h"
#include "game/idle/IdleGeneratorController.h"
#include "platform/di/TypeInfo.h"
#include "platform/json/OrderedMap.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace gen_test {

// Reduction and bonus by generator id; 0 for ids not listed.
class FakeBonuses : public game::idle::IIdleGeneratorCostReductionService,
                    public game::idle::IIdleGeneratorProductionBonusService {
public:
    using Interfaces = platform::di::TypeList<game::idle::IIdleGeneratorCostReductionService,
                                              game::idle::IIdleGeneratorProductionBonusService>;
    std::map<std::string, float> reductions;
    std::map<std::string, float> bonuses;

    // Uses find and not the subscript, so that asking for an unknown id doesn't add it to the map.
    float GetCostReduction(const std::string& id) override
    {
        auto it = reductions.find(id);
        return it == reductions.end() ? 0.f : it->second;
    }
    // Without reductions every price is full; the benchmarks price many generators a frame through this.
    float GetModelCostReduction(const game::idle::IdleGeneratorModel& model) override
    {
        // The empty check only saves the lookup by string; the result would be 0 either way.
        return reductions.empty() ? 0.f : GetCostReduction(model.id);
    }
    float GetProductionBonus(const std::string& id) override
    {
        auto it = bonuses.find(id);
        return it == bonuses.end() ? 0.f : it->second;
    }
};

// A wallet per currency id; a price is affordable when the wallet covers it.
class FakeCurrency : public game::idle::IIdleGeneratorCurrencyService {
public:
    using Interfaces = platform::di::TypeList<game::idle::IIdleGeneratorCurrencyService>;
    struct Spend {
        std::string currencyId;
        double amount;
        std::string generatorId;
    };
    std::map<std::string, double> wallets;
    // Prices that were refused are kept as well, so the list shows each question asked.
    std::vector<double> askedPrices;
    std::vector<Spend> spends;

    // A wallet holding exactly the price is enough: 10 covers 10. An unknown currency is refused
    // even for a price of 0.
    bool CanAffordCurrencyPrice(const std::string& currencyId, double amount) override
    {
        askedPrices.push_back(amount);
        auto it = wallets.find(currencyId);
        return it != wallets.end() && it->second >= amount;
    }
    // Does not check the balance, since affordability is a separate question. A wallet can go
    // below 0, and an unknown currency starts at 0, so spending 5 of it leaves -5.
    void SpendAmount(const std::string& currencyId, double amount, const std::string& generatorId) override
    {
        spends.push_back({currencyId, amount, generatorId});
        wallets[currencyId] -= amount;
    }
};

class RecordingIdleListener : public game::idle::IIdleGeneratorEventsListener {
public:
    using Interfaces = platform::di::TypeList<game::idle::IIdleGeneratorEventsListener>;
    std::vector<std::pair<std::string, int32_t>> heard; // id, level at the call

    void OnGeneratorLevelUp(game::idle::IdleGeneratorController& generator) override
    {
        // Copies the id and level at once, because the model goes on changing after the call.
        heard.emplace_back(generator.model->id, generator.model->level);
    }
};

class RecordingGeneratorListener : public game::generators::IGeneratorEventsListener {
public:
    using Interfaces = platform::di::TypeList<game::generators::IGeneratorEventsListener>;
    std::vector<std::pair<std::string, int32_t>> heard; // id, level at the call

    void OnGeneratorLevelUp(game::generators::IGeneratorController& generator) override
    {
        // The same copy taken through the controller's methods, so the recorded level is the one
        // listeners see during the event.
        heard.emplace_back(generator.GeneratorBaseModel()->id, generator.Level());
    }
};

// Logs each command as text with its arguments, so one comparison of calls checks both the order
// and the values. The three getters return fixed answers and leave no trace.
class RecordingView : public game::idle::IIdleGeneratorView {
public:
    std::vector<std::string> calls;

    std::string Id() const override { return "view"; }
    std::string StaticId() const override { return "view"; }
    int32_t InitialLevel() const override { return 0; }
    void Initialize() override { calls.push_back("Initialize"); }
    void Dispose() override { calls.push_back("Dispose"); }
    void ShowLevel(int32_t level) override { calls.push_back("ShowLevel " + std::to_string(level)); }
    void Show() override { calls.push_back("Show"); }
    void Hide() override { calls.push_back("Hide"); }
    // Levels 1 and 10 are logged as "SetVisualLevels 1 10"; an empty list leaves the bare name.
    void SetVisualLevels(const std::vector<int32_t>& levels) override
    {
        std::string text = "SetVisualLevels";
        for (int32_t l : levels) text += " " + std::to_string(l);
        calls.push_back(text);
    }
    void ClearVisualLevels() override { calls.push_back("ClearVisualLevels"); }
};

// Balance records in insertion order, as the bundle gives them.
class FakeStaticModels : public game::generators::IGeneratorStaticModelService {
public:
    using Interfaces = platform::di::TypeList<game::generators::IGeneratorStaticModelService>;
    platform::json::OrderedMap<std::string, std::shared_ptr<game::generators::GeneratorStaticModel>> records;

    // Stores a record with plain defaults under the id and returns it for changes. Adding the same
    // id again puts a new record in its place, so a reference from the first call must not be used
    // after that unless something else still holds that record.
    game::generators::GeneratorStaticModel& Add(const std::string& id, const std::string& type, double buildCost)
    {
        auto record = std::make_shared<game::generators::GeneratorStaticModel>();
        record->id = id;
        record->type = type;
        record->maxLevel = 100;
        record->currencyId = "Money";
        record->buildCost = buildCost;
        record->baseCost = 10.0;
        record->growCost = 0.15;
        record->baseProduction = 1.0;
        // A single tier from level 1 with multiplier 1, so tiers play no part unless a test sets
        // its own.
        record->bonusLevels = {1};
        record->bonusMultipliers = {1.f};
        records.insert_or_assign(id, record);
        return *record;
    }
    std::vector<std::string> GeneratorIds() const override
    {
        std::vector<std::string> ids;
        for (const auto& [id, record] : records) ids.push_back(id);
        return ids;
    }
    // Returns the stored record itself, not a copy, so later changes by the test show through. An
    // unknown id gives null.
    std::shared_ptr<game::generators::GeneratorStaticModel> FindGeneratorStaticModel(const std::string& id) const override
    {
        auto it = records.find(id);
        return it == records.end() ? nullptr : it->second;
    }
};

// The worked-example record: base production 10, grow 0.5, tiers [1, 10, 25] x [1, 2, 3], costs 5 / 10 / 0.15.
inline void FillWorkedExample(game::idle::IdleGeneratorStaticModel& record)
{
    // Overwrites only the fields named here; anything else in the record keeps its value.
    record.id = "GEN";
    record.maxLevel = 100;
    record.currencyId = "Money";
    record.buildCost = 5.0;
    record.baseCost = 10.0;
    record.growCost = 0.15;
    record.baseProduction = 10.0;
    record.growProduction = 0.5;
    // The two lists belong together by position: the multiplier is 2 from level 10 and 3 from
    // level 25. They must stay the same length.
    record.bonusLevels = {1, 10, 25};
    record.bonusMultipliers = {1.f, 2.f, 3.f};
}

} // namespace gen_test

/*
 * Collects what a simulation produced: money, elapsed time and named amounts. The simulators add
 * to one instance over several passes, so amounts under the same key sum up.
 */
#pragma once

#include "game/away/IAwaySimulationResult.h"
#include "platform/json/OrderedMap.h"

namespace game {

class AwaySimulationResult final : public IAwaySimulationResult {
public:
    double MoneyGenerated() const override { return _moneyGenerated; }
    void SetMoneyGenerated(double value) override { _moneyGenerated = value; }
    double MoneySpent() const override { return _moneySpent; }
    void SetMoneySpent(double value) override { _moneySpent = value; }
    std::int32_t GameTimeElapsed() const override { return _gameTimeElapsed; }
    void SetGameTimeElapsed(std::int32_t seconds) { _gameTimeElapsed = seconds; }

    std::vector<std::string> DeltaKeys() const override
    {
        std::vector<std::string> keys;
        for (const auto& [key, value] : _movements) keys.push_back(key);
        return keys;
    }
    // The cast picks the double overload; without it this method would call itself without end.
    void AddAmountDelta(const std::string& key, std::int32_t delta) override { AddAmountDelta(key, static_cast<double>(delta)); }
    void AddAmountDelta(const std::string& key, double delta)
    {
        // The first amount creates the entry and later ones add to it: 1.5 and then 2 give 3.5.
        auto it = _movements.find(key);
        if (it == _movements.end()) _movements.insert_or_assign(key, delta);
        else it->second += delta;
    }
    double GetAmountDeltaAsDouble(const std::string& key) const
    {
        auto it = _movements.find(key);
        // An unknown key reads as 0 and is not added to the map.
        return it == _movements.end() ? 0.0 : it->second;
    }
    std::int32_t GetAmountDelta(const std::string& key) const override
    {
        // Drops the fraction only on reading: 3.9 reads as 3, while the map keeps 3.9 for later
        // additions.
        return static_cast<std::int32_t>(GetAmountDeltaAsDouble(key));
    }

private:
    double _moneyGenerated = 0.0;
    double _moneySpent = 0.0;
    std::int32_t _gameTimeElapsed = 0;
    platform::json::OrderedMap<std::string, double> _movements;
};

} // namespace game

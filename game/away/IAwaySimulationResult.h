#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace game {

// What the city did while the player was away.
class IAwaySimulationResult {
public:
    virtual ~IAwaySimulationResult() = default;
    virtual double MoneyGenerated() const = 0;
    virtual void SetMoneyGenerated(double value) = 0;
    virtual double MoneySpent() const = 0;
    virtual void SetMoneySpent(double value) = 0;
    double MoneyBalance() const { return MoneyGenerated() + MoneySpent(); }
    // The real time away in seconds, before the limit.
    virtual std::int32_t GameTimeElapsed() const = 0;
    virtual std::vector<std::string> DeltaKeys() const = 0;
    virtual void AddAmountDelta(const std::string& key, std::int32_t delta) = 0;
    virtual std::int32_t GetAmountDelta(const std::string& key) const = 0;
};

} // namespace game

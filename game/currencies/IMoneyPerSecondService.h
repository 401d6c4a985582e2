#pragma once

namespace game::currencies {

// The city's net income per second, paid once per game minute.
class IMoneyPerSecondService {
public:
    virtual ~IMoneyPerSecondService() = default;
    virtual double MoneyPerSecond() const = 0;
    virtual double TotalMoneyPerSecondGenerated() const = 0;
    virtual double TotalMoneyPerSecondConsumed() const = 0;
    virtual void Refresh() = 0;
    virtual void OnSecondElapsed() = 0;
};

} // namespace game::currencies

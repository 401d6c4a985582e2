#pragma once

#include <functional>
#include <memory>
#include <utility>

namespace game::currencies {

// An amount an effect owes: credited exactly once, when the effect reaches its credit step or, if it
// ends any other way first (stopped, its view gone, an exception), when it is settled or dropped.
class PendingCredit {
public:
    using Credit = std::function<void()>;

    PendingCredit() = default;
    explicit PendingCredit(Credit credit) : _state(std::make_shared<State>(State{std::move(credit)})) {}

    // Credits now unless it was credited already.
    void Settle() const
    {
        if (!_state || !_state->credit) return;
        Credit credit = std::move(_state->credit);
        _state->credit = nullptr;
        credit();
    }
    bool IsSettled() const { return !_state || !_state->credit; }

private:
    struct State {
        Credit credit;
    };
    std::shared_ptr<State> _state;
};

// Settles its credit when it goes out of scope, however the scope is left.
class PendingCreditGuard {
public:
    explicit PendingCreditGuard(PendingCredit credit) : _credit(std::move(credit)) {}
    ~PendingCreditGuard()
    {
        try {
            _credit.Settle();
        } catch (...) { // a destructor must not throw; the credit itself has logged its failure
        }
    }
    PendingCreditGuard(const PendingCreditGuard&) = delete;
    PendingCreditGuard& operator=(const PendingCreditGuard&) = delete;

private:
    PendingCredit _credit;
};

} // namespace game::currencies

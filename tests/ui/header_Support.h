/*
 * Stands in for the soft and premium currencies with plain numbers that a test sets and reads
 * directly. Spending and affordability work on those numbers, and counters record how often a
 * price was asked about, so a test can tell whether code asks again. Nothing is loaded, saved or
 * held as pending.
 */
#pragma once

#include "game/currencies/ICurrencyController.h"
#include "game/premium/IPremiumCurrencyController.h"
#include "kernel/fsm/IFsm.h"
#include "tests/ui/ui_RecordingFlow.h"

#include <cstdint>
#include <string>
#include <vector>

namespace headertest {

// A soft currency the test sets by hand.
class Wallet final : public game::currencies::ICurrencyController {
public:
    double amount = 0.0;
    // Grows with positive additions alone: adding 10 and then -4 leaves amount 6 and lifetime 10.
    // Setting, spending and resetting do not touch it.
    double lifetime = 0.0;
    int affordQuestions = 0;

    std::string CurrencyType() const override { return "Money"; }
    void AddAmount(double a, const std::string&, const std::string&, const std::string&) override
    {
        amount += a;
        if (a > 0) lifetime += a;
    }
    bool CanAffordCurrencyPrice(double price) const override
    {
        // The counter is not mutable, so the cast is what lets a const method raise it; a Wallet
        // must therefore not itself be declared const.
        ++const_cast<Wallet*>(this)->affordQuestions;
        return price <= amount;
    }
    double GetAccumulatedAmount() const override { return 0.0; }
    double GetLifeTimeAmount() const override { return lifetime; }
    double GetAmount() const override { return amount; }
    double GetAmountPending() const override { return 0.0; }
    void Load() override {}
    void ResetCurrency() override { amount = 0.0; }
    void Save() override {}
    void SetAmount(double a, const std::string&) override { amount = a; }
    void SetAmountPending(double) override {}
    bool SpendAmount(double a, const std::string&, const std::string&, const std::string&) override
    {
        // A refusal changes nothing. A price equal to the amount is accepted and leaves 0.
        if (a > amount) return false;
        amount -= a;
        return true;
    }
    void SetSendAnalytics(bool) override {}
};

// The gems as a plain number.
class GemsWallet final : public game::premium::IPremiumCurrencyController {
public:
    std::int32_t gems = 0;
    mutable int affordQuestions = 0;
    // Stays at -1 until a price has been asked about.
    mutable std::int32_t lastAsked = -1;

    std::string CurrencyType() const override { return "gems"; }
    bool CanAffordPremiumPrice(std::int32_t price) const override
    {
        ++affordQuestions;
        lastAsked = price;
        return price <= gems;
    }
    std::int32_t GetPremiumAmount() const override { return gems; }
    // Subtracts without asking: 5 gems less a price of 8 leaves -3, so the caller checks first.
    void SpendPremiumCurrency(std::int32_t price) override { gems -= price; }
};

using RecordingFlow = gameuitest::RecordingFlow;

} // namespace headertest

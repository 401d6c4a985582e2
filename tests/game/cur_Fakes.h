/*
 * Stands in for the controller's outside partners and keeps what it is told, so tests can compare
 * it afterwards. Analytics events and listener calls become lines of text in call order, while
 * persistence holds one save model in memory. The collected data is public and grows until a test
 * clears it, so checks for silence must clear it after their setup.
 */
#pragma once

// Small doubles shared by the currency tests.
#include "game/currencies/CurrencyModelConversor.h"
#include "game/currencies/CurrencySaveModel.h"
#include "game/currencies/ICurrencyEventListener.h"
#include "game/currencies/ICurrencyPersistenceService.h"
#include "server/analytics/IAnalyticsProvider.h"
#include "server/analytics/ResourceEvent.h"

#include <fmt/format.h>

#include <string>
#include <vector>

namespace curtest {

// Every resource event, as "Addition Money GENERATOR/D01_S01 25".
class RecordingAnalytics final : public server::analytics::IAnalyticsProvider {
public:
    void Initialize() override {}
    void SetUserId(const std::string&) override {}
    void SetCurrencyCode(const std::string&) override {}
    void Resume() override {}
    bool SendEvent(const server::analytics::IEvent& e) override
    {
        // Other kinds of event are left out of the lists but still reported as sent.
        if (auto* r = dynamic_cast<const server::analytics::ResourceEvent*>(&e)) {
            sent.push_back(fmt::format("{} {} {}/{} {}", server::analytics::ToString(r->OperationType()),
                                       r->ResourceType(), r->ItemType(), r->ItemId(), r->ResourceAmount()));
            // Kept in step with the text lines, so the same index gives the bare number.
            amounts.push_back(r->ResourceAmount());
        }
        return true;
    }
    std::vector<std::string> sent;
    std::vector<std::int32_t> amounts;
};

// Every change, as "added 50 total 50 Money tag".
class RecordingCurrencyListener final : public game::currencies::ICurrencyEventListener {
public:
    void OnAmountAdded(double delta, double total, const std::string& type, const std::string& tag) override
    {
        heard.push_back(fmt::format("added {} total {} {} {}", delta, total, type, tag));
    }
    void OnAmountSpent(double delta, double total, const std::string& type, const std::string& tag) override
    {
        heard.push_back(fmt::format("spent {} total {} {} {}", delta, total, type, tag));
    }
    std::vector<std::string> heard;
};

class MemoryCurrencyPersistence final
    : public game::currencies::ICurrencyPersistenceService<game::currencies::CurrencySaveModel> {
public:
    game::currencies::CurrencySaveModel Load() override { return stored; }
    void Save(const game::currencies::CurrencySaveModel& model) override { stored = model; }
    // Public so that a test can plant a record before Load or inspect it after Save. Each Save
    // replaces the previous record.
    game::currencies::CurrencySaveModel stored;
};

} // namespace curtest

#include "ui/FireHeader.h"

#include <fmt/format.h>

namespace ui {

namespace {
std::string Named(const char* name, double amount) { return fmt::format("{} {}", name, amount); }
} // namespace

void FireHeader::Refresh() { calls.emplace_back("Refresh"); }
void FireHeader::RefreshGems() { calls.emplace_back("RefreshGems"); }
void FireHeader::ShowMoney(double amount)
{
    shownMoney = amount;
    calls.push_back(Named("ShowMoney", amount));
}
void FireHeader::ShowTech(double amount)
{
    shownTech = amount;
    calls.push_back(Named("ShowTech", amount));
}
void FireHeader::ShowMoneyOvertime(double amount)
{
    shownMoney = amount;
    calls.push_back(Named("ShowMoneyOvertime", amount));
}
void FireHeader::ShowParts(double amount) { calls.push_back(Named("ShowParts", amount)); }
void FireHeader::ShowMoneyPerSecond(double amount)
{
    shownMoneyPerSecond = amount;
    calls.push_back(Named("ShowMoneyPerSecond", amount));
}
void FireHeader::ShowMoneyPerSecondConsumed(double amount)
{
    calls.push_back(Named("ShowMoneyPerSecondConsumed", amount));
}

int FireHeader::Count(const std::string& callName) const
{
    int n = 0;
    for (const auto& c : calls)
        if (c == callName || c.rfind(callName + " ", 0) == 0) ++n;
    return n;
}

} // namespace ui

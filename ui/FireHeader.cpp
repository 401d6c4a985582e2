#include "ui/FireHeader.h"

#include <fmt/format.h>

namespace ui {

namespace {
std::string Named(const char* name, double amount) { return fmt::format("{} {}", name, amount); }
} // namespace

void FireHeader::Refresh() { Record("Refresh"); }
void FireHeader::RefreshGems() { Record("RefreshGems"); }
void FireHeader::ShowMoney(double amount)
{
    shownMoney = amount;
    Record(Named("ShowMoney", amount));
}
void FireHeader::ShowTech(double amount)
{
    shownTech = amount;
    Record(Named("ShowTech", amount));
}
void FireHeader::ShowMoneyOvertime(double amount)
{
    shownMoney = amount;
    Record(Named("ShowMoneyOvertime", amount));
}
void FireHeader::ShowParts(double amount) { Record(Named("ShowParts", amount)); }
void FireHeader::ShowMoneyPerSecond(double amount)
{
    shownMoneyPerSecond = amount;
    Record(Named("ShowMoneyPerSecond", amount));
}
void FireHeader::ShowMoneyPerSecondConsumed(double amount)
{
    Record(Named("ShowMoneyPerSecondConsumed", amount));
}

void FireHeader::Record(std::string call)
{
    if (calls.size() >= MAX_CALLS) calls.pop_front();
    calls.push_back(std::move(call));
}

int FireHeader::Count(const std::string& callName) const
{
    int n = 0;
    for (const auto& c : calls)
        if (c == callName || c.rfind(callName + " ", 0) == 0) ++n;
    return n;
}

} // namespace ui

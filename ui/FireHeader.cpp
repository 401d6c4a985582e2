#include "ui/FireHeader.h"

#include <fmt/format.h>

namespace ui {

void FireHeader::Refresh() { Record("Refresh"); }
void FireHeader::RefreshGems() { Record("RefreshGems"); }
void FireHeader::ShowMoney(double amount)
{
    shownMoney = amount;
    Record("ShowMoney", amount);
}
void FireHeader::ShowTech(double amount)
{
    shownTech = amount;
    Record("ShowTech", amount);
}
void FireHeader::ShowMoneyOvertime(double amount)
{
    shownMoney = amount;
    Record("ShowMoneyOvertime", amount);
}
void FireHeader::ShowParts(double amount) { Record("ShowParts", amount); }
void FireHeader::ShowMoneyPerSecond(double amount)
{
    shownMoneyPerSecond = amount;
    Record("ShowMoneyPerSecond", amount);
}
void FireHeader::ShowMoneyPerSecondConsumed(double amount)
{
    Record("ShowMoneyPerSecondConsumed", amount);
}

FireHeaderCalls::FireHeaderCalls()
{
    // Room for the longest call with a long number, so a slot takes any call without growing.
    for (std::string& slot : _slots) slot.reserve(64);
}

std::string& FireHeaderCalls::Next()
{
    if (_size < MAX_CALLS) return _slots[(_first + _size++) % MAX_CALLS];
    std::string& slot = _slots[_first];
    _first = (_first + 1) % MAX_CALLS;
    return slot;
}

void FireHeader::Record(const char* call) { calls.Next().assign(call); }

void FireHeader::Record(const char* name, double amount)
{
    // Formatted on the stack and copied into the slot, which keeps its memory from earlier calls.
    fmt::memory_buffer text;
    fmt::format_to(std::back_inserter(text), "{} {}", name, amount);
    calls.Next().assign(text.data(), text.size());
}

int FireHeader::Count(const std::string& callName) const
{
    int n = 0;
    for (const auto& c : calls)
        if (c == callName || c.rfind(callName + " ", 0) == 0) ++n;
    return n;
}

} // namespace ui

/*
 * Numbers members as they are constructed and supplies the text helpers that lookup by name builds
 * on. Because all subclasses draw from one counter, a member's Value depends on what was
 * constructed before it, so it identifies a member within one run only.
 */
#include "kernel/utils/EnumBaseType.h"

#include "platform/engine/Log.h"

#include <cctype>

namespace kernel {

std::int32_t& EnumBaseType::id()
{
    static std::int32_t next = 0;
    return next;
}

EnumBaseType::EnumBaseType(std::string name) : Value(id()++), Name(std::move(name))
{
    // Only Name becomes upper-case; EnumMembers keeps the field name as it was written.
    for (auto& c : Name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
}

int EnumBaseType::CompareTo(const EnumBaseType* other) const
{
    if (other == nullptr) return -1;
    // Value 3 against 5 gives 2, so a positive result means this member was made earlier.
    return other->Value - Value;
}

bool EnumBaseType::Equals(const EnumBaseType* other) const { return other != nullptr && other->Value == Value; }

std::string EnumBaseType::Trim(std::string_view text)
{
    std::size_t b = 0;
    std::size_t e = text.size();
    while (b < e && std::isspace(static_cast<unsigned char>(text[b]))) ++b;
    while (e > b && std::isspace(static_cast<unsigned char>(text[e - 1]))) --e;
    return std::string(text.substr(b, e - b));
}

bool EnumBaseType::SameIgnoringCase(std::string_view a, std::string_view b)
{
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::toupper(static_cast<unsigned char>(a[i])) != std::toupper(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

void EnumBaseType::LogUndefined(const std::string& trimmed, const std::string& typeName)
{
    platform::engine::Log::Error(trimmed + " is not defined for type " + typeName);
}

} // namespace kernel

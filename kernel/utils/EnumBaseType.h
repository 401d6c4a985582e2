#pragma once

#include "kernel/utils/TypeName.h"

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace kernel {

class EnumBaseParseException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Base of the framework's open enumerations: members are named instances carrying an upper-case
// name and a number from one counter shared by every subclass, and can be looked up by name.
//
// A subclass lists its members once in `Members()` (a function-local static, so members are made in
// declaration order on first access) and answers its default member:
//
//   class ItemCategory final : public EnumBaseType {
//   public:
//       explicit ItemCategory(std::string name) : EnumBaseType(std::move(name)) {}
//       static const EnumMembers<ItemCategory>& Members()
//       { static const EnumMembers<ItemCategory> m({"NONE", "WEAPON"}); return m; }
//       static const ItemCategory& WEAPON() { return Members().Get("WEAPON"); }
//       const EnumBaseType* GetDefaultValue() const override { return &Members().Get("NONE"); }
//   };
class EnumBaseType {
public:
    explicit EnumBaseType(std::string name);
    virtual ~EnumBaseType() = default;

    std::int32_t Value = 0;
    std::string Name;

    // The next number to give, one for the whole base class.
    static std::int32_t& id();

    // The other's Value minus this Value; -1 against none.
    virtual int CompareTo(const EnumBaseType* other) const;
    // Compares Value only.
    virtual bool Equals(const EnumBaseType* other) const;
    virtual const EnumBaseType* GetDefaultValue() const = 0;
    std::string ToString() const { return Name; }

    // Equality with none: none equals only none.
    static bool AreEqual(const EnumBaseType* a, const EnumBaseType* b) { return a == nullptr ? b == nullptr : a->Equals(b); }

    template <class TRet, class TVal = TRet>
    static const TRet* Parse(std::string_view name);
    template <class TRet, class TVal = TRet>
    static std::vector<const TRet*> Parse(const std::vector<std::string>& names);

    static std::string Trim(std::string_view text);
    static bool SameIgnoringCase(std::string_view a, std::string_view b);
    static void LogUndefined(const std::string& trimmed, const std::string& typeName);
};

inline bool operator==(const EnumBaseType& a, const EnumBaseType& b) { return a.Equals(&b); }

// The members of one enumeration subclass, by field name, in declaration order.
template <class T>
class EnumMembers {
public:
    EnumMembers(std::initializer_list<const char*> fieldNames)
    {
        for (const char* name : fieldNames) _members.push_back({name, std::make_unique<T>(name)});
    }

    const T& Get(std::string_view fieldName) const
    {
        for (const auto& m : _members)
            if (m.field == fieldName) return *m.member;
        throw EnumBaseParseException("no member " + std::string(fieldName) + " in " + TypeName<T>());
    }

    const T* Find(std::string_view fieldName) const
    {
        for (const auto& m : _members)
            if (EnumBaseType::SameIgnoringCase(m.field, fieldName)) return m.member.get();
        return nullptr;
    }

private:
    struct Entry {
        std::string field;
        std::unique_ptr<T> member;
    };
    std::vector<Entry> _members;
};

template <class TRet, class TVal>
const TRet* EnumBaseType::Parse(std::string_view name)
{
    std::string trimmed = Trim(name);
    if (const TVal* found = TVal::Members().Find(trimmed)) return static_cast<const TRet*>(found);
    // A throwaway member answers the default; making it takes a number from the shared counter.
    TVal throwaway("new");
    LogUndefined(trimmed, TypeName<TVal>());
    return static_cast<const TRet*>(throwaway.GetDefaultValue());
}

template <class TRet, class TVal>
std::vector<const TRet*> EnumBaseType::Parse(const std::vector<std::string>& names)
{
    std::vector<const TRet*> result;
    result.reserve(names.size());
    for (const auto& n : names) result.push_back(Parse<TRet, TVal>(n));
    return result;
}

} // namespace kernel

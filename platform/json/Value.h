#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace platform::json {

class Value;

// One member of a JSON object. Objects keep their members in text order.
struct Member;

using Array = std::vector<Value>;
using Object = std::vector<Member>;

// A JSON value tree that keeps the key order of the text it was read from.
// Objects are member lists, so building one costs no lookups; readers walk the
// members in order and look each key up in the target's field list instead.
class Value {
public:
    enum class Kind : std::uint8_t { Null, Bool, Integer, Unsigned, Float, String, Array, Object };

    Value() = default;
    Value(std::nullptr_t) {}
    Value(bool b) : data_(b) {}
    Value(int i) : data_(std::int64_t{i}) {}
    Value(std::int64_t i) : data_(i) {}
    // Non-negative whole numbers that fit in 64 signed bits are stored as Integer.
    Value(std::uint64_t u);
    Value(double d) : data_(d) {}
    Value(std::string s) : data_(std::move(s)) {}
    Value(std::string_view s) : data_(std::string(s)) {}
    Value(const char* s) : data_(std::string(s)) {}
    Value(Array a) : data_(std::move(a)) {}
    Value(Object o) : data_(std::move(o)) {}

    static Value MakeArray() { return Value(Array{}); }
    static Value MakeObject() { return Value(Object{}); }

    Kind kind() const { return static_cast<Kind>(data_.index()); }
    bool IsNull() const { return kind() == Kind::Null; }
    bool IsBool() const { return kind() == Kind::Bool; }
    bool IsNumber() const { auto k = kind(); return k == Kind::Integer || k == Kind::Unsigned || k == Kind::Float; }
    bool IsWholeNumberToken() const { auto k = kind(); return k == Kind::Integer || k == Kind::Unsigned; }
    bool IsString() const { return kind() == Kind::String; }
    bool IsArray() const { return kind() == Kind::Array; }
    bool IsObject() const { return kind() == Kind::Object; }

    bool AsBool() const { return std::get<bool>(data_); }
    std::int64_t AsInteger() const { return std::get<std::int64_t>(data_); }
    std::uint64_t AsUnsigned() const { return std::get<std::uint64_t>(data_); }
    // Any number as a double (whole numbers converted).
    double AsDouble() const;
    const std::string& AsString() const { return std::get<std::string>(data_); }
    std::string& AsString() { return std::get<std::string>(data_); }
    const Array& AsArray() const { return std::get<Array>(data_); }
    Array& AsArray() { return std::get<Array>(data_); }
    const Object& AsObject() const { return std::get<Object>(data_); }
    Object& AsObject() { return std::get<Object>(data_); }

    // Linear search of an object's members; null when absent or not an object.
    const Value* Find(std::string_view key) const;
    // Appends a member (no duplicate check) and answers its value.
    Value& Add(std::string key, Value value);
    // Sets the member of that key, replacing an existing one.
    Value& Set(std::string_view key, Value value);
    // Appends to an array.
    Value& Push(Value value);
    std::size_t size() const;

    // Parses a JSON text. Throws JsonException (reading) on malformed text.
    static Value Parse(std::string_view text);
    // Parses as far as the text is well formed. On malformed text answers false with the
    // message in `error`; `root` then holds what came before the fault and `cut` the
    // innermost container that the fault cut short (null when nothing usable was read),
    // so a reader can apply the prefix and fail exactly where the text went wrong.
    static bool ParsePrefix(std::string_view text, Value& root, const Value*& cut, std::string& error);
    // Compact text, members in order.
    std::string Dump() const;

    // The token kind names used in messages: "Integer", "Float", "String", "Boolean",
    // "Null", "StartObject", "StartArray".
    static const char* KindName(Kind kind);

    friend bool operator==(const Value& a, const Value& b);

private:
    std::variant<std::monostate, bool, std::int64_t, std::uint64_t, double, std::string, Array, Object> data_;
};

struct Member {
    std::string key;
    Value value;
    friend bool operator==(const Member& a, const Member& b) { return a.key == b.key && a.value == b.value; }
};

} // namespace platform::json

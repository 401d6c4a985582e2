#include "platform/json/Value.h"

#include "platform/json/JsonException.h"
#include "platform/json/JsonWriter.h"

#include <nlohmann/json.hpp>

#include <limits>

namespace platform::json {

Value::Value(std::uint64_t u)
{
    if (u <= static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()))
        data_ = static_cast<std::int64_t>(u);
    else
        data_ = u;
}

double Value::AsDouble() const
{
    switch (kind()) {
    case Kind::Integer: return static_cast<double>(std::get<std::int64_t>(data_));
    case Kind::Unsigned: return static_cast<double>(std::get<std::uint64_t>(data_));
    default: return std::get<double>(data_);
    }
}

const Value* Value::Find(std::string_view key) const
{
    if (!IsObject())
        return nullptr;
    for (const Member& m : AsObject())
        if (m.key == key)
            return &m.value;
    return nullptr;
}

Value& Value::Add(std::string key, Value value)
{
    if (!IsObject())
        data_ = Object{};
    Object& o = AsObject();
    o.push_back(Member{std::move(key), std::move(value)});
    return o.back().value;
}

Value& Value::Set(std::string_view key, Value value)
{
    if (IsObject())
        for (Member& m : AsObject())
            if (m.key == key) {
                m.value = std::move(value);
                return m.value;
            }
    return Add(std::string(key), std::move(value));
}

Value& Value::Push(Value value)
{
    if (!IsArray())
        data_ = Array{};
    Array& a = AsArray();
    a.push_back(std::move(value));
    return a.back();
}

std::size_t Value::size() const
{
    if (IsArray())
        return AsArray().size();
    if (IsObject())
        return AsObject().size();
    return 0;
}

const char* Value::KindName(Kind kind)
{
    switch (kind) {
    case Kind::Null: return "Null";
    case Kind::Bool: return "Boolean";
    case Kind::Integer:
    case Kind::Unsigned: return "Integer";
    case Kind::Float: return "Float";
    case Kind::String: return "String";
    case Kind::Array: return "StartArray";
    case Kind::Object: return "StartObject";
    }
    return "None";
}

bool operator==(const Value& a, const Value& b)
{
    if (a.IsNumber() && b.IsNumber() && a.kind() != b.kind()) {
        if (a.kind() == Value::Kind::Float || b.kind() == Value::Kind::Float)
            return a.AsDouble() == b.AsDouble();
        return false;
    }
    return a.data_ == b.data_;
}

std::string Value::Dump() const
{
    JsonWriter w;
    w.Write(*this);
    return w.Take();
}

namespace {

// Builds our tree from nlohmann's event parser: no sorted maps, no per-key lookups,
// and a depth limit so hostile nesting cannot exhaust the stack later.
class TreeBuilder {
public:
    using json = nlohmann::json;
    static constexpr std::size_t kMaxDepth = 512;

    explicit TreeBuilder(Value& root) : root_(root) {}

    bool null() { Slot() = Value(); return true; }
    bool boolean(bool b) { Slot() = Value(b); return true; }
    bool number_integer(json::number_integer_t i) { Slot() = Value(static_cast<std::int64_t>(i)); return true; }
    bool number_unsigned(json::number_unsigned_t u) { Slot() = Value(static_cast<std::uint64_t>(u)); return true; }
    bool number_float(json::number_float_t d, const json::string_t&) { Slot() = Value(static_cast<double>(d)); return true; }
    bool string(json::string_t& s) { Slot() = Value(std::move(s)); return true; }
    bool binary(json::binary_t&) { return false; }
    bool start_object(std::size_t)
    {
        Value& v = Slot();
        v = Value::MakeObject();
        return Push(v);
    }
    bool key(json::string_t& k)
    {
        stack_.back()->AsObject().push_back(Member{std::move(k), Value()});
        pendingKey_ = true;
        return true;
    }
    bool end_object() { stack_.pop_back(); return true; }
    bool start_array(std::size_t)
    {
        Value& v = Slot();
        v = Value::MakeArray();
        return Push(v);
    }
    bool end_array() { stack_.pop_back(); return true; }
    bool parse_error(std::size_t position, const std::string&, const nlohmann::detail::exception& ex)
    {
        position_ = position;
        std::string what = ex.what();
        // Drop nlohmann's "[json.exception.parse_error.101] " prefix.
        auto close = what.find("] ");
        error_ = close == std::string::npos ? what : what.substr(close + 2);
        return false;
    }

    // After a failure: drop a key whose value never came, and answer the innermost open container.
    const Value* Cut()
    {
        if (stack_.empty())
            return nullptr;
        Value* top = stack_.back();
        if (pendingKey_ && top->IsObject())
            top->AsObject().pop_back();
        return top;
    }

    const std::string& error() const { return error_; }
    std::size_t position() const { return position_; }
    bool tooDeep() const { return tooDeep_; }

private:
    Value& Slot()
    {
        if (stack_.empty())
            return root_;
        Value& top = *stack_.back();
        if (top.IsArray()) {
            top.AsArray().emplace_back();
            return top.AsArray().back();
        }
        pendingKey_ = false;
        return top.AsObject().back().value;
    }
    bool Push(Value& v)
    {
        if (stack_.size() >= kMaxDepth) {
            tooDeep_ = true;
            return false;
        }
        stack_.push_back(&v);
        return true;
    }

    Value& root_;
    std::vector<Value*> stack_;
    std::string error_;
    std::size_t position_ = 0;
    bool tooDeep_ = false;
    bool pendingKey_ = false;
};

} // namespace

bool Value::ParsePrefix(std::string_view text, Value& root, const Value*& cut, std::string& error)
{
    root = Value();
    cut = nullptr;
    TreeBuilder builder(root);
    bool ok = false;
    try {
        ok = nlohmann::json::sax_parse(text.begin(), text.end(), &builder);
    } catch (const std::exception& e) {
        error = std::string("Malformed JSON text: ") + e.what();
        root = Value();
        return false;
    }
    if (ok)
        return true;
    if (builder.tooDeep())
        error = "Malformed JSON text: nesting deeper than 512 levels.";
    else if (builder.error().empty())
        error = "Malformed JSON text.";
    else
        error = "Malformed JSON text: " + builder.error();
    cut = builder.tooDeep() ? nullptr : builder.Cut();
    if (!cut)
        root = Value();
    return false;
}

Value Value::Parse(std::string_view text)
{
    Value root;
    const Value* cut = nullptr;
    std::string error;
    if (!ParsePrefix(text, root, cut, error))
        throw JsonException(JsonErrorKind::Reading, error);
    return root;
}

} // namespace platform::json

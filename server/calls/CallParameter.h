#pragma once

#include "platform/json/FieldList.h"
#include "platform/json/OrderedMap.h"

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace server {

// One value of a call's parameter map: a text, a 32-bit integer, a 32-bit float, a boolean, a list
// of texts or a map of texts. Floats stay 32-bit so they go out as their shortest text ("0.1").
class CallParameter {
public:
    using List = std::vector<std::string>;
    using Map = platform::json::OrderedMap<std::string, std::string>;
    using Variant = std::variant<std::string, std::int32_t, float, bool, List, Map>;

    CallParameter() = default;
    CallParameter(std::string text) : _value(std::move(text)) {}
    CallParameter(const char* text) : _value(std::string(text)) {}
    CallParameter(std::int32_t number) : _value(number) {}
    CallParameter(float number) : _value(number) {}
    CallParameter(bool flag) : _value(flag) {}
    CallParameter(List list) : _value(std::move(list)) {}
    CallParameter(Map map) : _value(std::move(map)) {}

    const Variant& value() const { return _value; }
    Variant& value() { return _value; }

    // The value as text: texts as they are, numbers as JSON text, booleans "true"/"false", lists and
    // maps as compact JSON.
    std::string ToText() const;

    friend bool operator==(const CallParameter& a, const CallParameter& b) { return a._value == b._value; }

private:
    Variant _value;
};

// Parameters in the order they were first added; replacing a value keeps its place.
using CallParameters = platform::json::OrderedMap<std::string, CallParameter>;

} // namespace server

template <>
struct platform::json::JsonTraits<server::CallParameter> {
    static void Read(server::CallParameter& v, const Value& json, ReadContext& ctx);
    static void Write(const server::CallParameter& v, WriteContext& ctx);
    static void Copy(const server::CallParameter& from, server::CallParameter& to, CopyContext&) { to = from; }
    static bool IsNone(const server::CallParameter&) { return false; }
};

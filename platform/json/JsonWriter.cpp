/*
 * Appends JSON tokens to one string, with needComma_ as the only state besides the text. A
 * finished value or a closing bracket sets the flag, and an opening bracket or a key clears it, so
 * whatever comes next knows whether a comma goes first. Nesting is not checked: callers must pair
 * starts with ends and write one value after each key.
 */
#include "platform/json/JsonWriter.h"

#include "platform/json/Value.h"

#include <charconv>
#include <cmath>
#include <cstring>

namespace platform::json {

namespace {

template<class F>
void AppendFloating(std::string& out, F value)
{
    // The value keeps its own type here, since the shortest text depends on it: 0.1f gives "0.1",
    // but widened to double it would give 0.10000000149011612.
    char buf[64];
    auto res = std::to_chars(buf, buf + sizeof(buf), value);
    std::string_view text(buf, static_cast<std::size_t>(res.ptr - buf));
    out.append(text);
    // 3.0 comes out of to_chars as "3" and becomes "3.0", so it still reads as a floating value;
    // "1e+20" has an exponent and stays as it is.
    if (text.find_first_of(".eE") == std::string_view::npos)
        out.append(".0");
}

void AppendEscaped(std::string& out, std::string_view s)
{
    static const char* hex = "0123456789abcdef";
    out.push_back('"');
    // `run` is the start of the text not yet copied, so plain stretches are appended in one go.
    // For a"b the quote at 1 flushes "a" and sets run to 2, and the last append adds "b".
    std::size_t run = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        // Bytes from 0x80 up pass unchanged, so UTF-8 text is kept and not escaped.
        if (c >= 0x20 && c != '"' && c != '\\')
            continue;
        out.append(s.data() + run, i - run);
        run = i + 1;
        switch (c) {
        case '"': out.append("\\\""); break;
        case '\\': out.append("\\\\"); break;
        case '\n': out.append("\\n"); break;
        case '\r': out.append("\\r"); break;
        case '\t': out.append("\\t"); break;
        case '\b': out.append("\\b"); break;
        case '\f': out.append("\\f"); break;
        default:
            out.append("\\u00");
            out.push_back(hex[c >> 4]);
            out.push_back(hex[c & 15]);
        }
    }
    out.append(s.data() + run, s.size() - run);
    out.push_back('"');
}

template<class F>
bool NonFinite(JsonWriter& w, F value)
{
    if (std::isnan(value)) {
        w.String("NaN");
        return true;
    }
    if (std::isinf(value)) {
        w.String(value > 0 ? "Infinity" : "-Infinity");
        return true;
    }
    return false;
}

} // namespace

void JsonWriter::StartObject()
{
    Separate();
    out_.push_back('{');
    needComma_ = false;
}

void JsonWriter::Key(std::string_view key)
{
    // Puts the comma between members; clearing the flag afterwards keeps one from appearing
    // between the colon and the value.
    Separate();
    AppendEscaped(out_, key);
    out_.push_back(':');
    needComma_ = false;
}

void JsonWriter::EndObject()
{
    out_.push_back('}');
    needComma_ = true;
}

void JsonWriter::StartArray()
{
    Separate();
    out_.push_back('[');
    needComma_ = false;
}

void JsonWriter::EndArray()
{
    out_.push_back(']');
    needComma_ = true;
}

void JsonWriter::Null()
{
    Separate();
    out_.append("null");
    needComma_ = true;
}

void JsonWriter::Bool(bool b)
{
    Separate();
    out_.append(b ? "true" : "false");
    needComma_ = true;
}

void JsonWriter::Int(std::int64_t i)
{
    Separate();
    char buf[24];
    auto res = std::to_chars(buf, buf + sizeof(buf), i);
    out_.append(buf, static_cast<std::size_t>(res.ptr - buf));
    needComma_ = true;
}

void JsonWriter::UInt(std::uint64_t u)
{
    Separate();
    char buf[24];
    auto res = std::to_chars(buf, buf + sizeof(buf), u);
    out_.append(buf, static_cast<std::size_t>(res.ptr - buf));
    needComma_ = true;
}

void JsonWriter::Float(float f)
{
    // Must come before Separate: String separates for itself, and a second call would add a second
    // comma. It also keeps "inf" and "nan" away from AppendFloating, which would add ".0" to them.
    if (NonFinite(*this, f))
        return;
    Separate();
    AppendFloating(out_, f);
    needComma_ = true;
}

void JsonWriter::Double(double d)
{
    if (NonFinite(*this, d))
        return;
    Separate();
    AppendFloating(out_, d);
    needComma_ = true;
}

void JsonWriter::String(std::string_view s)
{
    Separate();
    AppendEscaped(out_, s);
    needComma_ = true;
}

void JsonWriter::RawValue(std::string_view json)
{
    Separate();
    out_.append(json);
    needComma_ = true;
}

void JsonWriter::Write(const Value& value)
{
    // Recurses once per nesting level, through the same public calls as other callers, so commas
    // and escaping need no care here.
    switch (value.kind()) {
    case Value::Kind::Null: Null(); break;
    case Value::Kind::Bool: Bool(value.AsBool()); break;
    case Value::Kind::Integer: Int(value.AsInteger()); break;
    case Value::Kind::Unsigned: UInt(value.AsUnsigned()); break;
    case Value::Kind::Float: Double(value.AsDouble()); break;
    case Value::Kind::String: String(value.AsString()); break;
    case Value::Kind::Array:
        StartArray();
        for (const Value& item : value.AsArray())
            Write(item);
        EndArray();
        break;
    case Value::Kind::Object:
        StartObject();
        for (const Member& m : value.AsObject()) {
            Key(m.key);
            Write(m.value);
        }
        EndObject();
        break;
    }
}

} // namespace platform::json

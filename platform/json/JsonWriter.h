#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace platform::json {

class Value;

// Compact JSON text writer (no spaces). Floats and doubles go out as their shortest
// round-trip text, with ".0" added to whole numbers; NaN and the infinities as the
// texts "NaN", "Infinity" and "-Infinity".
class JsonWriter {
public:
    void StartObject();
    void Key(std::string_view key);
    void EndObject();
    void StartArray();
    void EndArray();

    void Null();
    void Bool(bool b);
    void Int(std::int64_t i);
    void UInt(std::uint64_t u);
    void Float(float f);
    void Double(double d);
    void String(std::string_view s);
    // Writes a value tree as it is.
    void Write(const Value& value);
    // Appends text that is already valid JSON for one value.
    void RawValue(std::string_view json);

    const std::string& str() const { return out_; }
    std::string Take() { needComma_ = false; return std::move(out_); }
    void Reserve(std::size_t n) { out_.reserve(n); }
    // Writes from the start of `room`, keeping its capacity: a caller that writes the same kind of
    // text again and again hands its last one back and Take()s the new one.
    void Adopt(std::string room)
    {
        room.clear();
        out_ = std::move(room);
        needComma_ = false;
    }

private:
    void Separate()
    {
        if (needComma_)
            out_.push_back(',');
    }

    std::string out_;
    bool needComma_ = false;
};

} // namespace platform::json

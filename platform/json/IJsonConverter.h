#pragma once

namespace platform::json {

class Value;
class JsonWriter;
class ReadContext;
class WriteContext;
struct TypeInfo;

// A custom JSON form for some types. Converters are consulted in list order, by the
// declared type of the value, before the type's own form (its field list) is used.
// `value` always points at an object of the declared type `type` (for a
// std::shared_ptr<X> field: the shared_ptr itself).
class IJsonConverter {
public:
    virtual ~IJsonConverter() = default;

    virtual void WriteJson(JsonWriter& writer, const void* value, const TypeInfo& type, WriteContext& ctx) const = 0;
    // Reads `json` into the existing value (which it may replace).
    virtual void ReadJson(const Value& json, const TypeInfo& type, void* value, ReadContext& ctx) const = 0;
    virtual bool CanConvert(const TypeInfo& type) const = 0;
    // Without reading (or writing), that direction falls back to the type's own form.
    virtual bool CanRead() const { return true; }
    virtual bool CanWrite() const { return true; }
};

} // namespace platform::json

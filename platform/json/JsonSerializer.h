#pragma once

#include "platform/json/Context.h"
#include "platform/json/FieldList.h"

#include <memory>
#include <string>
#include <string_view>

namespace platform::json {

// Reads, writes and populates objects with one settings object. Every failure comes
// out as JsonException (with its key path); nothing else leaves these calls.
// Const and safe to share between threads once the settings' converters and the
// registry are filled.
class JsonSerializer {
public:
    explicit JsonSerializer(JsonSettings settings = {}) : settings_(std::move(settings)) {}

    const JsonSettings& settings() const { return settings_; }
    const Registry& registry() const { return settings_.registry ? *settings_.registry : Registry::Default(); }

    // Compact JSON text. Converters for the declared type come first; otherwise the
    // object is written through its registered dynamic type (behind a pointer too).
    // The root never carries "$type".
    template<class T>
    std::string Serialize(const T& value, ContextHooks* hooks = nullptr) const
    {
        return Serialize(TypeOf<T>(), &value, hooks);
    }
    std::string Serialize(const TypeInfo& type, const void* object, ContextHooks* hooks = nullptr) const;
    // As Serialize, written into `out` from its start, in the room it has.
    void SerializeInto(const TypeInfo& type, const void* object, std::string& out, ContextHooks* hooks = nullptr) const;

    // Writes the text's members onto the existing target, through its dynamic type. An
    // empty root pointer gets a new object. A failure keeps what was set before it,
    // malformed text included: the well-formed part before the fault is applied.
    template<class T>
    void Populate(std::string_view text, T& target, ContextHooks* hooks = nullptr) const
    {
        Populate(text, TypeOf<T>(), &target, hooks);
    }
    void Populate(std::string_view text, const TypeInfo& type, void* target, ContextHooks* hooks = nullptr) const;
    template<class T>
    void PopulateFrom(const Value& json, T& target, ContextHooks* hooks = nullptr) const
    {
        PopulateFrom(json, TypeOf<T>(), &target, hooks);
    }
    void PopulateFrom(const Value& json, const TypeInfo& type, void* target, ContextHooks* hooks = nullptr) const;

    // A new object read from the text: of T, of the assignable registered type named by
    // a root "$type", or made by a converter. Null for the text "null".
    template<class T>
    std::shared_ptr<T> Deserialize(std::string_view text, ContextHooks* hooks = nullptr) const
    {
        std::shared_ptr<T> result;
        Populate(text, TypeOf<std::shared_ptr<T>>(), &result, hooks);
        return result;
    }
    // A new object of `type` (or of a registered type assignable to it named by "$type"),
    // pointing at its `type` part. Fails for types that cannot be made.
    std::shared_ptr<void> Deserialize(const TypeInfo& type, std::string_view text, ContextHooks* hooks = nullptr) const;
    // A new object of the registered type of that name.
    std::shared_ptr<void> Deserialize(std::string_view typeName, std::string_view text,
                                      const TypeInfo** type = nullptr, ContextHooks* hooks = nullptr) const;

private:
    void ReadFrom(const Value& json, const TypeInfo& type, void* target, ContextHooks* hooks, const Value* cut,
                  std::string cutMessage) const;

    JsonSettings settings_;
};

} // namespace platform::json

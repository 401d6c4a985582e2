#pragma once

#include "platform/json/FieldList.h"
#include "platform/json/Registry.h"

#include <memory>
#include <string>
#include <string_view>

namespace kernel {

// The one JSON service. The generic operations are templates over the type-erased
// virtual ones, so a test double can stand in. Failures come out as
// platform::json::JsonException; the service catches nothing.
class IJsonSystem {
public:
    virtual ~IJsonSystem() = default;

    // 1. A new T read from the text (an assignable root "$type" is honoured); null for "null".
    template<class T>
    std::shared_ptr<T> DeserializeObject(std::string_view json)
    {
        std::shared_ptr<T> result;
        ReadNewObject(json, platform::json::TypeOf<std::shared_ptr<T>>(), &result);
        return result;
    }

    // 2. A new object of that type, pointing at its `type` part.
    virtual std::shared_ptr<void> DeserializeObject(const platform::json::TypeInfo& type, std::string_view json) = 0;
    // ... of the type registered under that name (the name's type is answered in `type`).
    std::shared_ptr<void> DeserializeObject(std::string_view typeName, std::string_view json,
                                            const platform::json::TypeInfo** type = nullptr);

    // 3. Writes the text's members onto the existing target.
    template<class T>
    void PopulateObject(std::string_view json, T& target)
    {
        PopulateObject(json, platform::json::TypeOf<T>(), &target);
    }
    virtual void PopulateObject(std::string_view json, const platform::json::TypeInfo& type, void* target) = 0;
    // The same with the read's hooks (PartReports reads part by part). A double that knows no hooks reads
    // the whole text as above.
    template<class T>
    void PopulateObject(std::string_view json, T& target, platform::json::ContextHooks* hooks)
    {
        PopulateObject(json, platform::json::TypeOf<T>(), &target, hooks);
    }
    virtual void PopulateObject(std::string_view json, const platform::json::TypeInfo& type, void* target,
                                platform::json::ContextHooks* hooks)
    {
        (void)hooks;
        PopulateObject(json, type, target);
    }

    // 4. Merges `deserialized` into `data` in its enumeration order: a key already in
    // `data` has the new value written without its none members and without type names,
    // and read onto the existing value (which keeps its identity); a new key is stored.
    // Keys `deserialized` lacks stay. A failure stops the merge; what merged before stays.
    template<class Map>
    void PopulateDictionary(Map& data, const Map& deserialized)
    {
        using V = typename Map::mapped_type;
        for (const auto& [key, value] : deserialized) {
            auto it = data.find(key);
            if (it != data.end())
                PopulateValue(platform::json::TypeOf<V>(), &it->second, &value);
            else
                data.insert_or_assign(key, value);
        }
    }
    // One step of the merge: `fresh` written with the merge settings, read onto `existing`.
    virtual void PopulateValue(const platform::json::TypeInfo& type, void* existing, const void* fresh) = 0;

    // 5. The object's compact JSON text.
    template<class T>
    std::string SerializeObject(const T& value)
    {
        return SerializeObject(platform::json::TypeOf<T>(), &value);
    }
    virtual std::string SerializeObject(const platform::json::TypeInfo& type, const void* object) = 0;
    // The same text written into `out` from its start, in the room it has: a text sent again and
    // again grows its buffer once.
    template<class T>
    void SerializeObjectInto(const T& value, std::string& out)
    {
        SerializeObjectInto(platform::json::TypeOf<T>(), &value, out);
    }
    virtual void SerializeObjectInto(const platform::json::TypeInfo& type, const void* object, std::string& out)
    {
        out = SerializeObject(type, object);
    }

protected:
    // Reads a new object into the empty std::shared_ptr at `pointer` (of `pointerType`).
    virtual void ReadNewObject(std::string_view json, const platform::json::TypeInfo& pointerType, void* pointer) = 0;
};

} // namespace kernel

#pragma once

#include "platform/json/FieldList.h"
#include "platform/json/OrderedMap.h"

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace server::gamedata {

// A map of game-data records by id that knows which record class it holds. The map is declared
// over the base record class; a subclass model may swap in a derived record class (UseRecordType),
// and every record read from JSON is then made as that class. Entries keep insertion order.
template <class Base>
class RecordMap {
public:
    using Map = platform::json::OrderedMap<std::string, std::shared_ptr<Base>>;
    using const_iterator = typename Map::const_iterator;

    RecordMap() { UseRecordType<Base>(); }

    // Makes R the record class: records read from JSON are new R objects, and Set accepts only R.
    template <class R>
    void UseRecordType()
    {
        static_assert(std::is_base_of_v<Base, R>, "the record class must derive from the map's base record");
        if constexpr (!std::is_same_v<Base, R>) {
            static_assert(std::is_polymorphic_v<Base>, "a swapped record class needs a polymorphic base record");
        }
        _create = [] { return std::static_pointer_cast<Base>(std::make_shared<R>()); };
        _info = &platform::json::TypeOf<R>();
        _object = [](Base* record) -> void* {
            if constexpr (std::is_same_v<Base, R>) {
                return record;
            } else {
                return dynamic_cast<R*>(record);
            }
        };
    }

    const platform::json::TypeInfo& RecordType() const { return *_info; }
    std::shared_ptr<Base> NewRecord() const { return _create(); }
    // The record as the map's record class (for the JSON layer); null when it is not one.
    void* RecordObject(Base* record) const { return record == nullptr ? nullptr : _object(record); }
    bool IsOfRecordType(const Base* record) const
    {
        return record != nullptr && _object(const_cast<Base*>(record)) != nullptr;
    }

    // The record of the id, or none.
    std::shared_ptr<Base> Get(const std::string& id) const
    {
        auto it = _entries.find(id);
        return it == _entries.end() ? nullptr : it->second;
    }
    bool Contains(const std::string& id) const { return _entries.contains(id); }
    // Stores the record under the id (replacing that id's entry). A record of another class is stored as none.
    void Set(const std::string& id, std::shared_ptr<Base> record)
    {
        if (record && !IsOfRecordType(record.get())) record.reset();
        _entries.insert_or_assign(id, std::move(record));
    }
    bool Remove(const std::string& id) { return _entries.erase(id) != 0; }
    void Clear() { _entries.clear(); }
    std::size_t Count() const { return _entries.size(); }
    bool Empty() const { return _entries.empty(); }

    std::vector<std::string> Ids() const
    {
        std::vector<std::string> ids;
        ids.reserve(_entries.size());
        for (const auto& [id, record] : _entries) ids.push_back(id);
        return ids;
    }
    std::vector<std::shared_ptr<Base>> Records() const
    {
        std::vector<std::shared_ptr<Base>> records;
        records.reserve(_entries.size());
        for (const auto& [id, record] : _entries) records.push_back(record);
        return records;
    }

    const_iterator begin() const { return _entries.begin(); }
    const_iterator end() const { return _entries.end(); }
    const Map& Entries() const { return _entries; }
    Map& MutableEntries() { return _entries; }
    void Reserve(std::size_t n) { _entries.reserve(n); }

private:
    Map _entries;
    std::function<std::shared_ptr<Base>()> _create;
    std::function<void*(Base*)> _object;
    const platform::json::TypeInfo* _info = nullptr;
};

} // namespace server::gamedata

// A record map reads as a JSON object from id to record: every delivered id gets a new record of
// the map's record class (null: none), ids the text lacks stay. A null map changes nothing, since a
// reply never removes records.
template <class Base>
struct platform::json::JsonTraits<server::gamedata::RecordMap<Base>> {
    using M = server::gamedata::RecordMap<Base>;
    static void Read(M& map, const Value& json, ReadContext& ctx)
    {
        if (json.IsNull()) return;
        if (!json.IsObject())
            ctx.Fail(JsonErrorKind::Conversion,
                     std::string("Expected an object for a map, got ") + Value::KindName(json.kind()) + ".");
        KeyPath& path = ctx.path();
        for (const Member& m : json.AsObject()) {
            path.PushKey(m.key);
            if (m.value.IsNull()) {
                map.MutableEntries().insert_or_assign(m.key, nullptr);
            } else {
                std::shared_ptr<Base> fresh = map.NewRecord();
                ctx.Read(map.RecordType(), map.RecordObject(fresh.get()), m.value);
                map.MutableEntries().insert_or_assign(m.key, std::move(fresh));
            }
            path.Pop();
        }
        ctx.CheckCut(json);
    }
    static void Write(const M& map, WriteContext& ctx)
    {
        JsonWriter& w = ctx.writer();
        w.StartObject();
        KeyPath& path = ctx.path();
        for (const auto& [id, record] : map) {
            void* object = map.RecordObject(record.get());
            if (object == nullptr && ctx.omitNone()) continue;
            w.Key(id);
            path.PushKey(id);
            if (object == nullptr)
                w.Null();
            else
                ctx.Write(map.RecordType(), object);
            path.Pop();
        }
        w.EndObject();
    }
    static void Copy(const M& from, M& to, CopyContext&)
    {
        to.Clear();
        for (const auto& [id, record] : from) to.MutableEntries().insert_or_assign(id, record);
    }
    static bool IsNone(const M&) { return false; }
};

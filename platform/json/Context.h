#pragma once

#include "platform/json/ConverterList.h"
#include "platform/json/JsonException.h"
#include "platform/json/Registry.h"
#include "platform/json/TypeInfo.h"

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform::json {

class JsonWriter;
class Value;

enum class TypeNameHandling {
    None, // "$type" is neither written nor honoured
    Auto, // written where the value's type differs from the declared type; honoured when safe
};

struct JsonSettings {
    std::shared_ptr<const ConverterList> converters;
    TypeNameHandling typeNames = TypeNameHandling::None;
    // Leave out members whose value is none (empty pointers and optionals).
    bool omitNone = false;
    // Null: Registry::Default().
    const Registry* registry = nullptr;
};

// Base of the engine's (or anyone's) context extensions: value kinds that need more
// than the JSON text, such as scene references given as paths or resource paths.
// A type's JsonTraits asks the context for its own hook interface with Hooks<H>().
class ContextHooks {
public:
    virtual ~ContextHooks() = default;
};

// Where in the document we are, for messages ("generators.D01_TRUCK_01.level"). The first levels are
// kept in place, so a context made for each read or write of a shallow document takes no heap.
class KeyPath {
public:
    // The key's text must outlive the entry (field keys, keys of the document or the map).
    void PushKey(std::string_view key) { Push({key.data(), key.size(), 0, Kind::Key}); }
    void PushIndex(std::size_t index) { Push({nullptr, 0, static_cast<long long>(index), Kind::Index}); }
    void PushNumber(long long key) { Push({nullptr, 0, key, Kind::Number}); }
    void Pop()
    {
        --depth_;
        if (depth_ >= kInPlace) deeper_.pop_back();
    }
    std::size_t depth() const { return depth_; }
    // Back to an outer depth (a deeper one is not reached this way).
    void Truncate(std::size_t depth)
    {
        if (depth >= depth_) return;
        depth_ = depth;
        deeper_.resize(depth > kInPlace ? depth - kInPlace : 0);
    }
    std::string Text() const;

private:
    enum class Kind : unsigned char { Key, Index, Number };
    struct Part {
        const char* key;
        std::size_t length;
        long long number;
        Kind kind;
    };
    static constexpr std::size_t kInPlace = 8;
    void Push(const Part& part)
    {
        if (depth_ < kInPlace)
            inPlace_[depth_] = part;
        else
            deeper_.push_back(part);
        ++depth_;
    }
    const Part& At(std::size_t i) const { return i < kInPlace ? inPlace_[i] : deeper_[i - kInPlace]; }
    Part inPlace_[kInPlace];
    std::vector<Part> deeper_;
    std::size_t depth_ = 0;
};

// A part of a document that could not be read and was left at its default (or, for a map entry,
// skipped) while the read went on: its key path and the reason.
struct PartReport {
    std::string path;
    std::string reason;
};

// Handed to a read as its hooks, it turns on reading part by part: fields and map entries marked to
// read on their own report here instead of failing the read, and so do keys the root object does not
// know. A text that breaks off still fails the read.
class PartReports : public ContextHooks {
public:
    std::vector<PartReport> reports;
};

class ReadContext {
public:
    explicit ReadContext(const JsonSettings& settings, ContextHooks* hooks = nullptr)
        : settings_(settings), registry_(settings.registry ? *settings.registry : Registry::Default()), hooks_(hooks)
    {
    }

    const JsonSettings& settings() const { return settings_; }
    const Registry& registry() const { return registry_; }
    bool typeNames() const { return settings_.typeNames != TypeNameHandling::None; }
    template<class H> H* Hooks() const { return dynamic_cast<H*>(hooks_); }
    ContextHooks* hooks() const { return hooks_; }

    const IJsonConverter* ReaderFor(const TypeInfo& type) const
    {
        return settings_.converters ? settings_.converters->FindReader(type) : nullptr;
    }

    // Reads `json` into the object of `type` at `object`, consulting converters first.
    void Read(const TypeInfo& type, void* object, const Value& json);
    // The type's own form only (what a converter calls to fill an object it made).
    void ReadOwnForm(const TypeInfo& type, void* object, const Value& json) { type.read(object, json, *this); }

    KeyPath& path() { return path_; }
    [[noreturn]] void Fail(JsonErrorKind kind, std::string message) const
    {
        throw JsonException(kind, std::move(message), path_.Text());
    }

    // Reading the well-formed prefix of a malformed text: readers of containers call
    // CheckCut at the end of each object or array, and fail where the text broke off,
    // so what came before stays set and nothing cut short is handed over whole.
    void SetCut(const Value* cut, std::string message)
    {
        cut_ = cut;
        cutMessage_ = std::move(message);
    }
    void CheckCut(const Value& container) const
    {
        if (&container == cut_) {
            cutReached_ = true;
            throw JsonException(JsonErrorKind::Reading, cutMessage_, path_.Text());
        }
    }
    // Whether the read has reached the place where a malformed text broke off: nothing after that
    // may be read on as if only one part were wrong.
    bool cutReached() const { return cutReached_; }

    // Reading part by part, when the hooks ask for it (PartReports).
    std::vector<PartReport>* partReports() const
    {
        auto* reports = dynamic_cast<PartReports*>(hooks_);
        return reports ? &reports->reports : nullptr;
    }
    // A field whose map entries read on their own tells the map reader that comes next.
    void MarkEntriesOnTheirOwn() { entriesOnTheirOwn_ = true; }
    bool TakeEntriesOnTheirOwn()
    {
        const bool marked = entriesOnTheirOwn_;
        entriesOnTheirOwn_ = false;
        return marked;
    }

    // A pointer reader that checked an object's "$type" against the declared type tells
    // the object's reader, which would otherwise check it against its own type.
    void MarkTypeNameChecked(const Value& object) { typeNameChecked_ = &object; }
    bool TakeTypeNameChecked(const Value& object)
    {
        if (typeNameChecked_ != &object)
            return false;
        typeNameChecked_ = nullptr;
        return true;
    }

private:
    const Value* cut_ = nullptr;
    mutable bool cutReached_ = false;
    bool entriesOnTheirOwn_ = false;
    const Value* typeNameChecked_ = nullptr;
    std::string cutMessage_;
    const JsonSettings& settings_;
    const Registry& registry_;
    ContextHooks* hooks_;
    KeyPath path_;
};

class WriteContext {
public:
    WriteContext(JsonWriter& writer, const JsonSettings& settings, ContextHooks* hooks = nullptr)
        : writer_(writer), settings_(settings),
          registry_(settings.registry ? *settings.registry : Registry::Default()), hooks_(hooks)
    {
    }

    JsonWriter& writer() { return writer_; }
    const JsonSettings& settings() const { return settings_; }
    const Registry& registry() const { return registry_; }
    bool typeNames() const { return settings_.typeNames != TypeNameHandling::None; }
    bool omitNone() const { return settings_.omitNone; }
    template<class H> H* Hooks() const { return dynamic_cast<H*>(hooks_); }
    ContextHooks* hooks() const { return hooks_; }

    const IJsonConverter* WriterFor(const TypeInfo& type) const
    {
        return settings_.converters ? settings_.converters->FindWriter(type) : nullptr;
    }

    // Writes the object of `type` at `object`, consulting converters first.
    void Write(const TypeInfo& type, const void* object);
    void WriteOwnForm(const TypeInfo& type, const void* object) { type.write(object, *this); }

    // A type name the next object written puts first as "$type" (set by pointer writers).
    void SetPendingTypeName(const std::string* name) { pendingTypeName_ = name; }
    const std::string* TakePendingTypeName()
    {
        const std::string* n = pendingTypeName_;
        pendingTypeName_ = nullptr;
        return n;
    }

    KeyPath& path() { return path_; }
    [[noreturn]] void Fail(JsonErrorKind kind, std::string message) const
    {
        throw JsonException(kind, std::move(message), path_.Text());
    }

private:
    JsonWriter& writer_;
    const JsonSettings& settings_;
    const Registry& registry_;
    ContextHooks* hooks_;
    KeyPath path_;
    const std::string* pendingTypeName_ = nullptr;
};

// Field-by-field copies (the engine's Instantiate): hooks remap references.
class CopyContext {
public:
    explicit CopyContext(ContextHooks* hooks = nullptr) : hooks_(hooks) {}
    template<class H> H* Hooks() const { return dynamic_cast<H*>(hooks_); }
    ContextHooks* hooks() const { return hooks_; }

private:
    ContextHooks* hooks_;
};

} // namespace platform::json

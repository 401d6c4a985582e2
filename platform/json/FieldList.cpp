/*
 * Reads, writes and copies objects through a flat list of slots, each pairing an entry with the
 * offset of the base that declared it. Finish must run once the slots are added, since it settles
 * duplicate keys and builds the index Find uses. ReadObject follows the order of the JSON keys,
 * while WriteObject and CopyObject follow the slots. The key path in the context is shared with
 * nested reads and writes, so it is restored on success and failure alike.
 */
#include "platform/json/FieldList.h"

#include "platform/json/Registry.h"

namespace platform::json {

void FieldListBase::Finish()
{
    // A later entry of the same key (a derived type's own field) shadows an earlier one.
    std::vector<Slot> kept;
    kept.reserve(slots_.size());
    // The survivor keeps its own later position: base "id", "level" and then a derived "id" leave
    // "level", "id".
    for (std::size_t i = 0; i < slots_.size(); ++i) {
        bool shadowed = false;
        for (std::size_t j = i + 1; j < slots_.size(); ++j)
            if (slots_[j].entry->key() == slots_[i].entry->key()) {
                shadowed = true;
                break;
            }
        if (!shadowed)
            kept.push_back(slots_[i]);
    }
    slots_ = std::move(kept);
    index_.clear();
    // Up to 8 slots are searched in order. The index holds positions in slots_, so it is built
    // after the shadowed ones are gone. Its string views point into the heap-held entries, so
    // moving the list does not break them.
    if (slots_.size() > 8)
        for (std::uint32_t i = 0; i < slots_.size(); ++i)
            index_.emplace(std::string_view(slots_[i].entry->key()), i);
}

const FieldListBase::Slot* FieldListBase::Find(std::string_view key) const
{
    if (!index_.empty()) {
        auto it = index_.find(key);
        return it == index_.end() ? nullptr : &slots_[it->second];
    }
    for (const Slot& s : slots_) {
        const std::string& k = s.entry->key();
        if (k.size() == key.size() && k == key)
            return &s;
    }
    return nullptr;
}

void FieldListBase::ReadObject(void* object, const Value& json, ReadContext& ctx, const TypeInfo& type) const
{
    if (!json.IsObject())
        ctx.Fail(JsonErrorKind::Conversion,
                 "Expected an object for " + type.name + ", got " + Value::KindName(json.kind()) + ".");
    KeyPath& path = ctx.path();
    const bool checked = ctx.TakeTypeNameChecked(json);
    std::vector<PartReport>* reports = ctx.partReports();
    // Taken before any key is pushed, so it is true just for the outermost object.
    const bool root = path.depth() == 0;
    for (const Member& m : json.AsObject()) {
        if (m.key == "$type") {
            if (ctx.typeNames() && !checked)
                detail::CheckTypeName(json, type, ctx);
            continue;
        }
        const Slot* slot = Find(m.key);
        // A known key that is not readable is skipped without a report, even at the root.
        if (!slot || !slot->entry->readable()) {
            // Read part by part, a key the document's root does not know is told, not silently dropped.
            if (!slot && reports && root)
                reports->push_back({m.key, "the key is not known"});
            continue;
        }
        const std::size_t depth = path.depth();
        path.PushKey(m.key);
        const bool onItsOwn = reports && slot->entry->onItsOwn();
        if (reports && slot->entry->entriesOnTheirOwn())
            ctx.MarkEntriesOnTheirOwn();
        try {
            slot->entry->Read(slot->Owner(object), m.value, ctx);
            // The mark set before Read is taken back here and in both handlers, so it cannot carry
            // over to the next field.
            ctx.TakeEntriesOnTheirOwn();
        } catch (const JsonException& e) {
            // An empty e.path() means no inner level has named the place yet, so this one does.
            // For "truck" holding "level", the inner call records the full path and the outer one
            // passes it on. The text must be taken before the path is truncated.
            ctx.TakeEntriesOnTheirOwn();
            // Name where it happened, and leave the path as it was so a context can be reused.
            std::string where = e.path().empty() ? path.Text() : std::string();
            // Once the cut is reached, a failure ends the read even for a field marked to stand on
            // its own.
            if (onItsOwn && !ctx.cutReached()) {
                reports->push_back({where.empty() ? e.path() : where, e.message()});
                // A member may be half filled by now, so it goes back to its default.
                // Getter/setter entries inherit a Reset that does nothing; their setter runs after
                // the value has been read in full.
                slot->entry->Reset(slot->Owner(object));
                path.Truncate(depth);
                continue;
            }
            // Truncate restores the depth however many keys the failed read left behind, where Pop
            // would remove a single one.
            path.Truncate(depth);
            if (!where.empty())
                throw JsonException(e.kind(), e.message(), std::move(where));
            throw;
        } catch (const std::exception& e) {
            ctx.TakeEntriesOnTheirOwn();
            std::string where = path.Text();
            if (onItsOwn && !ctx.cutReached()) {
                reports->push_back({where, e.what()});
                slot->entry->Reset(slot->Owner(object));
                path.Truncate(depth);
                continue;
            }
            path.Truncate(depth);
            // Other exceptions, such as one thrown by a setter, gain a key path and become
            // conversion errors.
            throw JsonException(JsonErrorKind::Conversion, e.what(), std::move(where));
        }
        path.Pop();
    }
    ctx.CheckCut(json);
}

void FieldListBase::WriteObject(const void* object, WriteContext& ctx) const
{
    JsonWriter& w = ctx.writer();
    const std::string* typeName = ctx.TakePendingTypeName();
    w.StartObject();
    if (typeName) {
        w.Key("$type");
        w.String(*typeName);
    }
    const bool omitNone = ctx.omitNone();
    KeyPath& path = ctx.path();
    for (const Slot& s : slots_) {
        const FieldEntry& e = *s.entry;
        if (!e.writable())
            continue;
        const void* owner = s.Owner(object);
        // Decided before the key is written, because a key must be followed by a value.
        if (omitNone && e.IsNone(owner))
            continue;
        w.Key(e.key());
        const std::size_t depth = path.depth();
        path.PushKey(e.key());
        try {
            e.Write(owner, ctx);
        } catch (const JsonException& ex) {
            // The path is named as in ReadObject, but no field can be skipped here: a failure
            // leaves before EndObject, with the output incomplete.
            std::string where = ex.path().empty() ? path.Text() : std::string();
            path.Truncate(depth);
            if (!where.empty())
                throw JsonException(ex.kind(), ex.message(), std::move(where));
            throw;
        } catch (const std::exception& ex) {
            std::string where = path.Text();
            path.Truncate(depth);
            throw JsonException(JsonErrorKind::Writing, ex.what(), std::move(where));
        }
        path.Pop();
    }
    w.EndObject();
}

void FieldListBase::CopyObject(const void* from, void* to, CopyContext& ctx) const
{
    // One offset serves both sides, so both objects must be of the list's type. ReadOnly and
    // WriteOnly marks play no part: a member marked ReadOnly is still copied, a getter-only entry
    // is not.
    for (const Slot& s : slots_)
        if (s.entry->copyable())
            s.entry->Copy(s.Owner(from), s.Owner(to), ctx);
}

namespace detail {

// ReadObject ignores the result and calls this for its failures alone. The steps rely on Fail not
// returning, as t is dereferenced right after its null check.
const RegisteredType* CheckTypeName(const Value& object, const TypeInfo& declared, ReadContext& ctx)
{
    const Value* name = object.Find("$type");
    if (!name)
        return nullptr;
    if (!name->IsString())
        ctx.Fail(JsonErrorKind::Reading, "Type name for " + declared.name + " is not a text.");
    const RegisteredType* t = ctx.registry().FindByName(name->AsString());
    if (!t)
        ctx.Fail(JsonErrorKind::Reading,
                 "Type '" + name->AsString() + "' is not registered; it cannot be read as " + declared.name + ".");
    if (!t->IsA(declared.type))
        ctx.Fail(JsonErrorKind::Reading,
                 "Type '" + name->AsString() + "' (" + t->info->name + ") is not assignable to " + declared.name + ".");
    return t;
}

} // namespace detail

} // namespace platform::json

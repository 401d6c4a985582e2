#pragma once

// One field scheme for everything that turns objects into JSON and back: the JSON
// service, scene files, and field-by-field copies (Instantiate).
//
// Declaring a type's fields, beside the type:
//
//   struct Truck : Vehicle {
//       int level = 0;
//       std::string id;
//       static void JsonFields(platform::json::FieldList<Truck>& f)
//       {
//           f.Base<Vehicle>();                 // the base type's list first
//           f.Field("level", &Truck::level);
//           f.Field("id", &Truck::id);
//           f.Property("speed", &Truck::GetSpeed, &Truck::SetSpeed);
//       }
//   };
//
// Types we cannot edit (glm vectors) specialise Describe<T> with the same function:
//   template<> struct platform::json::Describe<glm::vec3> { static void Fields(FieldList<glm::vec3>&); };
//
// The fields are kept in declaration order; that is the order they are written in.
// Entry marks: .ReadOnly() (written, never set from JSON), .WriteOnly() (set, never
// written), .Replace() (read as a new value and handed over whole), .OnItsOwn() (in a read
// part by part, a value that does not fit is left at its default and reported) and
// .EntriesOnTheirOwn() (likewise for each entry of a map field: a bad entry is skipped).
//
// Every type gets a TypeInfo (TypeOf<T>()) with type-erased read/write/copy, which is
// what the scene loader, Instantiate and the JSON service all run on. Value kinds that
// need more than the text (scene references, resource paths) specialise JsonTraits<T>
// and reach their own ContextHooks through ctx.Hooks<H>().

#include "platform/json/Context.h"
#include "platform/json/JsonException.h"
#include "platform/json/JsonWriter.h"
#include "platform/json/TypeInfo.h"
#include "platform/json/Value.h"

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>
#include <utility>
#include <vector>

namespace platform::json {

template<class T> class FieldList;

// The JSON form of a value kind: Read (populate in place), Write, Copy and IsNone.
// Specialised below for the standard kinds (ValueTraits.h); the primary form is a
// type's field list, and a type with neither has no JSON form (a run-time failure,
// so that converter-only types still compile).
template<class T> struct JsonTraits;

// Field lists for types that cannot carry a JsonFields member.
template<class T> struct Describe {};

template<class T>
concept HasMemberFields = requires(FieldList<T>& f) { T::JsonFields(f); };
template<class T>
concept HasDescribedFields = requires(FieldList<T>& f) { Describe<T>::Fields(f); };
template<class T>
concept HasFields = HasMemberFields<T> || HasDescribedFields<T>;

template<class T> const TypeInfo& TypeOf();
template<class T> const FieldListBase& FieldsOf();

// Reads `json` into `value`, consulting the context's converters first.
template<class T>
void ReadValue(T& value, const Value& json, ReadContext& ctx)
{
    const TypeInfo& type = TypeOf<T>();
    if (const IJsonConverter* c = ctx.ReaderFor(type)) {
        c->ReadJson(json, type, &value, ctx);
        return;
    }
    JsonTraits<T>::Read(value, json, ctx);
}

template<class T>
void WriteValue(const T& value, WriteContext& ctx)
{
    const TypeInfo& type = TypeOf<T>();
    if (const IJsonConverter* c = ctx.WriterFor(type)) {
        c->WriteJson(ctx.writer(), &value, type, ctx);
        return;
    }
    JsonTraits<T>::Write(value, ctx);
}

template<class T>
void CopyValue(const T& from, T& to, CopyContext& ctx)
{
    JsonTraits<T>::Copy(from, to, ctx);
}

// ---------------------------------------------------------------------------------
// Entries

enum FieldFlags : std::uint8_t {
    kFieldNotRead = 1,    // never set from JSON
    kFieldNotWritten = 2, // never written to JSON
    kFieldReplace = 4,    // read as a new value and handed over whole
    kFieldOnItsOwn = 8,   // in a read part by part, a failure leaves the field at its default
    kFieldEntriesOnTheirOwn = 16, // in a read part by part, a failing map entry is skipped
};

// One entry of a field list, type-erased over the type that declared it.
class FieldEntry {
public:
    FieldEntry(std::string key, const TypeInfo& valueType) : key_(std::move(key)), valueType_(&valueType) {}
    virtual ~FieldEntry() = default;

    const std::string& key() const { return key_; }
    const TypeInfo& valueType() const { return *valueType_; }
    std::uint8_t flags() const { return flags_; }
    bool readable() const { return !(flags_ & kFieldNotRead); }
    bool writable() const { return !(flags_ & kFieldNotWritten); }
    bool replace() const { return flags_ & kFieldReplace; }
    bool onItsOwn() const { return flags_ & kFieldOnItsOwn; }
    bool entriesOnTheirOwn() const { return flags_ & kFieldEntriesOnTheirOwn; }
    void AddFlags(std::uint8_t f) { flags_ = static_cast<std::uint8_t>(flags_ | f); }

    // `owner` points at an object of the declaring type.
    virtual void Read(void* owner, const Value& json, ReadContext& ctx) const = 0;
    virtual void Write(const void* owner, WriteContext& ctx) const = 0;
    virtual bool IsNone(const void* owner) const = 0;
    // Whether Copy does anything (getter-only entries cannot be copied).
    virtual bool copyable() const { return true; }
    virtual void Copy(const void* from, void* to, CopyContext& ctx) const = 0;
    // The member's address for member entries, null for getter/setter entries.
    virtual void* Address(void* owner) const { (void)owner; return nullptr; }
    // Sets the member back to a default-made value (a field read on its own that did not fit).
    virtual void Reset(void* owner) const { (void)owner; }

private:
    std::string key_;
    const TypeInfo* valueType_;
    std::uint8_t flags_ = 0;
};

// The list of one type: entries with the offset from the type to the base that
// declared each (zero for its own fields).
class FieldListBase {
public:
    struct Slot {
        const FieldEntry* entry;
        std::ptrdiff_t offset;
        void* Owner(void* object) const { return static_cast<char*>(object) + offset; }
        const void* Owner(const void* object) const { return static_cast<const char*>(object) + offset; }
    };

    FieldListBase() = default;
    FieldListBase(FieldListBase&&) = default;
    FieldListBase& operator=(FieldListBase&&) = default;

    const std::vector<Slot>& slots() const { return slots_; }
    const Slot* Find(std::string_view key) const;

    // Populates an object of the list's type from a JSON object: each key sets the field
    // of that name, unknown keys are ignored, absent fields keep their values.
    void ReadObject(void* object, const Value& json, ReadContext& ctx, const TypeInfo& type) const;
    // Writes the object's fields in list order ("$type" first when one is pending).
    void WriteObject(const void* object, WriteContext& ctx) const;
    void CopyObject(const void* from, void* to, CopyContext& ctx) const;

protected:
    void AddSlot(const FieldEntry* entry, std::ptrdiff_t offset) { slots_.push_back({entry, offset}); }
    void Own(std::unique_ptr<FieldEntry> entry) { owned_.push_back(std::move(entry)); }
    // Drops entries shadowed by a later entry of the same key and builds the key index.
    void Finish();

private:
    std::vector<Slot> slots_;
    std::vector<std::unique_ptr<FieldEntry>> owned_;
    std::unordered_map<std::string_view, std::uint32_t> index_;
};

namespace detail {

// Checks an object's "$type" against the declared type: null when there is none,
// else the registered type, which is assignable to `declared`; anything else fails.
const RegisteredType* CheckTypeName(const Value& object, const TypeInfo& declared, ReadContext& ctx);

template<class D, class B>
std::ptrdiff_t BaseOffset()
{
    // Non-virtual bases sit at a fixed offset; computed once on a probe address.
    alignas(D) static unsigned char probe[sizeof(D)];
    D* d = reinterpret_cast<D*>(probe);
    return reinterpret_cast<unsigned char*>(static_cast<B*>(d)) - probe;
}

template<class Owner, class M>
class MemberEntry final : public FieldEntry {
public:
    MemberEntry(std::string key, M Owner::*member) : FieldEntry(std::move(key), TypeOf<M>()), member_(member) {}

    void Read(void* owner, const Value& json, ReadContext& ctx) const override
    {
        M& m = static_cast<Owner*>(owner)->*member_;
        if constexpr (std::is_default_constructible_v<M> && std::is_move_assignable_v<M>) {
            if (replace()) {
                M fresh{};
                ReadValue(fresh, json, ctx);
                m = std::move(fresh);
                return;
            }
        }
        ReadValue(m, json, ctx);
    }
    void Write(const void* owner, WriteContext& ctx) const override
    {
        WriteValue(static_cast<const Owner*>(owner)->*member_, ctx);
    }
    bool IsNone(const void* owner) const override
    {
        return JsonTraits<M>::IsNone(static_cast<const Owner*>(owner)->*member_);
    }
    void Copy(const void* from, void* to, CopyContext& ctx) const override
    {
        CopyValue(static_cast<const Owner*>(from)->*member_, static_cast<Owner*>(to)->*member_, ctx);
    }
    void* Address(void* owner) const override { return &(static_cast<Owner*>(owner)->*member_); }
    void Reset(void* owner) const override
    {
        if constexpr (std::is_default_constructible_v<M> && std::is_move_assignable_v<M>)
            static_cast<Owner*>(owner)->*member_ = M{};
        else
            (void)owner;
    }

private:
    M Owner::*member_;
};

struct NoAccessor {};

template<class Owner, class V, class G, class S>
class PropertyEntry final : public FieldEntry {
public:
    static constexpr bool kHasGetter = !std::is_same_v<G, NoAccessor>;
    static constexpr bool kHasSetter = !std::is_same_v<S, NoAccessor>;

    PropertyEntry(std::string key, G getter, S setter)
        : FieldEntry(std::move(key), TypeOf<V>()), get_(std::move(getter)), set_(std::move(setter))
    {
        if (!kHasGetter)
            AddFlags(kFieldNotWritten);
        if (!kHasSetter)
            AddFlags(kFieldNotRead);
    }

    void Read(void* owner, const Value& json, ReadContext& ctx) const override
    {
        if constexpr (kHasSetter) {
            Owner& o = *static_cast<Owner*>(owner);
            if constexpr (kHasGetter) {
                if (!replace()) {
                    // Read onto the current value, so objects behind pointers keep identity.
                    V value = std::invoke(get_, static_cast<const Owner&>(o));
                    ReadValue(value, json, ctx);
                    std::invoke(set_, o, std::move(value));
                    return;
                }
            }
            V fresh{};
            ReadValue(fresh, json, ctx);
            std::invoke(set_, o, std::move(fresh));
        } else {
            (void)owner, (void)json, (void)ctx;
        }
    }
    void Write(const void* owner, WriteContext& ctx) const override
    {
        if constexpr (kHasGetter) {
            const Owner& o = *static_cast<const Owner*>(owner);
            if constexpr (std::is_reference_v<std::invoke_result_t<const G&, const Owner&>>) {
                WriteValue<V>(std::invoke(get_, o), ctx);
            } else {
                V value = std::invoke(get_, o);
                WriteValue<V>(value, ctx);
            }
        } else {
            (void)owner, (void)ctx;
        }
    }
    bool IsNone(const void* owner) const override
    {
        if constexpr (kHasGetter) {
            V value = std::invoke(get_, *static_cast<const Owner*>(owner));
            return JsonTraits<V>::IsNone(value);
        } else {
            (void)owner;
            return false;
        }
    }
    bool copyable() const override { return kHasGetter && kHasSetter; }
    void Copy(const void* from, void* to, CopyContext& ctx) const override
    {
        if constexpr (kHasGetter && kHasSetter) {
            V source = std::invoke(get_, *static_cast<const Owner*>(from));
            V copy = source;
            CopyValue(source, copy, ctx);
            std::invoke(set_, *static_cast<Owner*>(to), std::move(copy));
        } else {
            (void)from, (void)to, (void)ctx;
        }
    }

private:
    G get_;
    S set_;
};

template<class F> struct SetterArg;
template<class C, class A> struct SetterArg<void (C::*)(A)> { using type = std::decay_t<A>; };
template<class C, class A> struct SetterArg<void (C::*)(A) noexcept> { using type = std::decay_t<A>; };

} // namespace detail

// The builder a type's JsonFields(FieldList<T>&) fills.
template<class T>
class FieldList : public FieldListBase {
public:
    // Chained marks on the entry just declared.
    class EntryRef {
    public:
        explicit EntryRef(FieldEntry& e) : entry_(&e) {}
        // Written to JSON, never set from it (like a getter-only property).
        EntryRef& ReadOnly() { entry_->AddFlags(kFieldNotRead); return *this; }
        // Set from JSON, never written (like a setter-only property).
        EntryRef& WriteOnly() { entry_->AddFlags(kFieldNotWritten); return *this; }
        // Read as a new value and handed to the member or setter whole, instead of being
        // read onto the current value (the setter may then merge it).
        EntryRef& Replace() { entry_->AddFlags(kFieldReplace); return *this; }
        // In a read part by part (PartReports hooks), a value that does not fit its type leaves the
        // field at its default and is reported with its key path, and the read goes on.
        EntryRef& OnItsOwn() { entry_->AddFlags(kFieldOnItsOwn); return *this; }
        // Likewise for each entry of a map field: an entry that does not fit is skipped and reported.
        EntryRef& EntriesOnTheirOwn() { entry_->AddFlags(kFieldEntriesOnTheirOwn); return *this; }

    private:
        FieldEntry* entry_;
    };

    // Appends the base type's entries (call it first, so the base's fields come first).
    template<class B>
    FieldList& Base()
    {
        static_assert(std::is_base_of_v<B, T> && !std::is_same_v<B, T>, "Base<B>() needs a base of T");
        const FieldListBase& base = FieldsOf<B>();
        const std::ptrdiff_t offset = detail::BaseOffset<T, B>();
        for (const Slot& s : base.slots())
            AddSlot(s.entry, s.offset + offset);
        return *this;
    }

    // A data member (of T or of a base of T).
    template<class M, class C>
    EntryRef Field(std::string key, M C::*member)
    {
        static_assert(std::is_base_of_v<C, T> || std::is_same_v<C, T>, "the member must belong to T or a base");
        static_assert(!std::is_member_function_pointer_v<M C::*>, "use Property for getters and setters");
        return Add(std::make_unique<detail::MemberEntry<T, M>>(std::move(key), static_cast<M T::*>(member)));
    }

    // A getter/setter pair: member functions or callables taking (const T&) / (T&, V).
    template<class G, class S>
    EntryRef Property(std::string key, G getter, S setter)
    {
        using V = std::decay_t<std::invoke_result_t<const G&, const T&>>;
        return Add(std::make_unique<detail::PropertyEntry<T, V, G, S>>(std::move(key), std::move(getter), std::move(setter)));
    }

    // A getter only: written, never read.
    template<class G>
    EntryRef Getter(std::string key, G getter)
    {
        using V = std::decay_t<std::invoke_result_t<const G&, const T&>>;
        return Add(std::make_unique<detail::PropertyEntry<T, V, G, detail::NoAccessor>>(std::move(key), std::move(getter), detail::NoAccessor{}));
    }

    // A setter only: read, never written. V is the value type (deduced for member functions).
    template<class V = void, class S>
    EntryRef Setter(std::string key, S setter)
    {
        using Arg = std::conditional_t<std::is_void_v<V>, typename detail::SetterArg<S>::type, V>;
        return Add(std::make_unique<detail::PropertyEntry<T, Arg, detail::NoAccessor, S>>(std::move(key), detail::NoAccessor{}, std::move(setter)));
    }

    void Complete() { Finish(); }

private:
    EntryRef Add(std::unique_ptr<FieldEntry> entry)
    {
        FieldEntry& e = *entry;
        AddSlot(&e, 0);
        Own(std::move(entry));
        return EntryRef(e);
    }
};

template<class T>
const FieldListBase& FieldsOf()
{
    static_assert(HasFields<T>, "the type declares no field list");
    static const FieldList<T> list = [] {
        FieldList<T> l;
        if constexpr (HasMemberFields<T>)
            T::JsonFields(l);
        else
            Describe<T>::Fields(l);
        l.Complete();
        return l;
    }();
    return list;
}

// ---------------------------------------------------------------------------------
// Type infos

namespace detail {
template<class T> struct IsSharedPtr : std::false_type {};
template<class T> struct IsSharedPtr<std::shared_ptr<T>> : std::true_type { using element = T; };
template<class T> struct IsOptional : std::false_type {};
template<class T> struct IsOptional<std::optional<T>> : std::true_type { using element = T; };

template<class T>
ObjectRef Resolve(void* object, const Registry& registry);

template<class T>
TypeInfo MakeTypeInfo()
{
    TypeInfo info{std::type_index(typeid(T)), DemangledName(typeid(T)), TypeInfo::NextIndex()};
    info.isPolymorphic = std::is_polymorphic_v<T>;
    info.isAbstract = std::is_abstract_v<T>;
    if constexpr (IsSharedPtr<T>::value)
        info.pointee = &TypeOf<typename IsSharedPtr<T>::element>();
    if constexpr (IsOptional<T>::value)
        info.optionalOf = &TypeOf<typename IsOptional<T>::element>();
    info.read = [](void* o, const Value& j, ReadContext& c) { JsonTraits<T>::Read(*static_cast<T*>(o), j, c); };
    info.write = [](const void* o, WriteContext& c) { JsonTraits<T>::Write(*static_cast<const T*>(o), c); };
    info.copy = [](const void* f, void* t, CopyContext& c) { JsonTraits<T>::Copy(*static_cast<const T*>(f), *static_cast<T*>(t), c); };
    info.isNone = [](const void* o) { return JsonTraits<T>::IsNone(*static_cast<const T*>(o)); };
    if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>)
        info.create = [] { return std::static_pointer_cast<void>(std::make_shared<T>()); };
    if constexpr (HasFields<T>)
        info.fields = [] { return &FieldsOf<T>(); };
    info.resolve = &Resolve<T>;
    return info;
}
} // namespace detail

template<class T>
const TypeInfo& TypeOf()
{
    static_assert(std::is_same_v<T, std::remove_cv_t<std::remove_reference_t<T>>>, "TypeOf takes a plain type");
    static const TypeInfo info = detail::MakeTypeInfo<T>();
    return info;
}

// A polymorphic base may let its objects name their own type, so that writing and
// populating through a base reference reaches every field without registration:
//     const platform::json::TypeInfo& JsonType() const override { return platform::json::TypeOf<Self>(); }
// (declared virtual in the base; each concrete class overrides it).
template<class T>
concept HasJsonType = requires(const T& t) {
    { t.JsonType() } -> std::convertible_to<const TypeInfo&>;
};

namespace detail {

struct DynamicType {
    const TypeInfo* info = nullptr;             // null: the static type is the one to use
    const RegisteredType* registered = nullptr; // its registration, for "$type"
};

// The type an object of declared type T really has, when it differs and is known.
template<class T>
DynamicType DynamicTypeOf(const T& object, const Registry& registry)
{
    if constexpr (std::is_polymorphic_v<T>) {
        std::type_index dynamic(typeid(object));
        if (dynamic != std::type_index(typeid(T))) {
            if (const RegisteredType* t = registry.FindByType(dynamic))
                return {t->info, t};
            if constexpr (HasJsonType<T>) {
                const TypeInfo& own = object.JsonType();
                // Only the most derived type matches the address dynamic_cast<void*> gives.
                if (own.type == dynamic)
                    return {&own, nullptr};
            }
        }
    } else {
        (void)object, (void)registry;
    }
    return {};
}

} // namespace detail

template<class T>
ObjectRef detail::Resolve(void* object, const Registry& registry)
{
    if constexpr (IsSharedPtr<T>::value) {
        using E = typename IsSharedPtr<T>::element;
        auto& p = *static_cast<T*>(object);
        if (!p)
            return {&TypeOf<T>(), object};
        return Resolve<E>(const_cast<std::remove_const_t<E>*>(p.get()), registry);
    } else {
        if constexpr (std::is_polymorphic_v<T>) {
            T& o = *static_cast<T*>(object);
            if (DynamicType d = DynamicTypeOf(o, registry); d.info)
                return {d.info, dynamic_cast<void*>(&o)};
        }
        return {&TypeOf<T>(), object};
    }
}

// ---------------------------------------------------------------------------------
// The primary form: a type's field list, or no JSON form at all.

template<class T>
struct JsonTraits {
    static void Read(T& value, const Value& json, ReadContext& ctx)
    {
        if constexpr (HasFields<T>) {
            if (json.IsNull()) {
                // Null resets a record held by value to its defaults.
                if constexpr (std::is_default_constructible_v<T> && std::is_move_assignable_v<T> && !std::is_abstract_v<T>)
                    value = T{};
                else
                    ctx.Fail(JsonErrorKind::Conversion, "Cannot reset " + TypeOf<T>().name + " from null.");
                return;
            }
            FieldsOf<T>().ReadObject(&value, json, ctx, TypeOf<T>());
        } else {
            (void)value, (void)json;
            ctx.Fail(JsonErrorKind::Conversion, "Type " + TypeOf<T>().name + " has no JSON form.");
        }
    }
    static void Write(const T& value, WriteContext& ctx)
    {
        if constexpr (HasFields<T>) {
            FieldsOf<T>().WriteObject(&value, ctx);
        } else {
            (void)value;
            ctx.Fail(JsonErrorKind::Writing, "Type " + TypeOf<T>().name + " has no JSON form.");
        }
    }
    static void Copy(const T& from, T& to, CopyContext& ctx)
    {
        if constexpr (HasFields<T>) {
            FieldsOf<T>().CopyObject(&from, &to, ctx);
        } else if constexpr (std::is_copy_assignable_v<T>) {
            (void)ctx;
            to = from;
        } else {
            (void)from, (void)to, (void)ctx;
            throw JsonException(JsonErrorKind::Writing, "Type " + TypeOf<T>().name + " cannot be copied.");
        }
    }
    static bool IsNone(const T&) { return false; }
};

} // namespace platform::json

#include "platform/json/ValueTraits.h"
#include "platform/json/GlmFields.h"

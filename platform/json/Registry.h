#pragma once

#include <memory>
#include <shared_mutex>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace platform::json {

struct TypeInfo;
template<class T> const TypeInfo& TypeOf();

// One registered type: its name (the "$type" text), its info, and the types it may be
// assigned to, each with a factory answering a new object as that type.
struct RegisteredType {
    std::string name;
    const TypeInfo* info = nullptr;
    // A new object: `asBase` points at the subobject of the requested base type,
    // `object` at the whole object (of the registered type).
    struct Created {
        std::shared_ptr<void> asBase;
        void* object = nullptr;
    };
    struct Base {
        std::type_index type;
        // Null when the registered type cannot be default-constructed.
        Created (*create)();
    };
    std::vector<Base> bases; // the type itself first

    bool IsA(std::type_index type) const;
    // A new object as `type` (one of bases); empty when it cannot be made.
    Created CreateAs(std::type_index type) const;
};

// Name → type, bases and factory. Filled by explicit registration functions that the
// executables and tests call at start-up; read from any thread afterwards.
class Registry {
public:
    // The process registry that the JSON settings use unless told otherwise.
    static Registry& Default();

    // Registers D under `name`, assignable to itself and to each listed base.
    template<class D, class... Bases>
    void Register(std::string name)
    {
        static_assert((std::is_base_of_v<Bases, D> && ...), "every listed type must be a base of the registered type");
        RegisteredType entry;
        entry.name = std::move(name);
        entry.info = &TypeOf<D>();
        entry.bases.push_back({std::type_index(typeid(D)), CreatorFor<D, D>()});
        (entry.bases.push_back({std::type_index(typeid(Bases)), CreatorFor<D, Bases>()}), ...);
        Add(std::move(entry));
    }

    const RegisteredType* FindByName(std::string_view name) const;
    const RegisteredType* FindByType(std::type_index type) const;
    template<class T> const RegisteredType* Find() const { return FindByType(std::type_index(typeid(T))); }
    // Whether a value of `from` may be stored where `to` is declared.
    bool IsAssignable(std::type_index from, std::type_index to) const;
    void Clear();

private:
    template<class D, class B>
    static RegisteredType::Created Create()
    {
        auto object = std::make_shared<D>();
        D* whole = object.get();
        std::shared_ptr<B> asBase = std::move(object);
        return {std::shared_ptr<void>(std::move(asBase)), whole};
    }
    template<class D, class B>
    static RegisteredType::Created (*CreatorFor())()
    {
        if constexpr (std::is_default_constructible_v<D> && !std::is_abstract_v<D>)
            return &Create<D, B>;
        else
            return nullptr;
    }

    void Add(RegisteredType entry);

    mutable std::shared_mutex mutex_;
    std::vector<std::unique_ptr<RegisteredType>> entries_;
    std::unordered_map<std::string, const RegisteredType*> byName_;
    std::unordered_map<std::type_index, const RegisteredType*> byType_;
};

} // namespace platform::json

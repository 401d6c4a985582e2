#pragma once

#include <string>
#include <type_traits>
#include <typeindex>
#include <typeinfo>

namespace platform::di {

// One interned record per C++ type, so contracts compare and hash as pointers.
struct TypeInfo {
    std::type_index index;
    std::string name; // demangled, e.g. "game::FireStaticModel"
};

std::string Demangle(const char* mangled);

// Interned record for a run-time type (e.g. the dynamic type of an object being injected).
const TypeInfo* TypeOf(const std::type_info& type);

template <class T>
const TypeInfo* TypeOf()
{
    static const TypeInfo* const info = TypeOf(typeid(std::remove_cv_t<T>));
    return info;
}

// The interfaces a class answers besides itself, declared beside it:
//     using Interfaces = platform::di::TypeList<IFoo, IBar>;
template <class... Ts>
struct TypeList {};

template <class T, class = void>
struct HasInterfaces : std::false_type {};
template <class T>
struct HasInterfaces<T, std::void_t<typename T::Interfaces>> : std::true_type {};

template <class T, class List>
struct AllBasesOf;
template <class T, class... Is>
struct AllBasesOf<T, TypeList<Is...>> : std::bool_constant<(std::is_base_of_v<Is, T> && ...)> {};

} // namespace platform::di

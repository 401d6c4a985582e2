#pragma once

#include "platform/di/TypeInfo.h"

#include <memory>
#include <string>
#include <type_traits>

namespace kernel {

namespace detail {
template <class T>
concept HasToString = requires(const T& t) {
    { t.ToString() } -> std::convertible_to<std::string>;
};
} // namespace detail

// An object handed to an object check: compared by identity, shown by its ToString() when its type has
// one, else by its type name; none shows as "null".
class AssertObject {
public:
    AssertObject() = default;
    AssertObject(std::nullptr_t) {}

    template <class T>
        requires(!std::is_same_v<std::remove_cv_t<T>, char>)
    AssertObject(const T* object) : _identity(object)
    {
        if (object) {
            _text = TextOf(*object);
        }
    }
    template <class T>
    AssertObject(const std::shared_ptr<T>& object) : AssertObject(static_cast<const T*>(object.get()))
    {
    }

    const void* identity() const { return _identity; }
    bool isNone() const { return _identity == nullptr; }
    std::string Text() const { return _identity ? _text : "null"; }

private:
    template <class T>
    static std::string TextOf(const T& object)
    {
        if constexpr (detail::HasToString<T>) {
            return object.ToString();
        } else {
            return platform::di::Demangle(typeid(object).name());
        }
    }

    const void* _identity = nullptr;
    std::string _text;
};

} // namespace kernel

#pragma once

#include "platform/di/TypeInfo.h"

#include <string>
#include <vector>

namespace platform::di {

// One dependency a class resolves: the contract, its id (empty: unkeyed) and whether it may be missing.
// Validation reads these without building anything.
struct Need {
    const TypeInfo* contract = nullptr;
    std::string id;
    bool optional = false;

    template <class T>
    static Need Of(std::string id = {})
    {
        return Need{TypeOf<T>(), std::move(id), false};
    }
    template <class T>
    static Need Optional(std::string id = {})
    {
        return Need{TypeOf<T>(), std::move(id), true};
    }
};

using NeedList = std::vector<Need>;

// The needs a class declares with `static NeedList Needs()` beside its `Inject`.
template <class T, class = void>
struct HasStaticNeeds : std::false_type {};
template <class T>
struct HasStaticNeeds<T, std::void_t<decltype(T::Needs())>> : std::true_type {};

template <class T>
NeedList NeedsOf()
{
    if constexpr (HasStaticNeeds<T>::value) {
        return T::Needs();
    } else {
        return {};
    }
}

} // namespace platform::di

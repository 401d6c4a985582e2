#pragma once

#include "kernel/utils/TypeName.h"
#include "server/calls/CallBase.h"
#include "server/calls/ICallCreator.h"

#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>

namespace server {

// Hands out new calls by type through the creators registered for them. Code never constructs a
// call itself: the creator has the container build it, so its route and services are set.
class CallFactory {
public:
    // Makes `creator` the type's creator; when the type had one and `ignoreOverwrite` is off, the
    // overwrite is logged as an error.
    void Add(std::type_index type, const std::string& typeName, std::shared_ptr<ICallCreator> creator,
             bool ignoreOverwrite);
    template <class T>
    void Add(std::shared_ptr<ICallCreator> creator, bool ignoreOverwrite)
    {
        Add(typeid(T), kernel::TypeName<T>(), std::move(creator), ignoreOverwrite);
    }

    // A new call of type T, or none (logged) when T has no creator or its creator answered no T.
    template <class T>
    std::shared_ptr<T> Create()
    {
        std::shared_ptr<CallBase> made = CreateRaw(typeid(T), kernel::TypeName<T>());
        if (!made) return nullptr;
        auto typed = std::dynamic_pointer_cast<T>(made);
        if (!typed) LogWrongType(kernel::TypeName<T>(), made);
        return typed;
    }

    bool Contains(std::type_index type) const { return factories.count(type) != 0; }

private:
    std::shared_ptr<CallBase> CreateRaw(std::type_index type, const std::string& typeName);
    static void LogWrongType(const std::string& typeName, const std::shared_ptr<CallBase>& made);

    // Looked up by type only, never iterated.
    std::unordered_map<std::type_index, std::shared_ptr<ICallCreator>> factories;
};

} // namespace server

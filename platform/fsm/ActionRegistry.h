#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/fsm/FsmAction.h"

namespace platform::fsm {

// Makes state actions by type name. Graphs can make registered types only.
class ActionRegistry {
public:
    using Factory = std::function<std::unique_ptr<FsmAction>()>;

    // A name registered twice is an error; the first registration stays.
    bool Register(std::string typeName, Factory factory);
    template <class T>
    bool Register(std::string typeName) {
        return Register(std::move(typeName), [] { return std::make_unique<T>(); });
    }
    // Null for an unknown type.
    std::unique_ptr<FsmAction> Create(std::string_view typeName) const;
    bool Contains(std::string_view typeName) const;
    std::vector<std::string> TypeNames() const;

private:
    std::vector<std::pair<std::string, Factory>> entries_;
};

} // namespace platform::fsm

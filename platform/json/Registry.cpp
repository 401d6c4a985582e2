#include "platform/json/Registry.h"

#include "platform/json/TypeInfo.h"

#include <mutex>

namespace platform::json {

bool RegisteredType::IsA(std::type_index type) const
{
    for (const Base& b : bases)
        if (b.type == type)
            return true;
    return false;
}

RegisteredType::Created RegisteredType::CreateAs(std::type_index type) const
{
    for (const Base& b : bases)
        if (b.type == type)
            return b.create ? b.create() : Created{};
    return {};
}

Registry& Registry::Default()
{
    static Registry registry;
    return registry;
}

void Registry::Add(RegisteredType entry)
{
    std::unique_lock lock(mutex_);
    auto owned = std::make_unique<RegisteredType>(std::move(entry));
    const RegisteredType* p = owned.get();
    // Registering again (a second start-up in one test process) replaces the entry.
    byName_[p->name] = p;
    byType_[p->bases.front().type] = p;
    entries_.push_back(std::move(owned));
}

const RegisteredType* Registry::FindByName(std::string_view name) const
{
    std::shared_lock lock(mutex_);
    auto it = byName_.find(std::string(name));
    return it == byName_.end() ? nullptr : it->second;
}

const RegisteredType* Registry::FindByType(std::type_index type) const
{
    std::shared_lock lock(mutex_);
    if (byType_.empty())
        return nullptr;
    auto it = byType_.find(type);
    return it == byType_.end() ? nullptr : it->second;
}

bool Registry::IsAssignable(std::type_index from, std::type_index to) const
{
    if (from == to)
        return true;
    const RegisteredType* t = FindByType(from);
    return t && t->IsA(to);
}

void Registry::Clear()
{
    std::unique_lock lock(mutex_);
    byName_.clear();
    byType_.clear();
    // Entries stay allocated: readers may still hold pointers to them.
}

} // namespace platform::json

/*
 * Keeps the user's named resource amounts as observables and converts them to and from plain
 * numbers for JSON. Incoming numbers are wrapped in temporary observables and passed to the
 * merging setter, which updates the observables it already holds in place so that their
 * subscribers stay attached.
 */
#include "server/UserModel.h"

#include "kernel/json/IJsonSystem.h"
#include "platform/di/Container.h"

namespace server {

platform::di::NeedList UserModel::Needs() { return {platform::di::Need::Optional<kernel::IJsonSystem>()}; }

void UserModel::Inject(platform::di::Container& container)
{
    _jsonSystem = container.TryResolve<kernel::IJsonSystem>();
}

void UserModel::resources(const ResourceMap& values)
{
    for (const auto& [name, value] : values) {
        auto it = _resources.find(name);
        if (it != _resources.end() && it->second) {
            // A null incoming observable counts as 0: a resource at 50 drops to 0 on its existing
            // observable.
            it->second->SetValue(value ? value->Value() : 0);
        } else {
            // A new name stores the incoming pointer itself, so the caller's map and this one then
            // share the observable.
            _resources.insert_or_assign(name, value ? value : std::make_shared<Observable>(0));
        }
    }
}

void UserModel::SetResourceValues(const ResourceValues& values)
{
    ResourceMap fresh;
    for (const auto& [name, amount] : values) fresh.insert_or_assign(name, std::make_shared<Observable>(amount));
    resources(fresh);
}

UserModel::ResourceValues UserModel::ResourceValuesOf() const
{
    ResourceValues values;
    for (const auto& [name, value] : _resources) values.insert_or_assign(name, value ? value->Value() : 0);
    return values;
}

std::shared_ptr<UserModel::Observable> UserModel::Resource(const std::string& name) const
{
    auto it = _resources.find(name);
    return it == _resources.end() ? nullptr : it->second;
}

} // namespace server

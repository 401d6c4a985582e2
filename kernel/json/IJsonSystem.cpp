/*
 * Resolves a registered type name and leaves the reading to the virtual overload.
 */
#include "kernel/json/IJsonSystem.h"

namespace kernel {

std::shared_ptr<void> IJsonSystem::DeserializeObject(std::string_view typeName, std::string_view json,
                                                     const platform::json::TypeInfo** type)
{
    const platform::json::RegisteredType* t = platform::json::Registry::Default().FindByName(typeName);
    if (!t)
        throw platform::json::JsonException(platform::json::JsonErrorKind::Reading,
                                            "Type '" + std::string(typeName) + "' is not registered.");
    // Set before reading, so the caller has the type even if the read throws; an unregistered name
    // leaves it untouched.
    if (type)
        *type = t->info;
    return DeserializeObject(*t->info, json);
}

} // namespace kernel

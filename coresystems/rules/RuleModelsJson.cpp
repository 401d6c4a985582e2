#include "coresystems/rules/RuleModelsJson.h"

#include "platform/json/JsonException.h"
#include "platform/json/JsonSerializer.h"

namespace ornavik {
namespace {

// Reads into a temporary list and hands it over only when the whole text read; entries that are null
// are dropped, since every rule map is keyed by the record's id.
template <class T>
bool ReadArray(const std::string& text, std::vector<std::shared_ptr<T>>& out, std::string& error)
{
    try {
        std::vector<std::shared_ptr<T>> items;
        platform::json::JsonSerializer().Populate(text, items);
        std::erase(items, nullptr);
        out = std::move(items);
        return true;
    } catch (const platform::json::JsonException& e) {
        error = e.what();
    }
    return false;
}

} // namespace

bool ReadResourceDefinitions(const std::string& text,
                             std::vector<std::shared_ptr<resources::ResourceStaticModel>>& out, std::string& error)
{
    return ReadArray(text, out, error);
}

bool ReadBuildingTemplates(const std::string& text,
                           std::vector<std::shared_ptr<buildings::BuildingStaticModel>>& out, std::string& error)
{
    return ReadArray(text, out, error);
}

bool ReadBuildingInstances(const std::string& text,
                           std::vector<std::shared_ptr<buildings::BuildingDynamicModel>>& out, std::string& error)
{
    return ReadArray(text, out, error);
}

} // namespace ornavik

/*
 * Answers each read with a new lookup in the static models service and keeps no values of its own.
 */
#include "game/globals/GlobalsService.h"

#include "platform/di/Container.h"

namespace game {

platform::di::NeedList GlobalsService::Needs() { return {platform::di::Need::Of<IGlobalsStaticModelsService>()}; }

void GlobalsService::Inject(platform::di::Container& container)
{
    _staticModels = container.Resolve<IGlobalsStaticModelsService>();
}

double GlobalsService::GetFloat(const std::string& key) const
{
    auto entry = _staticModels ? _staticModels->FindGlobalBalanceEntry(key) : nullptr;
    // A missing entry and an entry whose floatValue is 0 both give 0.0, so a caller can't tell
    // them apart.
    return entry ? entry->floatValue : 0.0;
}

std::optional<std::string> GlobalsService::GetString(const std::string& key) const
{
    auto entry = _staticModels ? _staticModels->FindGlobalBalanceEntry(key) : nullptr;
    return entry ? entry->stringValue : std::nullopt;
}

} // namespace game

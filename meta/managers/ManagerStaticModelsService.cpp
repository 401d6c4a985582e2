/*
 * Answers manager lookups from the balance model without keeping a copy, and gives null or an
 * empty map when there is no model.
 */
#include "meta/managers/ManagerStaticModelsService.h"

#include "game/models/FireStaticModel.h"
#include "platform/di/Container.h"

namespace meta {

platform::di::NeedList ManagerStaticModelsService::Needs() { return {platform::di::Need::Of<game::FireStaticModel>()}; }

void ManagerStaticModelsService::Inject(platform::di::Container& container)
{
    _model = container.Resolve<game::FireStaticModel>();
}

std::shared_ptr<game::managers::ManagerStaticModel> ManagerStaticModelsService::FindManagerStaticModel(
    const std::string& id) const
{
    return _model ? _model->FindManagerStaticModel(id) : nullptr;
}

const ManagerStaticModelsService::Map& ManagerStaticModelsService::GetManagerStaticModels() const
{
    // Static because the method returns a reference, which must stay valid after the call.
    static const Map none;
    return _model ? _model->managers.Entries() : none;
}

} // namespace meta

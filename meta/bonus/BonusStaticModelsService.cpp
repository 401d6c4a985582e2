/*
 * Answers bonus record lookups from the game's balance model, which Inject resolves as a required
 * dependency. Until a model is set, the id list is empty and each lookup gives null, so callers
 * must handle a null record.
 */
#include "meta/bonus/BonusStaticModelsService.h"

#include "game/models/FireStaticModel.h"
#include "platform/di/Container.h"

namespace meta {

platform::di::NeedList BonusStaticModelsService::Needs() { return {platform::di::Need::Of<game::FireStaticModel>()}; }

void BonusStaticModelsService::Inject(platform::di::Container& container)
{
    _model = container.Resolve<game::FireStaticModel>();
}

std::vector<std::string> BonusStaticModelsService::BonusStaticIds() const
{
    return _model ? _model->bonuses.Ids() : std::vector<std::string>{};
}

std::shared_ptr<game::bonus::BonusStaticModel> BonusStaticModelsService::GetStaticModel(const std::string& id) const
{
    return _model ? _model->FindBonusStaticModel(id) : nullptr;
}

} // namespace meta

/*
 * Builds live bonuses from balance records and keeps them listed until a predicate or disposal
 * removes them. Create joins record, level provider and applicator into a controller but does not
 * apply it; that is left to whoever calls Apply on it. Remove undoes effects through the
 * controllers before dropping them from the list.
 */
#include "game/bonus/BonusSystem.h"

#include "platform/di/Container.h"

#include <algorithm>

namespace game::bonus {

platform::di::NeedList BonusSystem::Needs()
{
    using platform::di::Need;
    return {Need::Of<IBonusStaticModelsService>(), Need::Of<IBonusApplicatorFactory>(), Need::Of<IBonusEventsListener>()};
}

void BonusSystem::Inject(platform::di::Container& container)
{
    InjectDependencies(container.Resolve<IBonusStaticModelsService>(), container.Resolve<IBonusApplicatorFactory>(),
                       container.Resolve<IBonusEventsListener>());
}

void BonusSystem::InjectDependencies(std::shared_ptr<IBonusStaticModelsService> staticModelsService,
                                     std::shared_ptr<IBonusApplicatorFactory> bonusApplicatorFactory,
                                     std::shared_ptr<IBonusEventsListener> dispatcher)
{
    _staticModelsService = std::move(staticModelsService);
    _bonusApplicatorFactory = std::move(bonusApplicatorFactory);
    _dispatcher = std::move(dispatcher);
    // Injecting again forgets the listed bonuses without calling Remove on them, so their
    // applicators are not told.
    _bonuses.clear();
}

std::shared_ptr<BonusController> BonusSystem::Create(const std::string& staticId,
                                                     std::shared_ptr<IBonusLevelProvider> bonusLevelProvider)
{
    auto record = _staticModelsService ? _staticModelsService->GetStaticModel(staticId) : nullptr;
    // An id without a record yields null and leaves the list unchanged.
    if (!record) return nullptr;
    auto model = std::make_shared<BonusModel>(record, std::move(bonusLevelProvider));
    auto applicator = _bonusApplicatorFactory ? _bonusApplicatorFactory->Create(record) : nullptr;
    auto controller = std::make_shared<BonusController>(std::move(model), std::move(applicator), _dispatcher);
    _bonuses.push_back(controller);
    return controller;
}

void BonusSystem::Remove(const std::function<bool(const BonusController&)>& cond)
{
    // Matches are collected first, so cond runs once per bonus, before any applicator acts. With
    // A, B and C listed and only B matching, B is undone, then erased.
    std::vector<std::shared_ptr<BonusController>> removed;
    for (const auto& bonus : _bonuses)
        if (cond(*bonus)) removed.push_back(bonus);
    for (const auto& bonus : removed) bonus->Remove();
    std::erase_if(_bonuses, [&](const std::shared_ptr<BonusController>& b) {
        return std::find(removed.begin(), removed.end(), b) != removed.end();
    });
}

void BonusSystem::Dispose()
{
    Remove([](const BonusController&) { return true; });
}

} // namespace game::bonus

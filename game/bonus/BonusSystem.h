/*
 * Declares the registry that shares ownership of the controllers it hands out. Its ports arrive
 * through Inject, which has to come before Create, because Create returns null while there is no
 * models service. Dispose takes the same path as Remove, with a condition that matches everything.
 */
#pragma once

#include "game/bonus/IBonusApplicatorFactory.h"
#include "game/bonus/IBonusEventsListener.h"
#include "game/bonus/IBonusStaticModelsService.h"
#include "game/bonus/IBonusSystem.h"
#include "platform/di/IDisposable.h"
#include "platform/di/IInjectable.h"
#include "platform/di/TypeInfo.h"

namespace game::bonus {

// Disposed with the game scene's container: every bonus is removed.
class BonusSystem : public IBonusSystem, public platform::di::IInjectable, public platform::di::IDisposable {
public:
    using Interfaces = platform::di::TypeList<IBonusSystem, platform::di::IDisposable>;

    static platform::di::NeedList Needs();
    platform::di::NeedList GetNeeds() const override { return Needs(); }
    void Inject(platform::di::Container& container) override;
    void InjectDependencies(std::shared_ptr<IBonusStaticModelsService> staticModelsService,
                            std::shared_ptr<IBonusApplicatorFactory> bonusApplicatorFactory,
                            std::shared_ptr<IBonusEventsListener> dispatcher);

    // The live list itself, not a copy: Create and Remove can invalidate iterators held over it.
    const std::vector<std::shared_ptr<BonusController>>& Bonuses() const override { return _bonuses; }
    std::shared_ptr<BonusController> Create(const std::string& staticId,
                                            std::shared_ptr<IBonusLevelProvider> bonusLevelProvider) override;
    void Remove(const std::function<bool(const BonusController&)>& cond) override;
    void Dispose() override;

private:
    std::shared_ptr<IBonusStaticModelsService> _staticModelsService;
    std::shared_ptr<IBonusApplicatorFactory> _bonusApplicatorFactory;
    std::shared_ptr<IBonusEventsListener> _dispatcher;
    // Kept in creation order, which is also the order of undoing. Create does not look for
    // duplicates, so one id can be listed twice.
    std::vector<std::shared_ptr<BonusController>> _bonuses;
};

} // namespace game::bonus

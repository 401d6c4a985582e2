/*
 * Declares the bonus module's source of records, a thin layer over the game's balance model. The
 * model comes either from the container through Inject or directly through the constructor.
 */
#pragma once

#include "game/bonus/IBonusStaticModelsService.h"
#include "platform/di/IInjectable.h"
#include "platform/di/TypeInfo.h"

#include <memory>

namespace game {
// A forward declaration is enough here, since the header only holds and passes a shared pointer to
// the model.
class FireStaticModel;
}

namespace meta {

// The bonus records of the game's balance.
class BonusStaticModelsService : public game::bonus::IBonusStaticModelsService, public platform::di::IInjectable {
public:
    using Interfaces = platform::di::TypeList<game::bonus::IBonusStaticModelsService>;

    BonusStaticModelsService() = default;
    // Sets the model without a container; a later Inject replaces it.
    explicit BonusStaticModelsService(std::shared_ptr<game::FireStaticModel> model) : _model(std::move(model)) {}

    static platform::di::NeedList Needs();
    platform::di::NeedList GetNeeds() const override { return Needs(); }
    void Inject(platform::di::Container& container) override;

    std::vector<std::string> BonusStaticIds() const override;
    std::shared_ptr<game::bonus::BonusStaticModel> GetStaticModel(const std::string& id) const override;

private:
    std::shared_ptr<game::FireStaticModel> _model;
};

} // namespace meta

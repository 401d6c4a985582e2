/*
 * Presents the managers part of the balance model through the interface the managers module uses.
 * The model comes from the container through Inject or directly through the constructor.
 */
#pragma once

#include "game/managers/IManagerStaticModelsService.h"
#include "platform/di/IInjectable.h"
#include "platform/di/TypeInfo.h"

#include <memory>

namespace game {
class FireStaticModel;
}

namespace meta {

// The manager records of the game's balance.
class ManagerStaticModelsService : public game::managers::IManagerStaticModelsService, public platform::di::IInjectable {
public:
    using Interfaces = platform::di::TypeList<game::managers::IManagerStaticModelsService>;

    // Leaves the model null until Inject runs; lookups made before that find nothing.
    ManagerStaticModelsService() = default;
    explicit ManagerStaticModelsService(std::shared_ptr<game::FireStaticModel> model) : _model(std::move(model)) {}

    static platform::di::NeedList Needs();
    platform::di::NeedList GetNeeds() const override { return Needs(); }
    void Inject(platform::di::Container& container) override;

    std::shared_ptr<game::managers::ManagerStaticModel> FindManagerStaticModel(const std::string& id) const override;
    const Map& GetManagerStaticModels() const override;

private:
    // Shared ownership keeps the model alive for as long as this service exists.
    std::shared_ptr<game::FireStaticModel> _model;
};

} // namespace meta

#pragma once

#include <memory>
#include <string>

#include "platform/di/Container.h"
#include "platform/di/IInstaller.h"
#include "platform/json/OrderedMap.h"
#include "scene/points/IPointsSystem.h"
#include "scene/points/PointController.h"
#include "scene/points/ePointType.h"

namespace scene {

// The registry of the scene's points, in the order they were created. It only shrinks when the
// scene ends: an owner dropping a point leaves it here with its reservation.
class PointsSystem final : public IPointsSystem, public platform::di::IInjectable {
public:
    using Model = PointModel<eBasePointType>;
    using Controller = PointController<eBasePointType>;

    void Inject(platform::di::Container& container) override;
    void Initialize() override {}
    void Dispose() override;
    std::shared_ptr<IPointController> Create(const std::string& id) override;
    void Remove(const std::string& id) override;
    std::shared_ptr<IPointController> Find(const std::string& id) const override;
    int Count() const { return static_cast<int>(_points.size()); }

private:
    platform::json::OrderedMap<std::string, std::shared_ptr<IPointController>> _points;
    std::shared_ptr<Model::Factory> _modelFactory;
    std::shared_ptr<Controller::Factory> _controllerFactory;
    std::weak_ptr<platform::di::Container> _container;
};

// The points module: the registry, the factories of points and hierarchies, and owners' tables.
class PointsModuleInstaller final : public platform::di::IInstaller {
public:
    void InstallBindings(platform::di::Container& container) override;
};

} // namespace scene

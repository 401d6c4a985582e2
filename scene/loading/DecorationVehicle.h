#pragma once

#include "platform/json/FieldList.h"
#include "scene/vehicles/VehicleController.h"
#include "scene/vehicles/VehicleModel.h"
#include "scene/vehicles/VehicleView.h"

#include <memory>

namespace scene {

// A car with no task: it drives its district's roads under its own graph.
class DecorationVehicleModel : public VehicleModel {
public:
    DecorationVehicleModel(int id, eVehicleType type) : VehicleModel(id, type) {}
};

class DecorationVehicleController : public VehicleController {
public:
    explicit DecorationVehicleController(std::shared_ptr<VehicleModel> model)
        : VehicleController(model), decorationModel(std::dynamic_pointer_cast<DecorationVehicleModel>(model))
    {
    }
    std::shared_ptr<DecorationVehicleModel> decorationModel;
};

// The pooled view of a decoration car.
class DecorationVehicleView : public VehicleView {
public:
    static void JsonFields(platform::json::FieldList<DecorationVehicleView>& f) { f.template Base<VehicleView>(); }
};

} // namespace scene

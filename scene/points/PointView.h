#pragma once

#include "scene/points/IPointView.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/json/FieldList.h"

namespace scene {

// A point placed in a district scene under a building or a square.
class PointView : public platform::engine::Component, public IPointView {
public:
    ePointType _pointType = ePointType::None;

    static void JsonFields(platform::json::FieldList<PointView>& f) { f.Field("_pointType", &PointView::_pointType); }

    ePointType PointType() const override { return _pointType; }
    glm::vec3 Position() const override { return transform() ? transform()->position() : glm::vec3(0.0f); }
};

} // namespace scene

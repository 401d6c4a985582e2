#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/json/FieldList.h"
#include "scene/points/IPointView.h"
#include "scene/points/ePointType.h"

namespace scene {

// A point marker placed in a building, square, station or vehicle visual.
class PointView : public platform::engine::Component, public IPointView {
public:
    ePointType _pointType = ePointType::None;
    std::string animatorParameter;
    platform::engine::AnimatorParameterType animatorParameterType = platform::engine::AnimatorParameterType::Bool;
    platform::engine::Handle<PointView> nextPoint;
    platform::engine::Handle<PointView> previousPoint;
    // Worked out by Initialize: the nearest marker on an ancestor.
    platform::engine::Handle<PointView> parentPoint;

    static void JsonFields(platform::json::FieldList<PointView>& f)
    {
        f.Field("_pointType", &PointView::_pointType);
        f.Field("animatorParameter", &PointView::animatorParameter);
        f.Field("animatorParameterType", &PointView::animatorParameterType);
        f.Field("nextPoint", &PointView::nextPoint);
        f.Field("previousPoint", &PointView::previousPoint);
    }

    std::string SceneName() const override;
    void SetSceneName(const std::string& name) override;
    IPointView* ParentPoint() const override { return parentPoint.get(); }
    int32_t PointType() const override { return static_cast<int32_t>(_pointType); }
    glm::vec3 Position() const override;
    glm::quat Rotation() const override;
    std::string AnimationParameter() const override { return animatorParameter; }
    platform::engine::AnimatorParameterType AnimatorParameterType() const override { return animatorParameterType; }
    IPointView* NextPoint() const override { return nextPoint.get(); }
    IPointView* PreviousPoint() const override { return previousPoint.get(); }
    void Initialize() override;
    void Dispose() override {}
};

// A camera position with the zoom to use there.
class CameraPointView : public PointView {
public:
    float _zoomFactor = 1.0f;
    float ZoomFactor() const { return _zoomFactor; }

    static void JsonFields(platform::json::FieldList<CameraPointView>& f)
    {
        f.template Base<PointView>();
        f.Field("_zoomFactor", &CameraPointView::_zoomFactor);
    }
};

} // namespace scene

#pragma once

#include <cstdint>
#include <string>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/engine/AnimatorController.h"

namespace scene {

// A point marker in the scene.
class IPointView {
public:
    virtual ~IPointView() = default;
    virtual std::string SceneName() const = 0;
    virtual void SetSceneName(const std::string& name) = 0;
    virtual IPointView* ParentPoint() const = 0;
    virtual int32_t PointType() const = 0;
    virtual glm::vec3 Position() const = 0;
    virtual glm::quat Rotation() const = 0;
    virtual std::string AnimationParameter() const = 0;
    virtual platform::engine::AnimatorParameterType AnimatorParameterType() const = 0;
    virtual IPointView* NextPoint() const = 0;
    virtual IPointView* PreviousPoint() const = 0;
    virtual void Initialize() = 0;
    virtual void Dispose() = 0;
};

} // namespace scene

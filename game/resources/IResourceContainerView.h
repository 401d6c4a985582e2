#pragma once

#include "game/resources/IResourceContainerEventsListener.h"

#include <glm/vec3.hpp>

namespace game::resources {

// A container shown somewhere. A bound view must be unbound before it is destroyed.
class IResourceContainerView : public IResourceContainerEventsListener {
public:
    virtual glm::vec3 Position() const = 0;
    virtual void SetPosition(const glm::vec3& position) = 0;
    virtual float Scale() const = 0;
    virtual void SetScale(float scale) = 0;
    virtual bool HideOnEmpty() const = 0;
    virtual void SetHideOnEmpty(bool hide) = 0;
    virtual void Show(IResourceContainerController& container) = 0;
};

} // namespace game::resources

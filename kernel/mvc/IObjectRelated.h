/*
 * Gives callers that know only this interface the scene object behind it.
 */
#pragma once

namespace platform::engine {
class GameObject;
}

namespace kernel {

class IObjectRelated {
public:
    virtual ~IObjectRelated() = default;
    virtual platform::engine::GameObject* SceneObject() const = 0;
};

} // namespace kernel

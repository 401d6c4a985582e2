#pragma once

#include <string>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace platform::engine {
class GameObject;
}

namespace kernel {

// A host of a state machine that code drives: it initialises the machine, switches it on and
// off, advances it once per tick and forwards events and variables. Ticks and events go to the
// deepest enabled child host.
class IFsm {
public:
    virtual ~IFsm() = default;

    virtual std::string Name() const = 0;
    virtual std::string FsmEnabled() const = 0;
    virtual IFsm* Parent() const = 0;
    virtual bool IsEnabled() const = 0;
    virtual void Initialize() = 0;
    virtual void Dispose() = 0;
    virtual void Tick(float deltaTime) = 0;
    virtual void Enable() = 0;
    virtual void Disable() = 0;
    virtual void SetReferences(void* controller) = 0;
    virtual void SendEvent(const std::string& eventName) = 0;
    virtual void SetGlobalFloat(const std::string& parameterName, float value) = 0;
    virtual void SetGlobalInt(const std::string& parameterName, int value) = 0;
    virtual void SetGlobalString(const std::string& parameterName, const std::string& value) = 0;
    virtual void SetGlobalBool(const std::string& parameterName, bool value) = 0;
    virtual void SetFloat(const std::string& parameterName, float value) = 0;
    virtual void SetInt(const std::string& parameterName, int value) = 0;
    virtual void SetString(const std::string& parameterName, const std::string& value) = 0;
    virtual void SetBool(const std::string& parameterName, bool value) = 0;
    virtual void SetVector3(const std::string& parameterName, const glm::vec3& value) = 0;
    virtual void SetQuaternion(const std::string& parameterName, const glm::quat& value) = 0;
    virtual void SetGameObject(const std::string& parameterName, platform::engine::GameObject* value) = 0;
    virtual float GetFloat(const std::string& parameterName) = 0;
    virtual int GetInt(const std::string& parameterName) = 0;
    virtual std::string GetString(const std::string& parameterName) = 0;
    virtual bool GetBool(const std::string& parameterName) = 0;
    // Whether the machine declares a scene-object variable of that name; hosts without a machine have none.
    virtual bool HasGameObjectVariable(const std::string& /*parameterName*/) const { return false; }
};

} // namespace kernel

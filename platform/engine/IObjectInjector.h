#pragma once

namespace platform::engine {

class GameObject;

// Hook that Instantiate runs on a fresh copy once its references are resolved and before anything
// in it wakes (dependency injection plugs in here).
class IObjectInjector {
public:
    virtual ~IObjectInjector() = default;
    virtual void InjectTree(GameObject& root) = 0;
};

} // namespace platform::engine

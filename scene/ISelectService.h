#pragma once

namespace scene {

// Tap selection of buildings and stations.
class ISelectService {
public:
    virtual ~ISelectService() = default;
    virtual void Initialize() = 0;
    virtual void Tick(float deltaTime) = 0;
    virtual void Dispose() = 0;
};

} // namespace scene

#pragma once

namespace scene {

// The decoration cars and people of the districts.
class IDecorationService {
public:
    virtual ~IDecorationService() = default;
    virtual void Initialize() = 0;
    virtual void Dispose() = 0;
};

} // namespace scene

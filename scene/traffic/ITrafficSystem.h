#pragma once

#include <string>
#include <vector>

namespace scene::traffic {

class TrafficAreaController;

// The traffic areas of the loaded scenes.
class ITrafficAreasFinderService {
public:
    virtual ~ITrafficAreasFinderService() = default;
    virtual std::vector<TrafficAreaController*> FindTrafficAreasInScene() = 0;
};

// Every active traffic area of the loaded scenes.
class DefaultTrafficAreasFinderService final : public ITrafficAreasFinderService {
public:
    std::vector<TrafficAreaController*> FindTrafficAreasInScene() override;
};

// The traffic areas by graph name.
class ITrafficSystem {
public:
    virtual ~ITrafficSystem() = default;
    virtual void Initialize() = 0;
    virtual TrafficAreaController* FindArea(const std::string& graphName) const = 0;
    virtual void Dispose() = 0;
};

} // namespace scene::traffic

#pragma once

#include <functional>
#include <vector>

#include "platform/di/PlaceholderFactory.h"

namespace scene {

class IPersonController;
class IPointController;

// The points a person holds, reserved under its id.
class PersonPointsSubController {
public:
    using Filter = std::function<bool(IPointController*)>;
    class Factory : public platform::di::PlaceholderFactory<PersonPointsSubController, IPersonController*> {};

    explicit PersonPointsSubController(IPersonController* person) : _person(person) {}

    void Initialize() {}
    // Kept by its controller for a next life, which holds nothing yet.
    void Dispose() { _points.clear(); }
    void AssignPoint(IPointController* point);
    void UnassignPoint(IPointController* point);
    IPointController* Find(const Filter& filter) const;
    std::vector<IPointController*> FindAll(const Filter& filter) const;
    bool HasPointAssigned(const IPointController* point) const;
    const std::vector<IPointController*>& Points() const { return _points; }

private:
    IPersonController* const _person;
    std::vector<IPointController*> _points;
};

} // namespace scene

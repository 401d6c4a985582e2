#pragma once

#include <cstdint>
#include <string>

namespace scene {

class IPointView;
class PointHierarchySubController;

// One scene point: its id, kind, reservation, bound marker and hierarchy.
class IPointController {
public:
    virtual ~IPointController() = default;
    virtual int32_t PointType() const = 0;
    virtual const std::string& Id() const = 0;
    virtual bool IsAvailable() const = 0;
    virtual const std::string& AssignedId() const = 0;
    virtual IPointView* View() const = 0;
    virtual PointHierarchySubController* Hierarchy() const = 0;
    virtual void Initialize() = 0;
    virtual void Dispose() = 0;
    virtual void Assign(const std::string& id) = 0;
    virtual void Free() = 0;
    virtual void BindView(IPointView* view) = 0;
    virtual void UnbindView() = 0;
};

} // namespace scene

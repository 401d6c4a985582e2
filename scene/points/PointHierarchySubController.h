/*
 * Links one point to a parent and to children through plain pointers that it does not own. The two
 * directions are independent: SetParent adds nothing to the parent's own child list.
 */
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/di/PlaceholderFactory.h"

namespace scene {

class IPointController;

// The parent and children of one point.
class PointHierarchySubController {
public:
    using Filter = std::function<bool(IPointController*)>;
    class Factory : public platform::di::PlaceholderFactory<PointHierarchySubController, IPointController*> {};

    explicit PointHierarchySubController(IPointController* point) : _point(point) {}

    // The live list, not a copy: changing the children while walking it can invalidate the
    // iterators.
    const std::vector<IPointController*>& Children() const { return _children; }
    IPointController* Parent = nullptr;

    void Initialize() {}
    // Parent stays set here; PointController lets go of this object right after the call.
    void Dispose() { _children.clear(); }
    // Duplicates are kept.
    void AddChild(IPointController* childPoint);
    void RemoveChild(IPointController* childPoint);
    // The children keep their Parent.
    void RemoveAllChildren() { _children.clear(); }
    void SetParent(IPointController* point) { Parent = point; }
    void RemoveParent() { Parent = nullptr; }
    IPointController* FindFirst(const Filter& filter) const;
    std::vector<IPointController*> FindAll(const Filter& filter) const;
    IPointController* Point() const { return _point; }

private:
    IPointController* const _point;
    std::vector<IPointController*> _children;
};

} // namespace scene

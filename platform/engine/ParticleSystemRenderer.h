#pragma once

#include <string>

#include "platform/engine/Component.h"

namespace platform::json {
template <class T>
class FieldList;
} // namespace platform::json

namespace platform::engine {

// How a particle system would be drawn: the mesh its particles use and its place in the draw
// order. Only recorded.
class ParticleSystemRenderer : public Component {
public:
    const std::string& meshName() const { return _meshName; }
    void SetMeshName(std::string name) { _meshName = std::move(name); }
    int sortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }
    const std::string& sortingLayerName() const { return _sortingLayerName; }
    void SetSortingLayerName(std::string name) { _sortingLayerName = std::move(name); }

    // Scene and template fields.
    static void JsonFields(platform::json::FieldList<ParticleSystemRenderer>& f);

    // Content fields.
    std::string _meshName;
    int _sortingOrder = 0;
    std::string _sortingLayerName = "Default";
};

} // namespace platform::engine

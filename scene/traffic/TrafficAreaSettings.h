#pragma once

#include <string>

#include <glm/glm.hpp>

#include "platform/engine/Handle.h"
#include "platform/json/FieldList.h"
#include "platform/json/GlmFields.h"
#include "platform/pathfinding/PathfindingSystem.h"

namespace scene::traffic {

// What a traffic area is set up with in its scene.
struct TrafficAreaSettings {
    std::string graphName = "GRAPH_NAME";
    // Empty: the active path-finding object.
    platform::engine::Handle<platform::pathfinding::PathfindingSystem> pathfinding;
    float roadsWidth = 2.0f;
    // Editor drawing only; there is no editor, so these are plain fields.
    bool showGizmos = true;
    glm::vec4 gizmoColor{1.0f};

    static void JsonFields(platform::json::FieldList<TrafficAreaSettings>& f)
    {
        f.Field("graphName", &TrafficAreaSettings::graphName);
        f.Field("pathfinding", &TrafficAreaSettings::pathfinding);
        f.Field("roadsWidth", &TrafficAreaSettings::roadsWidth);
        f.Field("showGizmos", &TrafficAreaSettings::showGizmos);
        f.Field("gizmoColor", &TrafficAreaSettings::gizmoColor);
    }
};

} // namespace scene::traffic

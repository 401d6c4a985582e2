#pragma once

#include <string>

#include "platform/engine/Handle.h"
#include "platform/json/FieldList.h"
#include "scene/traffic/Lane.h"

namespace scene::traffic {

class Crossroad;
struct TrafficAreaSettings;

// A one-way street from one crossroad to a neighbour, stored on both ends (out on the origin, in
// on the target).
class CrossroadsConnection {
public:
    CrossroadsConnection() = default;
    // Logs a missing end, then refreshes.
    CrossroadsConnection(Crossroad* origin, Crossroad* target);

    platform::engine::Handle<Crossroad> origin;
    platform::engine::Handle<Crossroad> target;
    Lane lane;
    const TrafficAreaSettings* settings = nullptr;

    // "{origin} --> {target}".
    std::string id() const;

    void Initialize(const TrafficAreaSettings* areaSettings) { settings = areaSettings; }
    void Dispose() { Disconnect(); }
    // Rebuilds the lane between the two crossroads' current nodes and links it.
    void Refresh();
    bool Connect();
    bool Disconnect();

    static void JsonFields(platform::json::FieldList<CrossroadsConnection>& f)
    {
        f.Field("origin", &CrossroadsConnection::origin);
        f.Field("target", &CrossroadsConnection::target);
    }
};

} // namespace scene::traffic

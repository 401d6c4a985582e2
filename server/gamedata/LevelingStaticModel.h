#pragma once

#include "platform/json/FieldList.h"

#include <optional>
#include <string>
#include <vector>

namespace server::gamedata {

// A levelling curve.
class LevelingStaticModel {
public:
    std::string id;

    virtual ~LevelingStaticModel() = default;

    // A copy of the curve (none when the record has none), so callers cannot change the record.
    std::optional<std::vector<float>> Curve() const { return curve; }
    void SetCurve(std::optional<std::vector<float>> points) { curve = std::move(points); }

    static void JsonFields(platform::json::FieldList<LevelingStaticModel>& f)
    {
        f.Field("id", &LevelingStaticModel::id);
        f.Field("curve", &LevelingStaticModel::curve);
    }

protected:
    std::optional<std::vector<float>> curve;
};

} // namespace server::gamedata

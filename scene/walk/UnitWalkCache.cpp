/*
 * Keeps copies of walk segments in a map keyed by two place names, and turns that map into JSON
 * text and back. Save writes the text from ToJson to the preferences; Load hands the stored text
 * to FromJson, which replaces the whole map instead of merging into it. SegmentJson and
 * ReadSegment are a pair: a key renamed in one must be renamed in the other, or stored walks are
 * refused. Adding a walk does not write it out, so Save must be called afterwards.
 */
#include "scene/walk/UnitWalkCache.h"

#include <nlohmann/json.hpp>

#include "platform/engine/Application.h"
#include "platform/engine/Log.h"
#include "platform/engine/Preferences.h"

namespace scene {

using platform::engine::Log;
using nlohmann::json;

namespace {

json Vec(const glm::vec3& v) { return json::array({v.x, v.y, v.z}); }

glm::vec3 ReadVec(const json& j)
{
    if (!j.is_array() || j.size() != 3) throw std::runtime_error("a vector is not [x,y,z]");
    return glm::vec3(j[0].get<float>(), j[1].get<float>(), j[2].get<float>());
}

json SegmentJson(const UnitWalkSegment& s)
{
    return json{{"inUse", s.inUse},
                {"isCurve", s.isCurve},
                {"StartTime", s.StartTime},
                {"Start", Vec(s.Start)},
                {"Direction", Vec(s.Direction)},
                {"End", Vec(s.End)},
                {"curvePivotPoint", Vec(s.curvePivotPoint)},
                {"EndTime", s.EndTime},
                {"MaxTimeToReachEnd", s.MaxTimeToReachEnd},
                {"Displacement", Vec(s.Displacement)}};
}

// Each key is required: `at` throws on a missing one, so a single incomplete segment makes
// FromJson refuse the whole text.
UnitWalkSegment ReadSegment(const json& j)
{
    UnitWalkSegment s;
    s.inUse = j.at("inUse").get<int32_t>();
    s.isCurve = j.at("isCurve").get<int32_t>();
    s.StartTime = j.at("StartTime").get<double>();
    s.Start = ReadVec(j.at("Start"));
    s.Direction = ReadVec(j.at("Direction"));
    s.End = ReadVec(j.at("End"));
    s.curvePivotPoint = ReadVec(j.at("curvePivotPoint"));
    s.EndTime = j.at("EndTime").get<double>();
    s.MaxTimeToReachEnd = j.at("MaxTimeToReachEnd").get<double>();
    s.Displacement = ReadVec(j.at("Displacement"));
    return s;
}

} // namespace

// The cache keeps ownership of the model; an unknown pair gives null. Direction matters: a walk
// from A to B is stored as "A-B" and is not found when asking for B to A. FromJson destroys the
// stored models, so the pointer must not be kept across a Load.
const UnitWalkModel* UnitWalkCache::GetFromCache(const std::string& from, const std::string& to) const
{
    auto it = _cache.find(BuildName(from, to));
    return it == _cache.end() ? nullptr : it->second.get();
}

void UnitWalkCache::AddToCache(const std::string& from, const std::string& to, const UnitWalkModel& resultModel)
{
    const std::string name = BuildName(from, to);
    if (_cache.contains(name)) return;
    // Only the segments are copied, not the read and write positions. Their times are still those
    // of the first walk; UnitWalkController sets new ones when it replays them.
    auto stored = std::make_unique<UnitWalkModel>(false);
    stored->Segments = resultModel.Segments;
    _cache.insert_or_assign(name, std::move(stored));
}

std::string UnitWalkCache::ToJson() const
{
    json root = json::object();
    for (const auto& [name, model] : _cache) {
        // The list ends at the last entry in use.
        size_t end = model->Segments.size();
        while (end > 0 && model->Segments[end - 1].inUse != 1) --end;
        // With inUse values 1, 1, 0, 0 the loop above stops at 2 and two segments are written. An
        // unused entry between used ones is still written, so positions do not shift.
        json segments = json::array();
        for (size_t i = 0; i < end; ++i) segments.push_back(SegmentJson(model->Segments[i]));
        root[name] = json{{"useCurves", model->useCurves},
                          {"CurrentReadSegment", model->CurrentReadSegment},
                          {"CurrentWriterSegment", model->CurrentWriterSegment},
                          {"Segments", std::move(segments)}};
    }
    return root.dump();
}

bool UnitWalkCache::FromJson(const std::string& text)
{
    // Old walks go before anything is read, so an empty text also empties the cache and counts as
    // success.
    _cache.clear();
    if (text.empty()) return true;
    try {
        const json root = json::parse(text);
        if (!root.is_object()) throw std::runtime_error("the stored cache is not an object");
        for (const auto& [name, value] : root.items()) {
            // The flag and both positions may be absent and then become false and 0, whereas an
            // absent Segments list throws.
            auto model = std::make_unique<UnitWalkModel>(value.value("useCurves", false));
            model->CurrentReadSegment = value.value("CurrentReadSegment", 0);
            model->CurrentWriterSegment = value.value("CurrentWriterSegment", 0);
            const json& segments = value.at("Segments");
            if (!segments.is_array()) throw std::runtime_error("Segments is not a list");
            size_t count = segments.size();
            if (count > static_cast<size_t>(UnitWalkModel::MAX_SEGMENTS)) {
                Log::Warning("Cached walk " + name + " has " + std::to_string(count) + " segments; keeping the first " +
                             std::to_string(UnitWalkModel::MAX_SEGMENTS) + ".");
                count = UnitWalkModel::MAX_SEGMENTS;
            }
            model->Segments.reserve(count);
            for (size_t i = 0; i < count; ++i) model->Segments.push_back(ReadSegment(segments[i]));
            _cache.insert_or_assign(name, std::move(model));
        }
    } catch (const std::exception& e) {
        // Entries read before the failure are dropped as well, so a bad text never leaves the
        // cache half filled.
        _cache.clear();
        Log::Error(std::string("The walk cache could not be read; it starts empty: ") + e.what());
        return false;
    }
    return true;
}

void UnitWalkCache::Save() const
{
    platform::engine::Application::Current().Prefs().SetString(kPreferenceKey, ToJson());
}

void UnitWalkCache::Load()
{
    FromJson(platform::engine::Application::Current().Prefs().GetString(kPreferenceKey, ""));
}

} // namespace scene

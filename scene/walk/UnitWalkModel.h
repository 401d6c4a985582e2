#pragma once

#include <vector>

#include "scene/walk/UnitWalkSegment.h"

namespace scene {

// A walker's ring of 2,500 segments. The storage grows on demand up to the full ring, so an idle
// or short-walking unit costs a few entries instead of the whole ring; entries beyond the storage
// read as empty.
class UnitWalkModel {
public:
    static constexpr int MAX_SEGMENTS = 2500;

    // Room for a first walk of a few dozen legs comes with the walker, so that the walk that follows
    // its first path search does not grow the storage step by step.
    explicit UnitWalkModel(bool curves = false) : useCurves(curves) { Segments.reserve(kFirstRoom); }
    static constexpr size_t kFirstRoom = 32;

    bool useCurves = false;
    int CurrentReadSegment = 0;
    int CurrentWriterSegment = 0;
    std::vector<UnitWalkSegment> Segments;

    // The entry at a ring index (an empty one beyond the storage).
    UnitWalkSegment Get(int index) const
    {
        if (index >= 0 && index < static_cast<int>(Segments.size())) return Segments[static_cast<size_t>(index)];
        return UnitWalkSegment::Empty();
    }
    // The entry at a ring index, grown into the storage first.
    UnitWalkSegment& At(int index)
    {
        if (index >= static_cast<int>(Segments.size())) Segments.resize(static_cast<size_t>(index) + 1, UnitWalkSegment::Empty());
        return Segments[static_cast<size_t>(index)];
    }
    // Empty entries and both cursors at 0; the storage is kept.
    void Reset()
    {
        for (auto& s : Segments) s = UnitWalkSegment::Empty();
        CurrentReadSegment = 0;
        CurrentWriterSegment = 0;
    }
    // Entries written so far (the storage's size).
    int StoredCount() const { return static_cast<int>(Segments.size()); }
};

} // namespace scene

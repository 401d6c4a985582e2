#pragma once

namespace meta {

// The debug keyboard shortcuts. The shortcuts themselves belong to the debug tools; the game loop
// only drives it, so here it counts the frames it was given.
class DebugInput {
public:
    virtual ~DebugInput() = default;
    virtual void Tick(float deltaTime)
    {
        (void)deltaTime;
        ++ticks;
    }
    int ticks = 0;
};

} // namespace meta

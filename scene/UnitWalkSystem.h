#pragma once

namespace scene {

// The parallel walk system of the city's units and passers-by. No walker is placed in this build,
// so the move job has nothing to move; the clock and the job bracket still follow the frame so the
// loop keeps its shape: a job started at the end of a playing frame is always waited for first.
class UnitWalkSystem {
public:
    virtual ~UnitWalkSystem() = default;
    // Sets the walk clock to the engine's scaled time in seconds.
    virtual void Initialize(float startTime);
    // Waits for the job started in the previous playing frame (nothing when none runs).
    virtual void EndJob();
    // Finishes the walkers whose segment ended before the walk clock.
    virtual void ProcessEvents();
    // Advances the walk clock and starts the next job.
    virtual void StartJob(float deltaTime);
    // Stops every walker at once.
    virtual void Reset();

    float WalkClock() const { return clock_; }
    bool JobRunning() const { return jobRunning_; }
    int WalkerCount() const { return 0; }

private:
    float clock_ = 0.0f;
    bool jobRunning_ = false;
};

} // namespace scene

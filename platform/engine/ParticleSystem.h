#pragma once

#include <string>

#include "platform/engine/Component.h"

namespace platform::json {
template <class T>
class FieldList;
} // namespace platform::json

namespace platform::engine {

// A particle effect. Nothing is simulated or drawn: the system records that it plays, how often
// it was played and for how long. Duration and loop come from content; a non-looping play ends by
// itself once its duration has passed in scaled time. Play and Stop reach the particle systems
// below it too unless asked otherwise.
class ParticleSystem : public Component {
public:
    ParticleSystem() = default;
    ParticleSystem(const ParticleSystem& other);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void Play(bool withChildren = true);
    void Stop(bool withChildren = true);
    bool isPlaying() const { return _playing; }
    // Play calls that reached this system (from itself or a parent).
    int playCount() const { return _playCount; }
    int stopCount() const { return _stopCount; }
    // Seconds since the current play began (0 when stopped).
    float time() const { return _time; }

    float duration() const { return _duration; }
    void SetDuration(float seconds) { _duration = seconds; }
    bool loop() const { return _loop; }
    void SetLoop(bool loop) { _loop = loop; }
    bool playOnAwake() const { return _playOnAwake; }
    void SetPlayOnAwake(bool play) { _playOnAwake = play; }

    // Advances a running play by `scaledDelta` seconds (the animation phase calls it).
    void Advance(float scaledDelta);

    // Scene and template fields.
    static void JsonFields(platform::json::FieldList<ParticleSystem>& f);

    // Content fields.
    float _duration = 5.0f;
    bool _loop = true;
    bool _playOnAwake = true;

private:
    void PlaySelf();
    void StopSelf();

    bool _playing = false;
    float _time = 0.0f;
    int _playCount = 0;
    int _stopCount = 0;
    bool _registered = false;
};

} // namespace platform::engine

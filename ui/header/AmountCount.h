#pragma once

#include <algorithm>

namespace ui {

// A linear count of one amount towards another over a fixed time, advanced by its owner each frame.
// The top bar's counters re-aim or restart theirs several times a second while income flows; a tween
// per change would allocate each time, this keeps nothing on the heap. Like a tween, a count does not
// advance in the frame that started it, so the frame after a start adds the first delta.
class AmountCount {
public:
    void Start(double from, double to, float duration, int frame)
    {
        _from = from;
        _to = to;
        _duration = std::max(0.0f, duration);
        _elapsed = 0.0f;
        _startFrame = frame;
        _running = true;
    }
    // Stops where it is; the owner keeps whatever value it last wrote.
    void Kill() { _running = false; }

    bool IsRunning() const { return _running; }
    float Duration() const { return _duration; }
    float Elapsed() const { return _elapsed; }
    double From() const { return _from; }
    double To() const { return _to; }

    // Moves the count by `deltaTime` unless it started in `frame`. Writes the value it reached into
    // `value` and answers whether it wrote; the last step lands exactly on the end and stops it.
    bool Advance(float deltaTime, int frame, double& value)
    {
        if (!_running) return false;
        if (frame == _startFrame) {
            value = _from;
            return true;
        }
        _elapsed += deltaTime;
        if (_elapsed >= _duration) {
            _elapsed = _duration;
            _running = false;
            value = _to;
            return true;
        }
        value = _from + (_to - _from) * (static_cast<double>(_elapsed) / static_cast<double>(_duration));
        return true;
    }

private:
    double _from = 0.0;
    double _to = 0.0;
    float _duration = 0.0f;
    float _elapsed = 0.0f;
    int _startFrame = -1;
    bool _running = false;
};

} // namespace ui

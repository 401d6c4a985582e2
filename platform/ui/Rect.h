/*
 * Stores a rectangle as one corner and a size and works out its far edges and centre from them on
 * each call, so moving x or y moves the whole rectangle and keeps its size.
 */
#pragma once

#include <glm/vec2.hpp>

namespace platform::ui {

// An axis-aligned rectangle: its bottom-left corner and its size.
struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    Rect() = default;
    Rect(float x_, float y_, float w, float h) : x(x_), y(y_), width(w), height(h) {}
    Rect(glm::vec2 position, glm::vec2 size) : x(position.x), y(position.y), width(size.x), height(size.y) {}

    glm::vec2 position() const { return {x, y}; }
    glm::vec2 size() const { return {width, height}; }
    glm::vec2 min() const { return {x, y}; }
    glm::vec2 max() const { return {x + width, y + height}; }
    glm::vec2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    float xMin() const { return x; }
    float yMin() const { return y; }
    float xMax() const { return x + width; }
    float yMax() const { return y + height; }

    // Min inclusive, max exclusive; a rectangle with no positive area contains nothing.
    bool Contains(glm::vec2 p) const
    {
        return width > 0.0f && height > 0.0f && p.x >= x && p.x < x + width && p.y >= y && p.y < y + height;
    }
    // Strict on all four sides, so rectangles that only share an edge don't overlap: x from 0 to
    // 10 and x from 10 to 20 give false.
    bool Overlaps(const Rect& o) const
    {
        return o.xMax() > x && o.x < xMax() && o.yMax() > y && o.y < yMax();
    }

    // Exact float comparison with no tolerance, so two rectangles reached by different arithmetic
    // may differ in the last bit.
    friend bool operator==(const Rect& a, const Rect& b)
    {
        return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
    }
};

} // namespace platform::ui

#pragma once

namespace platform::ui {

class RectTransform;

// On-demand layout of the canvas a rect lies in.
class LayoutRebuilder {
public:
    // Lays out the rect's canvas now (the rect marked first), so sizes and positions read right away.
    static void ForceRebuildLayoutImmediate(RectTransform& rect);
    // Marks the rect's canvas for the next pass.
    static void MarkLayoutForRebuild(RectTransform& rect);
};

} // namespace platform::ui

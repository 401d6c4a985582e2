#pragma once

#include <functional>
#include <string>
#include <vector>

namespace platform::ui {

// A component that adds its own tags to its element's line in the dump (a menu adds its state).
class IUiDumpTags {
public:
    virtual ~IUiDumpTags() = default;
    virtual void AppendDumpTags(std::vector<std::string>& tags) const = 0;
};

// A text picture of what is visible, after laying out what is pending:
//
//   == ui frame <n> screen <w>x<h>
//   canvas <object name> layer=<name> order=<n> <tags>
//     <name> [x,y wxh] <tags>
//   == end ui
//
// One block per canvas that sorts on its own, top-most first; under it that canvas's visible
// subtree in hierarchy order, two spaces per level, without nested canvases that have their own
// block. Bounds are the screen bounds' bottom-left corner and size in whole pixels. Tags, in
// component order after the alpha: alpha=0.50 (effective alpha below 1), group(noinput),
// group(passthrough), image, image(sprite=…), rawimage, text="…" (JSON-escaped) or text=<hidden>,
// chars=<k>/<n> (a text whose maxVisibleCharacters hides part of it, in code points),
// button or button(disabled), toggle(on|off), slider=0.42, scroll(v=1.00), then IUiDumpTags.
// Inactive objects, subtrees with effective alpha 0, elements wholly outside their masks and
// canvases with nothing visible are left out; with nothing at all the body is "(nothing visible)".
void DumpVisibleTree(std::string& out);

// Blocks drawn over every canvas (the immediate-mode GUI) add themselves here; they come right
// after the header line, before the canvases, in the order added.
int AddDumpPrefix(std::function<void(std::string&)> writer);
void RemoveDumpPrefix(int id);
std::string DumpVisibleTree();

} // namespace platform::ui

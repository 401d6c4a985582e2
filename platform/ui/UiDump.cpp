/*
 * Writes the laid-out interface as text, a line for each visible element. DumpVisibleTree marks
 * all canvases to be remade, takes their blocks in sorted order from the runtime, works out each
 * entry's effective alpha, and drops what is transparent or outside its masks. AppendTags
 * describes the components of what remains. Writers added with AddDumpPrefix sit in one shared
 * list and run straight after the header. Without a runtime, only the header, the prefixes and the
 * closing line are produced, with a note when nothing was written.
 */
#include "platform/ui/UiDump.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "platform/engine/GameObject.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UiRuntime.h"

namespace platform::ui {

namespace {

size_t CodePointLength(unsigned char c)
{
    // The lead byte's high bits give the length in UTF-8: 0xC3 >> 5 is 6, so two bytes; 0xE2 >> 4
    // is 0xE, so three. A stray continuation byte counts as one, so the loops that step by this
    // length always advance.
    return c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 1;
}

int CountCodePoints(const std::string& s)
{
    int count = 0;
    // A sequence cut short at the end still counts as one; the step past the end just stops the
    // loop.
    for (size_t i = 0; i < s.size(); i += CodePointLength(static_cast<unsigned char>(s[i]))) ++count;
    return count;
}

std::string VisibleText(const Text& text)
{
    if (text.maxVisibleCharacters < 0) return text.text;
    // Code points, so a cut never splits a character.
    std::string out;
    int count = 0;
    for (size_t i = 0; i < text.text.size();) {
        const unsigned char c = static_cast<unsigned char>(text.text[i]);
        const size_t len = CodePointLength(c);
        if (count >= text.maxVisibleCharacters) break;
        // append takes no more than what is left, so a cut-off last sequence stays in bounds. With
        // a limit of 2, an "h", a two-byte letter and a "y" give three bytes.
        out.append(text.text, i, len);
        i += len;
        ++count;
    }
    return out;
}

void AppendTags(const platform::engine::GameObject& object, float alpha, std::vector<std::string>& tags)
{
    // The caller passes the same vector for each element to reuse its storage, so old tags must go
    // first.
    tags.clear();
    if (alpha < 1.0f) tags.push_back(fmt::format("alpha={:.2f}", alpha));
    for (const auto& holder : object.Components()) {
        const platform::engine::Component* c = holder.get();
        // One component takes one branch of this chain. The enabled test is part of each
        // condition, so a disabled component adds no tag.
        if (auto* group = dynamic_cast<const CanvasGroup*>(c); group && group->enabled()) {
            if (!group->interactable) tags.emplace_back("group(noinput)");
            if (!group->blocksRaycasts) tags.emplace_back("group(passthrough)");
        } else if (auto* image = dynamic_cast<const Image*>(c); image && image->enabled()) {
            tags.push_back(image->spriteName.empty() ? std::string("image") : fmt::format("image(sprite={})", image->spriteName));
        } else if (auto* raw = dynamic_cast<const RawImage*>(c); raw && raw->enabled()) {
            tags.emplace_back("rawimage");
        } else if (auto* text = dynamic_cast<const Text*>(c); text && text->enabled()) {
            // The JSON quoting escapes line breaks, which keeps an element on one line. A hidden
            // text gives away neither its words nor, below, its length.
            tags.push_back(text->redactInDump ? std::string("text=<hidden>") : "text=" + nlohmann::json(VisibleText(*text)).dump());
            // A text being typed says how far it has got, counted as the typing counts.
            if (!text->redactInDump && text->maxVisibleCharacters >= 0) {
                const int total = CountCodePoints(text->text);
                // A limit at or past the end hides nothing, so the tag goes away once the whole
                // text shows.
                if (text->maxVisibleCharacters < total)
                    tags.push_back(fmt::format("chars={}/{}", text->maxVisibleCharacters, total));
            }
        } else if (auto* button = dynamic_cast<const Button*>(c); button && button->enabled()) {
            tags.emplace_back(button->IsInteractable() ? "button" : "button(disabled)");
        } else if (auto* toggle = dynamic_cast<const Toggle*>(c); toggle && toggle->enabled()) {
            tags.emplace_back(toggle->isOn() ? "toggle(on)" : "toggle(off)");
        } else if (auto* slider = dynamic_cast<const Slider*>(c); slider && slider->enabled()) {
            tags.push_back(fmt::format("slider={:.2f}", slider->value()));
        } else if (auto* scroll = dynamic_cast<const ScrollRect*>(c); scroll && scroll->enabled()) {
            if (scroll->horizontal && scroll->vertical)
                tags.push_back(fmt::format("scroll(h={:.2f},v={:.2f})", scroll->horizontalNormalizedPosition(),
                                           scroll->verticalNormalizedPosition()));
            else if (scroll->horizontal)
                tags.push_back(fmt::format("scroll(h={:.2f})", scroll->horizontalNormalizedPosition()));
            else
                tags.push_back(fmt::format("scroll(v={:.2f})", scroll->verticalNormalizedPosition()));
        }
        // Outside the chain, so a component with a built-in tag can add its own after it.
        if (auto* extra = dynamic_cast<const IUiDumpTags*>(c); extra && c->enabled()) extra->AppendDumpTags(tags);
    }
}

void Join(std::string& out, const std::vector<std::string>& tags)
{
    for (const auto& t : tags) {
        out += ' ';
        out += t;
    }
}

struct Prefix {
    int id;
    std::function<void(std::string&)> writer;
};
std::vector<Prefix>& Prefixes()
{
    // Made at first use, so a prefix can be added even while other static objects are being set
    // up.
    static std::vector<Prefix> prefixes;
    return prefixes;
}

} // namespace

int AddDumpPrefix(std::function<void(std::string&)> writer)
{
    static int next = 0;
    // Ids start at 1 and are not handed out again after a removal, so 0 never names a prefix.
    Prefixes().push_back({++next, std::move(writer)});
    return next;
}

void RemoveDumpPrefix(int id)
{
    auto& p = Prefixes();
    // An id that is not in the list changes nothing.
    p.erase(std::remove_if(p.begin(), p.end(), [id](const Prefix& x) { return x.id == id; }), p.end());
}

void DumpVisibleTree(std::string& out)
{
    out.clear();
    const int frame = platform::engine::Application::TryCurrent() ? platform::engine::Time::Current().frameCount() : 0;
    out += fmt::format("== ui frame {} screen {}x{}\n", frame, platform::engine::Screen::width(),
                       platform::engine::Screen::height());
    const size_t header = out.size();
    // A writer must not add or remove prefixes: the loop walks the shared vector itself.
    for (const Prefix& p : Prefixes()) p.writer(out);
    // Text from a prefix counts as something visible, even when no canvas shows.
    bool any = out.size() > header;
    UiRuntime* runtime = UiRuntime::TryCurrent();
    std::vector<std::string> tags;
    std::vector<float> alpha;
    if (runtime) {
        // Every canvas's entries made anew, so an object activated without telling anyone is listed.
        runtime->MarkAllDirty();
        // SortedBlocks lays out what was just marked before it hands out blocks.
        for (const UiRuntime::SortedBlock& sb : runtime->SortedBlocks()) {
            const Canvas::Laid& laid = sb.root->laid();
            const auto& entries = laid.entries;
            alpha.assign(entries.size(), 1.0f);
            for (size_t i = 0; i < entries.size(); ++i) {
                const Canvas::Entry& e = entries[i];
                // Parents come before their children in the entries, so one forward pass is
                // enough. A group of 0.5 under another of 0.5 gives 0.25, or 0.5 when it ignores
                // parent groups.
                const float above = e.parent >= 0 ? alpha[static_cast<size_t>(e.parent)] : 1.0f;
                if (e.group) alpha[i] = e.group->ignoreParentGroups ? e.group->alpha : e.group->alpha * above;
                else alpha[i] = above;
            }
            const Canvas::Block& block = laid.blocks[static_cast<size_t>(sb.block)];
            const Canvas::Entry& head = entries[static_cast<size_t>(block.rootEntry)];
            // The alpha includes ancestors in the root canvas, so a nested canvas under a hidden
            // group goes too.
            if (alpha[static_cast<size_t>(block.rootEntry)] <= 0.0f) continue;

            std::string body;
            // Entry 0 is the canvas's own object, which the "canvas" line below stands for.
            for (size_t k = 1; k < block.entries.size(); ++k) {
                const int index = block.entries[k];
                const Canvas::Entry& e = entries[static_cast<size_t>(index)];
                // Tested entry by entry: a child whose group ignores its parents can still show
                // under a hidden one.
                if (alpha[static_cast<size_t>(index)] <= 0.0f) continue;
                const Rect bounds = e.ScreenBounds();
                bool inside = true;
                // maskUp leads to the nearest masking ancestor and on from there, until -1. The
                // bounds must overlap each mask taken singly.
                for (int m = e.maskUp; m >= 0 && inside; m = entries[static_cast<size_t>(m)].maskUp)
                    inside = entries[static_cast<size_t>(m)].ScreenBounds().Overlaps(bounds);
                if (!inside) continue;
                // Depth starts again at 0 on a canvas with its own block, so its direct children
                // are indented by two spaces.
                body.append(static_cast<size_t>(e.depth) * 2, ' ');
                body += fmt::format("{} [{},{} {}x{}]", e.object->name(), std::lround(bounds.x), std::lround(bounds.y),
                                    std::lround(bounds.width), std::lround(bounds.height));
                AppendTags(*e.object, alpha[static_cast<size_t>(index)], tags);
                Join(body, tags);
                body += '\n';
            }
            // The body is built first so that this can be decided before the canvas line is
            // written. A graphic on the canvas object itself is enough to list it.
            if (body.empty() && !head.graphic) continue;
            any = true;
            out += fmt::format("canvas {} layer={} order={}", head.object->name(),
                               runtime->LayerName(block.canvas->sortingLayerName), block.canvas->sortingOrder);
            AppendTags(*head.object, alpha[static_cast<size_t>(block.rootEntry)], tags);
            Join(out, tags);
            out += '\n';
            out += body;
        }
    }
    if (!any) out += "(nothing visible)\n";
    out += "== end ui\n";
}

std::string DumpVisibleTree()
{
    std::string out;
    DumpVisibleTree(out);
    return out;
}

} // namespace platform::ui

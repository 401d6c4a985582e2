// Interface frames: 21 menus of about 160 objects, one visible with a 40-card list in a scroll view.
// The idle frame is compared with the bare engine and tween frame over the same objects with the
// interface's frame hooks off (no layout pass, no event system); the busy frame (the list scrolled by a tween, 40 card
// fades and a tap dispatched through the event system) with a plain loop doing the same rect maths,
// point tests and eased values over flat arrays, and with the bare frame running the same tweens.
// Beside them, the tween floor: the bare frame with the same 41 tweens (eases, durations, loops)
// writing plain floats, the cost of the tween engine alone that any tweened frame pays.
// Beside the idle pair, its floor: the bare frame with two empty hooks in the interface's phases.
// Each reports its heap allocations per steady frame (the first taps are made before counting).

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/support/CountingAllocator.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/Log.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TweenManager.h"
#include "platform/tween/WidgetShortcuts.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventHandlers.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerInputModule.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiRuntime.h"

namespace {

using namespace platform::engine;
using platform::tween::Ease;
namespace pui = platform::ui;

constexpr int kMenus = 21;
constexpr int kCards = 40;
constexpr int kObjectsPerMenu = 160;
constexpr float kFrame = 1.0f / 60.0f;

ApplicationOptions Quiet()
{
    ApplicationOptions o;
    o.consoleLog = false;
    o.sequentialJobs = true;
    o.seed = 1;
    o.dataFolder = (std::filesystem::temp_directory_path() / "ui_bench_data").string();
    return o;
}

// Counts the taps that reach it.
class TapCounter : public Component, public pui::IPointerClickHandler {
public:
    int taps = 0;
    void OnPointerClick(pui::PointerEventData&) override { benchmark::DoNotOptimize(++taps); }
};

struct Built {
    std::vector<pui::CanvasGroup*> cards;
    pui::ScrollRect* scroll = nullptr;
    glm::vec2 tapPoint{540.0f, 1500.0f};
};

GameObject* Element(const std::string& name, Transform* parent, bool ui, glm::vec2 position, glm::vec2 size)
{
    GameObject* g = GameObject::Create(name, parent);
    if (ui) {
        auto& r = pui::RectTransform::Of(*g);
        r.SetAnchoredPosition(position);
        r.SetSizeDelta(size);
    }
    return g;
}

// One menu: a header of 10, a scroll view with `cards` cards of three objects and fillers up to 160.
void Menu(int index, bool ui, bool visible, Built& out)
{
    GameObject* root = GameObject::Create("Menu" + std::to_string(index));
    if (ui) {
        pui::RectTransform::Of(*root);
        auto* canvas = root->AddComponent<pui::Canvas>();
        canvas->sortingOrder = 100 + index;
    }
    root->AddComponent<pui::CanvasGroup>();
    int made = 1;
    GameObject* header = Element("Header", root->transform(), ui, {0, 860}, {1080, 200});
    ++made;
    for (int i = 0; i < 9; ++i, ++made) {
        GameObject* g = Element("HeaderItem", header->transform(), ui, {-400.0f + 100.0f * static_cast<float>(i), 0}, {90, 90});
        if (ui) g->AddComponent<pui::Image>();
    }
    GameObject* view = Element("View", root->transform(), ui, {0, -100}, {1000, 1400});
    GameObject* content = Element("Content", view->transform(), ui, {0, 0}, {0, 250.0f * kCards});
    made += 2;
    if (ui) {
        view->AddComponent<pui::Image>();
        auto& c = pui::RectTransform::Of(*content);
        c.SetAnchorMin({0, 1});
        c.SetAnchorMax({1, 1});
        c.SetPivot({0.5f, 1});
        auto* scroll = view->AddComponent<pui::ScrollRect>();
        scroll->content = &c;
        scroll->horizontal = false;
        if (visible) out.scroll = scroll;
    }
    for (int i = 0; i < kCards; ++i) {
        GameObject* card = Element("Card", content->transform(), ui, {0, -125.0f - 250.0f * static_cast<float>(i)}, {900, 230});
        auto* group = card->AddComponent<pui::CanvasGroup>();
        GameObject* label = Element("Label", card->transform(), ui, {100, 0}, {600, 80});
        GameObject* icon = Element("Icon", card->transform(), ui, {-350, 0}, {160, 160});
        made += 3;
        if (ui) {
            card->AddComponent<pui::Image>();
            label->AddComponent<pui::Text>()->text = "Card";
            icon->AddComponent<pui::Image>();
            if (i == 2) card->AddComponent<TapCounter>();
        }
        if (visible) out.cards.push_back(group);
    }
    while (made < kObjectsPerMenu) {
        GameObject* g = Element("Filler", root->transform(), ui, {0, -900}, {50, 50});
        if (ui) g->AddComponent<pui::Image>();
        ++made;
    }
    root->SetActive(visible);
}

Built Build(bool ui)
{
    Built out;
    if (ui) {
        GameObject* events = GameObject::Create("EventSystem");
        events->AddComponent<pui::EventSystem>();
        events->AddComponent<pui::PointerInputModule>();
    }
    for (int i = 0; i < kMenus; ++i) Menu(i, ui, i == kMenus - 1, out);
    return out;
}

// The list scrolled by a looping tween, and every card fading on a loop of its own.
void StartTweens(Built& b)
{
    if (b.scroll) platform::tween::DoVerticalNormalizedPosition(*b.scroll, 0.0f, 4.0f).SetEase(Ease::Linear).SetLoops(-1);
    for (std::size_t i = 0; i < b.cards.size(); ++i) {
        pui::CanvasGroup* g = b.cards[i];
        g->alpha = 0.0f;
        platform::tween::DoFade(*g, 1.0f, 0.5f + 0.01f * static_cast<float>(i)).SetEase(Ease::OutQuad).SetLoops(-1);
    }
}

template <class Body>
void Frames(benchmark::State& state, Application& app, Body body)
{
    app.RunFrames(30, kFrame);  // wake, lay out, settle the tween lists
    // The first taps size the input module's lists, and a whole loop of the scroll (4 s) brings every
    // card the tap can land on under it once; the frames counted are the steady ones.
    for (int i = 0; i < 300; ++i) {
        body();
        app.Step(kFrame);
    }
    long long frames = 0;
    const long long before = bench::Allocations();
    for (auto _ : state) {
        body();
        app.Step(kFrame);
        ++frames;
    }
    const long long allocations = bench::Allocations() - before;
    state.counters["allocs_per_frame"] = frames ? static_cast<double>(allocations) / static_cast<double>(frames) : 0;
}

void BM_UiIdleFrame(benchmark::State& state)
{
    Log::SetConsoleEnabled(false);
    Application app(Quiet());
    Build(true);
    Frames(state, app, [] {});
}
BENCHMARK(BM_UiIdleFrame)->Unit(benchmark::kMicrosecond);

void HooksOff(Application& app)
{
    app.RunFrames(3, kFrame);  // laid out once
    if (auto* runtime = pui::UiRuntime::TryCurrent()) runtime->SetFrameHooksEnabled(false);
}

void BM_BareIdleFrame(benchmark::State& state)
{
    Log::SetConsoleEnabled(false);
    Application app(Quiet());
    Build(true);
    HooksOff(app);
    Frames(state, app, [] {});
}
BENCHMARK(BM_BareIdleFrame)->Unit(benchmark::kMicrosecond);

// The idle frame's floor: the bare frame with two empty hooks in the interface's two phases (input
// and layout), which the toolkit needs to exist at all. No interface that works from frame hooks
// can idle for less than the engine's calls of these two.
void BM_Floor_TwoEmptyHooksIdleFrame(benchmark::State& state)
{
    Log::SetConsoleEnabled(false);
    Application app(Quiet());
    Build(true);
    HooksOff(app);
    static int calls = 0;
    app.AddHook(platform::engine::FramePhase::Input, [] { benchmark::DoNotOptimize(++calls); });
    app.AddHook(platform::engine::FramePhase::Gui, [] { benchmark::DoNotOptimize(++calls); });
    Frames(state, app, [] {});
}
BENCHMARK(BM_Floor_TwoEmptyHooksIdleFrame)->Unit(benchmark::kMicrosecond);

void BM_UiBusyFrame(benchmark::State& state)
{
    Log::SetConsoleEnabled(false);
    Application app(Quiet());
    Built b = Build(true);
    StartTweens(b);
    Input& input = app.GetInput();
    const glm::vec2 at = b.tapPoint;
    Frames(state, app, [&] {
        input.QueueTouchBegin(0, at);
        input.QueueTouchEnd(0, at);
    });
}
BENCHMARK(BM_UiBusyFrame)->Unit(benchmark::kMicrosecond);

void BM_BareBusyFrame(benchmark::State& state)
{
    Log::SetConsoleEnabled(false);
    Application app(Quiet());
    Built b = Build(true);
    HooksOff(app);
    StartTweens(b);
    Frames(state, app, [] {});
}
BENCHMARK(BM_BareBusyFrame)->Unit(benchmark::kMicrosecond);

void BM_TweenFloorFrame(benchmark::State& state)
{
    Log::SetConsoleEnabled(false);
    Application app(Quiet());
    Build(true);
    HooksOff(app);
    std::vector<float> values(kCards + 1, 0.0f);
    auto& tweens = platform::tween::TweenManager::Current();
    float* scroll = &values[kCards];
    *scroll = 1.0f;
    tweens.To<float>([scroll] { return *scroll; }, [scroll](float v) { *scroll = v; }, 0.0f, 4.0f)
        .SetEase(Ease::Linear)
        .SetLoops(-1);
    for (int i = 0; i < kCards; ++i) {
        float* alpha = &values[static_cast<size_t>(i)];
        tweens.To<float>([alpha] { return *alpha; }, [alpha](float v) { *alpha = v; }, 1.0f, 0.5f + 0.01f * static_cast<float>(i))
            .SetEase(Ease::OutQuad)
            .SetLoops(-1);
    }
    Frames(state, app, [&] { benchmark::DoNotOptimize(values.data()); });
}
BENCHMARK(BM_TweenFloorFrame)->Unit(benchmark::kMicrosecond);

// The same work by hand: the cards' screen rects follow the scroll, a tap point is tested against
// every element of the visible menu in draw order, and 41 eased values are written.
void BM_PlainBusyLoop(benchmark::State& state)
{
    // One entry per element of the visible menu: its parent, anchors, pivot, position and size, and
    // what the pass derives: its local rect and its local-to-screen affine.
    struct E {
        int parent;
        glm::vec2 anchorMin, anchorMax, pivot, position, size;
        glm::vec2 rectMin, rectSize;
        float a, b, c, d, tx, ty;
    };
    std::vector<E> e;
    auto add = [&](int parent, glm::vec2 position, glm::vec2 size) {
        e.push_back(E{parent, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, position, size, {}, {}, 1, 0, 0, 1, 0, 0});
        return static_cast<int>(e.size()) - 1;
    };
    const int root = add(-1, {540, 960}, {1080, 1920});
    const int header = add(root, {0, 860}, {1080, 200});
    for (int i = 0; i < 9; ++i) add(header, {-400.0f + 100.0f * static_cast<float>(i), 0}, {90, 90});
    const int view = add(root, {0, -100}, {1000, 1400});
    const int content = add(view, {0, 0}, {0, 250.0f * kCards});
    e[static_cast<std::size_t>(content)].anchorMin = {0, 1};
    e[static_cast<std::size_t>(content)].anchorMax = {1, 1};
    e[static_cast<std::size_t>(content)].pivot = {0.5f, 1};
    for (int i = 0; i < kCards; ++i) {
        const int card = add(content, {0, -125.0f - 250.0f * static_cast<float>(i)}, {900, 230});
        add(card, {100, 0}, {600, 80});
        add(card, {-350, 0}, {160, 160});
    }
    while (static_cast<int>(e.size()) < kObjectsPerMenu) add(root, {0, -900}, {50, 50});
    std::vector<float> alphas(kCards);
    std::vector<float> elapsed(kCards + 1, 0.0f);
    const glm::vec2 tap{540.0f, 1500.0f};
    for (auto _ : state) {
        // the scroll and the fades
        elapsed[kCards] = std::fmod(elapsed[kCards] + kFrame, 4.0f);
        const float scroll = 1.0f - static_cast<float>(platform::tween::EvaluateEase(Ease::Linear, elapsed[kCards] / 4.0f));
        for (int i = 0; i < kCards; ++i) {
            const float dur = 0.5f + 0.01f * static_cast<float>(i);
            float& t = elapsed[static_cast<std::size_t>(i)];
            t = std::fmod(t + kFrame, dur);
            alphas[static_cast<std::size_t>(i)] = static_cast<float>(platform::tween::EvaluateEase(Ease::OutQuad, t / dur));
        }
        e[static_cast<std::size_t>(content)].position.y = (1.0f - scroll) * (250.0f * kCards - 1400.0f);
        // the layout: parents come first
        for (E& x : e) {
            if (x.parent < 0) {
                x.rectMin = -x.size * x.pivot;
                x.rectSize = x.size;
                x.tx = x.position.x;
                x.ty = x.position.y;
                continue;
            }
            const E& p = e[static_cast<std::size_t>(x.parent)];
            const glm::vec2 aMin = p.rectMin + p.rectSize * x.anchorMin;
            const glm::vec2 aMax = p.rectMin + p.rectSize * x.anchorMax;
            x.rectSize = (aMax - aMin) + x.size;
            x.rectMin = -x.rectSize * x.pivot;
            const glm::vec2 local = aMin + (aMax - aMin) * x.pivot + x.position;
            x.a = p.a;
            x.b = p.b;
            x.c = p.c;
            x.d = p.d;
            x.tx = p.a * local.x + p.c * local.y + p.tx;
            x.ty = p.b * local.x + p.d * local.y + p.ty;
        }
        // the tap: top-most first, in each element's own space
        int hit = -1;
        for (int i = static_cast<int>(e.size()) - 1; i >= 0; --i) {
            const E& x = e[static_cast<std::size_t>(i)];
            const float det = x.a * x.d - x.b * x.c;
            const float px = tap.x - x.tx, py = tap.y - x.ty;
            const float lx = (x.d * px - x.c * py) / det, ly = (-x.b * px + x.a * py) / det;
            if (lx >= x.rectMin.x && lx < x.rectMin.x + x.rectSize.x && ly >= x.rectMin.y && ly < x.rectMin.y + x.rectSize.y) {
                hit = i;
                break;
            }
        }
        benchmark::DoNotOptimize(hit);
        benchmark::DoNotOptimize(alphas.data());
        benchmark::DoNotOptimize(e.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_PlainBusyLoop)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();

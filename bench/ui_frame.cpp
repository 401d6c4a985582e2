// Interface frames: 21 menus of about 160 objects, one visible with a 40-card list in a scroll view.
// The idle frame is compared with the bare engine and tween frame over the same objects without the
// interface (no canvases, no event system); the busy frame (the list scrolled by a tween, 40 card
// fades and a tap dispatched through the event system) with a plain loop doing the same rect maths,
// point tests and eased values over flat arrays, and with the bare frame running the same tweens.
// Each reports its heap allocations per frame.

#include <benchmark/benchmark.h>

#include <algorithm>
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
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventHandlers.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerInputModule.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"

namespace {

using namespace platform::engine;
using platform::tween::Ease;
using platform::tween::TweenManager;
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
    float scrollValue = 1.0f;  // the bare frame's stand-in for the scroll position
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
    auto& tweens = TweenManager::Current();
    if (pui::ScrollRect* scroll = b.scroll) {
        tweens.To<float>([scroll] { return scroll->verticalNormalizedPosition(); },
                         [scroll](float v) { scroll->SetVerticalNormalizedPosition(v); }, 0.0f, 4.0f)
            .SetLoops(-1);
    } else {
        float* value = &b.scrollValue;
        tweens.To<float>([value] { return *value; }, [value](float v) { *value = v; }, 0.0f, 4.0f).SetLoops(-1);
    }
    for (std::size_t i = 0; i < b.cards.size(); ++i) {
        pui::CanvasGroup* g = b.cards[i];
        g->alpha = 0.0f;
        tweens.To<float>([g] { return g->alpha; }, [g](float v) { g->alpha = v; }, 1.0f, 0.5f + 0.01f * static_cast<float>(i))
            .SetEase(Ease::OutQuad)
            .SetLoops(-1);
    }
}

template <class Body>
void Frames(benchmark::State& state, Application& app, Body body)
{
    app.RunFrames(30, kFrame);  // wake, lay out, settle the tween lists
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

void BM_BareIdleFrame(benchmark::State& state)
{
    Log::SetConsoleEnabled(false);
    Application app(Quiet());
    Build(false);
    Frames(state, app, [] {});
}
BENCHMARK(BM_BareIdleFrame)->Unit(benchmark::kMicrosecond);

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
    Built b = Build(false);
    StartTweens(b);
    Frames(state, app, [] {});
}
BENCHMARK(BM_BareBusyFrame)->Unit(benchmark::kMicrosecond);

// The same work by hand: the cards' screen rects follow the scroll, a tap point is tested against
// every element of the visible menu in draw order, and 41 eased values are written.
void BM_PlainBusyLoop(benchmark::State& state)
{
    struct R {
        float x, y, w, h;
        float sx, sy;
    };
    std::vector<R> rects(kObjectsPerMenu);
    for (std::size_t i = 0; i < rects.size(); ++i)
        rects[i] = {static_cast<float>(i % 10) * 100.0f, static_cast<float>(i / 10) * 100.0f, 90.0f, 90.0f, 1.0f, 1.0f};
    std::vector<float> cardY(kCards);
    std::vector<float> alphas(kCards);
    std::vector<float> elapsed(kCards + 1, 0.0f);
    float scroll = 1.0f;
    const glm::vec2 tap{540.0f, 1500.0f};
    for (auto _ : state) {
        // the scroll and the fades
        elapsed[kCards] = std::fmod(elapsed[kCards] + kFrame, 4.0f);
        scroll = 1.0f - static_cast<float>(platform::tween::EvaluateEase(Ease::OutQuad, elapsed[kCards] / 4.0f));
        for (int i = 0; i < kCards; ++i) {
            const float d = 0.5f + 0.01f * static_cast<float>(i);
            elapsed[static_cast<std::size_t>(i)] = std::fmod(elapsed[static_cast<std::size_t>(i)] + kFrame, d);
            alphas[static_cast<std::size_t>(i)] =
                static_cast<float>(platform::tween::EvaluateEase(Ease::OutQuad, elapsed[static_cast<std::size_t>(i)] / d));
        }
        // the cards' rects below the scrolled content
        const float offset = (1.0f - scroll) * (250.0f * kCards - 1400.0f);
        for (int i = 0; i < kCards; ++i) cardY[static_cast<std::size_t>(i)] = 1560.0f - 125.0f - 250.0f * static_cast<float>(i) + offset;
        for (int i = 0; i < kCards; ++i) rects[static_cast<std::size_t>(20 + i)].y = cardY[static_cast<std::size_t>(i)];
        // the tap: top-most first, in the element's own (scaled) space
        int hit = -1;
        for (int i = static_cast<int>(rects.size()) - 1; i >= 0; --i) {
            const R& r = rects[static_cast<std::size_t>(i)];
            const float lx = (tap.x - r.x) / r.sx;
            const float ly = (tap.y - r.y) / r.sy;
            if (lx >= 0 && lx < r.w && ly >= 0 && ly < r.h) {
                hit = i;
                break;
            }
        }
        benchmark::DoNotOptimize(hit);
        benchmark::DoNotOptimize(alphas.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_PlainBusyLoop)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();

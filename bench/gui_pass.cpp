// The debug overlay's cost. A shown pass of the widget-test panel (section and both pickers open,
// about 45 widgets) through the widgets, the wrapper and its recording, beside the same library calls
// made directly; and a game frame with the overlay present but hidden, beside the same frame without it.
#include <benchmark/benchmark.h>

#include <imgui.h>
#include <imgui_internal.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "bench/support/CountingAllocator.h"
#include "bench/support/SideBySide.h"
#include "devtools/editor/GameEditor.h"
#include "devtools/editor/TestUIGameEditorMenu.h"
#include "kernel/Kernel.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Screen.h"
#include "platform/gui/ImmediateGui.h"

namespace {

using platform::engine::Application;

struct Overlay {
    std::unique_ptr<Application> app;
    devtools::GameEditor* editor = nullptr;
    platform::engine::GameObject* object = nullptr;

    Overlay()
    {
        platform::engine::ApplicationOptions o;
        o.consoleLog = false;
        o.sequentialJobs = true;
        app = std::make_unique<Application>(o);
        platform::engine::Log::SetEnabled(false);
        platform::engine::Screen::SetResolution(1080, 1920);
        auto* kernelObject = platform::engine::GameObject::Create("Kernel");
        auto* kernel = kernelObject->AddComponent<kernel::Kernel>();
        auto settings = std::make_shared<kernel::KernelSettings>();
        auto scene = std::make_shared<kernel::SceneModel>();
        scene->sceneName = app->Scenes().GetActiveScene().name();
        scene->sceneControllerName = "GameSceneController";
        settings->scenes.push_back(scene);
        kernel->SetSettings(settings);
        kernel->Initialize();
        kernel->StopTasks();

        object = platform::engine::GameObject::Create("GameEditor");
        editor = object->AddComponent<devtools::GameEditor>();
        editor->settings = std::make_shared<devtools::GameEditorSettings>();
        editor->OnInject();
        auto panel = devtools::TestUIGameEditorMenu::instance();
        panel->kernel = std::shared_ptr<kernel::Kernel>(std::shared_ptr<kernel::Kernel>(), kernel);
        editor->RegisterMenu(*panel);
        app->Step(1.0f / 60.0f);
    }
    ~Overlay()
    {
        devtools::TestUIGameEditorMenu::SetInstance(nullptr);
        app.reset();
        platform::engine::Log::SetEnabled(true);
    }
};

// The library calls of the same panel, made directly: the same windows, groups, ids, style pushes,
// wrapping and frames, without our widgets, the wrapper's bookkeeping or its recording.
struct DirectPass {
    ImGuiContext* context = nullptr;
    ImFontAtlas atlas;
    bool toggle = false;
    char intText[32] = "0";
    char floatText[32] = ".0";
    char text[64] = "";
    int ordinal = 0;
    DirectPass()
    {
        atlas.AddFontDefault();
        unsigned char* pixels = nullptr;
        int w = 0, h = 0;
        atlas.GetTexDataAsAlpha8(&pixels, &w, &h);
        context = ImGui::CreateContext(&atlas);
        ImGui::SetCurrentContext(context);
        ImGui::GetIO().IniFilename = nullptr;
        ImGui::GetIO().LogFilename = nullptr;
    }
    ~DirectPass() { ImGui::DestroyContext(context); }

    void Begin(bool box)
    {
        ImGui::PushID(ordinal++);
        ImGui::BeginGroup();
        if (box) {
            const ImVec2 at = ImGui::GetCursorScreenPos();
            ImGui::SetCursorScreenPos(ImVec2(at.x + 4, at.y + 4));
            ImGui::BeginGroup();
        }
    }
    static void End(bool box)
    {
        if (box) {
            ImGui::EndGroup();
            ImGui::SetCursorScreenPos(ImGui::GetItemRectMax());
            ImGui::Dummy(ImVec2(4, 4));
        }
        ImGui::EndGroup();
        ImGui::PopID();
        if (box)
            ImGui::GetWindowDrawList()->AddRect(ImGui::GetItemRectMin(), ImGui::GetItemRectMax(),
                                                ImGui::GetColorU32(ImGuiCol_Border));
    }
    static void Label(const char* t)
    {
        ImGui::PushTextWrapPos(0.0f);
        ImGui::TextUnformatted(t);
        ImGui::PopTextWrapPos();
    }
    static bool Button(const char* caption, float width = 0, float align = 0.5f)
    {
        ImGui::PushID(caption);
        ImGui::PushID(0);
        ImGui::PushStyleVar(ImGuiStyleVar_ButtonTextAlign, ImVec2(align, 0.5f));
        const bool pressed = ImGui::Button(caption, ImVec2(width, 0));
        ImGui::PopStyleVar();
        ImGui::PopID();
        ImGui::PopID();
        return pressed;
    }
    static void Field(const char* label, char* buffer, size_t size)
    {
        ImGui::PushID(label);
        ImGui::PushID(0);
        ImGui::SetNextItemWidth(-FLT_MIN);
        ImGui::InputText("##field", buffer, size);
        ImGui::PopID();
        ImGui::PopID();
    }
    static void Area(const char* name, ImVec2 at, ImVec2 size)
    {
        ImGui::SetNextWindowPos(at);
        ImGui::SetNextWindowSize(size);
        ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, ImVec2(0, 0));
        ImGui::PushStyleVar(ImGuiStyleVar_WindowBorderSize, 0.0f);
        ImGui::PushStyleVar(ImGuiStyleVar_WindowMinSize, ImVec2(1, 1));
        ImGui::Begin(name, nullptr,
                     ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoBackground | ImGuiWindowFlags_NoSavedSettings |
                         ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoFocusOnAppearing |
                         ImGuiWindowFlags_NoBringToFrontOnFocus | ImGuiWindowFlags_NoNav);
        ImGui::PopStyleVar(3);
        ImGui::SetWindowFontScale(15.0f / 13.0f);
    }
    void Row(const char* label)
    {
        Begin(false);
        Label(label);
        ImGui::SameLine();
    }
    void Heading(const char* t)
    {
        Begin(true);
        Label(t);
        End(true);
    }
    void Separator(float h) { ImGui::Dummy(ImVec2(ImGui::GetContentRegionAvail().x, h)); }
    void Picker(const char* label)
    {
        Begin(true);
        Row(label);
        Button("Value1");
        End(false);
        for (int i = 0; i < 3; ++i) {
            Row(i == 0 ? " > " : " - ");
            Button(i == 0 ? "Value1" : i == 1 ? "Value2" : "Value3", 0, 0.0f);
            End(false);
        }
        End(true);
    }
    void Pass()
    {
        ImGui::SetCurrentContext(context);
        ImGuiIO& io = ImGui::GetIO();
        io.DisplaySize = ImVec2(1080, 1920);
        io.DeltaTime = 1.0f / 60.0f;
        ordinal = 0;
        ImGui::NewFrame();
        Area("GameEditorBar##area0", ImVec2(5, 5), ImVec2(1070, 40));
        Begin(true);
        Button("TestUI", 100);
        End(true);
        ImGui::End();
        Area("GameEditorMenu##area1", ImVec2(5, 50), ImVec2(250, 1870));
        Begin(true);
        Heading("Current SceneController");
        Label("GameSceneController");
        Heading("Test Settings");
        ImGui::SetNextWindowScroll(ImVec2(0, 0));
        ImGui::BeginChild("GameEditorMenu0", ImVec2(250, 1770), false, ImGuiWindowFlags_HorizontalScrollbar);
        Button("TestUI2");
        Begin(true);
        Row("Toggle");
        ImGui::PushID("Toggle");
        ImGui::PushID(0);
        ImGui::PushStyleVar(ImGuiStyleVar_FramePadding, ImVec2(10, 10));
        ImGui::Checkbox("##toggle", &toggle);
        ImGui::PopStyleVar();
        ImGui::PopID();
        ImGui::PopID();
        End(false);
        Separator(4);
        Row("IntField");
        Field("IntField", intText, sizeof intText);
        End(false);
        Separator(8);
        Row("FloatField");
        Field("FloatField", floatText, sizeof floatText);
        End(false);
        Separator(10);
        Row("TextField");
        Field("TextField", text, sizeof text);
        End(false);
        End(true);
        Begin(true);
        Button("\xE2\x96\xBC Collapsible", 0, 0.0f);
        Begin(false);
        ImGui::Dummy(ImVec2(12, 0));
        ImGui::SameLine();
        Begin(false);
        Picker("ListPickerInt");
        Picker("ListPickerStr");
        End(false);
        End(false);
        End(true);
        ImGui::EndChild();
        End(true);
        ImGui::End();
        ImGui::Render();
        benchmark::DoNotOptimize(ImGui::GetDrawData()->TotalVtxCount);
    }
};

void BM_Gui_TestPanelPass_vs_DirectLibraryCalls(benchmark::State& state)
{
    Overlay overlay;
    overlay.editor->isShown = true;
    overlay.editor->StartNewMenuStack("TestUI");
    auto panel = devtools::TestUIGameEditorMenu::instance();
    panel->collapsibleOpen = panel->test5Open = panel->test6Open = true;
    auto& gui = platform::gui::ImmediateGui::Of(*overlay.app);
    DirectPass direct;
    for (int i = 0; i < 3; ++i) {
        gui.RunPass();
        direct.Pass();
    }
    constexpr int kCounted = 200;
    const long long before = bench::Allocations();
    for (int i = 0; i < kCounted; ++i) gui.RunPass();
    const long long allocations = bench::Allocations() - before;
    bench::SideBySide(state, [&] { gui.RunPass(); }, [&] { direct.Pass(); });
    state.counters["widgets"] = static_cast<double>(gui.lastFrame().size());
    state.counters["allocs_per_pass"] = static_cast<double>(allocations) / kCounted;
    if (allocations != 0) state.SkipWithError("a steady GUI pass allocated on the heap");
}
BENCHMARK(BM_Gui_TestPanelPass_vs_DirectLibraryCalls);

void BM_Gui_HiddenOverlayFrame_vs_FrameWithout(benchmark::State& state)
{
    Overlay overlay;
    auto& app = *overlay.app;
    using Clock = std::chrono::steady_clock;
    std::vector<double> with, without;
    with.reserve(1 << 16);
    without.reserve(1 << 16);
    for (int i = 0; i < 10; ++i) app.Step(1.0f / 60.0f);
    long long allocations = 0;
    for (auto _ : state) {
        overlay.editor->SetEnabled(true);
        const long long a0 = bench::Allocations();
        const auto t0 = Clock::now();
        app.Step(1.0f / 60.0f);
        const auto t1 = Clock::now();
        allocations += bench::Allocations() - a0;
        overlay.editor->SetEnabled(false);
        const auto t2 = Clock::now();
        app.Step(1.0f / 60.0f);
        const auto t3 = Clock::now();
        if (with.size() < with.capacity()) {
            with.push_back(std::chrono::duration<double, std::micro>(t1 - t0).count());
            without.push_back(std::chrono::duration<double, std::micro>(t3 - t2).count());
        }
    }
    const double a = bench::Median(with), b = bench::Median(without);
    state.counters["subject_us"] = a;
    state.counters["baseline_us"] = b;
    state.counters["ratio"] = b > 0 ? a / b : 0;
    state.counters["allocs_per_frame"] =
        static_cast<double>(allocations) / static_cast<double>(std::max<benchmark::IterationCount>(1, state.iterations()));
    if (allocations != 0) state.SkipWithError("a hidden-overlay frame allocated on the heap");
}
BENCHMARK(BM_Gui_HiddenOverlayFrame_vs_FrameWithout);

} // namespace

BENCHMARK_MAIN();

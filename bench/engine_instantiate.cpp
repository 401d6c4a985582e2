// Instantiate, destroy and flush a 50-object template (3 components each, references inside the
// tree) against building the same tree in code.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <fmt/format.h>

#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"
#include "platform/engine/TypeRegistry.h"

namespace {

using namespace platform::engine;

// Times two ways of getting the same 50-object tree: copying a template loaded from JSON, and
// creating each object in code. Part and Link hold handles to other objects of the tree, so a copy
// has references to deal with as well as the plain values in Stats. WriteContent puts the template
// on disk, and both benchmarks then create, destroy and step once per iteration, so their item
// rates can be compared directly.
struct Part : Component {
    int level = 1;
    Handle<GameObject> root;
    static void JsonFields(platform::json::FieldList<Part>& f)
    {
        f.Field("level", &Part::level);
        f.Field("root", &Part::root);
    }
};
struct Link : Component {
    Handle<Part> part;
    static void JsonFields(platform::json::FieldList<Link>& f) { f.Field("part", &Link::part); }
};
struct Stats : Component {
    float speed = 1.0f;
    float range = 2.0f;
    static void JsonFields(platform::json::FieldList<Stats>& f)
    {
        f.Field("speed", &Stats::speed);
        f.Field("range", &Stats::range);
    }
};

// Must equal what the loops in WriteContent and BuildInCode make: 1 root + 7 groups + 7 * 6 leaves
// = 50. The load check and both item counts rest on it.
constexpr int kObjects = 50;

// A root with 49 children in groups of 7 (two levels), every object with the three components.
std::string ObjectJson(const std::string& name, const std::string& path, const std::string& children)
{
    // Doubled braces come out as single ones. The children text goes in unescaped, so it must
    // already be comma-separated JSON objects; empty text gives an empty array.
    return fmt::format(R"({{"name":"{}","components":[{{"type":"Part","level":2,"root":"Root"}},)"
                       R"({{"type":"Link","part":"{}"}},{{"type":"Stats","speed":3}}],"children":[{}]}})",
                       name, path, children);
}

std::filesystem::path WriteContent()
{
    const auto root = std::filesystem::temp_directory_path() / "engine_bench_content";
    std::filesystem::create_directories(root / "resources");
    std::string groups;
    for (int g = 0; g < 7; ++g) {
        std::string leaves;
        for (int l = 0; l < 6; ++l) {
            const std::string name = fmt::format("L{}_{}", g, l);
            // The comma precedes each leaf but the first, which keeps the array valid. For g = 2
            // and l = 3 the Link's path is "Root/G2/L2_3", the leaf's own place in the tree.
            leaves += (l ? "," : "") + ObjectJson(name, fmt::format("Root/G{}/{}", g, name), "");
        }
        groups += (g ? "," : "") + ObjectJson(fmt::format("G{}", g), fmt::format("Root/G{}", g), leaves);
    }
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before the caller can load it.
    std::ofstream(root / "resources" / "Tree.json")
        << R"({"type":"template","root":)" << ObjectJson("Root", "Root", groups) << "}";
    return root;
}

ApplicationOptions Options(const std::filesystem::path& content)
{
    ApplicationOptions o;
    o.contentRoot = content.string();
    o.consoleLog = false;
    o.sequentialJobs = true;
    o.seed = 1;
    o.dataFolder = (std::filesystem::temp_directory_path() / "engine_bench_data").string();
    return o;
}

void Register(TypeRegistry& t)
{
    t.RegisterComponent<Part>();
    t.RegisterComponent<Link>();
    t.RegisterComponent<Stats>();
}

void BM_InstantiateTemplate(benchmark::State& state)
{
    Log::SetConsoleEnabled(false);
    Application app(Options(WriteContent()));
    Register(app.Types());
    GameObject* tmpl = app.GetResources().LoadTemplate("Tree");
    // Counting the Parts keeps a partly loaded tree from being timed as if it had all its objects.
    if (!tmpl || tmpl->GetComponentsInChildren<Part>(true).size() != kObjects) {
        state.SkipWithError("template did not load");
        return;
    }
    for (auto _ : state) {
        GameObject* copy = Instantiate(*tmpl);
        benchmark::DoNotOptimize(copy);
        Destroy(copy);
        // Stepping inside the loop puts the flush after Destroy into the measured time; the zero
        // delta advances no game time.
        app.Step(0.0f);
    }
    state.SetItemsProcessed(state.iterations() * kObjects);
}
BENCHMARK(BM_InstantiateTemplate)->Unit(benchmark::kMicrosecond);

GameObject* BuildInCode()
{
    GameObject* root = GameObject::Create("Root");
    // Sets the values the JSON gives: level 2, speed 3, and range left at its default. The Part is
    // added first because the Link's handle is made from it.
    auto decorate = [root](GameObject* g) {
        auto* p = g->AddComponent<Part>();
        p->level = 2;
        p->root = root->handle();
        g->AddComponent<Link>()->part = Handle<Part>::From(p);
        g->AddComponent<Stats>()->speed = 3;
    };
    decorate(root);
    for (int g = 0; g < 7; ++g) {
        GameObject* group = GameObject::Create(fmt::format("G{}", g), root->transform());
        decorate(group);
        for (int l = 0; l < 6; ++l) decorate(GameObject::Create(fmt::format("L{}_{}", g, l), group->transform()));
    }
    return root;
}

void BM_BuildSameTreeInCode(benchmark::State& state)
{
    Log::SetConsoleEnabled(false);
    Application app(Options(WriteContent()));
    Register(app.Types());
    for (auto _ : state) {
        GameObject* root = BuildInCode();
        benchmark::DoNotOptimize(root);
        Destroy(root);
        app.Step(0.0f);
    }
    state.SetItemsProcessed(state.iterations() * kObjects);
}
BENCHMARK(BM_BuildSameTreeInCode)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();

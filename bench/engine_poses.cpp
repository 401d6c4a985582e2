// World position reads of a city's walkers (2,500 transforms at depth 3) against plain arrays:
// unchanged transforms against an array of their positions, and moved ones against the same maths
// written by hand (local position, parent matrix, product).
//
// Beside each, its floor against the same baseline: the same reads, or the same maths, with each
// walker's values in a plain object of a transform's size reached through a pointer. An engine that
// hands out transform pointers pays that whatever its code, so the floor's ratio is where the
// subject's stops. A cached pose also has to test its mark before each read; the marked floor adds
// just that test (never true there) to the plain object's read.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <new>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>

#include "bench/support/SideBySide.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Transform.h"

namespace {

using namespace platform::engine;

constexpr int kDistricts = 4;
constexpr int kBlocks = 25;
constexpr int kWalkersPerBlock = 25;

ApplicationOptions Quiet()
{
    ApplicationOptions o;
    o.consoleLog = false;
    o.sequentialJobs = true;
    o.seed = 1;
    o.dataFolder = (std::filesystem::temp_directory_path() / "engine_bench_data").string();
    return o;
}

struct Walkers {
    std::vector<Transform*> walkers;
    // The plain form: each walker's local position and its parent's index into `parents`.
    std::vector<glm::vec3> local;
    std::vector<int> parentOf;
    std::vector<glm::mat4> parents;
    std::vector<glm::vec3> world;

    Walkers()
    {
        for (int d = 0; d < kDistricts; ++d) {
            GameObject* district = GameObject::Create("District");
            district->transform()->SetLocalPosition({static_cast<float>(d) * 400.0f, 0, 0});
            for (int b = 0; b < kBlocks; ++b) {
                GameObject* block = GameObject::Create("Block", district->transform());
                block->transform()->SetLocalPosition({0, 0, static_cast<float>(b) * 15.0f});
                block->transform()->SetLocalEulerAngles({0, static_cast<float>(b) * 7.0f, 0});
                parents.push_back(block->transform()->localToWorldMatrix());
                for (int w = 0; w < kWalkersPerBlock; ++w) {
                    GameObject* walker = GameObject::Create("Walker", block->transform());
                    walker->transform()->SetLocalPosition({static_cast<float>(w), 0, 1});
                    walkers.push_back(walker->transform());
                    local.push_back(walker->transform()->localPosition());
                    parentOf.push_back(static_cast<int>(parents.size()) - 1);
                }
            }
        }
        for (Transform* t : walkers) world.push_back(t->position());
        plain = std::make_unique<Plain[]>(walkers.size());
        for (size_t i = 0; i < walkers.size(); ++i) {
            plain[i].world = world[i];
            plain[i].local = local[i];
            plain[i].parent = &parents[static_cast<size_t>(parentOf[i])];
            plainOf.push_back(&plain[i]);
        }
    }

    // The floor's walker: its values at the start of an object as large as a transform.
    struct Plain {
        glm::vec3 world;
        glm::vec3 local;
        const glm::mat4* parent;
        std::byte rest[sizeof(Transform) - 32];
    };
    std::unique_ptr<Plain[]> plain;
    std::vector<Plain*> plainOf;

    // The marked floor's walker: the plain one with a mark beside its world position.
    struct Marked {
        glm::vec3 world;
        std::uint8_t dirty = 0;
        glm::vec3 local;
        const glm::mat4* parent;
        std::byte rest[sizeof(Transform) - 40];
    };
    std::unique_ptr<Marked[]> marked;
    std::vector<Marked*> markedOf;

    void MakeMarked()
    {
        marked = std::make_unique<Marked[]>(walkers.size());
        for (size_t i = 0; i < walkers.size(); ++i) {
            marked[i].world = world[i];
            marked[i].local = local[i];
            marked[i].parent = &parents[static_cast<size_t>(parentOf[i])];
            markedOf.push_back(&marked[i]);
        }
    }
};

// The rows' output, and the plain source the baselines copy, each at a fixed place in pages of its
// own. Left to the heap, their places decided how fast every loop of a row ran: a store stream
// lying a few bytes past a multiple of 4 KB from the stream it reads stalls on false dependencies,
// so rows of one program, and one row in two builds, differed by up to 2x in the same copy.
class PagedVectors {
public:
    PagedVectors(const std::vector<glm::vec3>& from, std::size_t offset) : PagedVectors(from.size(), offset)
    {
        std::copy(from.begin(), from.end(), data_);
    }
    PagedVectors(std::size_t n, std::size_t offset)
        : block_(static_cast<std::byte*>(std::aligned_alloc(kPage, (offset + n * sizeof(glm::vec3) + kPage - 1) / kPage * kPage))),
          data_(reinterpret_cast<glm::vec3*>(block_ + offset))
    {
        if (!block_) throw std::bad_alloc();
        for (std::size_t i = 0; i < n; ++i) new (data_ + i) glm::vec3(0.0f);
    }
    ~PagedVectors() { std::free(block_); }
    PagedVectors(const PagedVectors&) = delete;
    PagedVectors& operator=(const PagedVectors&) = delete;
    glm::vec3* data() const { return data_; }

    static constexpr std::size_t kPage = 4096;
    // Half a page apart: the copy's loads and stores never meet within the window that stalls.
    static constexpr std::size_t kSourceOffset = 0;
    static constexpr std::size_t kOutOffset = kPage / 2;

private:
    std::byte* block_;
    glm::vec3* data_;
};

// Out of line, as the engine's clean-up is, so the read's loop carries only the test.
[[gnu::noinline]] void CleanMarked(Walkers::Marked& m)
{
    m.world = glm::vec3(*m.parent * glm::vec4(m.local, 1.0f));
    m.dirty = 0;
}

// Each row's loops, each a function of its own that starts a 64-byte block. Written inside the
// rows, a loop was allocated its registers with the whole row around it (one row's loop kept its
// array's address on the stack and loaded it again on every read, while its floor's did not), and
// it lay where the code before it put it: an edit anywhere in this file moved loops across block
// boundaries, and a row read 15-30% slower or faster with the same instructions. Here each loop
// meets the same start, and its registers are its own. Each read lands in an output array (as a
// culling or drawing pass would use it), on both sides.
#define FIRE_BENCH_LOOP [[gnu::noinline, gnu::aligned(64)]]

FIRE_BENCH_LOOP void CopyVectors(const glm::vec3* p, glm::vec3* o, size_t n)
{
    for (size_t i = 0; i < n; ++i) o[i] = p[i];
}

FIRE_BENCH_LOOP void ReadPositions(Transform* const* w, glm::vec3* o, size_t n)
{
    for (size_t i = 0; i < n; ++i) o[i] = w[i]->position();
}

FIRE_BENCH_LOOP void ReadPlain(Walkers::Plain* const* p, glm::vec3* o, size_t n)
{
    for (size_t i = 0; i < n; ++i) o[i] = p[i]->world;
}

FIRE_BENCH_LOOP void ReadMarked(Walkers::Marked* const* p, glm::vec3* o, size_t n)
{
    for (size_t i = 0; i < n; ++i) {
        Walkers::Marked* m = p[i];
        if (m->dirty) [[unlikely]]
            CleanMarked(*m);
        o[i] = m->world;
    }
}

FIRE_BENCH_LOOP void MoveAndReadPositions(Transform* const* w, glm::vec3* o, size_t n, glm::vec3 step)
{
    for (size_t i = 0; i < n; ++i) {
        Transform* t = w[i];
        t->SetLocalPosition(t->localPosition() + step);
        o[i] = t->position();
    }
}

FIRE_BENCH_LOOP void MoveAndReadPlain(Walkers::Plain* const* p, glm::vec3* o, size_t n, glm::vec3 step)
{
    for (size_t i = 0; i < n; ++i) {
        Walkers::Plain* w = p[i];
        w->local += step;
        w->world = glm::vec3(*w->parent * glm::vec4(w->local, 1.0f));
        o[i] = w->world;
    }
}

FIRE_BENCH_LOOP void MoveAndComputeByHand(glm::vec3* l, const glm::mat4* m, const int* of, glm::vec3* o, size_t n, glm::vec3 step)
{
    for (size_t i = 0; i < n; ++i) {
        l[i] += step;
        o[i] = glm::vec3(m[of[i]] * glm::vec4(l[i], 1.0f));
    }
}

void BM_PoseReadsUnchanged(benchmark::State& state)
{
    Log::SetConsoleEnabled(false);
    Application app(Quiet());
    Walkers city;
    const size_t n = city.walkers.size();
    PagedVectors out(n, PagedVectors::kOutOffset);
    const PagedVectors world(city.world, PagedVectors::kSourceOffset);
    bench::SideBySide(
        state,
        [w = city.walkers.data(), o = out.data(), n] {
            ReadPositions(w, o, n);
            benchmark::ClobberMemory();
        },
        [p = world.data(), o = out.data(), n] {
            CopyVectors(p, o, n);
            benchmark::ClobberMemory();
        });
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(n));
}
BENCHMARK(BM_PoseReadsUnchanged)->Unit(benchmark::kMicrosecond);

void BM_PoseReadsAfterMoving(benchmark::State& state)
{
    Log::SetConsoleEnabled(false);
    Application app(Quiet());
    Walkers city;
    const size_t n = city.walkers.size();
    PagedVectors out(n, PagedVectors::kOutOffset);
    const glm::vec3 step(0.01f, 0.0f, -0.01f);
    bench::SideBySide(
        state,
        [w = city.walkers.data(), o = out.data(), n, step] {
            MoveAndReadPositions(w, o, n, step);
            benchmark::ClobberMemory();
        },
        [l = city.local.data(), m = city.parents.data(), of = city.parentOf.data(), o = out.data(), n, step] {
            MoveAndComputeByHand(l, m, of, o, n, step);
            benchmark::ClobberMemory();
        });
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(n));
}
BENCHMARK(BM_PoseReadsAfterMoving)->Unit(benchmark::kMicrosecond);

void BM_Floor_PoseReadsUnchanged(benchmark::State& state)
{
    Log::SetConsoleEnabled(false);
    Application app(Quiet());
    Walkers city;
    const size_t n = city.walkers.size();
    PagedVectors out(n, PagedVectors::kOutOffset);
    const PagedVectors world(city.world, PagedVectors::kSourceOffset);
    bench::SideBySide(
        state,
        [p = city.plainOf.data(), o = out.data(), n] {
            ReadPlain(p, o, n);
            benchmark::ClobberMemory();
        },
        [p = world.data(), o = out.data(), n] {
            CopyVectors(p, o, n);
            benchmark::ClobberMemory();
        });
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(n));
}
BENCHMARK(BM_Floor_PoseReadsUnchanged)->Unit(benchmark::kMicrosecond);

void BM_Floor_MarkedPoseReadsUnchanged(benchmark::State& state)
{
    Log::SetConsoleEnabled(false);
    Application app(Quiet());
    Walkers city;
    city.MakeMarked();
    const size_t n = city.walkers.size();
    PagedVectors out(n, PagedVectors::kOutOffset);
    const PagedVectors world(city.world, PagedVectors::kSourceOffset);
    bench::SideBySide(
        state,
        [p = city.markedOf.data(), o = out.data(), n] {
            ReadMarked(p, o, n);
            benchmark::ClobberMemory();
        },
        [p = world.data(), o = out.data(), n] {
            CopyVectors(p, o, n);
            benchmark::ClobberMemory();
        });
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(n));
}
BENCHMARK(BM_Floor_MarkedPoseReadsUnchanged)->Unit(benchmark::kMicrosecond);

void BM_Floor_PoseReadsAfterMoving(benchmark::State& state)
{
    Log::SetConsoleEnabled(false);
    Application app(Quiet());
    Walkers city;
    const size_t n = city.walkers.size();
    PagedVectors out(n, PagedVectors::kOutOffset);
    const glm::vec3 step(0.01f, 0.0f, -0.01f);
    bench::SideBySide(
        state,
        [p = city.plainOf.data(), o = out.data(), n, step] {
            MoveAndReadPlain(p, o, n, step);
            benchmark::ClobberMemory();
        },
        [l = city.local.data(), m = city.parents.data(), of = city.parentOf.data(), o = out.data(), n, step] {
            MoveAndComputeByHand(l, m, of, o, n, step);
            benchmark::ClobberMemory();
        });
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(n));
}
BENCHMARK(BM_Floor_PoseReadsAfterMoving)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();

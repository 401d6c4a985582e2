// Resolving a single that already exists must be a lookup, not a scan of the bindings.

#include "platform/di/Container.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

template <int N>
struct Filler {};

struct Target {};

template <int... Ns>
void BindFillers(platform::di::Container& c, std::integer_sequence<int, Ns...>)
{
    (c.Bind<Filler<Ns>>().AsSingle(), ...);
}

// `count` bindings in all: distinct types plus keyed ones, then the target.
std::shared_ptr<platform::di::Container> MakeContainer(int count)
{
    auto c = platform::di::Container::Create();
    BindFillers(*c, std::make_integer_sequence<int, 8>{});
    for (int i = 8; i < count - 1; ++i) {
        c->Bind<Filler<0>>().WithId("filler " + std::to_string(i)).To<Filler<0>>().AsSingle();
    }
    c->Bind<Target>().AsSingle();
    c->Build();
    c->Resolve<Target>(); // created before timing
    return c;
}

void ResolveCreatedSingle(benchmark::State& state)
{
    auto c = MakeContainer(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        benchmark::DoNotOptimize(c->Resolve<Target>());
    }
}
BENCHMARK(ResolveCreatedSingle)->Arg(10)->Arg(1000);

void ResolveThroughParent(benchmark::State& state)
{
    auto parent = MakeContainer(static_cast<int>(state.range(0)));
    auto child = platform::di::Container::Create(parent);
    child->Bind<Filler<1>>().AsSingle();
    child->Build();
    for (auto _ : state) {
        benchmark::DoNotOptimize(child->Resolve<Target>());
    }
}
BENCHMARK(ResolveThroughParent)->Arg(10)->Arg(1000);

} // namespace

BENCHMARK_MAIN();

// Requests per second the local server answers from 1 and from 8 keep-alive clients posting signed
// echo requests, with the signature check on and off (an in-process switch).

#include "localserver/LocalServer.h"
#include "platform/engine/Log.h"
#include "platform/net/HttpTypes.h"
#include "server/calls/RequestSignature.h"

#include <benchmark/benchmark.h>
#include <httplib.h>

#include <atomic>
#include <filesystem>
#include <thread>
#include <vector>

namespace {

const std::string kSecret = "bench-secret";
constexpr int kRequestsPerClient = 200;

void BM_ServerThroughput(benchmark::State& state)
{
    const int clients = static_cast<int>(state.range(0));
    const bool signatures = state.range(1) != 0;
    platform::engine::Log::SetConsoleEnabled(false);
    const std::string dir =
        (std::filesystem::temp_directory_path() / ("fire-bench-server-" + std::to_string(::getpid()))).string();
    std::filesystem::create_directories(dir);
    localserver::LocalServerOptions options{0, dir + "/fire.sqlite", "", kSecret, 5.0f, signatures};
    auto server = std::make_unique<localserver::LocalServer>(options);
    localserver::RegisterAllRoutes(*server);
    std::string error;
    if (!server->Start(error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    const std::string data = R"({"voice":"abc","version":0.1,"protocol_version":2,"os":"ANDROID","time_zone_diff":0})";
    const std::string body = platform::net::EncodeForm({{"data", data}, {"data2", server::SignRequestData(data, kSecret)}});

    std::vector<std::unique_ptr<httplib::Client>> connections;
    for (int i = 0; i < clients; ++i) {
        auto c = std::make_unique<httplib::Client>("127.0.0.1", server->Port());
        c->set_keep_alive(true);
        c->set_tcp_nodelay(true);
        connections.push_back(std::move(c));
    }
    std::atomic<int> failures{0};
    for (auto _ : state) {
        std::vector<std::thread> threads;
        for (int t = 0; t < clients; ++t)
            threads.emplace_back([&, t] {
                for (int i = 0; i < kRequestsPerClient; ++i) {
                    auto r = connections[t]->Post("/index.php/echo", body, "application/x-www-form-urlencoded");
                    if (!r || r->status != 200 || r->body.find("\"result\":1") == std::string::npos) ++failures;
                }
            });
        for (auto& th : threads) th.join();
    }
    connections.clear();
    server.reset();
    std::filesystem::remove_all(dir);
    if (failures) state.SkipWithError("some requests failed");
    state.SetItemsProcessed(state.iterations() * clients * kRequestsPerClient);
}
BENCHMARK(BM_ServerThroughput)
    ->ArgNames({"clients", "signatures"})
    ->Args({1, 1})
    ->Args({1, 0})
    ->Args({8, 1})
    ->Args({8, 0})
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();

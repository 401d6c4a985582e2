// The latency of one signed echo on a fresh connection to the local server, with no other client and
// with 0 or 16 clients connected that send their headers one byte every 50 ms and never finish them.

#include "localserver/LocalServer.h"
#include "platform/engine/Log.h"
#include "platform/net/HttpTypes.h"
#include "server/calls/RequestSignature.h"

#include <benchmark/benchmark.h>
#include <httplib.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <thread>
#include <vector>

namespace {

const std::string kSecret = "bench-secret";

class Tricklers {
public:
    Tricklers(int port, int count)
    {
        for (int i = 0; i < count; ++i) Open(port);
        _thread = std::thread([this, port] {
            while (!_stop) {
                for (int& fd : _sockets) {
                    const char byte = 'x';
                    // A trickler the server gave up on comes back, as a patient attacker would.
                    if (::send(fd, &byte, 1, MSG_NOSIGNAL) < 0) {
                        ::close(fd);
                        fd = Connect(port);
                    }
                }
                std::unique_lock lock(_mutex);
                _wake.wait_for(lock, std::chrono::milliseconds(50), [this] { return _stop; });
            }
        });
    }
    ~Tricklers()
    {
        {
            std::lock_guard lock(_mutex);
            _stop = true;
        }
        _wake.notify_all();
        _thread.join();
        for (int fd : _sockets) ::close(fd);
    }

private:
    static int Connect(int port)
    {
        int fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(static_cast<std::uint16_t>(port));
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address));
        const std::string start = "POST /index.php/echo HTTP/1.1\r\nHost: 127.0.0.1\r\nX-Slow: ";
        ::send(fd, start.data(), start.size(), MSG_NOSIGNAL);
        return fd;
    }
    void Open(int port) { _sockets.push_back(Connect(port)); }

    std::vector<int> _sockets;
    std::thread _thread;
    std::mutex _mutex;
    std::condition_variable _wake;
    bool _stop = false;
};

void BM_EchoLatency(benchmark::State& state)
{
    const int slow = static_cast<int>(state.range(0));
    platform::engine::Log::SetConsoleEnabled(false);
    const std::string dir =
        (std::filesystem::temp_directory_path() / ("fire-bench-slow-" + std::to_string(::getpid()))).string();
    std::filesystem::create_directories(dir);
    localserver::LocalServerOptions options{0, dir + "/fire.sqlite", "", kSecret, 5.0f, true};
    auto server = std::make_unique<localserver::LocalServer>(options);
    localserver::RegisterAllRoutes(*server);
    std::string error;
    if (!server->Start(error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    const std::string data = R"({"voice":"abc","version":0.1,"protocol_version":2,"os":"ANDROID","time_zone_diff":0})";
    const std::string body = platform::net::EncodeForm({{"data", data}, {"data2", server::SignRequestData(data, kSecret)}});
    int failures = 0;
    {
        Tricklers tricklers(server->Port(), slow);
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        for (auto _ : state) {
            httplib::Client client("127.0.0.1", server->Port());
            client.set_tcp_nodelay(true);
            client.set_read_timeout(30, 0);
            auto r = client.Post("/index.php/echo", body, "application/x-www-form-urlencoded");
            if (!r || r->status != 200 || r->body.find("\"result\":1") == std::string::npos) ++failures;
        }
    }
    server.reset();
    std::filesystem::remove_all(dir);
    if (failures) state.SkipWithError("some echoes failed");
}
BENCHMARK(BM_EchoLatency)->ArgName("trickling")->Arg(0)->Arg(16)->UseRealTime()->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();

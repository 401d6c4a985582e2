// fire-server: the built-in game server on its own.
//   fire-server [--port N] [--db FILE] [--content DIR]
#include "localserver/LocalServer.h"
#include "server/calls/RequestSignature.h"

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <thread>

namespace {
// Set by the signal handler and polled by main's wait loop, so the handler does nothing but one
// atomic store and the shutdown itself runs on the main thread.
std::atomic<bool> g_stop{false};
void OnSignal(int) { g_stop = true; }

// The environment variable wins over the folder compiled in, and --content in turn overrides both.
std::string DefaultContentRoot()
{
    if (const char* env = std::getenv("FIRECITY_CONTENT_DIR")) return env;
    return FIRE_CONTENT_DIR;
}
} // namespace

int main(int argc, char** argv)
{
    localserver::LocalServerOptions options;
    options.contentRoot = DefaultContentRoot();
    options.dbPath = "fire.sqlite";
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        // Advances the shared index, so the loop does not read the value as an option: in "--port
        // 8080 --db x" it moves i from 1 to 2, and the loop goes on with --db at 3. A missing
        // value exits with 2.
        auto value = [&](const char* name) -> const char* {
            if (i + 1 >= argc) {
                std::fprintf(stderr, "fire-server: %s needs a value\n", name);
                std::exit(2);
            }
            return argv[++i];
        };
        if (arg == "--port") {
            options.port = std::atoi(value("--port"));
        } else if (arg == "--db") {
            options.dbPath = value("--db");
        } else if (arg == "--content") {
            options.contentRoot = value("--content");
        } else {
            std::fprintf(stderr, "fire-server: unknown option %s\nusage: fire-server [--port N] [--db FILE] [--content DIR]\n",
                         arg.c_str());
            return 2;
        }
    }
    // Must follow the option loop, because it and the secret's loading work from the final content
    // folder.
    localserver::ApplyLocalServerSettings(options.contentRoot, options);
    options.secret = server::LoadSigningSecret(options.contentRoot);

    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);

    localserver::LocalServer srv(options);
    localserver::RegisterAllRoutes(srv);
    std::string error;
    if (!srv.Start(error)) {
        std::fprintf(stderr, "fire-server: %s\n", error.c_str());
        return 1;
    }
    std::printf("%s\n", srv.BaseUrl().c_str());
    // Output to a pipe is buffered, so without the flush a parent process waiting for the address
    // would not see it.
    std::fflush(stdout);
    while (!g_stop) std::this_thread::sleep_for(std::chrono::milliseconds(50));
    srv.Stop();
    return 0;
}

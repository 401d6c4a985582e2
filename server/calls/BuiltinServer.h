#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace localserver {
class LocalServer;
}

namespace server {

class CoreServerSettings;

// The game's own server, started in-process when the chosen server entry is "builtin" and no
// FIRECITY_SERVER_URL is set. Destroying it stops listening, wakes any stalled request, joins the
// server's threads and closes the database.
struct BuiltinServer {
    BuiltinServer();
    BuiltinServer(BuiltinServer&&) noexcept;
    BuiltinServer& operator=(BuiltinServer&&) noexcept;
    ~BuiltinServer();

    // False when the server should have started and could not (the error is logged); the game exits then.
    bool ok = true;
    // The server settings the game uses, with the "builtin" addresses replaced by the started server's.
    std::shared_ptr<CoreServerSettings> settings;
    // None when another server is configured.
    std::unique_ptr<localserver::LocalServer> server;
};

// Loads the server settings of `contentRoot` and, when they name the built-in server, opens
// <dataFolder>/localserver/fire.sqlite, binds 127.0.0.1 on a free port, waits until it listens, sets the
// addresses in memory and logs the address. The settings are also offered to the running application
// as its CoreServerSettings service. `nowSeconds` is the server's wall clock (Unix seconds, called from
// its threads); empty means the system clock. `gachaRandom` scripts the spins' draws (n -> [0, n)); only tests
// set it, and empty means the server's seeded engine.
BuiltinServer StartBuiltinServerIfConfigured(const std::string& contentRoot, const std::string& dataFolder,
                                             bool developmentBuild, std::function<std::int64_t()> nowSeconds = {},
                                             std::function<std::int32_t(std::int32_t)> gachaRandom = {});

} // namespace server

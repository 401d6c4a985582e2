/*
 * Loads the server settings, offers them to the application and, if they select the built-in
 * server, starts it in-process. The result owns the running server and shares the settings object
 * with the application. Folder, options, secret and routes are prepared before Start, and the
 * addresses are written into the settings only after it succeeds.
 */
#include "server/calls/BuiltinServer.h"

#include "localserver/LocalServer.h"
#include "platform/engine/Application.h"
#include "platform/engine/Log.h"
#include "server/calls/CoreServerSettings.h"
#include "server/calls/RequestSignature.h"

#include <filesystem>

namespace server {

using platform::engine::Log;

// The special members are defined here because the unique_ptr needs the complete LocalServer type,
// which the header only declares.
BuiltinServer::BuiltinServer() = default;
BuiltinServer::BuiltinServer(BuiltinServer&&) noexcept = default;
BuiltinServer& BuiltinServer::operator=(BuiltinServer&&) noexcept = default;

BuiltinServer::~BuiltinServer()
{
    // A moved-from object holds no server, so only the final owner stops it.
    if (server) server->Stop();
}

BuiltinServer StartBuiltinServerIfConfigured(const std::string& contentRoot, const std::string& dataFolder,
                                             bool developmentBuild, std::function<std::int64_t()> nowSeconds,
                                             std::function<std::int32_t(std::int32_t)> gachaRandom)
{
    BuiltinServer result;
    result.settings = CoreServerSettings::Load(contentRoot, developmentBuild);
    // Done before the early return, so the service is available with a remote server too.
    // Addresses set later show up there, since the object is shared.
    if (auto* app = platform::engine::Application::TryCurrent()) app->SetService<CoreServerSettings>(result.settings);
    // Running without a built-in server is a normal outcome: ok stays true and server stays null.
    if (result.settings->ServerUrlOverridden() || !result.settings->UsesBuiltinServer()) return result;

    std::error_code ec;
    const std::filesystem::path folder = std::filesystem::path(dataFolder.empty() ? "." : dataFolder) / "localserver";
    std::filesystem::create_directories(folder, ec);
    if (ec) {
        Log::Error("#LocalServer# cannot create " + folder.string() + ": " + ec.message());
        result.ok = false;
        return result;
    }

    localserver::LocalServerOptions options;
    options.port = 0;
    options.dbPath = (folder / "fire.sqlite").string();
    options.contentRoot = contentRoot;
    options.nowSeconds = std::move(nowSeconds);
    options.gachaRandom = std::move(gachaRandom);
    // Runs after the assignments above, so any of those fields it sets replaces the value given
    // here; the secret is assigned afterwards and is therefore final.
    localserver::ApplyLocalServerSettings(contentRoot, options);
    options.secret = LoadSigningSecret(contentRoot);
    if (options.secret.empty()) Log::Warning("#LocalServer# no signing secret is configured; signatures are checked without one");
    result.server = std::make_unique<localserver::LocalServer>(options);
    // Routes go in before Start, so no request can arrive ahead of its handler.
    localserver::RegisterAllRoutes(*result.server);
    std::string error;
    if (!result.server->Start(error)) {
        Log::Error("#LocalServer# the built-in server could not start: " + error);
        // A failed start leaves server null and ok false, which tells it apart from the case where
        // none was wanted.
        result.server.reset();
        result.ok = false;
        return result;
    }
    // The server logs its own address once it listens.
    result.settings->SetBuiltinAddresses(result.server->BaseUrl(), result.server->StorageUrl());
    return result;
}

} // namespace server

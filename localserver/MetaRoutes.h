#pragma once

#include <memory>

namespace localserver {

class LocalServer;
class ServerGameData;

// The meta game's routes: "Goal/Reach", "Goal/SetupDimension" and "Spin/Launch".
void RegisterMetaRoutes(LocalServer& server, std::shared_ptr<ServerGameData> data);

} // namespace localserver

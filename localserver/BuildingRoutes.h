#pragma once

#include <memory>

namespace localserver {

class LocalServer;
class ServerGameData;

// The eleven "BuildingService/..." routes: the shared building rules run over the session user's stored
// buildings and amounts at the request's "Time", bounded by the server's clock.
void RegisterBuildingRoutes(LocalServer& server, std::shared_ptr<ServerGameData> data);

} // namespace localserver

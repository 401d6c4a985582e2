#pragma once

namespace localserver {

class LocalServer;

// The meta game's routes: "Goal/Reach" and "Goal/SetupDimension".
void RegisterMetaRoutes(LocalServer& server);

} // namespace localserver

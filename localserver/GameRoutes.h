#pragma once

namespace localserver {

class LocalServer;

// The player-state routes of the game server: platform links, nick, tutorial progress, in-game
// offers, the refresh routes, and a placeholder for every game-service route not answered yet (it
// passes the session check, then answers result 2 with code -1). Offers are read once from the
// server's game-data bundle.
void RegisterGameRoutes(LocalServer& server);

} // namespace localserver

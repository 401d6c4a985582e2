/*
 * Converts between the server enum and its names; parsing compares with ToString's own output, so
 * both directions share one spelling.
 */
#include "server/calls/eSelectedServer.h"

namespace server {

const char* ToString(eSelectedServer server)
{
    switch (server) {
    case eSelectedServer::local: return "local";
    case eSelectedServer::development: return "development";
    case eSelectedServer::production: return "production";
    case eSelectedServer::localhost: return "localhost";
    }
    return "local";
}

std::optional<eSelectedServer> ParseSelectedServer(std::string_view name)
{
    // A new enumerator must be added to this list too, or its name parses to none.
    for (auto s : {eSelectedServer::local, eSelectedServer::development, eSelectedServer::production,
                   eSelectedServer::localhost})
        if (name == ToString(s)) return s;
    return std::nullopt;
}

} // namespace server

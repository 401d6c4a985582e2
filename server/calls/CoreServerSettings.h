#pragma once

#include "server/calls/eSelectedServer.h"

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace server {

// Where and how the game talks to its server: the server list and choice, the entry point, the
// storage address, the debug switches, the current session and the signing secret.
//
// Loaded from content/config/CoreServerSettings.json and never written back. The signing secret is
// a plain setting ("signingSecret", or the FIRECITY_SIGNING_SECRET environment variable) held in
// memory only; it and the session are never serialised or logged.
class CoreServerSettings {
public:
    // The value of a server entry that the in-process local server answers.
    static constexpr const char* kBuiltin = "builtin";

    CoreServerSettings();

    // Reads <contentRoot>/config/CoreServerSettings.json with the environment overrides. A missing
    // or malformed file is logged and leaves the built-in defaults (the local server, no secret).
    static std::shared_ptr<CoreServerSettings> Load(const std::string& contentRoot, bool developmentBuild);
    // Applies a parsed settings text; answers false (logged) when it is not a JSON object.
    bool ApplyJson(const std::string& text, const std::string& origin);

    // --- the settings' operations ---
    // The chosen server's base address + entry point + ".php/".
    std::string serverURL() const;
    const std::string& session() const { return _session; }
    void setSession(std::string session) { _session = std::move(session); }
    // The plain signing secret (empty when none is configured: requests are then signed without one).
    const std::string& serverHash();
    // Drops the in-memory copy of the secret; the next serverHash reads it from its source again.
    void ClearDecryptedData();

    const std::string& EntryPoint() const { return _entryPoint; }
    const std::string& S3URL() const { return _S3BucketURL; }
    const std::string& UserId() const { return _userId; }
    bool isCoreDebug() const { return _isCoreDebug; }
    bool AvoidSocialLinking() const { return _developmentBuild && _avoidSocialLinking; }
    bool ForceUserId() const { return false; }
    bool ForceRegister() const { return false; }
    bool forceLoadFromLogin() const { return false; }

    // --- configuration ---
    // The server in use: the selected one in development builds, else the production one.
    eSelectedServer ChosenServer() const { return _developmentBuild ? _selectedServer : _productionServer; }
    const std::string& BaseAddress(eSelectedServer server) const;
    void SetBaseAddress(eSelectedServer server, std::string base) { serverList[server] = std::move(base); }
    // Whether the chosen server is the in-process local server (its entry is "builtin").
    bool UsesBuiltinServer() const { return BaseAddress(ChosenServer()) == kBuiltin; }
    // Replaces, in memory, every "builtin" entry and a "builtin" storage address with the started
    // local server's addresses.
    void SetBuiltinAddresses(const std::string& baseUrl, const std::string& storageUrl);
    // Whether FIRECITY_SERVER_URL set the chosen entry.
    bool ServerUrlOverridden() const { return _serverUrlOverridden; }

    bool developmentBuild() const { return _developmentBuild; }
    void setDevelopmentBuild(bool on) { _developmentBuild = on; }
    float requestTimeoutSeconds() const { return _requestTimeoutSeconds; }
    void setRequestTimeoutSeconds(float seconds) { _requestTimeoutSeconds = seconds; }
    // How long the quit waits for the calls still queued (the quit save's upload) to be sent and answered.
    float quitFlushSeconds() const { return _quitFlushSeconds; }
    void setQuitFlushSeconds(float seconds) { _quitFlushSeconds = seconds; }
    // Where serverHash reads the plain secret from (tests: a fixed value).
    void SetSigningSecretSource(std::function<std::string()> source);
    void SetSigningSecret(std::string secret);

    std::map<eSelectedServer, std::string> serverList;
    eSelectedServer _selectedServer = eSelectedServer::local;
    eSelectedServer _productionServer = eSelectedServer::local;
    std::string _S3BucketURL = kBuiltin;
    std::string _entryPoint = "index";
    bool _forceLoadFromLogin = false;
    bool _isCoreDebug = false;
    bool _forceUserId = false;
    bool _forceRegister = false;
    bool _avoidSocialLinking = false;
    std::string _userId = "FAKE-ID";

private:
    std::string _session;
    std::string _decryptedServerHash;
    bool hashAlreadyDecrypted = false;
    bool _warnedEmptySecret = false;
    std::function<std::string()> _secretSource;
    bool _developmentBuild = false;
    bool _serverUrlOverridden = false;
    float _requestTimeoutSeconds = 30.0f;
    float _quitFlushSeconds = 5.0f;
};

} // namespace server

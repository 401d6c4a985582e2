/*
 * Builds the server settings in layers: constructor defaults, then the JSON file, then the
 * environment's address for the chosen server. Bad values are logged one by one and do not stop
 * the remaining keys from being read. Request addresses are put together on demand from the chosen
 * entry, so later changes to the list take effect at once. The signing secret is fetched from a
 * replaceable source on first use and kept until it is cleared or the source changes.
 */
#include "server/calls/CoreServerSettings.h"

#include "platform/engine/Log.h"
#include "server/calls/RequestSignature.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace server {

using platform::engine::Log;

CoreServerSettings::CoreServerSettings()
{
    serverList[eSelectedServer::local] = kBuiltin;
    serverList[eSelectedServer::development] = "";
    serverList[eSelectedServer::production] = "";
    serverList[eSelectedServer::localhost] = "http://127.0.0.1/orna-server/";
}

std::shared_ptr<CoreServerSettings> CoreServerSettings::Load(const std::string& contentRoot, bool developmentBuild)
{
    auto settings = std::make_shared<CoreServerSettings>();
    settings->_developmentBuild = developmentBuild;
    const std::string path = contentRoot + "/config/CoreServerSettings.json";
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Log::Error("#Server# cannot read " + path + "; the built-in server settings apply");
    } else {
        std::stringstream text;
        text << in.rdbuf();
        settings->ApplyJson(text.str(), path);
    }
    // The lambda copies contentRoot because it runs on a later serverHash call, when the reference
    // passed to Load may no longer be valid.
    settings->SetSigningSecretSource([contentRoot] { return LoadSigningSecret(contentRoot); });
    // Runs after ApplyJson, because the file can change which server ChosenServer returns and only
    // that entry is overridden. An empty variable counts as unset, which also keeps base.back()
    // valid.
    if (const char* url = std::getenv("FIRECITY_SERVER_URL"); url && *url) {
        std::string base = url;
        // serverURL appends the entry point with no separator: base "x/" and entry point "index"
        // give "x/index.php/".
        if (base.back() != '/') base.push_back('/');
        settings->serverList[settings->ChosenServer()] = base;
        settings->_serverUrlOverridden = true;
    }
    return settings;
}

// Returns false only when the text as a whole is unusable, and then nothing has been changed. A
// true result can still mean that single keys were logged and skipped; absent keys keep their
// current values.
bool CoreServerSettings::ApplyJson(const std::string& text, const std::string& origin)
{
    // The last argument turns off exceptions, so malformed text yields a discarded value that the
    // next line tests.
    nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        Log::Error("#Server# " + origin + " is not a JSON object; the built-in server settings apply");
        return false;
    }
    auto readText = [&](const char* key, std::string& into) {
        auto it = doc.find(key);
        if (it == doc.end()) return;
        if (it->is_string())
            into = it->get<std::string>();
        else
            Log::Error(std::string("#Server# ") + origin + ": \"" + key + "\" must be a text; it is ignored");
    };
    auto readFlag = [&](const char* key, bool& into) {
        auto it = doc.find(key);
        if (it == doc.end()) return;
        if (it->is_boolean())
            into = it->get<bool>();
        else
            Log::Error(std::string("#Server# ") + origin + ": \"" + key + "\" must be true or false; it is ignored");
    };
    // Differs from the other readers on a bad value: it sets local where they keep the current
    // value. An absent key changes nothing.
    auto readServer = [&](const char* key, eSelectedServer& into) {
        auto it = doc.find(key);
        if (it == doc.end()) return;
        auto parsed = it->is_string() ? ParseSelectedServer(it->get<std::string>()) : std::nullopt;
        if (parsed) {
            into = *parsed;
        } else {
            Log::Error(std::string("#Server# ") + origin + ": \"" + key + "\" names no known server (" + it->dump() +
                       "); using local");
            into = eSelectedServer::local;
        }
    };

    if (auto list = doc.find("serverList"); list != doc.end()) {
        if (!list->is_object()) {
            Log::Error("#Server# " + origin + ": \"serverList\" must be an object; it is ignored");
        } else {
            // Entries are merged into the existing list, so servers the file does not mention keep
            // their addresses, and one bad entry does not affect the others.
            for (auto it = list->begin(); it != list->end(); ++it) {
                auto server = ParseSelectedServer(it.key());
                if (!server) {
                    Log::Error("#Server# " + origin + ": unknown server \"" + it.key() + "\" in \"serverList\" is ignored");
                    continue;
                }
                if (!it->is_string()) {
                    Log::Error("#Server# " + origin + ": the address of \"" + it.key() + "\" must be a text");
                    continue;
                }
                serverList[*server] = it->get<std::string>();
            }
        }
    }
    readServer("_selectedServer", _selectedServer);
    readServer("_productionServer", _productionServer);
    readText("_entryPoint", _entryPoint);
    readText("_S3BucketURL", _S3BucketURL);
    readFlag("_forceLoadFromLogin", _forceLoadFromLogin);
    readFlag("_isCoreDebug", _isCoreDebug);
    readFlag("_forceUserId", _forceUserId);
    readFlag("_forceRegister", _forceRegister);
    readFlag("_avoidSocialLinking", _avoidSocialLinking);
    readText("_userId", _userId);
    if (auto t = doc.find("requestTimeoutSeconds"); t != doc.end()) {
        if (t->is_number() && t->get<double>() > 0)
            _requestTimeoutSeconds = t->get<float>();
        else
            Log::Error("#Server# " + origin + ": \"requestTimeoutSeconds\" must be a positive number; 30 applies");
    }
    if (auto t = doc.find("quitFlushSeconds"); t != doc.end()) {
        // Both ends are allowed: 0 and 600 are accepted, 601 is refused and leaves the current
        // value.
        if (t->is_number() && t->get<double>() >= 0 && t->get<double>() <= 600)
            _quitFlushSeconds = t->get<float>();
        else
            Log::Error("#Server# " + origin + ": \"quitFlushSeconds\" must be a number of seconds from 0 to 600; 5 applies");
    }
    return true;
}

const std::string& CoreServerSettings::BaseAddress(eSelectedServer server) const
{
    // Static, so that the reference returned for an unlisted server stays valid after the call.
    static const std::string none;
    auto it = serverList.find(server);
    return it == serverList.end() ? none : it->second;
}

std::string CoreServerSettings::serverURL() const
{
    return BaseAddress(ChosenServer()) + _entryPoint + ".php/";
}

// Only entries that still equal the marker are replaced; addresses from the file or the
// environment stay. Once the chosen entry has been replaced by a real address, UsesBuiltinServer
// answers false, so ask it beforehand.
void CoreServerSettings::SetBuiltinAddresses(const std::string& baseUrl, const std::string& storageUrl)
{
    for (auto& [server, base] : serverList)
        if (base == kBuiltin) base = baseUrl;
    if (_S3BucketURL == kBuiltin) _S3BucketURL = storageUrl;
}

void CoreServerSettings::SetSigningSecretSource(std::function<std::string()> source)
{
    _secretSource = std::move(source);
    // Drops the value cached from the previous source; otherwise serverHash would go on returning
    // it.
    ClearDecryptedData();
}

void CoreServerSettings::SetSigningSecret(std::string secret)
{
    // The closure keeps the text, so serverHash can fetch it again after ClearDecryptedData.
    SetSigningSecretSource([secret = std::move(secret)] { return secret; });
}

const std::string& CoreServerSettings::serverHash()
{
    // A flag marks the cache as filled, not the text itself, so an empty secret is cached too and
    // the source is not asked on every call. The warning has its own flag, which clearing does not
    // reset, so it appears once per settings object.
    if (!hashAlreadyDecrypted) {
        _decryptedServerHash = _secretSource ? _secretSource() : std::string();
        hashAlreadyDecrypted = true;
        if (_decryptedServerHash.empty() && !_warnedEmptySecret) {
            _warnedEmptySecret = true;
            Log::Warning("#Server# no signing secret is configured; requests are signed without one");
        }
    }
    return _decryptedServerHash;
}

void CoreServerSettings::ClearDecryptedData()
{
    // Overwrite before release so the text does not linger in freed memory longer than needed.
    std::fill(_decryptedServerHash.begin(), _decryptedServerHash.end(), '\0');
    _decryptedServerHash.clear();
    hashAlreadyDecrypted = false;
}

} // namespace server

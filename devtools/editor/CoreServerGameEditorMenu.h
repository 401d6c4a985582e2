#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "devtools/editor/IGameEditorMenu.h"

namespace platform::di {
class Container;
}
namespace server {
class CallEcho;
class CallFactory;
}

namespace devtools {

// The server connection panel: sends the echo call on demand and shows how it ended.
class CoreServerGameEditorMenu : public IGameEditorMenu {
public:
    static std::shared_ptr<CoreServerGameEditorMenu> instance();
    static void SetInstance(std::shared_ptr<CoreServerGameEditorMenu> menu);

    std::string name() const override { return "CoreServer"; }
    bool showInMenuBar() const override { return true; }
    void Enable() override;
    void Disable() override;
    void DrawEditor() override;
    void DrawGizmos() override {}

    const std::string& echoText() const { return *_echoText; }
    const std::shared_ptr<server::CallEcho>& lastCall() const { return _callEcho; }

private:
    glm::vec2 _coreServerScrollViewPos{0.0f};
    std::shared_ptr<platform::di::Container> _container;
    std::shared_ptr<server::CallEcho> _callEcho;
    std::shared_ptr<server::CallFactory> _callFactory;
    // Shared with the calls on their way, which write into it when they end, also after a reopen.
    std::shared_ptr<std::string> _echoText = std::make_shared<std::string>("Not sent");
    std::string _missing;
};

// One recorded server call, with the codes read out of its reply (-99: none read).
class ServerCallDebugEntry {
public:
    std::string url;
    std::string route;
    float time = 0;
    std::string call;
    std::int32_t response_code = 0;
    std::int32_t errorCode = -99;
    std::int32_t resultCode = -99;

    const std::string& response() const { return _response; }
    void SetResponse(std::string text);

private:
    std::string _response;
};

// A record for debug tools; nothing in the game adds to it.
class ServerCallDebugModel {
public:
    static ServerCallDebugModel& instance();
    std::vector<ServerCallDebugEntry> calls;
    void Clear() { calls.clear(); }
};

} // namespace devtools

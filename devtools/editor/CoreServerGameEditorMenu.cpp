#include "devtools/editor/CoreServerGameEditorMenu.h"

#include <charconv>
#include <stdexcept>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "devtools/editor/GameEditor.h"
#include "devtools/editor/PanelServices.h"
#include "platform/di/Container.h"
#include "platform/engine/Log.h"
#include "platform/gui/ImmediateGui.h"
#include "server/calls/CallEcho.h"
#include "server/calls/CallFactory.h"
#include "server/calls/SessionRedaction.h"

namespace devtools {

using platform::engine::Log;
using platform::gui::ImmediateGui;

namespace {
std::shared_ptr<CoreServerGameEditorMenu>& CoreServerMenuSlot()
{
    static std::shared_ptr<CoreServerGameEditorMenu> menu;
    return menu;
}
} // namespace

std::shared_ptr<CoreServerGameEditorMenu> CoreServerGameEditorMenu::instance()
{
    if (!CoreServerMenuSlot()) CoreServerMenuSlot() = std::make_shared<CoreServerGameEditorMenu>();
    return CoreServerMenuSlot();
}

void CoreServerGameEditorMenu::SetInstance(std::shared_ptr<CoreServerGameEditorMenu> menu) { CoreServerMenuSlot() = std::move(menu); }

void CoreServerGameEditorMenu::Enable()
{
    _coreServerScrollViewPos = {0.0f, 0.0f};
    *_echoText = "Not sent";
    _missing.clear();
    if (!_container) {
        _container = PanelContainer();
        if (_container) _callFactory = _container->TryResolve<server::CallFactory>();
    }
    if (!_container) _missing = "No scene context";
    else if (!_callFactory) _missing = "No call factory";
    if (!_missing.empty()) {
        Log::Error(fmt::format("CoreServer panel: {}", _missing));
        _container.reset();  // the next enable tries again
    }
}

void CoreServerGameEditorMenu::Disable()
{
    _container.reset();
    _callFactory.reset();
    _callEcho.reset();
}

void CoreServerGameEditorMenu::DrawEditor()
{
    ImmediateGui& gui = ImmediateGui::Current();
    if (!_missing.empty()) {
        gui.Label(_missing);
        return;
    }
    const GameEditor* editor = GameEditor::instance();
    const float width = editor && editor->settings ? static_cast<float>(editor->settings->menuWidth()) : 250.0f;
    const float height = editor && editor->settings ? static_cast<float>(editor->settings->menuHeight()) : 0.0f;
    _coreServerScrollViewPos = gui.BeginScrollView(_coreServerScrollViewPos, width, height);
    gui.BeginHorizontal();
    if (gui.Button("Echo")) {
        *_echoText = "Sent, not replied";
        _callEcho = _callFactory->Create<server::CallEcho>();
        if (_callEcho) {
            _callEcho->SetVoice("Echo test string");
            std::weak_ptr<std::string> status = _echoText;
            _callEcho->Call(
                [status](server::CallBase&) {
                    if (auto s = status.lock()) *s = "echo success";
                },
                [status](server::CallBase&) {
                    if (auto s = status.lock()) *s = "echo fail";
                });
        } else {
            // The factory has logged why; there is no call to wait for.
            *_echoText = "echo fail";
        }
    }
    gui.Label(*_echoText);
    gui.EndHorizontal();
    gui.EndScrollView();
}

namespace {

// A string's own text or a number's JSON text, read as a 32-bit integer.
std::int32_t ReadCode(const nlohmann::json& value, const char* key)
{
    std::string text;
    if (value.is_string()) text = value.get<std::string>();
    else if (value.is_number()) text = value.dump();
    else throw std::runtime_error(fmt::format("the value of \"{}\" ({}) is not a number or a text", key, value.dump()));
    std::int32_t code = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), code);
    if (ec != std::errc() || end != text.data() + text.size() || text.empty())
        throw std::runtime_error(fmt::format("the value of \"{}\" ({}) is not a 32-bit integer", key, text));
    return code;
}

} // namespace

void ServerCallDebugEntry::SetResponse(std::string text)
{
    _response = std::move(text);
    const nlohmann::json reply = nlohmann::json::parse(_response, nullptr, false);
    if (reply.is_discarded() || !reply.is_object()) return;
    try {
        if (auto it = reply.find("result"); it != reply.end()) resultCode = ReadCode(*it, "result");
        if (auto it = reply.find("errorCode"); it != reply.end()) errorCode = ReadCode(*it, "errorCode");
    } catch (const std::exception& e) {
        // A reply can carry a session; the log never does.
        Log::Warning(fmt::format("Unable to deserialize server reply:\n{}\nException: {}",
                                 server::RemoveSessionValues(_response), e.what()));
    }
}

ServerCallDebugModel& ServerCallDebugModel::instance()
{
    static ServerCallDebugModel model;
    return model;
}

} // namespace devtools

#pragma once

#include <memory>
#include <string>

#include <glm/vec2.hpp>

#include "devtools/editor/IGameEditorMenu.h"
#include "platform/engine/Component.h"

namespace platform::di {
class Container;
}
namespace kernel {
class IMessageBus;
}
namespace server::gamedata {
class IGameStaticModel;
}
namespace server {
class UserController;
class UserModel;
}

namespace devtools {

// The player panel: the user's id and resources, and the two account switches through the restart.
// The id is the account's credential, so neither the label nor the field ever reach the dump or a log.
class PlayerInfoGameEditorMenu : public IGameEditorMenu {
public:
    static std::shared_ptr<PlayerInfoGameEditorMenu> instance();
    static void SetInstance(std::shared_ptr<PlayerInfoGameEditorMenu> menu);

    std::string name() const override { return "Player"; }
    bool showInMenuBar() const override { return true; }
    void Enable() override;
    void Disable() override { _container.reset(); }
    void DrawEditor() override;
    void DrawGizmos() override {}

private:
    void SendSyncError();

    glm::vec2 _coreServerScrollViewPos{0.0f};
    std::shared_ptr<platform::di::Container> _container;
    std::shared_ptr<server::gamedata::IGameStaticModel> gameStaticModel;
    std::shared_ptr<server::UserController> _userController;
    std::shared_ptr<kernel::IMessageBus> _messageBus;
    std::shared_ptr<server::UserModel> _player;
    bool _collapsibleOpen = false;
    std::string _newLocalUserId;
    std::string _missing;
};

// Registers the standard debug panels with the live overlay when it starts.
class GameEditorRegister : public platform::engine::Component {
public:
    void Start() override;
};

} // namespace devtools

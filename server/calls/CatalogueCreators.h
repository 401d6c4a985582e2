#pragma once

namespace platform::di {
class Container;
}

namespace server {

// Bind the creators of the game's service calls (each as an eager factory single that registers
// itself in the bound CallFactory). One function per module, so each module's installer binds its
// own; RegisterCatalogueCreators binds them all. The echo call's creator is not among them.
void RegisterBuildingCallCreators(platform::di::Container& container);
void RegisterCharacterCallCreators(platform::di::Container& container);
void RegisterChestCallCreators(platform::di::Container& container);
void RegisterItemCallCreators(platform::di::Container& container);
void RegisterInboxQuestCallCreators(platform::di::Container& container);
void RegisterUserCallCreators(platform::di::Container& container);
void RegisterFriendCallCreators(platform::di::Container& container);

void RegisterCatalogueCreators(platform::di::Container& container);

} // namespace server

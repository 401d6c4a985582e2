#pragma once

namespace platform::engine {
class TypeRegistry;
}

namespace game {
// The game scene's root, installers and start-up tasks, and the save model's JSON form.
void RegisterGameSceneTypes(platform::engine::TypeRegistry& registry);
} // namespace game

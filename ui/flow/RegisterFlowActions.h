#pragma once

namespace platform::fsm {
class ActionRegistry;
}

namespace ui {

// The interface flow's actions, under their plain names. Registering again keeps the first ones.
void RegisterFlowActions(platform::fsm::ActionRegistry& registry);

} // namespace ui

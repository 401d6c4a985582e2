#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"

namespace kernel {

// Keeps its root object alive across single scene loads (the first scene's objects live for the whole run).
class PersistentRoot : public platform::engine::Component {
public:
    void Awake() override
    {
        if (gameObject()) platform::engine::DontDestroyOnLoad(gameObject());
    }
};

} // namespace kernel

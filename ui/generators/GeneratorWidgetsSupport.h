#pragma once

#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "platform/ui/Text.h"

#include <string>

namespace ui::generators_detail {

// Labels are rewritten only when what they show changes, so a steady screen touches no text.
inline void SetLabel(const platform::engine::Handle<platform::ui::Text>& label, const std::string& value)
{
    if (auto* text = label.get(); text && text->text != value) text->text = value;
}

template <class H>
void SetShown(const H& handle, bool shown)
{
    if (auto* object = handle.get()) {
        platform::engine::GameObject* go = object->gameObject();
        if (go && go->activeSelf() != shown) go->SetActive(shown);
    }
}

inline void SetShown(const platform::engine::Handle<platform::engine::GameObject>& handle, bool shown)
{
    if (auto* go = handle.get(); go && go->activeSelf() != shown) go->SetActive(shown);
}

} // namespace ui::generators_detail

namespace server::assets {
class IAssetProvider;
}

namespace ui::generators_detail {

// The sprite a name stands for: false (with the asset provider's error and ours) when no atlas has it,
// so the caller keeps what it shows. Without an asset provider the name is drawn as it is.
bool ResolveSprite(server::assets::IAssetProvider* provider, const std::string& name, std::string& sprite);

} // namespace ui::generators_detail

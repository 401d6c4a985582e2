#pragma once

#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "platform/json/FieldList.h"

namespace kernel {

// One object of an ObjectPool and whether it is handed out.
struct PoolElement {
    platform::engine::Handle<platform::engine::GameObject> SceneObject;
    bool IsUsed = false;

    static void JsonFields(platform::json::FieldList<PoolElement>& f)
    {
        f.Field("SceneObject", &PoolElement::SceneObject);
        f.Field("IsUsed", &PoolElement::IsUsed);
    }

    // Destroys the object and clears the flag.
    void Dispose()
    {
        if (auto* go = SceneObject.get()) platform::engine::Destroy(go);
        IsUsed = false;
    }
};

} // namespace kernel

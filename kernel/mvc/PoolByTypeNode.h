#pragma once

#include <string>

#include "kernel/mvc/GenericPooledController.h"
#include "platform/engine/Handle.h"
#include "platform/json/FieldList.h"

namespace kernel {

// One pool of a PooledByTypeController, keyed by a type name.
struct PoolByTypeNode {
    std::string Type;
    platform::engine::Handle<GenericPooledController> Pool;

    static void JsonFields(platform::json::FieldList<PoolByTypeNode>& f)
    {
        f.Field("Type", &PoolByTypeNode::Type);
        f.Field("Pool", &PoolByTypeNode::Pool);
    }

    void Dispose()
    {
        if (auto* pool = Pool.get()) pool->Dispose();
    }
};

} // namespace kernel

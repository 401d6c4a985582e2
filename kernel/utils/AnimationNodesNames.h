#pragma once

#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/json/FieldList.h"

namespace kernel {

// The animator's state names by short-name hash (the animator reports states by hash only).
class AnimationNodesNames : public platform::engine::Component {
public:
    struct NodeData {
        int hash = 0;
        std::string name;

        static void JsonFields(platform::json::FieldList<NodeData>& f)
        {
            f.Field("hash", &NodeData::hash);
            f.Field("name", &NodeData::name);
        }
    };

    std::vector<NodeData> nodesData;

    static void JsonFields(platform::json::FieldList<AnimationNodesNames>& f)
    {
        f.Field("nodesData", &AnimationNodesNames::nodesData);
    }

    // "" when no entry has the hash.
    std::string FindNodeNameByHash(int hash) const;
    // 0 when no entry has the name.
    int FindNodeHashByName(const std::string& nodeName) const;
};

} // namespace kernel

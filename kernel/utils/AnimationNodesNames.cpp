/*
 * Searches the state table linearly in either direction, so among duplicate hashes or names the
 * first entry in nodesData wins.
 */
#include "kernel/utils/AnimationNodesNames.h"

namespace kernel {

std::string AnimationNodesNames::FindNodeNameByHash(int hash) const
{
    for (const auto& node : nodesData)
        if (node.hash == hash) return node.name;
    return {};
}

int AnimationNodesNames::FindNodeHashByName(const std::string& nodeName) const
{
    for (const auto& node : nodesData)
        if (node.name == nodeName) return node.hash;
    return 0;
}

} // namespace kernel

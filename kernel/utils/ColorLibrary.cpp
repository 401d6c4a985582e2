/*
 * Looks a colour up by exact, case-sensitive key, scanning the nodes in order.
 */
#include "kernel/utils/ColorLibrary.h"

namespace kernel {

glm::vec4 ColorLibrary::GetAssociatedColor(const std::string& key) const
{
    for (const ColorNode& node : colors)
        if (node.key == key) return node.color;
    return defaultColor;
}

} // namespace kernel

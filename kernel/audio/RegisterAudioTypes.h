/*
 * Declares the function that registers the audio component types.
 */
#pragma once

namespace platform::engine {
class TypeRegistry;
}

namespace kernel {

void RegisterAudioTypes(platform::engine::TypeRegistry& registry);

} // namespace kernel

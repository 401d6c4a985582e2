#pragma once

#include "kernel/audio/AudioSettings.h"
#include "platform/di/MonoInstaller.h"
#include "platform/json/FieldList.h"

#include <memory>

namespace kernel {

// Binds the two settings objects, then one sound and one music service, each made on first use. It sits
// on the kernel's first scene, so both serve the whole run.
class AudioInstaller : public platform::di::MonoInstaller {
public:
    void InstallBindings(platform::di::Container& container) override;
    static void JsonFields(platform::json::FieldList<AudioInstaller>& f);

    std::shared_ptr<MusicSettings> musicSettings = std::make_shared<MusicSettings>();
    std::shared_ptr<SoundSettings> soundSettings = std::make_shared<SoundSettings>();
};

} // namespace kernel

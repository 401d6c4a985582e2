#pragma once

#include "platform/di/IInjectable.h"
#include "platform/di/Need.h"
#include "platform/engine/AudioClip.h"
#include "platform/engine/Component.h"
#include "platform/json/FieldList.h"

#include <memory>
#include <string>

namespace kernel {

class IMusicService;

// Starts the music when its scene starts: its own song once (then the playlist), or the playlist.
class PlayMusic : public platform::engine::Component, public platform::di::IInjectable {
public:
    static platform::di::NeedList Needs();
    void Inject(platform::di::Container& container) override;
    static void JsonFields(platform::json::FieldList<PlayMusic>& f);

    void Start() override;

    bool useCustomSong = false;
    std::string songPath; // resource path of `song`
    std::shared_ptr<platform::engine::AudioClip> song;

private:
    std::shared_ptr<IMusicService> musicService;
};

} // namespace kernel

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "kernel/audio/IMusicService.h"
#include "kernel/audio/ISoundService.h"
#include "platform/engine/AudioSource.h"
#include "platform/di/Container.h"
#include "platform/engine/Resources.h"
#include "platform/fsm/FsmRuntime.h"
#include "platform/fsm/StateMachine.h"
#include "scene/views/FireSounds.h"
#include "scene/views/SceneAudio.h"
#include "scene/views/SceneAudioComponents.h"
#include "tests/scene/views_Support.h"

namespace {

using platform::engine::GameObject;

// Keeps the volume it is given, so a fade can be read back at any moment, and counts calls to
// PlayMusic. The remaining methods do nothing.
struct Music final : kernel::IMusicService {
    float volume = 0.8f;
    int plays = 0;
    bool IsMuted() const override { return false; }
    void SetIsMuted(bool) override {}
    float Volume() const override { return volume; }
    void SetVolume(float v) override { volume = v; }
    void PlayMusic() override { ++plays; }
    void PlayMusicOneShot(std::shared_ptr<platform::engine::AudioClip>) override {}
    void PauseMusic() override {}
    void ResumeMusic() override {}
    void StopMusic() override {}
};

// Records the names in the order they are played and makes no sound.
struct Sounds final : kernel::ISoundService {
    std::vector<std::string> played;
    bool IsMuted() const override { return false; }
    void SetIsMuted(bool) override {}
    float Volume() const override { return 1; }
    void SetVolume(float) override {}
    void PlaySound(std::string_view name) override { played.emplace_back(name); }
};

class SceneAudio : public viewstest::ViewsApp {
protected:
    void SetUp() override
    {
        // The clips must exist before Start. Each is 2 long, and the stinger test below builds its
        // timing on that length.
        for (const char* name : {"loop_engine", "loop_siren", "horn"})
            Write(std::string("resources/audio/") + name + ".json",
                  std::string(R"({"type": "AudioClip", "name": ")") + name + R"(", "length": 2})");
        Start();
    }
};

// The expected level is 20 * ln(1 - 0.999 * zoom), with zoom held between 0 and 1. At 0.5 the
// factor is 0.5005 and the level about -13.84. At 1 the factor is 0.001, which keeps the logarithm
// finite at about -138.2. Zooms of 1.5 and -1 give the same levels as 1 and 0.
TEST_F(SceneAudio, TheAmbienceFollowsTheZoomOnANaturalLogarithmScale)
{
    scene::AmbianceSoundController ambience;
    struct Case {
        float zoom;
        float decibels;
    } cases[] = {{0.0f, 0.0f}, {0.5f, 20.0f * std::log(0.5005f)}, {1.0f, 20.0f * std::log(0.001f)},
                 {1.5f, 20.0f * std::log(0.001f)}, {-1.0f, 0.0f}};
    for (const Case& c : cases) EXPECT_NEAR(ambience.LevelAt(c.zoom), c.decibels, 1e-4f) << c.zoom;
    // The tolerance is narrow enough to tell the factors apart: 0.5005 gives -13.84 and passes,
    // while a plain 0.5 would give -13.86 and fall outside.
    EXPECT_NEAR(scene::AmbianceSoundController::Attenuation(0.5f), -13.8f, 0.05f);
}

TEST_F(SceneAudio, AStingerDucksTheMusicWhileItPlaysAndRestoresTheVolumeItFound)
{
    auto music = std::make_shared<Music>();
    auto sounds = std::make_shared<Sounds>();
    auto clip = app->GetResources().Load<platform::engine::AudioClip>("audio/horn");
    ASSERT_NE(clip, nullptr);
    scene::StingerSequence(music, sounds, clip, 0.2f);
    // The stinger sounds as soon as the sequence is started, before a frame has run, so the clip
    // and the fade begin together.
    EXPECT_EQ(sounds->played, (std::vector<std::string>{"horn"}));
    const float frame = 1.0f / 100.0f;
    auto runFor = [&](float seconds) {
        // The small margin keeps rounding in the summed time from adding a frame.
        for (float t = 0; t < seconds - 1e-4f; t += frame) app->Step(frame);
    };
    // The checks fall at 0.2, 0.45, 1.9 and 2.7 seconds. The first is inside the 0.35 s fall, the
    // second after it, the third just before the 2 s clip ends, and the last after the rise, which
    // is over at 2.6.
    runFor(0.2f);
    EXPECT_GT(music->volume, 0.2f) << "still falling";
    EXPECT_LT(music->volume, 0.8f);
    runFor(0.25f);
    EXPECT_NEAR(music->volume, 0.2f, 1e-4f) << "down after 0.35 s";
    runFor(1.45f);
    EXPECT_NEAR(music->volume, 0.2f, 1e-4f) << "held while the stinger plays";
    runFor(0.8f);
    EXPECT_NEAR(music->volume, 0.8f, 1e-4f) << "back over 0.6 s after the clip";
}

TEST_F(SceneAudio, AnimationSoundsFindClipsByNameOrPartAndOneShotsLeaveTheLoop)
{
    auto* object = GameObject::Create("Truck");
    auto* source = object->AddComponent<platform::engine::AudioSource>();
    source->SetLoop(true);
    auto* listener = object->AddComponent<scene::AnimatorAudioEventsListener>();
    listener->_source = source;
    listener->_clips = {"audio/loop_engine", "audio/loop_siren", "audio/horn"};
    // The clip list is assigned after the component was added, so the dictionary has to be built
    // from it here.
    listener->BuildDictionary();

    listener->PlayClip("loop_engine");
    ASSERT_NE(source->clip(), nullptr);
    EXPECT_EQ(source->clip()->name(), "loop_engine");
    const int plays = source->playCount();
    listener->PlayClip("loop_engine");
    EXPECT_EQ(source->playCount(), plays) << "the clip already playing is left alone";
    // A one-shot leaves the source's own clip in place, so the engine loop keeps playing beneath
    // the horn.
    listener->PlayClipOnce("horn");
    EXPECT_EQ(source->clip()->name(), "loop_engine");
    EXPECT_TRUE(source->isPlaying());
    EXPECT_EQ(source->oneShotLog().back().first, "horn");

    // The text is part of two clip names and equals neither, so either may be drawn. The result is
    // kept, because the unknown name that follows must leave it unchanged.
    listener->PlayClip("loop_");
    const std::string drawn = source->clip()->name();
    EXPECT_TRUE(drawn == "loop_engine" || drawn == "loop_siren") << drawn;
    listener->PlayClip("nothing");
    EXPECT_EQ(source->clip()->name(), drawn) << "an unknown name plays nothing";
    listener->StopAudio();
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(SceneAudio, ARandomSoundOnASourceNotSetToPlayOnWakeOnlyTakesItsClip)
{
    GameObject* object = GameObject::Create("Sound");
    // The object is inactive while its components are set up, so the sound sees its clip list and
    // the play-on-awake setting when it wakes.
    object->SetActive(false);
    auto* source = object->AddComponent<platform::engine::AudioSource>();
    source->SetPlayOnAwake(false);
    auto* sound = object->AddComponent<scene::RandomSound>();
    // Only one of the two paths leads to a clip, so the random choice has a single possible
    // outcome.
    sound->clips = {"audio/horn", "audio/missing"};
    object->SetActive(true);
    ASSERT_NE(source->clip(), nullptr);
    EXPECT_EQ(source->clip()->name(), "horn") << "a path that names no clip counts as none";
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(scene::FireSounds::SQUARE_LEVEL_UP, "district_level_up");
}

// The graph's sound actions read their clip paths when the machine is built: a path that names no clip
// is warned about then, and at play it simply sounds nothing.
TEST_F(SceneAudio, TheGraphsSoundActionsTellAMissingClipWhenBuiltAndPlayTheRest)
{
    auto music = std::make_shared<Music>();
    auto sounds = std::make_shared<Sounds>();
    auto container = platform::di::Container::Create();
    container->Bind<kernel::IMusicService>().FromInstance(std::static_pointer_cast<kernel::IMusicService>(music));
    container->Bind<kernel::ISoundService>().FromInstance(std::static_pointer_cast<kernel::ISoundService>(sounds));
    container->Build();
    auto* owner = GameObject::Create("Speaker");
    auto* source = owner->AddComponent<platform::engine::AudioSource>();
    // The states follow one another on FINISHED. Reaching Done therefore shows that each action
    // came to its end, including the stinger that has no clip. The clips parameter holds several
    // paths in one comma-separated string.
    const nlohmann::json graph = {
        {"startState", "Stinger"},
        {"states",
         {{{"name", "Stinger"},
           {"actions", {{{"type", "PlayStinger"}, {"params", {{"audioClip", "audio/nothing"}, {"musicMinVolume", 0.2}}}}}},
           {"transitions", {{"FINISHED", "Random"}}}},
          {{"name", "Random"},
           {"actions", {{{"type", "PlayRandomSoundFromSource"}, {"params", {{"clips", "audio/missing, audio/horn"}}}}}},
           {"transitions", {{"FINISHED", "Playlist"}}}},
          {{"name", "Playlist"}, {"actions", {{{"type", "PlayMusicPlaylist"}}}}, {"transitions", {{"FINISHED", "Done"}}}},
          {{"name", "Done"}}}}};
    auto& runtime = platform::fsm::FsmRuntime::Current();
    auto machine = runtime.Build(runtime.ParseGraph(graph, "Sounds"), owner);
    ASSERT_TRUE(machine);
    for (auto& state : machine->States())
        for (auto& action : state->Actions()) action->Inject(*container);
    EXPECT_TRUE(log.Contains(platform::engine::LogLevel::Warning, "PlayStinger - no clip at audio/nothing"));
    EXPECT_TRUE(log.Contains(platform::engine::LogLevel::Warning, "PlayRandomSoundFromSource - no clip at audio/missing"));
    // The warnings from building have been checked and are cleared, so the last log check covers
    // playing alone.
    log.Clear();
    machine->Start();
    Step(3 * 60);
    EXPECT_EQ(machine->ActiveStateName(), "Done");
    EXPECT_TRUE(sounds->played.empty()) << "the stinger without a clip sounds nothing";
    EXPECT_NEAR(music->volume, 0.8f, 1e-4f) << "and leaves the music where it found it";
    ASSERT_NE(source->clip(), nullptr);
    EXPECT_EQ(source->clip()->name(), "horn") << "the one clip that exists";
    EXPECT_EQ(music->plays, 1);
    EXPECT_TRUE(log.Texts().empty()) << "nothing is logged at play";
    container->Dispose();
}

} // namespace

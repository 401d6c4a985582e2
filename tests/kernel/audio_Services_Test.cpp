// Music and sound: volumes in the mixer, the saved mute switch, the playlist and its cross-fades.
#include "kernel/audio/AudioVolume.h"
#include "kernel/audio/MusicService.h"
#include "kernel/audio/SoundService.h"

#include "platform/engine/Application.h"
#include "platform/engine/AudioSource.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/LogCapture.h"
#include "platform/engine/Preferences.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <string>
#include <vector>

namespace {

using kernel::MusicService;
using kernel::SoundService;
using platform::engine::AudioClip;
using platform::engine::AudioMixer;
using platform::engine::LogCapture;
using platform::engine::LogLevel;

// The curve ends at an input of 0.001 because the logarithm of zero has no finite value, so volume
// zero and mute both read back as this level.
constexpr float kSilent = -138.155f; // 20 ln(0.001)

// A headless application on a data folder of its own, with a mixer, two sources and three songs.
class AudioTest : public ::testing::Test {
protected:
    // The application comes first, ahead of the game objects. The services are not built here: the
    // settings are only filled, so a test can still swap the mixer or empty the song list before
    // it constructs a service from them.
    void SetUp() override
    {
        // Mute is saved in the preferences under the data folder, so a folder shared with another
        // run could hand a muted state to the test that expects a fresh install.
        std::random_device rd;
        folder = std::filesystem::temp_directory_path() / ("audio-test-" + std::to_string(rd()));
        std::filesystem::create_directories(folder);
        platform::engine::ApplicationOptions options;
        options.contentRoot = FIRE_CONTENT_DIR;
        options.dataFolder = folder.string();
        options.consoleLog = false;
        options.seed = 11;
        app = std::make_unique<platform::engine::Application>(options);

        mixer = std::make_shared<AudioMixer>();
        mixer->AddGroup("Master");
        // The exposed names must match what the services write. The same strings are also the
        // preference keys that the mute test reads.
        mixer->ExposeParameter("MusicVolume", 0.0f);
        mixer->ExposeParameter("EffectsVolume", 0.0f);
        music->mixerAsset = mixer;
        music->mixer = mixer->AddGroup("Music");
        music->player = platform::engine::Handle<platform::engine::AudioSource>(
            platform::engine::GameObject::Create("MusicPlayer")->AddComponent<platform::engine::AudioSource>());
        // The lengths differ and are whole multiples of the quarter-second step, so a test can run
        // to just before or just after the end of a given song.
        for (auto [name, length] : {std::pair{"a", 10.0f}, {"b", 20.0f}, {"c", 30.0f}})
            music->songs.push_back(std::make_shared<AudioClip>(name, length));
        sound->mixerAsset = mixer;
        sound->mixer = mixer->AddGroup("Effects");
        sound->player = platform::engine::Handle<platform::engine::AudioSource>(
            platform::engine::GameObject::Create("EffectsPlayer")->AddComponent<platform::engine::AudioSource>());
        // Two clips share a name but not a length, so the length tells which of them was picked.
        sound->clips = {std::make_shared<AudioClip>("click", 0.2f), std::make_shared<AudioClip>("twice", 0.5f),
                        std::make_shared<AudioClip>("twice", 1.5f)};
    }
    void TearDown() override
    {
        // Services are locals of the test bodies and are already gone here. The application goes
        // before its folder, and the error_code overload keeps a failed deletion from throwing out
        // of the teardown.
        app.reset();
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
    }

    float Param(const char* name) const
    {
        // If GetFloat leaves the variable untouched, this value comes back and no expectation on a
        // decibel level can pass by accident.
        float value = 1e9f;
        mixer->GetFloat(name, value);
        return value;
    }
    platform::engine::AudioSource& MusicPlayer() { return *music->player.get(); }
    // Names the clip the source holds without asking whether it is sounding, so tests of stopping
    // check isPlaying() separately. Empty when there is no clip.
    std::string Playing() { return MusicPlayer().clip() ? MusicPlayer().clip()->name() : ""; }
    // Steps of a quarter second (exact in binary, so the clock lands on whole clip lengths).
    void Run(float seconds)
    {
        // Adding 0.5 before the cast rounds to the nearest step count: 9.5 seconds gives 38 steps
        // and 0.75 gives 3.
        for (int i = 0; i < static_cast<int>(seconds * 4.0f + 0.5f); ++i) app->Step(0.25f);
    }

    // Declared first, so it is capturing before the application exists and is destroyed after it.
    LogCapture log;
    std::filesystem::path folder;
    std::unique_ptr<platform::engine::Application> app;
    std::shared_ptr<AudioMixer> mixer;
    // Shared by the services a test builds in turn, which lets a second MusicService stand for a
    // restart with the same mixer and player.
    std::shared_ptr<kernel::MusicSettings> music = std::make_shared<kernel::MusicSettings>();
    std::shared_ptr<kernel::SoundSettings> sound = std::make_shared<kernel::SoundSettings>();
};

TEST(AudioVolume, TheAttenuationIsNaturalLogarithmic)
{
    EXPECT_FLOAT_EQ(kernel::AudioVolume::Attenuation(1.0f), 0.0f);
    // Plain 20 ln(0.5) is -13.863 and would miss the tolerance. The expected value fits a 0..1
    // range mapped onto 0.001..1: 0.5 becomes 0.5005, and 20 ln(0.5005) is -13.843.
    EXPECT_NEAR(kernel::AudioVolume::Attenuation(0.5f), -13.84f, 0.01f);
    EXPECT_NEAR(kernel::AudioVolume::Attenuation(0.0f), kSilent, 0.01f);
    // Inputs outside 0..1 are clamped: -3 gives the same level as 0, and 7 the same as 1.
    EXPECT_NEAR(kernel::AudioVolume::Attenuation(-3.0f), kSilent, 0.01f);
    EXPECT_FLOAT_EQ(kernel::AudioVolume::Attenuation(7.0f), 0.0f);
}

TEST_F(AudioTest, AFreshInstallIsNotMutedAndAtZeroDecibels)
{
    // Both parameters are moved off 0 dB first. Otherwise the final readings would match the
    // fixture's own starting values and prove nothing about the constructors.
    mixer->SetFloat("MusicVolume", -5.0f);
    mixer->SetFloat("EffectsVolume", -5.0f);
    MusicService musicService(music);
    SoundService soundService(sound);
    EXPECT_FALSE(musicService.IsMuted());
    EXPECT_FALSE(soundService.IsMuted());
    EXPECT_EQ(musicService.Volume(), 1.0f);
    EXPECT_EQ(soundService.Volume(), 1.0f);
    EXPECT_FLOAT_EQ(Param("MusicVolume"), 0.0f);
    EXPECT_FLOAT_EQ(Param("EffectsVolume"), 0.0f);
}

TEST_F(AudioTest, MuteIsSavedAndTheMixerReadsBackInDecibels)
{
    MusicService musicService(music);
    SoundService soundService(sound);
    musicService.SetIsMuted(true);
    EXPECT_TRUE(musicService.IsMuted());
    // The fallback of -1 separates a missing key from a saved 0. The saved number acts as a
    // switch: 0 for muted, 1 for not muted.
    EXPECT_EQ(app->Prefs().GetFloat("MusicVolume", -1.0f), 0.0f);
    EXPECT_NEAR(Param("MusicVolume"), kSilent, 0.01f);
    EXPECT_FLOAT_EQ(Param("EffectsVolume"), 0.0f);

    // Writing a volume while muted applies 0; the saved volume does not change.
    musicService.SetVolume(0.5f);
    EXPECT_EQ(musicService.Volume(), 0.0f);
    EXPECT_NEAR(Param("MusicVolume"), kSilent, 0.01f);

    // A new service (a restart) reads the stored state and applies it at once.
    mixer->SetFloat("MusicVolume", 0.0f);
    // The mixer was just put back to 0 dB, so the silent reading below comes from this constructor
    // applying the stored state.
    MusicService restarted(music);
    EXPECT_TRUE(restarted.IsMuted());
    EXPECT_NEAR(Param("MusicVolume"), kSilent, 0.01f);

    // Unmuting returns to full volume, not to the 0.5 that was asked for while muted.
    restarted.SetIsMuted(false);
    EXPECT_EQ(app->Prefs().GetFloat("MusicVolume", -1.0f), 1.0f);
    EXPECT_FLOAT_EQ(Param("MusicVolume"), 0.0f);
    restarted.SetVolume(0.5f);
    EXPECT_NEAR(Param("MusicVolume"), -13.84f, 0.01f);
    EXPECT_EQ(restarted.Volume(), 0.5f);

    soundService.SetIsMuted(true);
    EXPECT_EQ(app->Prefs().GetFloat("EffectsVolume", -1.0f), 0.0f);
    EXPECT_NEAR(Param("EffectsVolume"), kSilent, 0.01f);
    // Unlike SetVolume on the muted music service, SetSoundsVolume reaches the mixer during mute,
    // while Volume() goes on reporting 0.
    soundService.SetSoundsVolume(1.0f);
    EXPECT_FLOAT_EQ(Param("EffectsVolume"), 0.0f);
    EXPECT_EQ(soundService.Volume(), 0.0f);
}

TEST_F(AudioTest, AMixerWithoutTheParameterIsReportedOncePerServiceAndTheVolumeStillReadsBack)
{
    // This mixer gets the groups but no exposed parameters, so writing a volume by name has
    // nothing to land on.
    auto bare = std::make_shared<AudioMixer>();
    music->mixerAsset = bare;
    music->mixer = bare->AddGroup("Music");
    sound->mixerAsset = bare;
    sound->mixer = bare->AddGroup("Effects");
    MusicService musicService(music);
    SoundService soundService(sound);
    musicService.SetVolume(0.3f);
    musicService.SetVolume(0.4f);
    soundService.SetVolume(0.2f);
    // The value reads back although the mixer took none of it, so Volume() rests on the service's
    // own state. Three SetVolume calls on two services leave two errors, one for each.
    EXPECT_FLOAT_EQ(musicService.Volume(), 0.4f);
    EXPECT_FLOAT_EQ(soundService.Volume(), 0.2f);
    EXPECT_EQ(log.Count(LogLevel::Error), 2u);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "MusicVolume"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "EffectsVolume"));
}

TEST_F(AudioTest, ThePlaylistStartsAfterTheRandomIndexAndRunsInOrderByTheClipLengths)
{
    MusicService musicService(music);
    const int start = musicService.SongIndex();
    ASSERT_GE(start, 0);
    ASSERT_LT(start, 3);
    const std::vector<std::string> names{"a", "b", "c"};
    // The index moves on before a song is picked: a start of 2 gives (2 + 1) % 3 = 0, so "a" plays
    // first.
    musicService.PlayMusic();
    // Nothing played: the first song starts at once, at full volume.
    EXPECT_EQ(Playing(), names[(start + 1) % 3]);
    EXPECT_EQ(musicService.Volume(), 1.0f);
    EXPECT_TRUE(log.Contains("#Audio# Playing " + names[(start + 1) % 3]));

    std::vector<std::string> order{Playing()};
    for (int i = 0; i < 3; ++i) {
        // The length is read from the current clip in each round because the random start decides
        // whether 10, 20 or 30 seconds comes next.
        const float length = MusicPlayer().clip()->length();
        Run(length - 0.5f);
        EXPECT_EQ(Playing(), order.back()) << "still the same song just before its end";
        // The wait for the next song runs on the tween clock for the clip's length.
        Run(1.0f);
        order.push_back(Playing());
    }
    // With a start of 0 this is b, c, a, b; the fourth entry shows the list wrapping round.
    EXPECT_EQ(order, (std::vector<std::string>{names[(start + 1) % 3], names[(start + 2) % 3], names[start % 3],
                                               names[(start + 1) % 3]}));
}

TEST_F(AudioTest, ACrossFadeGoesDownAndUpFromFixedValuesAndStopDoesNotCancelIt)
{
    MusicService musicService(music);
    musicService.PlayMusic();
    const std::string first = Playing();
    // A low volume set just before the fade makes its origin visible: a fade down from the current
    // volume could not be above 0.3 half a second later.
    musicService.SetVolume(0.3f);
    musicService.PlayMusic();
    EXPECT_TRUE(log.Contains("#Audio# Music is already playing. Crossfading to play "));
    Run(0.5f);
    // The fade started from 1, not from 0.3.
    EXPECT_GT(musicService.Volume(), 0.3f);
    EXPECT_LT(musicService.Volume(), 1.0f);
    EXPECT_EQ(Playing(), first);
    // Stopping halts the source but leaves the running fade alone, so the switch to the next song
    // still starts the source again.
    musicService.StopMusic();
    EXPECT_FALSE(MusicPlayer().isPlaying());
    Run(0.75f);
    // The switch point still came: the next song plays and fades in.
    EXPECT_NE(Playing(), first);
    EXPECT_TRUE(MusicPlayer().isPlaying());
    EXPECT_LT(musicService.Volume(), 0.5f);
    // This brings the clock to 2.25 seconds after the second PlayMusic, by which time the fade up
    // has ended at full volume.
    Run(1.0f);
    EXPECT_FLOAT_EQ(musicService.Volume(), 1.0f);
    EXPECT_FLOAT_EQ(Param("MusicVolume"), 0.0f);
}

TEST_F(AudioTest, AMutedServiceStaysSilentThroughAFade)
{
    MusicService musicService(music);
    musicService.SetIsMuted(true);
    musicService.PlayMusic();
    musicService.PlayMusic();
    // Twelve quarter-second steps cover 3 seconds, longer than a whole cross-fade. The volume is
    // checked after every step because a leak in mid-fade would be over by the end.
    for (int i = 0; i < 12; ++i) {
        app->Step(0.25f);
        ASSERT_EQ(musicService.Volume(), 0.0f);
    }
}

TEST_F(AudioTest, AOneShotSongIsFollowedByTheSongAfterTheIndexAndPausingHoldsTheWait)
{
    MusicService musicService(music);
    const int start = musicService.SongIndex();
    musicService.PlayMusicOneShot(std::make_shared<AudioClip>("jingle", 30.0f));
    EXPECT_EQ(Playing(), "jingle");
    EXPECT_EQ(musicService.SongIndex(), start);
    Run(10.0f);
    musicService.PauseMusic();
    // The jingle has 20 of its 30 seconds left, so a wait that kept running through this 50-second
    // pause would have moved on to the next song.
    Run(50.0f);
    EXPECT_EQ(Playing(), "jingle");
    musicService.ResumeMusic();
    // 10 + 19.5 seconds is half a second short of the jingle's end, and the following second
    // passes it.
    Run(19.5f);
    EXPECT_EQ(Playing(), "jingle");
    Run(1.0f);
    EXPECT_EQ(Playing(), std::string(1, static_cast<char>('a' + (start + 1) % 3)));
}

TEST_F(AudioTest, AnEmptyPlaylistPlaysNothingWithoutError)
{
    // Emptied before construction, so the constructor as well as PlayMusic meets a list of zero
    // songs, where an index taken modulo the count would fail.
    music->songs.clear();
    MusicService musicService(music);
    musicService.PlayMusic();
    EXPECT_FALSE(MusicPlayer().isPlaying());
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
}

TEST_F(AudioTest, SoundsPlayTheFirstClipOfTheirNameOnTopAndAnUnknownNameIsLogged)
{
    SoundService soundService(sound);
    soundService.PlaySound("click");
    soundService.PlaySound("twice");
    // Differs from a known clip only by its capital letter: names are compared case-sensitively,
    // and a miss adds no shot to the log.
    soundService.PlaySound("Click");
    const auto& shots = sound->player->oneShotLog();
    ASSERT_EQ(shots.size(), 2u);
    EXPECT_EQ(shots[0].first, "click");
    EXPECT_EQ(shots[1].first, "twice");
    // No frame has been stepped since the calls, so both shots are still listed as playing and
    // index 1 is the second. A length of 0.5 identifies the earlier of the two clips with that
    // name.
    EXPECT_FLOAT_EQ(sound->player->oneShotsPlaying()[1].clip->length(), 0.5f);
    EXPECT_TRUE(log.Contains(LogLevel::Error,
                             "#Audio# No audio clip with name Click found in sound settings. Ignoring play operation."));
}

} // namespace

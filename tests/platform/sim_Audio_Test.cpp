/*
 * Drives audio sources, mixers and particle systems through a simulated app, moving time on by
 * hand so that end times can be checked to the exact step. The SimAudio fixture builds an app, a
 * loaded clip and a source holding it, while the mixer and particle tests make their own app first
 * and then the objects they need. Audio is expected to run on unscaled time and particles on
 * scaled time, so the tests freeze the time scale to tell the two apart.
 */
#include <cmath>
#include <memory>

#include <gtest/gtest.h>

#include "platform/engine/AudioClip.h"
#include "platform/engine/AudioMixer.h"
#include "platform/engine/AudioSource.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/ParticleSystemRenderer.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Time.h"
#include "sim_TestApp.h"

using namespace platform::engine;

namespace {

// GoogleTest constructs a new fixture for each test, so play state, one-shot records and time
// scale never carry over from one test to the next.
class SimAudio : public ::testing::Test {
protected:
    void SetUp() override
    {
        clip = app->GetResources().Load<AudioClip>("sim/Siren");
        // A fatal failure in SetUp keeps the test body from running, so the tests can use the clip
        // without checking it again.
        ASSERT_NE(nullptr, clip);
        source = GameObject::Create("Speaker")->AddComponent<AudioSource>();
        source->SetClip(clip);
    }

    simtest::SimApp app;
    std::shared_ptr<AudioClip> clip;
    AudioSource* source = nullptr;
};

TEST_F(SimAudio, ClipComesFromContent)
{
    EXPECT_EQ("siren_short", clip->name());
    EXPECT_FLOAT_EQ(2.0f, clip->length());
}

TEST_F(SimAudio, PlayLastsTheClipLengthInUnscaledTime)
{
    // With the scale at zero, only unscaled time can move the source. Three steps of 0.5 reach 1.5
    // of the 2.0 second clip, and the fourth lands exactly on the length, which already counts as
    // finished.
    app->GetTime().SetTimeScale(0.0f);
    source->Play();
    for (int i = 0; i < 3; ++i)
        app->Step(0.5f);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_FLOAT_EQ(1.5f, source->time());
    app->Step(0.5f);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(SimAudio, PausedTimeDoesNotCount)
{
    source->Play();
    app->Step(1.0f);
    source->Pause();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_TRUE(source->isPaused());
    // The five paused seconds exceed the whole clip, so counting them would end it. Only 1.0 + 0.5
    // + 0.5 = 2.0 played seconds do.
    app->Step(5.0f);
    source->UnPause();
    EXPECT_TRUE(source->isPlaying());
    app->Step(0.5f);
    EXPECT_TRUE(source->isPlaying());
    app->Step(0.5f);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(SimAudio, LoopingPlayRunsUntilStopped)
{
    source->SetLoop(true);
    source->Play();
    // Ten steps make 5.0 seconds. Over a 2.0 second clip that is two full rounds and 1.0 second
    // into the third, so the reported time wraps instead of growing.
    for (int i = 0; i < 10; ++i)
        app->Step(0.5f);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_FLOAT_EQ(1.0f, source->time());
    source->Stop();
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(SimAudio, OneShotsOverlapAndLeaveTheClipAlone)
{
    auto click = std::make_shared<AudioClip>("ui_click", 0.5f);
    source->Play();
    source->PlayOneShot(click, 0.8f);
    source->PlayOneShot(click);
    EXPECT_EQ(clip, source->clip());
    EXPECT_EQ(2u, source->oneShotsPlaying().size());
    // Each record pairs the clip's name with the volume passed to PlayOneShot.
    ASSERT_EQ(2u, source->oneShotLog().size());
    EXPECT_EQ("ui_click", source->oneShotLog()[0].first);
    EXPECT_FLOAT_EQ(0.8f, source->oneShotLog()[0].second);
    // One step ends both 0.5 second shots, while the source's own clip is only a quarter through
    // and keeps isPlaying true.
    app->Step(0.5f);
    EXPECT_TRUE(source->oneShotsPlaying().empty());
    EXPECT_TRUE(source->isPlaying());

    source->Stop();
    // A one-shot alone makes the source count as playing, even after Stop. Its record outlives the
    // sound, hence three entries at the end.
    source->PlayOneShot(click);
    EXPECT_TRUE(source->isPlaying());
    app->Step(0.5f);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(3u, source->oneShotLog().size());
}

// A game plays sounds for hours: the record keeps the latest ones only, oldest first, and the newest last.
TEST_F(SimAudio, TheOneShotRecordKeepsTheLatestWithinItsLimit)
{
    auto click = std::make_shared<AudioClip>("ui_click", 0.01f);
    auto horn = std::make_shared<AudioClip>("horn", 0.01f);
    for (std::size_t i = 0; i < 3 * AudioSource::kOneShotLogLimit; ++i) {
        // The volume doubles as a serial number, so gaps or reordering in the record show up
        // later. Each step outlasts the 0.01 second clip, so finished shots do not pile up.
        source->PlayOneShot(click, static_cast<float>(i));
        app->Step(0.02f);
    }
    source->PlayOneShot(horn);
    const auto& log = source->oneShotLog();
    ASSERT_LE(log.size(), AudioSource::kOneShotLogLimit);
    // The lower bound leaves room for dropping old entries in batches, as long as at least half
    // the limit remains.
    ASSERT_GE(log.size(), AudioSource::kOneShotLogLimit / 2);
    EXPECT_EQ("horn", log.back().first);
    // The last entry is left out because the horn was played at the default volume and does not
    // continue the numbering.
    for (std::size_t i = 1; i + 1 < log.size(); ++i) EXPECT_EQ(log[i - 1].second + 1.0f, log[i].second);
}

TEST_F(SimAudio, PlayOnAwakeStartsWhenTheObjectWakes)
{
    GameObject* go = GameObject::Create("Ambience");
    // Deactivating the object before the component is added holds back its awakening, so the clip
    // can be set first. Activation then starts it exactly once.
    go->SetActive(false);
    auto* s = go->AddComponent<AudioSource>();
    s->SetClip(clip);
    EXPECT_FALSE(s->isPlaying());
    go->SetActive(true);
    EXPECT_TRUE(s->isPlaying());
    EXPECT_EQ(1, s->playCount());
}

TEST(SimMixer, KeepsValuesExactlyAndRefusesUnknownNames)
{
    simtest::SimApp app;
    auto mixer = app->GetResources().Load<AudioMixer>("sim/Mixer");
    ASSERT_NE(nullptr, mixer);
    EXPECT_EQ("Mixer", mixer->name());
    float value = 1.0f;
    ASSERT_TRUE(mixer->GetFloat("EffectsVolume", value));
    EXPECT_FLOAT_EQ(-3.5f, value);

    // The natural-log attenuation of a silent volume.
    const float silent = 20.0f * std::log(0.001f);
    EXPECT_NEAR(-138.16f, silent, 0.01f);
    EXPECT_TRUE(mixer->SetFloat("MusicVolume", silent));
    ASSERT_TRUE(mixer->GetFloat("MusicVolume", value));
    // Exact equality is intended: the mixer must hand back the same float, without clamping or
    // rounding it on the way.
    EXPECT_EQ(silent, value);
    EXPECT_TRUE(mixer->SetFloat("MusicVolume", -138.16f));
    mixer->GetFloat("MusicVolume", value);
    EXPECT_EQ(-138.16f, value);

    EXPECT_FALSE(mixer->SetFloat("AmbianceVolume", 0.0f));
    // A refused read must leave the output argument alone, so value still holds the number from
    // the last successful read.
    EXPECT_FALSE(mixer->GetFloat("AmbianceVolume", value));
    EXPECT_EQ(-138.16f, value);
    EXPECT_TRUE(mixer->ClearFloat("MusicVolume"));
    mixer->GetFloat("MusicVolume", value);
    EXPECT_EQ(0.0f, value);
}

TEST(SimMixer, GroupsRouteToTheirMixer)
{
    simtest::SimApp app;
    auto mixer = app->GetResources().Load<AudioMixer>("sim/Mixer");
    ASSERT_NE(nullptr, mixer);
    ASSERT_EQ(3u, mixer->groups().size());
    auto music = mixer->FindGroup("Music");
    ASSERT_NE(nullptr, music);
    EXPECT_EQ(mixer.get(), music->audioMixer());
    // Matching works on part of a name, whereas FindGroup above is given the full one.
    EXPECT_EQ(1u, mixer->FindMatchingGroups("Eff").size());
    AudioSource* s = GameObject::Create("Radio")->AddComponent<AudioSource>();
    s->SetOutputAudioMixerGroup(music);
    EXPECT_TRUE(s->outputAudioMixerGroup()->audioMixer()->SetFloat("MusicVolume", -6.0f));
}

TEST(SimParticles, NonLoopingPlayStopsAfterItsDurationInScaledTime)
{
    simtest::SimApp app;
    GameObject* go = GameObject::Create("Glow");
    auto* ps = go->AddComponent<ParticleSystem>();
    ps->SetLoop(false);
    ps->SetDuration(1.0f);
    // Stopping first gives Play a known starting point after the settings have changed.
    ps->Stop();
    ps->Play();
    app->Step(0.5f);
    EXPECT_TRUE(ps->isPlaying());
    app->GetTime().SetTimeScale(0.0f);
    // Five frozen seconds add nothing. The 0.5 before and the 0.5 after make up the 1.0 second
    // duration.
    app->Step(5.0f);
    EXPECT_TRUE(ps->isPlaying());
    app->GetTime().SetTimeScale(1.0f);
    app->Step(0.5f);
    EXPECT_FALSE(ps->isPlaying());
}

TEST(SimParticles, PlayAndStopReachTheChildren)
{
    simtest::SimApp app;
    GameObject* root = GameObject::Create("Fx");
    auto* parent = root->AddComponent<ParticleSystem>();
    parent->SetPlayOnAwake(false);
    parent->Stop();
    GameObject* child = GameObject::Create("Sparks", &root->GetTransform());
    auto* sparks = child->AddComponent<ParticleSystem>();
    sparks->Stop();
    // Counts are compared with a baseline, since adding a system may already have played it.
    const int before = sparks->playCount();
    const int parentBefore = parent->playCount();

    parent->Play();
    EXPECT_TRUE(parent->isPlaying());
    EXPECT_TRUE(sparks->isPlaying());
    EXPECT_EQ(before + 1, sparks->playCount());
    // Passing false confines the call to the parent: its count rises by two over both calls, the
    // child's by one.
    parent->Play(false);
    EXPECT_EQ(before + 1, sparks->playCount());
    EXPECT_EQ(parentBefore + 2, parent->playCount());

    // Looping by default: still running long after its duration.
    app->RunFrames(20, 0.5f);
    EXPECT_TRUE(sparks->isPlaying());
    parent->Stop();
    EXPECT_FALSE(parent->isPlaying());
    EXPECT_FALSE(sparks->isPlaying());
}

TEST(SimParticles, RendererRecordsMeshAndOrder)
{
    simtest::SimApp app;
    auto* r = GameObject::Create("Coins")->AddComponent<ParticleSystemRenderer>();
    r->SetMeshName("coin_money");
    r->SetSortingOrder(12);
    EXPECT_EQ("coin_money", r->meshName());
    EXPECT_EQ(12, r->sortingOrder());
}

} // namespace

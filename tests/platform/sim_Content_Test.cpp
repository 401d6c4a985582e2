/*
 * Checks that scenes, templates and resources read from content files end up as working
 * components, and when those files are read. The first tests use the sim fixtures as they are,
 * while the later ones copy them to a temporary folder whose files can be written and deleted
 * freely. Deleting a file between two uses is the main technique: if the second use still
 * succeeds, the resource must have been held in memory. The log is checked alongside, since a
 * failed read shows up there as well.
 */
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/AnimationClip.h"
#include "platform/engine/AnimatorController.h"
#include "platform/engine/Animator.h"
#include "platform/engine/AudioSource.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Collider.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/ParticleSystemRenderer.h"
#include "platform/engine/Physics.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Rigidbody.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"
#include "sim_TestApp.h"

using namespace platform::engine;

namespace {

// One scene with every simulation component, read through the scene format.
TEST(SimContent, SceneFieldsReachTheComponents)
{
    simtest::SimApp app;
    ASSERT_TRUE(app->Scenes().LoadScene("SimYard").IsValid());

    Camera* cam = Camera::main();
    ASSERT_NE(nullptr, cam);
    EXPECT_TRUE(cam->orthographic());
    EXPECT_FLOAT_EQ(7.5f, cam->orthographicSize());
    EXPECT_FLOAT_EQ(0.5f, cam->nearClipPlane());

    GameObject* station = GameObject::Find("Station");
    ASSERT_NE(nullptr, station);
    auto* box = station->GetComponent<BoxCollider>();
    ASSERT_NE(nullptr, box);
    EXPECT_EQ(glm::vec3(2, 2, 2), box->size());
    EXPECT_FLOAT_EQ(1.0f, box->bounds().center.y);

    auto* animator = station->GetComponent<Animator>();
    ASSERT_NE(nullptr, animator);
    ASSERT_NE(nullptr, animator->runtimeAnimatorController());
    EXPECT_FLOAT_EQ(2.0f, animator->speed());

    auto* audio = station->GetComponent<AudioSource>();
    ASSERT_NE(nullptr, audio);
    ASSERT_NE(nullptr, audio->clip());
    EXPECT_EQ("siren_short", audio->clip()->name());
    ASSERT_NE(nullptr, audio->outputAudioMixerGroup());
    EXPECT_EQ("Effects", audio->outputAudioMixerGroup()->name());
    EXPECT_TRUE(audio->loop());
    EXPECT_FLOAT_EQ(0.5f, audio->volume());
    EXPECT_TRUE(audio->isPlaying()); // plays on wake by default

    auto* fx = station->GetComponent<ParticleSystem>();
    ASSERT_NE(nullptr, fx);
    EXPECT_FLOAT_EQ(1.5f, fx->duration());
    EXPECT_FALSE(fx->loop());
    // Unlike the audio source above, this system is not running once the scene has loaded.
    EXPECT_FALSE(fx->isPlaying());
    auto* renderer = station->GetComponent<ParticleSystemRenderer>();
    ASSERT_NE(nullptr, renderer);
    EXPECT_EQ("coin_money", renderer->meshName());
    EXPECT_EQ(4, renderer->sortingOrder());

    // A tap through the middle of the screen hits the station on its layer.
    const Ray ray = cam->ViewportPointToRay(glm::vec2(0.5f, 0.5f));
    // The raycast takes a bit mask and not a layer index, so the index is shifted into its bit.
    // Passing the index itself would select other layers.
    const int buildings = 1 << app->NameToLayer("Buildings");
    const auto hits = app->GetPhysics().RaycastAll(ray, Physics::Infinity, buildings);
    ASSERT_EQ(1u, hits.size());
    EXPECT_EQ(box, hits[0].collider);

    auto* ball = GameObject::Find("Ball")->GetComponent<Rigidbody>();
    ASSERT_NE(nullptr, ball);
    EXPECT_FALSE(ball->useGravity());
    // Fifty frames of 0.02 seconds add up to one second of motion, and the tolerance absorbs the
    // rounding of fifty small additions.
    app->RunFrames(50, 0.02f);
    EXPECT_NEAR(1.0f, ball->position().x, 1e-4f);
    EXPECT_TRUE(GameObject::Find("Ball")->GetComponent<SphereCollider>()->isTrigger());
}

TEST(SimContent, AnimationClipAsset)
{
    simtest::SimApp app;
    auto clip = app->GetResources().Load<AnimationClip>("sim/ShowMenu");
    ASSERT_NE(nullptr, clip);
    EXPECT_EQ("ShowMenu", clip->name());
    EXPECT_FLOAT_EQ(0.75f, clip->length());
    // Another kind at the same path counts as missing.
    EXPECT_EQ(nullptr, app->GetResources().Load<AnimatorController>("sim/ShowMenu"));
}

TEST(SimContent, CopiesGetTheirOwnSimulationState)
{
    simtest::SimApp app;
    GameObject* original = GameObject::Create("Truck");
    original->GetTransform().SetPosition({0, 0, 5});
    original->AddComponent<BoxCollider>();
    auto* animator = original->AddComponent<Animator>();
    animator->SetController(app->GetResources().Load<AnimatorController>("sim/Door"));
    auto* body = original->AddComponent<Rigidbody>();
    body->SetUseGravity(false);
    body->SetVelocity({0, 0, 1});
    // This step lets the original's animator enter its first state before the parameter changes,
    // so that it differs from a new animator in both state and values when it is copied.
    app->Step(0.1f);
    animator->SetBool("IsOpen", true);

    GameObject* copy = Instantiate(*original);
    ASSERT_NE(nullptr, copy);
    copy->GetTransform().SetPosition({0, 0, 20});
    // The copy starts from the controller's defaults, not from the original's values.
    auto* copiedAnimator = copy->GetComponent<Animator>();
    EXPECT_FALSE(copiedAnimator->GetBool("IsOpen"));
    EXPECT_FALSE(copiedAnimator->hasEnteredState());
    // The velocity does carry over to the copy, unlike the animator's parameters and state.
    EXPECT_EQ(glm::vec3(0, 0, 1), copy->GetComponent<Rigidbody>()->velocity());

    // The same step takes the two animators apart: the original reacts to IsOpen and moves to
    // Opening, while the copy only now enters its first state, Closed.
    app->Step(0.1f);
    EXPECT_EQ(Animator::NameToHash("Opening"), animator->currentStateHash());
    EXPECT_EQ(Animator::NameToHash("Closed"), copiedAnimator->currentStateHash());
    const auto hits = app->GetPhysics().RaycastAll(Ray({0, 0, 0}, {0, 0, 1}));
    ASSERT_EQ(2u, hits.size());
    // Hits come nearest first. The original started at z = 5 and has barely moved, and the copy
    // was placed at z = 20, so the copy is second. Two hits also show that the copy has a collider
    // of its own in the physics world.
    EXPECT_EQ(copy->GetComponent<BoxCollider>(), hits[1].collider);
}

// Placements of one template share the controller read at the first: the second finds it even with the
// file gone, and each animator keeps its own values.
TEST(SimContent, PlacementsOfATemplateShareTheControllerReadOnce)
{
    namespace fs = std::filesystem;
    // The random suffix keeps runs that happen at the same time out of each other's folders.
    const fs::path root = fs::temp_directory_path() / ("fire-sim-gate-" + std::to_string(std::random_device{}()));
    fs::copy(std::string(FIRE_TEST_DIR) + "/platform/fixtures/sim", root, fs::copy_options::recursive);
    // The controller gets a file of its own, so it can be deleted later without affecting anything
    // else that uses Door.
    fs::copy_file(root / "resources/sim/Door.json", root / "resources/sim/GateDoor.json");
    // The stream is a temporary that closes at the end of the statement, so the text is fully on
    // disk before anything reads it.
    std::ofstream(root / "resources/sim/Gate.json") << R"({"type": "template", "root": {"name": "Gate",
        "components": [{"type": "Animator", "controller": "sim/GateDoor"}]}})";
    {
        platform::engine::ApplicationOptions options = simtest::SimOptions();
        options.contentRoot = root.string();
        // The app lives in an inner block, so it is gone before the folder under its content root
        // is removed.
        simtest::SimApp app(options);
        GameObject* gate = app->GetResources().LoadTemplate("sim/Gate");
        ASSERT_NE(nullptr, gate);
        GameObject* first = Instantiate(*gate);
        ASSERT_NE(nullptr, first);
        auto* firstAnimator = first->GetComponent<Animator>();
        ASSERT_NE(nullptr, firstAnimator->runtimeAnimatorController());
        // From here on the controller cannot be read from disk, so the second placement can only
        // succeed with what the first one left in memory.
        fs::remove(root / "resources/sim/GateDoor.json");
        app.log.Clear(); // the fixture's behaviour names are not registered here

        GameObject* second = Instantiate(*gate);
        ASSERT_NE(nullptr, second);
        auto* secondAnimator = second->GetComponent<Animator>();
        // Comparing the pointers proves that the object is shared, which equal contents would not.
        EXPECT_EQ(firstAnimator->runtimeAnimatorController(), secondAnimator->runtimeAnimatorController());
        // Each logged error becomes a failure carrying its own text, so a complaint about the
        // missing file is visible in the output.
        for (const std::string& error : app.log.Texts(LogLevel::Error)) ADD_FAILURE() << error;

        firstAnimator->SetBool("IsOpen", true);
        EXPECT_FALSE(secondAnimator->GetBool("IsOpen"));
        // The second animator still has the default from the controller file, so sharing the
        // controller does not mean sharing parameter values.
        EXPECT_FLOAT_EQ(1.5f, secondAnimator->GetFloat("Speed"));
    }
    fs::remove_all(root);
}

// What is read ahead is kept only when it read without a word: its first use then finds it with the
// file gone. Otherwise the read ahead leaves no trace, and the first use says what it would have.
TEST(SimContent, AResourceReadAheadIsKeptOnlyWhenItReadsWithoutAWord)
{
    namespace fs = std::filesystem;
    // One file to read ahead. The kept flag says whether the result may stay in memory, which
    // holds only for the row that reads without any message.
    struct Row {
        const char* name;
        const char* text; // null: no file
        bool kept;
    };
    const Row rows[] = {
        {"a sound controller",
         R"({"type": "AnimatorController", "states": [{"name": "Idle", "length": 1.0, "loop": true}]})", true},
        {"a controller with a broken part",
         R"({"type": "AnimatorController", "states": [{"name": "Idle", "length": 1.0,
             "transitions": [{"to": "Nowhere", "exitTime": 1.0}]}]})",
         false},
        {"malformed JSON", R"({"type": "AnimatorController", )", false},
        {"no type", R"({"states": []})", false},
        {"no file", nullptr, false},
    };
    const fs::path root = fs::temp_directory_path() / ("fire-sim-ahead-" + std::to_string(std::random_device{}()));
    fs::copy(std::string(FIRE_TEST_DIR) + "/platform/fixtures/sim", root, fs::copy_options::recursive);
    const fs::path file = root / "resources/sim/Ahead.json";
    // The same options serve both apps of every row, so the read ahead is the only difference
    // between them.
    platform::engine::ApplicationOptions options = simtest::SimOptions();
    options.contentRoot = root.string();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Removing the previous row's file matters most for the row without text, which would
        // otherwise find it. Removing a file that does not exist is not an error here.
        fs::remove(file);
        if (row.text) std::ofstream(file) << row.text;
        // What a first use finds and says without a read ahead.
        bool unaidedFound = false;
        std::vector<std::string> unaided;
        {
            // The baseline needs an app of its own, destroyed before the next one starts, so that
            // nothing it has loaded can help the run with the read ahead.
            simtest::SimApp app(options);
            app.log.Clear();
            // Whether the load succeeds is measured and not assumed, because a controller with a
            // broken part might still load while logging a message.
            unaidedFound = app->GetResources().Load<AnimatorController>("sim/Ahead") != nullptr;
            unaided = app.log.Texts();
        }
        simtest::SimApp app(options);
        app.log.Clear();
        app->GetResources().Preload("sim/Ahead");
        // Reading ahead stays silent even for broken or absent files. The message is left to the
        // first real use.
        EXPECT_EQ(0u, app.log.Count());
        // Only kept rows lose their file, so finding the resource proves it came from memory. The
        // other rows must read the file again, and so still need it.
        if (row.kept) fs::remove(file);
        EXPECT_EQ(row.kept || unaidedFound, app->GetResources().Load<AnimatorController>("sim/Ahead") != nullptr);
        // A kept resource loads without a message, while the others must repeat the baseline's
        // messages exactly, in number, text and order.
        EXPECT_EQ(row.kept ? std::vector<std::string>{} : unaided, app.log.Texts());
    }
    fs::remove_all(root);
}

// A hidden object's animator is woken in play, long after its scene was read: its controller is read
// with the scene, so the wake finds it even with the file gone.
TEST(SimContent, AHiddenAnimatorsControllerIsReadWithItsScene)
{
    namespace fs = std::filesystem;
    const fs::path root = fs::temp_directory_path() / ("fire-sim-hidden-" + std::to_string(std::random_device{}()));
    fs::copy(std::string(FIRE_TEST_DIR) + "/platform/fixtures/sim", root, fs::copy_options::recursive);
    std::ofstream(root / "resources/sim/Hidden.json")
        << R"({"type": "AnimatorController", "states": [{"name": "Idle", "length": 1.0, "loop": true}]})";
    // The object is written as inactive, so loading the scene does not wake its animator.
    std::ofstream(root / "scenes/SimHidden.json") << R"({"objects": [{"name": "Menu", "active": false,
        "components": [{"type": "Animator", "controller": "sim/Hidden"}]}]})";
    {
        platform::engine::ApplicationOptions options = simtest::SimOptions();
        options.contentRoot = root.string();
        simtest::SimApp app(options);
        const Scene scene = app->Scenes().LoadScene("SimHidden");
        ASSERT_TRUE(scene.IsValid());
        // The file goes after the scene has loaded but before the object wakes, which is the gap
        // the early read has to cover.
        fs::remove(root / "resources/sim/Hidden.json");
        const std::vector<GameObject*> roots = scene.GetRootGameObjects();
        ASSERT_EQ(1u, roots.size());
        GameObject* menu = roots.front();
        auto* animator = menu->GetComponent<Animator>();
        ASSERT_NE(nullptr, animator);
        // Reading the controller early does not assign it: the animator reports none until it
        // wakes.
        EXPECT_EQ(nullptr, animator->runtimeAnimatorController());
        menu->SetActive(true);
        ASSERT_NE(nullptr, animator->runtimeAnimatorController());
        EXPECT_EQ(1u, animator->runtimeAnimatorController()->states().size());
        for (const std::string& error : app.log.Texts(LogLevel::Error)) ADD_FAILURE() << error;
    }
    // This comes after the inner block, once the app reading from the folder has been destroyed.
    fs::remove_all(root);
}

} // namespace

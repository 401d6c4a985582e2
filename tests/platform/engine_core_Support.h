/*
 * Shared groundwork for engine tests: a process-wide journal of strings, a handful of small
 * components and one asset type, and a fixture that builds an application for each test.
 * Components append "<object>.<callback>" lines to the journal, and a test compares the result
 * with the order it expects. The fixture empties the journal, picks an unused data folder, builds
 * the application from Options() and then registers the test types. Teardown runs the other way,
 * application first and folder second.
 */
#pragma once

#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/LogCapture.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/TemplateRef.h"
#include "platform/engine/TypeRegistry.h"

namespace enginetest {

using namespace platform::engine;

// What the test components did, in order ("<object>.<callback>").
inline std::vector<std::string>& Journal()
{
    // A static local of an inline function is one object for the whole program, so components and
    // tests in different source files share the same list.
    static std::vector<std::string> j;
    return j;
}
inline void Note(std::string s) { Journal().push_back(std::move(s)); }

class IMarker {
public:
    virtual ~IMarker() = default;
    virtual int Id() const = 0;
};

class Marker : public Component, public IMarker {
public:
    int id = 0;
    int Id() const override { return id; }
    static void JsonFields(platform::json::FieldList<Marker>& f) { f.Field("id", &Marker::id); }
};

class Plain : public Component {};

struct TestTuning : Asset {
    float speed = 0;
};

class Linker : public Component {
public:
    std::string label;
    int count = 4;
    Handle<GameObject> target;
    Handle<Marker> marker;
    Handle<GameObject> missing;
    GameObject* rawTarget = nullptr;  // not in the field list: remapped by RemapReferences
    TemplateRef spawn;
    std::shared_ptr<TestTuning> tuning;
    static void JsonFields(platform::json::FieldList<Linker>& f)
    {
        f.Field("label", &Linker::label);
        f.Field("count", &Linker::count);
        f.Field("target", &Linker::target);
        f.Field("marker", &Linker::marker);
        f.Field("missing", &Linker::missing);
        f.Field("spawn", &Linker::spawn);
        f.Field("tuning", &Linker::tuning);
    }
    // rawTarget has no entry in JsonFields, so this hook is where it is exchanged for whatever the
    // map gives back.
    void RemapReferences(const ObjectRemap& map) override { rawTarget = map.Map(rawTarget); }
};

// Notes every callback it gets.
class Recorder : public Component {
public:
    void Awake() override { Note(name() + ".Awake"); }
    void OnEnable() override { Note(name() + ".OnEnable"); }
    void Start() override { Note(name() + ".Start"); }
    void Update() override { Note(name() + ".Update"); }
    void LateUpdate() override { Note(name() + ".LateUpdate"); }
    void FixedUpdate() override { Note(name() + ".FixedUpdate"); }
    void OnDisable() override { Note(name() + ".OnDisable"); }
    void OnDestroy() override { Note(name() + ".OnDestroy"); }
    void OnApplicationFocus(bool f) override { Note(name() + (f ? ".Focus(true)" : ".Focus(false)")); }
    void OnApplicationPause(bool p) override { Note(name() + (p ? ".Pause(true)" : ".Pause(false)")); }
    void OnApplicationQuit() override { Note(name() + ".Quit"); }
};

class SelfDestroyer : public Component {
public:
    void Awake() override
    {
        Note(name() + ".Awake");
        Destroy(gameObject());
    }
    // Noted as well, so the journal shows whether Start still ran after Awake asked for the
    // destruction.
    void Start() override { Note(name() + ".Start"); }
};

inline std::string FixtureRoot() { return std::string(FIRE_TEST_DIR) + "/platform/fixtures/engine"; }

inline void RegisterTestTypes(TypeRegistry& t)
{
    t.RegisterComponent<Marker>();
    t.RegisterComponent<Plain>();
    t.RegisterComponent<Linker>();
    t.RegisterComponent<Recorder>();
    t.RegisterComponent<SelfDestroyer>();
    t.RegisterAsset<TestTuning>("TestTuning", [](TestTuning& a, const nlohmann::json& doc, const std::string&) {
        // A document without "speed" gives 0 and still loads, as the loader returns true either
        // way.
        a.speed = doc.value("speed", 0.0f);
        return true;
    });
}

// A fresh application on the fixture content, quiet, seeded, with its own data folder.
class EngineTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Journal().clear();
        // The process id separates parallel test processes and the counter separates tests within
        // one, so the first test of process 4711 gets engine_core_4711_0.
        static std::atomic<int> n{0};
        dataDir_ = std::filesystem::temp_directory_path() /
                   ("engine_core_" + std::to_string(::getpid()) + "_" + std::to_string(n++));
        std::filesystem::remove_all(dataDir_);
        // Options() reads dataDir_, so the folder name has to be set before this call.
        app_ = std::make_unique<Application>(Options());
        RegisterTestTypes(app_->Types());
    }
    void TearDown() override
    {
        // The application goes while its data folder still exists; anything it writes on the way
        // out is then removed with the folder.
        app_.reset();
        std::filesystem::remove_all(dataDir_);
    }
    // Virtual so that a derived fixture can change single settings. It runs inside SetUp, when
    // app_ is still empty, so an override must not use app() or scenes().
    virtual ApplicationOptions Options()
    {
        ApplicationOptions o;
        o.contentRoot = FixtureRoot();
        o.dataFolder = dataDir_.string();
        o.seed = 1;
        o.sequentialJobs = true;
        o.consoleLog = false;
        return o;
    }
    Application& app() { return *app_; }
    SceneManager& scenes() { return app_->Scenes(); }

    // Declared before app_, so the capture exists before the application is built and outlives it.
    LogCapture log_;
    std::filesystem::path dataDir_;
    std::unique_ptr<Application> app_;
};

} // namespace enginetest

/*
 * Exercises a store of int, float and text values that is kept as one JSON file in a folder. Each
 * fixture test gets a temporary root, changes a store through its setters, and lets Save,
 * FlushIfChanged or the destructor write it. Results are then checked by opening another store on
 * the same folder or by reading the file's bytes. Further tests cover damaged files, folders that
 * cannot be created, and how the data folder is chosen from an option and the environment.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/engine/LogCapture.h"
#include "platform/engine/Preferences.h"

using namespace platform::engine;
namespace fs = std::filesystem;

namespace {

class PreferencesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // mkdtemp replaces the six trailing X characters in place with a unique suffix, so it
        // needs a writable buffer that ends in them, and pattern holds the real path afterwards.
        std::string pattern = (fs::temp_directory_path() / "services_prefs_XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        root_ = pattern;
        folder_ = (fs::path(root_) / "data").string(); // not there yet: created on first write
    }
    void TearDown() override { fs::remove_all(root_); }

    std::vector<std::string> FolderListing() const
    {
        std::vector<std::string> names;
        // The iteration order of a directory is unspecified, so the names are sorted before tests
        // compare them.
        for (const auto& e : fs::directory_iterator(folder_)) names.push_back(e.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    static std::string ReadFile(const fs::path& p)
    {
        std::ifstream in(p, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }

    std::string root_;
    std::string folder_;
};

TEST_F(PreferencesTest, DefaultsWhenAbsent)
{
    Preferences prefs(folder_);
    EXPECT_FALSE(prefs.HasKey("music"));
    EXPECT_EQ(prefs.GetInt("music", 7), 7);
    EXPECT_EQ(prefs.GetFloat("volume", 0.5f), 0.5f);
    EXPECT_EQ(prefs.GetString("name", "none"), "none");
    EXPECT_EQ(prefs.GetInt("music"), 0);
    EXPECT_FALSE(fs::exists(folder_)); // reading creates nothing
}

TEST_F(PreferencesTest, ValuesSurviveANewStoreOnTheSameFolder)
{
    {
        Preferences prefs(folder_);
        prefs.SetInt("music", 1);
        prefs.SetFloat("volume", 0.1f);
        prefs.SetString("player", "Ana \"the\" Brave \u00e9");
        prefs.SetInt("gone", 3);
        prefs.DeleteKey("gone");
        ASSERT_TRUE(prefs.Save());
    }
    Preferences again(folder_);
    EXPECT_EQ(again.GetInt("music"), 1);
    EXPECT_EQ(again.GetFloat("volume"), 0.1f);
    EXPECT_EQ(again.GetString("player"), "Ana \"the\" Brave \u00e9");
    EXPECT_FALSE(again.HasKey("gone"));
    again.DeleteAll();
    // The next store is opened while this one is still alive, so the deletion has to reach the
    // disk here and not in the destructor.
    again.Save();
    Preferences empty(folder_);
    EXPECT_FALSE(empty.HasKey("music"));
}

// The file is written member by member from each entry's kept text: it must read as one whole-object
// dump would, and a changed value must not keep its old text.
TEST_F(PreferencesTest, TheFileReadsAsOneDumpAndFollowsEveryChange)
{
    Preferences prefs(folder_);
    ASSERT_TRUE(prefs.Save());
    EXPECT_EQ(ReadFile(prefs.FilePath()), "{}\n");
    prefs.SetInt("music", 1);
    prefs.SetFloat("volume", 0.5f);
    // The newline and quotes have to be escaped in the key as well as in the value. The byte ff is
    // not valid UTF-8 and is written as the replacement character, bytes ef bf bd, so it does not
    // come back as it was set.
    prefs.SetString("line\n\"key\"", "a\nb \"c\" \xff");
    // JSON has no number for NaN, so the file holds it as the text NaN under the float member.
    prefs.SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
    ASSERT_TRUE(prefs.Save());
    // Entries stand in the order they were first set, not sorted by key: volume comes before the
    // key that starts with line.
    const std::string first = "{\n"
                              "  \"music\": {\n    \"int\": 1\n  },\n"
                              "  \"volume\": {\n    \"float\": 0.5\n  },\n"
                              "  \"line\\n\\\"key\\\"\": {\n    \"text\": \"a\\nb \\\"c\\\" \xef\xbf\xbd\"\n  },\n"
                              "  \"nan\": {\n    \"float\": \"NaN\"\n  }\n"
                              "}\n";
    EXPECT_EQ(ReadFile(prefs.FilePath()), first);
    prefs.SetInt("music", 2);
    // Changing music from int to text keeps its first place in the file, and deleting volume
    // leaves the order of the others alone.
    prefs.SetString("music", "on");
    prefs.DeleteKey("volume");
    prefs.FlushIfChanged();
    const std::string second = "{\n"
                               "  \"music\": {\n    \"text\": \"on\"\n  },\n"
                               "  \"line\\n\\\"key\\\"\": {\n    \"text\": \"a\\nb \\\"c\\\" \xef\xbf\xbd\"\n  },\n"
                               "  \"nan\": {\n    \"float\": \"NaN\"\n  }\n"
                               "}\n";
    EXPECT_EQ(ReadFile(prefs.FilePath()), second);
    Preferences again(folder_);
    EXPECT_EQ(again.GetString("music"), "on");
    EXPECT_EQ(again.GetString("line\n\"key\""), "a\nb \"c\" \xef\xbf\xbd");
}

TEST_F(PreferencesTest, PendingChangesAreWrittenWhenTheStoreGoesAway)
{
    {
        Preferences prefs(folder_);
        prefs.SetString("k", "v");
    }
    EXPECT_EQ(Preferences(folder_).GetString("k"), "v");
}

struct WrongKindCase {
    const char* name;
    void (*set)(Preferences&);
};

void PrintTo(const WrongKindCase& c, std::ostream* os) { *os << c.name; }

// PreferencesTest already derives from testing::Test, so the parameter comes in through
// WithParamInterface; TestWithParam would bring a second Test base.
class PreferencesWrongKind : public PreferencesTest, public ::testing::WithParamInterface<WrongKindCase> {};

TEST_P(PreferencesWrongKind, AnswersTheDefault)
{
    Preferences prefs(folder_);
    GetParam().set(prefs);
    // Exactly one of the three kinds matches what was set; the others answer their defaults.
    const int asInt = prefs.GetInt("key", -1);
    const float asFloat = prefs.GetFloat("key", -1.0f);
    const std::string asText = prefs.GetString("key", "default");
    // For the Int row the three reads give 5, -1.0 and default, so the sum is 1 + 0 + 0. A store
    // that converted int to float would give 2.
    const int matches = (asInt != -1) + (asFloat != -1.0f) + (asText != "default");
    EXPECT_EQ(matches, 1);
    EXPECT_TRUE(prefs.HasKey("key"));
}

INSTANTIATE_TEST_SUITE_P(Kinds, PreferencesWrongKind,
                         ::testing::Values(WrongKindCase{"Int", [](Preferences& p) { p.SetInt("key", 5); }},
                                           WrongKindCase{"Float", [](Preferences& p) { p.SetFloat("key", 2.5f); }},
                                           WrongKindCase{"Text", [](Preferences& p) { p.SetString("key", "x"); }},
                                           WrongKindCase{"Replaced", [](Preferences& p) {
                                               p.SetString("key", "x");
                                               // Setting the int must remove the text. If both
                                               // kinds were kept, two reads would match.
                                               p.SetInt("key", 9);
                                           }}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PreferencesTest, ChangedKindSticksAcrossSave)
{
    {
        Preferences prefs(folder_);
        prefs.SetString("key", "x");
        prefs.SetFloat("key", 1.5f);
    }
    Preferences again(folder_);
    EXPECT_EQ(again.GetString("key", "d"), "d");
    EXPECT_EQ(again.GetFloat("key"), 1.5f);
}

TEST_F(PreferencesTest, CorruptFileIsKeptAsideAndTheStoreStartsEmpty)
{
    fs::create_directories(folder_);
    const std::string garbage = "{\"music\": {\"int\": 1}, oops";
    // The temporary stream is closed at the end of this statement, so the text is on disk before
    // the store opens the file.
    std::ofstream(fs::path(folder_) / "prefs.json") << garbage;

    // The capture is created before the store so that errors logged while the store opens are
    // counted.
    LogCapture log;
    Preferences prefs(folder_);
    EXPECT_FALSE(prefs.HasKey("music"));
    ASSERT_EQ(log.Count(LogLevel::Error), 1u);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "corrupt"));

    const auto names = FolderListing();
    ASSERT_EQ(names.size(), 1u);
    // rfind with position 0 can only match at the start, which makes this a prefix test; what
    // follows the prefix is left open.
    EXPECT_EQ(names[0].rfind("prefs.json.corrupt-", 0), 0u) << names[0];
    EXPECT_EQ(ReadFile(fs::path(folder_) / names[0]), garbage);

    prefs.SetInt("music", 2);
    ASSERT_TRUE(prefs.Save());
    EXPECT_EQ(Preferences(folder_).GetInt("music"), 2);
}

TEST_F(PreferencesTest, WellFormedJsonOfTheWrongShapeCountsAsCorrupt)
{
    fs::create_directories(folder_);
    // Entry a is valid and only b holds text where an int belongs. One bad entry must reject the
    // whole file, a included.
    std::ofstream(fs::path(folder_) / "prefs.json") << R"({"a": {"int": 1}, "b": {"int": "two"}})";
    LogCapture log;
    Preferences prefs(folder_);
    EXPECT_FALSE(prefs.HasKey("a")); // nothing half-read
    EXPECT_EQ(log.Count(LogLevel::Error), 1u);
    EXPECT_EQ(FolderListing().size(), 1u);
}

TEST_F(PreferencesTest, UnwritableFolderLogsOneErrorAndKeepsValuesInMemory)
{
    // A folder below a plain file can never be created, whoever runs the test.
    std::ofstream(fs::path(root_) / "file") << "x";
    const std::string blocked = (fs::path(root_) / "file" / "data").string();
    LogCapture log;
    Preferences prefs(blocked);
    prefs.SetInt("music", 1);
    EXPECT_FALSE(prefs.Save());
    prefs.SetInt("music", 2);
    prefs.FlushIfChanged();
    prefs.FlushIfChanged();
    // One Save and two flushes fail above, but only a single error may be logged, so a blocked
    // folder does not fill the log on each later attempt.
    EXPECT_EQ(log.Count(LogLevel::Error), 1u);
    EXPECT_EQ(prefs.GetInt("music"), 2);
    EXPECT_TRUE(prefs.HasUnsavedChanges());
}

TEST_F(PreferencesTest, FlushWritesOnlyWhenSomethingChanged)
{
    Preferences prefs(folder_);
    prefs.SetInt("a", 1);
    prefs.FlushIfChanged();
    const fs::path file = fs::path(folder_) / "prefs.json";
    ASSERT_TRUE(fs::exists(file));
    // Removing the file makes writes visible: it can only reappear if a flush really writes.
    fs::remove(file);
    prefs.FlushIfChanged();
    EXPECT_FALSE(fs::exists(file));
    prefs.SetInt("a", 1); // same value: no change
    prefs.FlushIfChanged();
    EXPECT_FALSE(fs::exists(file));
    prefs.SetInt("a", 2);
    prefs.FlushIfChanged();
    EXPECT_TRUE(fs::exists(file));
}

TEST_F(PreferencesTest, KeysNeverBecomeFileNames)
{
    {
        Preferences prefs(folder_);
        prefs.SetString("../../escape", "x");
        prefs.SetString("/etc/passwd", "y");
        // The length is given because the text holds a null character; without it the key would
        // end at nul.
        prefs.SetInt(std::string("nul\0key", 7), 1);
        ASSERT_TRUE(prefs.Save());
    }
    EXPECT_EQ(FolderListing(), (std::vector<std::string>{"prefs.json"})); // and no temporary left behind
    EXPECT_FALSE(fs::exists(fs::path(root_) / "escape"));
    Preferences again(folder_);
    EXPECT_EQ(again.GetString("../../escape"), "x");
    EXPECT_EQ(again.GetInt(std::string("nul\0key", 7)), 1);
}

// Sets an environment variable for one scope, or unsets it when value is null, and restores the
// earlier state at the end. Only the pointer to the name is kept, so the name has to outlive the
// object, as the string literals used here do.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : name_(name)
    {
        // The old value is copied because setenv may invalidate what getenv returned. An empty
        // optional records that the variable was not set, so the destructor unsets it again.
        if (const char* old = std::getenv(name)) old_ = old;
        if (value) ::setenv(name, value, 1);
        else ::unsetenv(name);
    }
    ~ScopedEnv()
    {
        if (old_) ::setenv(name_, old_->c_str(), 1);
        else ::unsetenv(name_);
    }

private:
    const char* name_;
    std::optional<std::string> old_;
};

struct FolderCase {
    const char* name;
    const char* option;
    const char* dataDir;
    const char* xdg;
    const char* home;
    const char* expected;
};

void PrintTo(const FolderCase& c, std::ostream* os) { *os << c.name; }

class DataFolderResolution : public ::testing::TestWithParam<FolderCase> {};

TEST_P(DataFolderResolution, FirstOfOptionEnvironmentXdgHome)
{
    const auto& c = GetParam();
    // All three variables are controlled in each row, so the settings of the machine that runs the
    // test cannot change the answer.
    ScopedEnv dataDir("FIRECITY_DATA_DIR", c.dataDir);
    ScopedEnv xdg("XDG_DATA_HOME", c.xdg);
    ScopedEnv home("HOME", c.home);
    EXPECT_EQ(Preferences::ResolveDataFolder(c.option), c.expected);
}

// The rows remove one source after another to show the order: the option, the data variable,
// XDG_DATA_HOME, then HOME. The first two are used as they stand, while the XDG and home paths get
// subfolders appended. A relative XDG path is passed over in favour of HOME.
INSTANTIATE_TEST_SUITE_P(
    Order, DataFolderResolution,
    ::testing::Values(FolderCase{"Option", "/opt/d", "/env/d", "/xdg", "/home/u", "/opt/d"},
                      FolderCase{"Environment", "", "/env/d", "/xdg", "/home/u", "/env/d"},
                      FolderCase{"XdgDataHome", "", nullptr, "/xdg", "/home/u", "/xdg/firecity"},
                      FolderCase{"Home", "", "", "", "/home/u", "/home/u/.local/share/firecity"},
                      FolderCase{"RelativeXdgIgnored", "", nullptr, "relative", "/home/u", "/home/u/.local/share/firecity"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace

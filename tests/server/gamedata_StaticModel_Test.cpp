/*
 * Checks the static game data model: reading a bundle of JSON, keeping it in the preferences with
 * its name and hash, using it again after a restart, and the lookups and setters on its records.
 * The cache tests go through SetAndSave, then Restart, then UseBundleInCache on a new model, with
 * a BundleTarget as the object the text is read into. Only what was saved in the preferences can
 * pass from one model to the next. Further tests swap in a derived spin type, read the shipped
 * data and fill the models through their interfaces.
 */
#include "tests/server/gamedata_Support.h"

#include "platform/crypto/Crypto.h"

#include <fstream>
#include <iterator>

#include <gtest/gtest.h>

using namespace server::gamedata;
using gamedata_test::BundleTarget;
using platform::engine::LogCapture;
using platform::engine::LogLevel;

namespace {

// The tests hash this text at run time, so its layout can change freely. The ids and their order,
// the xp of 3 and the 4 daily video ads are expected by name further down.
const std::string kBundle = R"({"gameData":{
  "resources":{"gold":{"id":"gold","initial":100},"gems":{"id":"gems","premium":true,"initial":5}},
  "quests":{"q1":{"id":"q1","xp":3}},
  "config":{"config":{"required_version":0.1,"max_daily_video_ads":4}}}})";

class StaticModelTest : public ::testing::Test {
protected:
    void SetUp() override { model = NewModel(); }

    // Hands over whatever prefs holds at the time of the call, so a model made after Restart works
    // on the reopened preferences.
    std::shared_ptr<GameStaticModel> NewModel()
    {
        auto m = std::make_shared<GameStaticModel>();
        m->SetServices(gamedata_test::NewJson(), nullptr, analytics);
        m->SetPreferences(prefs);
        return m;
    }
    // The device after a restart: the same data folder read afresh.
    void Restart()
    {
        // The order matters: the values must be on disk before a new Preferences reads the folder,
        // and prefs must be replaced before NewModel passes it to the new model.
        prefs->Save();
        prefs = std::make_shared<platform::engine::Preferences>(folder.path.string());
        model = NewModel();
    }
    // The target keeps the model it was given. After Restart a new target is needed, because an
    // older one still points to the model from before.
    BundleTarget TargetFor(const std::shared_ptr<GameStaticModel>& m) { return BundleTarget{m, {}}; }

    // Declared before prefs, whose initialiser uses the path. Members are destroyed in reverse
    // order, so the folder also outlives the fixture's own hold on the preferences.
    gamedata_test::TempFolder folder;
    std::shared_ptr<platform::engine::Preferences> prefs =
        std::make_shared<platform::engine::Preferences>(folder.path.string());
    std::shared_ptr<gamedata_test::ErrorRecorder> analytics = std::make_shared<gamedata_test::ErrorRecorder>();
    std::shared_ptr<GameStaticModel> model;
};

TEST_F(StaticModelTest, FirstStartFindsNoCacheAndLogsNothing)
{
    LogCapture log;
    BundleTarget target = TargetFor(model);
    // The name and hash are well formed, so the only reason for the refusal is that nothing is
    // stored. That is normal on a first start and leaves no log line.
    EXPECT_FALSE(model->UseBundleInCache(JsonTarget::Of(target), "b1", platform::crypto::Md5Hex(kBundle)));
    EXPECT_EQ(log.Count(), 0u);
}

TEST_F(StaticModelTest, SavedBundleIsUsedFromCacheAfterRestart)
{
    BundleTarget target = TargetFor(model);
    const std::string crc = platform::crypto::Md5Hex(kBundle);
    {
        // The inner scope ends this capture before the next one begins, so each list holds only
        // the messages of its own step.
        LogCapture log;
        ASSERT_TRUE(model->SetAndSave(JsonTarget::Of(target), "b1", crc, kBundle));
        EXPECT_EQ(log.Texts(), std::vector<std::string>{"New game data used and saved for next boot ups b1"});
    }
    Restart();
    BundleTarget again = TargetFor(model);
    LogCapture log;
    ASSERT_TRUE(model->UseBundleInCache(JsonTarget::Of(again), "b1", crc));
    EXPECT_EQ(log.Texts(), std::vector<std::string>{"Using GameData from cache! b1"});
    EXPECT_EQ(model->Resources(), (std::vector<std::string>{"gold", "gems"}));
    EXPECT_EQ(model->GetQuest("q1")->xp, 3);
    EXPECT_EQ(model->GetConfiguration()->max_daily_video_ads, 4);
}

TEST_F(StaticModelTest, AlteredStoredTextIsRefusedWithBothHashes)
{
    BundleTarget target = TargetFor(model);
    const std::string crc = platform::crypto::Md5Hex(kBundle);
    ASSERT_TRUE(model->SetAndSave(JsonTarget::Of(target), "b1", crc, kBundle));
    const std::string altered = kBundle + " ";
    // Only the text under gdf changes; the stored name and hash still match the request, so the
    // refusal has to come from hashing the text again. The added space leaves the JSON valid, so
    // reading it would not reveal the change.
    prefs->SetString("gdf", altered);
    Restart();
    BundleTarget again = TargetFor(model);
    LogCapture log;
    EXPECT_FALSE(model->UseBundleInCache(JsonTarget::Of(again), "b1", crc));
    EXPECT_EQ(log.Texts(), std::vector<std::string>{"GameData cache file wrong CRC. Local=" + platform::crypto::Md5Hex(altered)
                                                    + " Remote=" + crc + " Requesting a new file."});
    // The hash is checked before anything is read, so a refused text leaves the model empty.
    EXPECT_TRUE(model->Resources().empty());
}

struct CacheKeyCase {
    const char* name;
    const char* bundleName;
    bool sameCrc;
};

// TestWithParam would bring in a second ::testing::Test base beside the one in StaticModelTest, so
// only the parameter interface is added.
class CacheKeyTest : public StaticModelTest, public ::testing::WithParamInterface<CacheKeyCase> {};

TEST_P(CacheKeyTest, ChangedNameOrCrcIsNoHitAndNoLog)
{
    BundleTarget target = TargetFor(model);
    const std::string crc = platform::crypto::Md5Hex(kBundle);
    ASSERT_TRUE(model->SetAndSave(JsonTarget::Of(target), "b1", crc, kBundle));
    Restart();
    BundleTarget again = TargetFor(model);
    LogCapture log;
    // The other hash has 32 hex digits like a real MD5 but is not that of the bundle. A different
    // name or hash is an ordinary miss and logs nothing, whereas altered stored text is reported.
    EXPECT_FALSE(model->UseBundleInCache(JsonTarget::Of(again), GetParam().bundleName,
                                         GetParam().sameCrc ? crc : std::string("0123456789abcdef0123456789abcdef")));
    EXPECT_EQ(log.Count(), 0u);
}

// The last argument turns the name of a case into part of the test name, so the names must be
// unique and without blanks.
INSTANTIATE_TEST_SUITE_P(Keys, CacheKeyTest,
                         ::testing::Values(CacheKeyCase{"OtherName", "b2", true}, CacheKeyCase{"OtherCrc", "b1", false},
                                           CacheKeyCase{"Both", "b2", false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(StaticModelTest, ServerCrcThatIsNotTheMd5MakesEveryStartDownloadAgain)
{
    BundleTarget target = TargetFor(model);
    ASSERT_TRUE(model->SetAndSave(JsonTarget::Of(target), "b1", "12345", kBundle));
    // The stored hash is the one computed from the text, not the one passed in. After the restart
    // 12345 is compared with that MD5, they differ, and the bundle is not reused even though
    // saving it succeeded.
    EXPECT_EQ(prefs->GetString("gdc"), platform::crypto::Md5Hex(kBundle));
    Restart();
    BundleTarget again = TargetFor(model);
    EXPECT_FALSE(model->UseBundleInCache(JsonTarget::Of(again), "b1", "12345"));
}

TEST_F(StaticModelTest, UnreadableTextKeepsThePreviousCacheAndWhatWasReadBefore)
{
    BundleTarget target = TargetFor(model);
    const std::string crc = platform::crypto::Md5Hex(kBundle);
    ASSERT_TRUE(model->SetAndSave(JsonTarget::Of(target), "b1", crc, kBundle));

    LogCapture log;
    // The quests come first and are read before the number field initial meets the text many and
    // fails. The hash passed along is the right one for this text, so the failure comes from
    // reading alone.
    const std::string broken = R"({"gameData":{"quests":{"q2":{"id":"q2"}},"resources":{"x":{"initial":"many"}}}})";
    EXPECT_FALSE(model->SetAndSave(JsonTarget::Of(target), "b2", platform::crypto::Md5Hex(broken), broken));
    ASSERT_EQ(log.Texts(LogLevel::Error).size(), 1u);
    // rfind from position 0 tests for a prefix; what follows it in the message is left open.
    EXPECT_EQ(log.Texts(LogLevel::Error)[0].rfind("UNABLE TO DESERIALIZE GAME STATIC DATA CONTENT. FORCING RELOAD. ", 0), 0u);
    // Name, hash and text must still belong to the same bundle. If only some of them moved on to
    // b2, the next start could not use the cache.
    EXPECT_EQ(prefs->GetString("gdbn"), "b1");
    EXPECT_EQ(prefs->GetString("gdc"), crc);
    EXPECT_EQ(prefs->GetString("gdf"), kBundle);
    EXPECT_NE(model->quests.Get("q2"), nullptr); // read before the failure
}

TEST_F(StaticModelTest, MissingRecordIsReportedAsCriticalAndAnswersNone)
{
    LogCapture log;
    // A failed lookup answers null and also leaves one error in the log and one critical record in
    // analytics, both with the same words, so code that merely probes for an id causes reports.
    EXPECT_EQ(model->GetQuest("q9"), nullptr);
    EXPECT_EQ(log.Texts(LogLevel::Error), std::vector<std::string>{"Missing static of type Quest with id q9"});
    ASSERT_EQ(analytics->records.size(), 1u);
    EXPECT_EQ(analytics->records[0].name, "MISSING_STATIC");
    EXPECT_EQ(analytics->records[0].severity, server::analytics::ErrorEvent::ESeverity::Critical);
    EXPECT_EQ(analytics->records[0].message, "Missing static of type Quest with id q9");
}

TEST_F(StaticModelTest, CrcAndConfigurationLookupsReportTheirWords)
{
    LogCapture log;
    EXPECT_EQ(model->GetCrc("c1"), "");
    // The lookup takes no argument and uses the fixed id config, which is why the bundle text
    // nests one config inside another.
    EXPECT_EQ(model->GetConfiguration(), nullptr);
    EXPECT_EQ(log.Texts(LogLevel::Error), (std::vector<std::string>{"Missing static of type Crc with id c1",
                                                                    "Missing static of type Configuration with id config"}));
}

TEST_F(StaticModelTest, FirstPremiumResourceWins)
{
    EXPECT_EQ(model->GetPremiumResourceId(), std::nullopt);
    // Despite its name, this also makes ordinary resources, depending on the flag.
    auto premium = [](std::string id, bool isPremium) {
        auto r = std::make_shared<ResourceStaticModel>();
        r->id = id;
        r->premium = isPremium;
        return r;
    };
    model->SetResource("gold", premium("gold", false));
    model->SetResource("gems", premium("gems", true));
    model->SetResource("rubies", premium("rubies", true));
    // Gold is passed over, and of the two premium resources gems was set before rubies, so the
    // order of insertion decides.
    EXPECT_EQ(model->GetPremiumResourceId(), std::optional<std::string>("gems"));
}

TEST_F(StaticModelTest, ClearEmptiesEveryMap)
{
    const std::string all = R"({"gameData":{"crcList":{"a":"1"},"inGames":{"a":{}},"resources":{"a":{}},
      "characters":{"a":{}},"leveling":{"a":{}},"items":{"a":{}},"buildings":{"a":{}},"inventories":{"a":{}},
      "config":{"config":{}},"spins":{"a":{}},"bundles":{"a":{}},"arenas":{"a":{}},"questGroups":{"a":{}},
      "quests":{"a":{}},"chests":{"a":{}}}})";
    BundleTarget target = TargetFor(model);
    gamedata_test::NewJson()->PopulateObject(all, target);
    // Counts each map afresh on every call. A map added to the model is covered only when it has
    // an entry in the text above and a size here, and when the 15 in both expectations is raised.
    auto lists = [&] {
        return std::vector<std::size_t>{model->Crcs().size(),        model->InGames().size(),     model->Resources().size(),
                                        model->Characters().size(),  model->Levelings().size(),   model->Items().size(),
                                        model->Buildings().size(),   model->Inventories().size(), model->Configurations().size(),
                                        model->GachaSpins().size(),  model->Bundles().size(),     model->Arenas().size(),
                                        model->QuestGroups().size(), model->Quests().size(),      model->Chests().size()};
    };
    // This shows that the text filled each map with one record; otherwise a misspelt key would
    // look like a map that Clear had emptied.
    EXPECT_EQ(lists(), std::vector<std::size_t>(15, 1));
    model->Clear();
    EXPECT_EQ(lists(), std::vector<std::size_t>(15, 0));
}

struct GameSpin : GachaSpinStaticModel {
    int32_t tickets = 0;
    static void JsonFields(platform::json::FieldList<GameSpin>& f)
    {
        // Takes over the fields of the base, so id is still read beside tickets.
        f.Base<GachaSpinStaticModel>();
        f.Field("tickets", &GameSpin::tickets);
    }
};

class GameModel : public GameStaticModel {
public:
    // Records read from JSON into spins are now made as GameSpin. This is done in the constructor
    // so that it holds before the first text is read; a plain record would have no place for
    // tickets.
    GameModel() { spins.UseRecordType<GameSpin>(); }
    // Lets code that holds only the interface find the field list of the real type.
    const platform::json::TypeInfo& JsonType() const override { return platform::json::TypeOf<GameModel>(); }
    static void JsonFields(platform::json::FieldList<GameModel>& f) { f.Base<GameStaticModel>(); }
};

TEST_F(StaticModelTest, SwappedRecordTypeIsReadAndWrongTypedSetStoresNone)
{
    auto game = std::make_shared<GameModel>();
    game->SetServices(gamedata_test::NewJson(), nullptr, analytics);
    std::shared_ptr<IGameStaticModel> asBase = game;
    JsonTarget target = JsonTarget::Of(*asBase); // through the base: the model names its own type
    // The model itself is the target here, so the text starts at spins without a gameData member
    // around it.
    gamedata_test::NewJson()->PopulateObject(R"({"spins":{"s1":{"id":"s1","tickets":7}}})", *target.type, target.object);
    auto read = std::dynamic_pointer_cast<GameSpin>(game->GetGachaSpin("s1"));
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->tickets, 7);

    // The map now holds GameSpin records, and a plain spin is not one. The key is stored with
    // null, so Contains answers true while Get answers null, and callers must check the pointer.
    game->SetGachaSpin("plain", std::make_shared<GachaSpinStaticModel>());
    EXPECT_TRUE(game->spins.Contains("plain"));
    EXPECT_EQ(game->spins.Get("plain"), nullptr);
    game->SetGachaSpin("derived", std::make_shared<GameSpin>());
    EXPECT_NE(game->spins.Get("derived"), nullptr);
}

TEST_F(StaticModelTest, RedeliveredIdIsANewObjectAndOthersStay)
{
    BundleTarget target = TargetFor(model);
    auto json = gamedata_test::NewJson();
    json->PopulateObject(R"({"gameData":{"quests":{"q1":{"id":"q1","xp":1},"q2":{"id":"q2","xp":2}}}})", target);
    auto before = model->GetQuest("q1");
    // The new q1 comes without xp, so it reads the default 0 and not the former 1. It keeps its
    // place before q2 in the list of ids.
    json->PopulateObject(R"({"gameData":{"quests":{"q1":{"id":"q1"}}}})", target);
    EXPECT_NE(model->GetQuest("q1"), before);
    EXPECT_EQ(model->GetQuest("q1")->xp, 0);
    EXPECT_EQ(model->GetQuest("q2")->xp, 2);
    EXPECT_EQ(model->Quests(), (std::vector<std::string>{"q1", "q2"}));
}

TEST_F(StaticModelTest, SetInventoryThenGetAndSerialise)
{
    auto inv = std::make_shared<InventoryStaticModel>();
    inv->id = "bag";
    inv->size = {4, 6};
    model->SetInventory("bag", inv);
    EXPECT_EQ(model->GetInventory("bag"), inv);
    // Fields that were never set are written too, with their defaults, and in a fixed order, so a
    // new field in the record changes this text.
    EXPECT_EQ(model->GetSerializedInventoryData(),
              R"({"bag":{"id":"bag","affect_owner":false,"size":[4,6],"upgrade_resource":"","upgrade_cost":[],"slot_groups":[]}})");
}

TEST_F(StaticModelTest, LocalUserIdLivesInThePreferences)
{
    EXPECT_EQ(model->LocalUserId(), "");
    model->SetLocalUserId("index0123");
    // The id reaches the new model only through the preferences, which Restart saves and opens
    // again.
    Restart();
    EXPECT_EQ(model->LocalUserId(), "index0123");
}

} // namespace

namespace {

TEST(GameDataContentTest, ShippedBundleHoldsThePremiumResourceAndTheConfiguration)
{
    // FIRE_CONTENT_DIR has to be defined by the build. Binary mode keeps the text as it is on
    // disk, without converting line ends.
    std::ifstream file(std::string(FIRE_CONTENT_DIR) + "/gamedata/gamedata.json", std::ios::binary);
    ASSERT_TRUE(file.good());
    const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    auto analytics = std::make_shared<gamedata_test::ErrorRecorder>();
    auto model = std::make_shared<GameStaticModel>();
    model->SetServices(gamedata_test::NewJson(), nullptr, analytics);
    BundleTarget target{model, {}};
    gamedata_test::NewJson()->PopulateObject(text, target);
    // Capturing starts after the text was read, so the last check covers only the lookups below.
    LogCapture log;
    ASSERT_NE(model->GetResource("gems"), nullptr);
    EXPECT_EQ(model->GetPremiumResourceId(), std::optional<std::string>("gems"));
    ASSERT_NE(model->GetConfiguration(), nullptr);
    EXPECT_LE(model->GetConfiguration()->required_version, 0.1f);
    // A failed lookup would have left a record here, so an empty list confirms that each one above
    // found its target.
    EXPECT_TRUE(analytics->records.empty());
    EXPECT_FALSE(log.Contains("Missing static"));
}

} // namespace

#include "server/gamedata/GameDynamicModel.h"

namespace {

// How a call holds the shared models: through their interfaces, filled in place.
struct InterfaceHolder {
    std::shared_ptr<IGameStaticModel> gameData;
    std::shared_ptr<IGameDynamicModel> dynamicData;
    static void JsonFields(platform::json::FieldList<InterfaceHolder>& f)
    {
        f.Field("gameData", &InterfaceHolder::gameData);
        f.Field("dynamicData", &InterfaceHolder::dynamicData);
    }
};

TEST(ModelInterfaceTest, ReplyFillsTheSharedModelsThroughTheirInterfaces)
{
    auto staticModel = std::make_shared<GameModel>();
    auto dynamicModel = std::make_shared<GameDynamicModel>();
    InterfaceHolder holder{staticModel, dynamicModel};
    gamedata_test::NewJson()->PopulateObject(
        R"({"gameData":{"spins":{"s1":{"tickets":2}}},"dynamicData":{"quests":{"q1":{"id":"q1"}}}})", holder);
    // The holder still points to the same object, so the reply was read into the shared model and
    // whoever else holds it sees the data.
    EXPECT_EQ(holder.gameData, staticModel);
    // The field is declared with the interface type, yet tickets arrives, because the model names
    // its own type and so its own spin record.
    auto spin = std::dynamic_pointer_cast<GameSpin>(staticModel->spins.Get("s1"));
    ASSERT_NE(spin, nullptr);
    EXPECT_EQ(spin->tickets, 2);
    EXPECT_NE(dynamicModel->GetQuest("q1"), nullptr);
}

} // namespace

// The shipped tutorials as content: the ten graphs and the flow load against the game's action registry,
// each graph keeps the rules that let a player (or the scripted one) walk it to its end, the scene lists
// them in priority order, and every line has its text.
#include "game/FireTypes.h"
#include "game/generators/GeneratorTypeUtility.h"
#include "meta/tutorials/actions/TutorialFlowActions.h"
#include "meta/tutorials/game/eFireTutorial.h"
#include "platform/engine/Application.h"
#include "platform/fsm/FsmRuntime.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

using nlohmann::json;

// A file that cannot be opened fails the test but does not stop it, because ASSERT macros need a
// function returning void; the caller then gets a null json.
json Read(const std::string& relative)
{
    std::ifstream in(std::string(FIRE_CONTENT_DIR) + "/" + relative);
    EXPECT_TRUE(in.good()) << relative;
    // The scene files carry no comments; a parse error fails the test with the file's name.
    return in.good() ? json::parse(in) : json();
}

// Brings scene and type names to the upper case used inside event names, so the two can be
// compared.
std::string Upper(std::string text)
{
    // The cast to unsigned char is needed because toupper is undefined for negative values, which
    // a plain char can hold for bytes above 127.
    for (char& ch : text) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    return text;
}

// What each controller sets on its machine at the start (value "" for the scene object).
struct Variable {
    std::string name;
    // Compared with the type the graph declares for the variable of this name.
    std::string kind;
    std::string value;
};
// A table kept by hand beside the graphs. Each tutorial id needs a row, even an empty one as for
// FIRST_DISASTER, because Load uses at(), which throws for a missing key.
const std::map<std::string, std::vector<Variable>>& ControllerVariables()
{
    // Static, so it is built once and the returned reference stays valid for the whole run.
    static const std::map<std::string, std::vector<Variable>> table = {
        {"INTRO", {{"TruckGeneratorId", "string", "D01_TRUCK_01"}, {"DistrictId", "string", "DISTRICT_01"},
                   {"FireStationId", "string", "D01_STATION"}, {"FireStationButton", "string", "MainStationButton"},
                   {"CloseButton", "string", "CloseButton"}}},
        {"UPGRADE_SQUARE", {{"SquareId", "string", "D01_S01"}, {"UpgradeButton", "string", "UpgradeButton"},
                            {"CloseButton", "string", "CloseButton"}}},
        {"UPGRADE_VEHICLE", {{"TruckGeneratorId", "string", "D01_TRUCK_01"},
                             {"StationGenerationId", "string", "D01_STATION_GENERATION"},
                             {"StationMainId", "string", "D01_STATION"}, {"FireStationButton", "string", "MainStationButton"},
                             {"CloseButton", "string", "CloseButton"}}},
        {"SECOND_VEHICLE", {{"TruckGeneratorId", "string", "D01_TRUCK_02"}, {"FireStationButton", "string", "MainStationButton"},
                            {"CloseButton", "string", "CloseButton"}}},
        {"FIRST_DISASTER", {}},
        {"TAP_TO_FILL", {{"StationGenerationId", "string", "D01_STATION_GENERATION"}, {"FireStationId", "string", "D01_STATION"},
                         {"FireStationButton", "string", "MainStationButton"}, {"CloseButton", "string", "CloseButton"}}},
        {"BUILD_SQUARE", {{"SquareId", "string", "D01_S02"}, {"UpgradeButton", "string", "UpgradeButton"},
                          {"CloseButton", "string", "CloseButton"}}},
        {"PRESTIGE", {{"PrestigeButton", "string", "PrestigeButton"}}},
        {"SPEND_TECH", {{"LabButton", "string", "LabButton"}, {"HelicopterResearchId", "string", "RESEARCH_HELICOPTER"}}},
        {"NEW_DISTRICT", {{"UnlockView", "object", ""}}},
    };
    return table;
}

// Takes the ids from the enum, in its order, which is also the priority order the scene is checked
// against. It counts from 0 up to and including NEW_DISTRICT, so values must stay without gaps,
// and one added after NEW_DISTRICT would not be covered.
std::vector<std::string> TutorialIds()
{
    std::vector<std::string> ids;
    for (int i = 0; i <= static_cast<int>(meta::tutorials::eFireTutorial::NEW_DISTRICT); ++i)
        ids.push_back(meta::tutorials::ToString(static_cast<meta::tutorials::eFireTutorial>(i)));
    return ids;
}

// Walks the object and its descendants depth first. The set drops repeated names, so it can tell
// that a name exists but not how often.
void CollectNames(const json& object, std::set<std::string>& names)
{
    if (object.contains("name")) names.insert(object["name"].get<std::string>());
    if (object.contains("children"))
        for (const json& child : object["children"]) CollectNames(child, names);
}

// Looks only at the given list, not at children, and returns the first match or null. The pointer
// leads into the caller's document and is valid only while that lives.
const json* Find(const json& objects, const std::string& name)
{
    for (const json& object : objects)
        if (object.value("name", "") == name) return &object;
    return nullptr;
}

// Returns the first component of a type, or null. The object must have a "components" key, as a
// lookup on a const json does not check for it.
const json* Component(const json& object, const std::string& type)
{
    for (const json& component : object["components"])
        if (component.value("type", "") == type) return &component;
    return nullptr;
}

// The game's action registry, as a run of the game fills it.
struct Registry {
    // The lambda is called on the spot to fill the options before the application is constructed
    // from them, with the shipped content as its root.
    platform::engine::Application app{[] {
        platform::engine::ApplicationOptions options;
        options.contentRoot = FIRE_CONTENT_DIR;
        options.consoleLog = false;
        return options;
    }()};
    // The application member already exists when this body runs, so its type registry can be
    // filled here.
    Registry() { fire::RegisterAllTypes(app.Types()); }
};

// One graph read as the rules see it.
struct Graph {
    std::string id;
    json document;
    // Points at the elements of document above. Moving a Graph keeps these pointers good, since
    // the json hands over its storage, but a copy's pointers would still lead into the original.
    std::map<std::string, const json*> states;
    std::map<std::string, std::string> values; // the controller's variable values, by name

    // A literal, or the value the controller gives the bound variable.
    std::string Text(const json& param) const
    {
        if (param.is_string()) return param.get<std::string>();
        if (param.is_object() && param.contains("var")) {
            // A bound parameter such as {"var": "FireStationId"} resolves for INTRO to
            // "D01_STATION".
            auto at = values.find(param["var"].get<std::string>());
            // An unknown variable yields a visible marker instead of an exception, so the check
            // that uses it can fail with a readable message.
            return at == values.end() ? std::string("<unset variable>") : at->second;
        }
        return "<not a text>";
    }
    // A state counts as a line if any of its actions shows a tutorial dialogue, wherever it stands
    // in the list.
    static bool IsLine(const json& state)
    {
        for (const json& action : state["actions"])
            if (action["type"] == "ShowTutorialDialog") return true;
        return false;
    }
};

// Reads the graph, indexes its states by name and adds the controller's values. Of two states with
// the same name only the later would stay in the index.
Graph Load(const std::string& id)
{
    Graph g{id, Read("fsm/tutorials/" + id + ".json"), {}, {}};
    for (const json& state : g.document["states"]) g.states[state["name"].get<std::string>()] = &state;
    for (const Variable& v : ControllerVariables().at(id)) g.values[v.name] = v.value;
    return g;
}

// Gives the number of steps the scene sets for each tutorial. If the object or its component is
// missing the map is empty, and the caller's check for the id then fails.
std::map<std::string, int> SettingSteps()
{
    std::map<std::string, int> steps;
    const json scene = Read("scenes/Ravi - Vezo.json");
    const json* tutorials = Find(scene["objects"], "Tutorials");
    if (!tutorials) return steps;
    if (const json* settings = Component(*tutorials, "TutorialSettings"))
        for (const json& setting : (*settings)["_tutorials"]) steps[setting["_id"]] = setting["_steps"];
    return steps;
}

// The registry has to be filled before the graphs are loaded, because loading resolves their
// action names.
TEST(TutorialContent, EveryGraphAndTheFlowLoadAgainstTheGamesRegistryWithNoNameRefused)
{
    Registry registry;
    EXPECT_TRUE(meta::tutorials::RefusedFireTutorialActions().empty());
    auto& runtime = platform::fsm::FsmRuntime::Current();
    std::vector<std::string> graphs = TutorialIds();
    // The flow is not an enum value, so it is added by hand.
    graphs.push_back("TutorialsFlow");
    for (const std::string& id : graphs) EXPECT_TRUE(runtime.LoadGraph("tutorials/" + id)) << id;
}

// Reduces each state to one line of text and compares the whole flow at once, so an extra state,
// action or transition fails as surely as a missing one.
TEST(TutorialContent, TheFlowTriesTheFirstDisasterThenAnyTutorialOnceASecondAfterTheGameStarted)
{
    const json flow = Read("fsm/tutorials/TutorialsFlow.json");
    EXPECT_EQ(flow["startState"], "Waiting");
    std::map<std::string, std::string> rows;
    for (const json& state : flow["states"]) {
        std::string row;
        // The json library keeps object keys sorted, so the dump does not depend on the order in
        // the file: "failEvent" comes before "successEvent" and "tutorial". Actions are an array
        // and keep their own order.
        for (const json& action : state["actions"]) row += action["type"].get<std::string>() + action["params"].dump() + " ";
        // Sorted by event name too, which is why the expected text has NO before YES.
        for (const auto& [event, target] : state["transitions"].items()) row += event + ">" + target.get<std::string>() + " ";
        rows[state["name"]] = row;
    }
    const std::map<std::string, std::string> expected = {
        {"Waiting", "GAME_STARTED>Idle "},
        {"Idle", "Wait{\"time\":1.0} FINISHED>Check "},
        {"Check", "IsTutorialRunning{\"noEvent\":\"NO\",\"yesEvent\":\"YES\"} NO>TryDisaster YES>Idle "},
        {"TryDisaster", "TryStartTutorial{\"failEvent\":\"NONE\",\"successEvent\":\"STARTED\",\"tutorial\":\"FIRST_DISASTER\"} "
                        "NONE>TryAny STARTED>Idle "},
        {"TryAny", "TryStartAnyTutorial{\"failEvent\":\"NONE\",\"successEvent\":\"STARTED\"} NONE>Idle STARTED>Idle "},
    };
    EXPECT_EQ(rows, expected);
}

// First collects the names that exist in the scenes, then walks each state of each graph against
// them. Most checks report and go on, so one run can show several broken states.
TEST(TutorialContent, EveryGraphKeepsTheRulesThatLetItBePlayedToItsEnd)
{
    const std::map<std::string, int> steps = SettingSteps();
    // Held in upper case, because the part after UI/OPEN/ or UI/CLOSE/ in an event is compared
    // with it as it stands.
    std::set<std::string> menus;
    std::set<std::string> interface;
    {
        const json scene = Read("scenes/Ravi - Vezo.json");
        const json* root = Find(scene["objects"], "UI");
        ASSERT_TRUE(root);
        CollectNames(*root, interface);
        // Only direct children of "Menus" count as menus, whereas interface takes in names from
        // the whole UI tree.
        for (const json& child : (*root)["children"])
            if (child["name"] == "Menus")
                for (const json& menu : child["children"]) menus.insert(Upper(menu["name"]));
    }
    std::set<std::string> buildings;
    const json district = Read("scenes/District_01.json");
    for (const json& object : district["objects"]) CollectNames(object, buildings);
    std::set<std::string> generatorTypes;
    // The range 0 to 9 is written out, so a generator type added beyond it would be missing from
    // the set and its events refused.
    for (int i = 0; i <= 9; ++i)
        generatorTypes.insert(Upper(game::generators::GeneratorTypeUtility::ToString(static_cast<game::generators::eGeneratorType>(i))));
    // Lives outside the loop over the tutorials, so a name given to a button must be unique across
    // all graphs, not just within one.
    std::set<std::string> renamed;

    for (const std::string& id : TutorialIds()) {
        SCOPED_TRACE(id);
        const Graph g = Load(id);
        ASSERT_TRUE(steps.contains(id));
        const int last = steps.at(id);
        // Each tutorial needs at least two steps.
        EXPECT_GE(last, 2);

        // The start state only waits: the controller's variables arrive after it was entered.
        EXPECT_EQ(g.document["startState"], "Start");
        ASSERT_TRUE(g.states.contains("Start"));
        EXPECT_EQ(g.states.at("Start")->at("actions").dump(), R"([{"params":{"time":0.1},"type":"Wait"}])");
        std::map<std::string, std::string> declared;
        for (const json& v : g.document["variables"]) declared[v["name"]] = v["type"];
        // Indexing the map with an undeclared name inserts an empty string, which then differs
        // from the expected kind and fails the check.
        for (const Variable& v : ControllerVariables().at(id)) EXPECT_EQ(declared[v.name], v.kind) << v.name;

        int highest = 0;
        int finishes = 0;
        for (const auto& [name, statePtr] : g.states) {
            SCOPED_TRACE(name);
            const json& state = *statePtr;
            const json& transitions = state["transitions"];
            // Set when some transition other than FINISHED leaves the state, meaning it may stay
            // open for the player. The pointer rules below apply only then.
            bool waitsForEvent = false;
            for (const auto& [event, target] : transitions.items()) {
                EXPECT_TRUE(g.states.contains(target.get<std::string>())) << event;
                if (event != "FINISHED") waitsForEvent = true;
                // Waited events name what the game really raises.
                for (const char* prefix : {"UI/OPEN/", "UI/CLOSE/"})
                    if (event.rfind(prefix, 0) == 0) {
                        EXPECT_TRUE(menus.contains(event.substr(std::string(prefix).size()))) << event;
                    }
                if (event.rfind("GENERATOR/LEVEL_UP/", 0) == 0) {
                    // The prefix has 19 characters. What remains is a type, a slash and a level: a
                    // rest of "TRUCK/3" would split at index 5 into "TRUCK" and 3.
                    const std::string rest = event.substr(19);
                    const size_t slash = rest.find('/');
                    ASSERT_NE(slash, std::string::npos) << event;
                    EXPECT_TRUE(generatorTypes.contains(rest.substr(0, slash))) << event;
                    EXPECT_GT(std::stoi(rest.substr(slash + 1)), 0) << event;
                }
            }
            // Keyed by the parameter as written, not by its resolved value, so the pointer and its
            // lock must use the same literal or the same variable. It fills as the actions are
            // walked, so the lock has to come before the pointer.
            std::map<std::string, std::string> locked; // element param dump -> seen
            // Holds resolved building ids, plus the word "square" for a camera put on a square,
            // whose id is not checked.
            std::set<std::string> centred;
            for (const json& action : state["actions"]) {
                const std::string type = action["type"];
                const json& params = action["params"];
                EXPECT_NE(type, "PauseGame");
                if (type == "ShowTutorialDialog") {
                    EXPECT_EQ(params["MessageSheet"], "TUTORIAL");
                    EXPECT_EQ(params["FinishEvent"], "NEXT");
                    // For INTRO the key must start with "TUT_INTRO_", which ties each line to its
                    // own tutorial.
                    EXPECT_EQ(params["MessageKey"].get<std::string>().rfind("TUT_" + id + "_", 0), 0u) << params.dump();
                    // The action finishes at once: only the dismissal may move the state on.
                    EXPECT_EQ(transitions.size(), 1u);
                    ASSERT_TRUE(transitions.contains("NEXT"));
                    const json& next = *g.states.at(transitions["NEXT"].get<std::string>());
                    // When another line follows, the dialogue may stay up between the two.
                    // Otherwise it must hide, since the filter and the background belong to the
                    // dialogue.
                    if (!Graph::IsLine(next)) {
                        EXPECT_TRUE(params.value("HideOnExit", false)) << "the background would take every tap";
                    }
                    // The last line before the finish must hand back both input and camera, so the
                    // player is free when the tutorial ends.
                    if (next["actions"].dump().find("FinishFireTutorial") != std::string::npos) {
                        EXPECT_TRUE(params.value("UnlockInputOnExit", false));
                        EXPECT_TRUE(params.value("UnlockCameraOnExit", false));
                    }
                }
                if (type == "LockInputToElement") locked[params["elementName"].dump()] = "";
                if (type == "LockCameraOnBuilding") {
                    centred.insert(g.Text(params["buildingId"]));
                    EXPECT_TRUE(buildings.contains(g.Text(params["buildingId"]))) << params.dump();
                }
                if (type == "LockCameraOnSquare") centred.insert("square");
                if (waitsForEvent && type == "ShowScreenPointerOverElement") {
                    EXPECT_TRUE(locked.contains(params["ElementName"].dump())) << "a pointer without its lock: " << params.dump();
                }
                if (waitsForEvent && type == "ShowWorldPointerOverBuilding") {
                    EXPECT_TRUE(locked.contains(params["buildingId"].dump())) << "a pointer without its lock: " << params.dump();
                    // The camera action must also stand earlier in the list, because centred is
                    // filled in the same pass.
                    EXPECT_TRUE(centred.contains(g.Text(params["buildingId"]))) << "the camera is not on it: " << params.dump();
                }
                if (type == "ShowWorldPointerOverBuilding") {
                    EXPECT_TRUE(buildings.contains(g.Text(params["buildingId"]))) << params.dump();
                }
                // The widget actions give found buttons new names. The tutorial's id as prefix
                // keeps them apart from other graphs' names and lets the city tap check below
                // recognise them.
                for (const char* field : {"newUnlockButtonName", "newUpgradeButtonName", "newExpandButtonName"})
                    if (params.contains(field) && type.rfind("Get", 0) == 0) {
                        const std::string to = params[field];
                        EXPECT_EQ(to.rfind(id + "_", 0), 0u) << to;
                        // insert reports false when the name is already in the set.
                        EXPECT_TRUE(renamed.insert(to).second) << "the name " << to << " is given twice";
                    }
                if (type == "CompleteTutorialStep") {
                    EXPECT_EQ(params["tutorial"], id);
                    highest = std::max(highest, params["step"].get<int>());
                }
                if (type == "FinishFireTutorial") {
                    ++finishes;
                    EXPECT_EQ(params["tutorial"], id);
                    // Compares the whole action list as text, so the order counts: unlock the
                    // input, record the last step, then finish. An added action fails as well.
                    EXPECT_EQ(state["actions"].dump(),
                              json::array({{{"type", "UnlockInput"}, {"params", json::object()}},
                                           {{"type", "CompleteTutorialStep"}, {"params", {{"tutorial", id}, {"step", last}}}},
                                           {{"type", "FinishFireTutorial"}, {"params", {{"tutorial", id}}}}})
                                  .dump());
                }
            }
            // A tap on the city comes after the camera was put on its target, so no interface covers it.
            for (const json& action : state["actions"])
                if (action["type"] == "LockInputToElement") {
                    const std::string element = g.Text(action["params"]["elementName"]);
                    // An element that is neither in the UI tree nor carries the tutorial's own
                    // prefix is taken to be a tap target in the city.
                    if (!interface.contains(element) && element.rfind(id + "_", 0) != 0) {
                        EXPECT_FALSE(centred.empty()) << "a city tap on " << element << " with the camera anywhere";
                    }
                }
        }
        // Exactly one finishing action per graph, so branches have to meet again before the end.
        EXPECT_EQ(finishes, 1);
        // No graph may record a step beyond the scene's count, and the highest one recorded must
        // reach it.
        EXPECT_EQ(highest, last);
    }
}

// Checks the scene's wiring: the settings list, one child object per tutorial with its machine and
// view, the flow's object and the installer's references.
TEST(TutorialContent, TheSceneListsTheTenInPriorityOrderEachOnItsOwnStoppedMachine)
{
    const json scene = Read("scenes/Ravi - Vezo.json");
    const json* tutorials = Find(scene["objects"], "Tutorials");
    ASSERT_TRUE(tutorials);
    const json* settings = Component(*tutorials, "TutorialSettings");
    ASSERT_TRUE(settings);
    EXPECT_EQ((*settings)["_showProgress"], false);
    std::vector<std::string> order;
    for (const json& setting : (*settings)["_tutorials"]) {
        order.push_back(setting["_id"]);
        EXPECT_EQ(setting["sceneView"], "Tutorials/" + setting["_id"].get<std::string>());
        EXPECT_EQ(setting["lastCompletedStep"], 0);
    }
    // Comparing the lists as a whole catches a missing, extra or swapped tutorial alike.
    EXPECT_EQ(order, TutorialIds());
    for (const std::string& id : TutorialIds()) {
        SCOPED_TRACE(id);
        const json* child = Find((*tutorials)["children"], id);
        ASSERT_TRUE(child);
        EXPECT_NE(child->value("active", true), false);
        const json* machine = Component(*child, "StateMachineComponent");
        ASSERT_TRUE(machine);
        EXPECT_EQ((*machine)["graph"], "tutorials/" + id);
        // A missing "enabled" counts as true and fails, so the scene has to state false
        // explicitly.
        EXPECT_EQ(machine->value("enabled", true), false) << "it may not start before the runner injects it";
        ASSERT_TRUE(Component(*child, "Fsm"));
        EXPECT_EQ((*Component(*child, "Fsm"))["isManualUpdate"], false);
        ASSERT_TRUE(Component(*child, "FireTutorialView"));
        EXPECT_EQ((*Component(*child, "FireTutorialView"))["_tutorialId"], id);
    }
    const json* flow = Find((*tutorials)["children"], "TutorialsFlow");
    ASSERT_TRUE(flow);
    EXPECT_EQ((*Component(*flow, "StateMachineComponent"))["graph"], "tutorials/TutorialsFlow");
    const json* context = Find(scene["objects"], "GameContext");
    ASSERT_TRUE(context);
    // This installer must be absent from the game context; TutorialGameInstaller, checked next, is
    // the one expected there.
    EXPECT_FALSE(Component(*context, "TutorialsSceneInstaller"));
    const json* installer = Component(*context, "TutorialGameInstaller");
    ASSERT_TRUE(installer);
    EXPECT_EQ((*installer)["_tutorialSettings"], "Tutorials");
    EXPECT_EQ((*installer)["_worldPointer"], "WorldPointer");
    EXPECT_EQ((*installer)["_screenPointer"], "UI/ScreenPointer");
}

// Searches each graph's text for line keys, wherever they occur, and looks each one up in the
// English sheet.
TEST(TutorialContent, EveryLineAndTheCharactersNameHaveAnEnglishText)
{
    const json sheet = Read("localization/TUTORIAL.json");
    const json& texts = sheet["EN"];
    EXPECT_TRUE(texts.contains("CH_TUTORIAL_NAME"));
    for (const std::string& id : TutorialIds()) {
        const std::string graph = Read("fsm/tutorials/" + id + ".json").dump();
        // The search includes the opening quote, so it finds strings that begin with TUT_ and not
        // ones that merely contain it.
        for (size_t at = graph.find("\"TUT_"); at != std::string::npos; at = graph.find("\"TUT_", at + 1)) {
            // Cuts out the text between the quotes: if "TUT_INTRO_1" opens at 40, its closing
            // quote is at 52, and 52 - 40 - 1 gives the 11 characters of the key.
            const std::string key = graph.substr(at + 1, graph.find('"', at + 1) - at - 1);
            ASSERT_TRUE(texts.contains(key)) << key;
            // Counts bytes, not letters, so a character outside ASCII weighs more than one; 119 is
            // the longest size allowed.
            EXPECT_LT(texts[key].get<std::string>().size(), 120u) << key;
        }
    }
}

} // namespace

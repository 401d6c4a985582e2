#!/usr/bin/env python3
"""Writes the tutorial graphs of content/fsm/tutorials/ and the dialogue lines of
content/localization/TUTORIAL.json. Run it again after changing a tutorial below.

Every graph starts in "Start", a short wait that reads no variable: the runner pushes the variables only
after enabling the machine has entered its start state. A step that waits for a tap locks the input to
what must be tapped and points at it; the last state unlocks, records the last step and finishes."""

import json
import os

ROOT = os.path.join(os.path.dirname(__file__), "..", "content")
GRAPHS = os.path.join(ROOT, "fsm", "tutorials")
TEXTS = os.path.join(ROOT, "localization", "TUTORIAL.json")

# The texts of the lines, in the order each tutorial says them.
LINES = {
    "INTRO": [
        "Welcome, Chief! The city needs a fire service, and it's yours to run.",
        "Fires break out all over town :fire:. Let's get your station ready.",
        "Your first truck :truck: is waiting. Here is a little something :coin: to get you going!",
        "Well done! Your truck will now head out to every fire in the district.",
    ],
    "UPGRADE_SQUARE": [
        "Buildings earn money :coin:. Tap one to collect it and see its square.",
        "Upgrade the square and every building on it earns more.",
        "Great! Upgrade your squares whenever you can afford it.",
    ],
    "UPGRADE_VEHICLE": [
        "The fires are getting bigger! Let's make your truck stronger.",
        "Upgrade the truck up to level 5 so it carries more water :water:.",
        "Now your truck can handle the bigger fires.",
    ],
    "SECOND_VEHICLE": [
        "You can afford a second truck :truck:. More trucks put out more fires.",
        "Buy the second truck here.",
        "Two trucks on duty! The district is safer already.",
    ],
    "FIRST_DISASTER": [
        "A disaster! A huge fire is spreading through the district :fire:.",
        "Send every truck you have. A disaster takes many loads of water to put out.",
        "Put it out and the district will reward you well.",
    ],
    "TAP_TO_FILL": [
        "The station is almost out of water :water:! Tap the station to fill it.",
        "Tapping helps, but a better pump fills the tank by itself. Let's upgrade it.",
        "Your station now refills faster. Keep an eye on the water!",
    ],
    "BUILD_SQUARE": [
        "You have enough money to build a new square. Tap Build on the empty lots.",
        "A new square! More buildings, more money :coin:.",
    ],
    "PRESTIGE": [
        "You are halfway to moving to a new city. Let's see what it brings.",
        "Moving starts over with a bigger reward and tech points to spend.",
        "Move when you are ready. Your next city will grow faster.",
    ],
    "SPEND_TECH": [
        "You earned tech points! Spend them in the laboratory.",
        "Research air support to unlock helicopters.",
        "Researches stay with you in every city. Use your tech wisely!",
    ],
    "NEW_DISTRICT": [
        "A new district is waiting beyond this one.",
        "Save up and unlock it to grow your fire service.",
        "Every district has more buildings to protect and more money to earn.",
    ],
}

# The number of steps that completes each tutorial, in eFireTutorial order.
STEPS = {"INTRO": 4, "UPGRADE_SQUARE": 3, "UPGRADE_VEHICLE": 3, "SECOND_VEHICLE": 3, "FIRST_DISASTER": 2,
         "TAP_TO_FILL": 3, "BUILD_SQUARE": 3, "PRESTIGE": 2, "SPEND_TECH": 3, "NEW_DISTRICT": 2}

# What each controller sets on start (name, kind).
VARIABLES = {
    "INTRO": [("TruckGeneratorId", "string"), ("DistrictId", "string"), ("FireStationId", "string"),
              ("FireStationButton", "string"), ("CloseButton", "string")],
    "UPGRADE_SQUARE": [("SquareId", "string"), ("UpgradeButton", "string"), ("CloseButton", "string")],
    "UPGRADE_VEHICLE": [("TruckGeneratorId", "string"), ("StationGenerationId", "string"), ("StationMainId", "string"),
                        ("FireStationButton", "string"), ("CloseButton", "string")],
    "SECOND_VEHICLE": [("TruckGeneratorId", "string"), ("FireStationButton", "string"), ("CloseButton", "string")],
    "FIRST_DISASTER": [],
    "TAP_TO_FILL": [("StationGenerationId", "string"), ("FireStationId", "string"), ("FireStationButton", "string"),
                    ("CloseButton", "string")],
    "BUILD_SQUARE": [("SquareId", "string"), ("UpgradeButton", "string"), ("CloseButton", "string")],
    "PRESTIGE": [("PrestigeButton", "string")],
    "SPEND_TECH": [("LabButton", "string"), ("HelicopterResearchId", "string")],
    "NEW_DISTRICT": [("UnlockView", "object")],
}


def var(name):
    return {"var": name}


def action(type_name, **params):
    return {"type": type_name, "params": params}


def state(name, actions, transitions):
    return {"name": name, "actions": actions, "transitions": transitions}


def key(tutorial, n):
    return "TUT_%s_%d" % (tutorial, n)


def line(tutorial, n, then, hide=True, last=False):
    """One line of the character; its state leaves only when the line is dismissed."""
    params = {"MessageKey": key(tutorial, n), "MessageSheet": "TUTORIAL", "FinishEvent": "NEXT", "HideOnExit": hide,
              "UnlockInputOnExit": last, "UnlockCameraOnExit": last, "Expression": "HAPPY"}
    return state("Line%d" % n, [action("ShowTutorialDialog", **params)], {"NEXT": then})


def step(tutorial, n):
    return action("CompleteTutorialStep", tutorial=tutorial, step=n)


def tap(element):
    """Only `element` takes the tap, and the arrow shows over it."""
    return [action("LockInputToElement", elementName=element), action("ShowScreenPointerOverElement", ElementName=element)]


def start(first):
    return state("Start", [action("Wait", time=0.1)], {"FINISHED": first})


def end(tutorial, last_line):
    return [line(tutorial, last_line, "End", hide=True, last=True),
            state("End", [action("UnlockInput"), step(tutorial, STEPS[tutorial]),
                          action("FinishFireTutorial", tutorial=tutorial)], {})]


def close_screen(tutorial, n, menu, button, then):
    """Records step n, then the close button of the open screen, and the arrow hidden once it has closed."""
    return [state("TapClose", [step(tutorial, n)] + tap(button), {"UI/CLOSE/" + menu: "Closed"}),
            state("Closed", [action("HideScreenPointer")], {"FINISHED": then})]


def upgrade_square():
    t = "UPGRADE_SQUARE"
    building = "d1_s01_b1"
    return [start("Line1"), line(t, 1, "TapBuilding"),
            # A tap collects money, then parts, then opens the square: the player taps until it opens.
            state("TapBuilding", [action("LockCameraOnBuilding", buildingId=building),
                                  action("LockInputToElement", elementName=building),
                                  action("ShowWorldPointerOverBuilding", buildingId=building)],
                  {"UI/OPEN/SQUAREMENU": "SquareOpen"}),
            state("SquareOpen", [step(t, 1), action("HideWorldPointer"),
                                 action("AddEnoughMoneyToAffordGeneratorUpgradeRelative", generatorId=var("SquareId"),
                                        extraLevels=1)], {"FINISHED": "Line2"}),
            line(t, 2, "TapUpgrade"),
            state("TapUpgrade", tap(var("UpgradeButton")), {"SQUARE/LEVEL_UP/D01_S01/2": "TapClose"})] + \
        close_screen(t, 2, "SQUAREMENU", var("CloseButton"), "Line3") + end(t, 3)


def upgrade_vehicle():
    t = "UPGRADE_VEHICLE"
    upgrade = "UPGRADE_VEHICLE_TruckUpgrade"
    return [start("Line1"), line(t, 1, "TapStation"),
            state("TapStation", tap(var("FireStationButton")), {"UI/OPEN/FIRESTATIONMENU": "StationOpen"}),
            state("StationOpen", [step(t, 1), action("HideScreenPointer"),
                                  action("GetVehicleInfoWidgetById", generatorId=var("TruckGeneratorId"),
                                         newUpgradeButtonName=upgrade),
                                  action("AddEnoughMoneyToAffordGeneratorUpgrade", generatorId=var("TruckGeneratorId"),
                                         targetLevel=5)], {"FINISHED": "Line2"}),
            line(t, 2, "TapUpgrade"),
            # One tap per level: the levels before the fifth move nothing on.
            state("TapUpgrade", tap(upgrade), {"GENERATOR/LEVEL_UP/TRUCK/5": "TapClose"})] + \
        close_screen(t, 2, "FIRESTATIONMENU", var("CloseButton"), "Line3") + end(t, 3)


def second_vehicle():
    t = "SECOND_VEHICLE"
    unlock = "SECOND_VEHICLE_TruckUnlock"
    return [start("Line1"), line(t, 1, "TapStation"),
            state("TapStation", tap(var("FireStationButton")), {"UI/OPEN/FIRESTATIONMENU": "StationOpen"}),
            state("StationOpen", [step(t, 1), action("HideScreenPointer"),
                                  action("GetVehicleInfoWidgetById", generatorId=var("TruckGeneratorId"),
                                         newUnlockButtonName=unlock),
                                  action("AddEnoughMoneyToAffordGeneratorUnlock", generatorId=var("TruckGeneratorId"),
                                         extraAmount=0)], {"FINISHED": "Line2"}),
            line(t, 2, "TapUnlock"),
            state("TapUnlock", tap(unlock), {"GENERATOR/LEVEL_UP/TRUCK/1": "TapClose"})] + \
        close_screen(t, 2, "FIRESTATIONMENU", var("CloseButton"), "Line3") + end(t, 3)


def intro():
    t = "INTRO"
    unlock = "INTRO_TruckUnlock"
    return [start("Line1"), line(t, 1, "Line2", hide=False), line(t, 2, "TapStation"),
            state("TapStation", [step(t, 1)] + tap(var("FireStationButton")), {"UI/OPEN/FIRESTATIONMENU": "StationOpen"}),
            state("StationOpen", [step(t, 2), action("HideScreenPointer"),
                                  action("GetVehicleInfoWidgetById", generatorId=var("TruckGeneratorId"),
                                         newUnlockButtonName=unlock),
                                  # The first truck costs 1, which a new player has: the top-up is the gift.
                                  action("AddEnoughMoneyToAffordGeneratorUnlock", generatorId=var("TruckGeneratorId"),
                                         extraAmount=10)], {"FINISHED": "Line3"}),
            line(t, 3, "TapUnlock"),
            state("TapUnlock", tap(unlock), {"GENERATOR/LEVEL_UP/TRUCK/1": "TapClose"})] + \
        close_screen(t, 3, "FIRESTATIONMENU", var("CloseButton"), "Line4") + end(t, 4)


def first_disaster():
    t = "FIRST_DISASTER"
    return [start("Line1"), line(t, 1, "Line2", hide=False), line(t, 2, "Warned"),
            state("Warned", [step(t, 1)], {"FINISHED": "Line3"})] + end(t, 3)


def tap_to_fill():
    t = "TAP_TO_FILL"
    upgrade = "TAP_TO_FILL_GenerationUpgrade"
    return [start("Line1"), line(t, 1, "TapStationBuilding"),
            state("TapStationBuilding", [action("LockCameraOnBuilding", buildingId=var("FireStationId")),
                                         action("LockInputToElement", elementName=var("FireStationId")),
                                         action("ShowWorldPointerOverBuilding", buildingId=var("FireStationId"))],
                  {"FIRE_STATION_TAPPED": "Tapped"}),
            state("Tapped", [step(t, 1), action("HideWorldPointer")], {"FINISHED": "Line2"}),
            line(t, 2, "TapStation"),
            state("TapStation", tap(var("FireStationButton")), {"UI/OPEN/FIRESTATIONMENU": "StationOpen"}),
            state("StationOpen", [action("GetWaterTankWidget", newUpgradeButtonName=upgrade),
                                  action("AddEnoughMoneyToAffordGeneratorUpgradeRelative",
                                         generatorId=var("StationGenerationId"), extraLevels=1)] + tap(upgrade),
                  {"WATER_GENERATION_UPGRADED": "TapClose"})] + \
        close_screen(t, 2, "FIRESTATIONMENU", var("CloseButton"), "Line3") + end(t, 3)


def build_square():
    t = "BUILD_SQUARE"
    # A locked square is built from the city's build marker over it; its start condition means the player can
    # already pay, so there is no top-up.
    marker = "BuildButton"
    return [start("Line1"), line(t, 1, "TapBuild"),
            state("TapBuild", [step(t, 1), action("LockCameraOnSquare", squareId=var("SquareId"))] + tap(marker),
                  {"SQUARE/LEVEL_UP/D01_S02/1": "Built"}),
            state("Built", [step(t, 2), action("HideScreenPointer")], {"FINISHED": "Line2"})] + end(t, 2)


def prestige():
    t = "PRESTIGE"
    return [start("Line1"), line(t, 1, "TapPrestige"),
            state("TapPrestige", tap(var("PrestigeButton")), {"UI/OPEN/PRESTIGEMENU": "Opened"}),
            state("Opened", [action("HideScreenPointer")], {"FINISHED": "Line2"}),
            line(t, 2, "TapClose"),
            state("TapClose", [step(t, 1)] + tap("CloseButton"), {"UI/CLOSE/PRESTIGEMENU": "Closed"}),
            state("Closed", [action("HideScreenPointer")], {"FINISHED": "Line3"})] + end(t, 3)


def spend_tech():
    t = "SPEND_TECH"
    unlock = "SPEND_TECH_HelicopterUnlock"
    return [start("Line1"), line(t, 1, "TapLab"),
            state("TapLab", tap(var("LabButton")), {"UI/OPEN/LABORATORYMENU": "LabOpen"}),
            state("LabOpen", [step(t, 1), action("HideScreenPointer"),
                              action("GetResearchInfoWidgetById", generatorId=var("HelicopterResearchId"),
                                     newUnlockButtonName=unlock)], {"FINISHED": "Line2"}),
            line(t, 2, "TapUnlock"),
            state("TapUnlock", tap(unlock), {"GENERATOR/LEVEL_UP/RESEARCH/1": "TapClose"})] + \
        close_screen(t, 2, "LABORATORYMENU", "CloseButton", "Line3") + end(t, 3)


def new_district():
    t = "NEW_DISTRICT"
    return [start("Line1"), line(t, 1, "Point"),
            state("Point", [action("LockCameraOnElement", SceneObject=var("UnlockView")),
                            action("ShowWorldPointerOverElement", SceneElement=var("UnlockView"), Offset=[0, 2, 0])],
                  {"FINISHED": "Line2"}),
            line(t, 2, "Pointed"),
            state("Pointed", [step(t, 1), action("HideWorldPointer")], {"FINISHED": "Line3"})] + end(t, 3)


BUILDERS = {"INTRO": intro, "UPGRADE_SQUARE": upgrade_square, "UPGRADE_VEHICLE": upgrade_vehicle,
            "SECOND_VEHICLE": second_vehicle, "FIRST_DISASTER": first_disaster, "TAP_TO_FILL": tap_to_fill,
            "BUILD_SQUARE": build_square, "PRESTIGE": prestige, "SPEND_TECH": spend_tech, "NEW_DISTRICT": new_district}


def graph(tutorial):
    variables = [{"name": name, "type": kind, "value": None} for name, kind in VARIABLES[tutorial]]
    return {"startState": "Start", "variables": variables, "states": BUILDERS[tutorial]()}


def flow():
    """Starts tutorials during play once the game has started: the first disaster first, as it has no
    main-menu test, then any tutorial of the game flow, once a scaled second."""
    return {"startState": "Waiting", "states": [
        state("Waiting", [], {"GAME_STARTED": "Idle"}),
        state("Idle", [action("Wait", time=1.0)], {"FINISHED": "Check"}),
        state("Check", [action("IsTutorialRunning", yesEvent="YES", noEvent="NO")], {"YES": "Idle", "NO": "TryDisaster"}),
        state("TryDisaster", [action("TryStartTutorial", tutorial="FIRST_DISASTER", successEvent="STARTED",
                                     failEvent="NONE")], {"STARTED": "Idle", "NONE": "TryAny"}),
        state("TryAny", [action("TryStartAnyTutorial", successEvent="STARTED", failEvent="NONE")],
              {"STARTED": "Idle", "NONE": "Idle"}),
    ]}


def write(path, value):
    with open(path, "w", encoding="utf-8") as f:
        f.write(json.dumps(value, indent=2, ensure_ascii=False) + "\n")


def main():
    os.makedirs(GRAPHS, exist_ok=True)
    for tutorial in BUILDERS:
        write(os.path.join(GRAPHS, tutorial + ".json"), graph(tutorial))
    write(os.path.join(GRAPHS, "TutorialsFlow.json"), flow())
    with open(TEXTS, encoding="utf-8") as f:
        texts = json.load(f)
    english = {k: v for k, v in texts["EN"].items() if not k.startswith("TUT_")}
    english["CH_TUTORIAL_NAME"] = "Captain"
    for tutorial, lines in LINES.items():
        for n, value in enumerate(lines, 1):
            assert len(value) < 120, key(tutorial, n)
            english[key(tutorial, n)] = value
    texts["EN"] = english
    write(TEXTS, texts)


if __name__ == "__main__":
    main()

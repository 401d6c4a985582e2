#!/usr/bin/env python3
"""Writes the game scene's interface: the "UI" object of content/scenes/Ravi - Vezo.json and the
FireUIInstaller fields that name its menus. Only those two spans of the file are replaced, so the rest
keeps its hand formatting. Run it again after changing the layout below.

Layout numbers are on the 1080 x 1920 reference screen."""

import json
import os
import sys

SCENE = os.path.join(os.path.dirname(__file__), "..", "content", "scenes", "Ravi - Vezo.json")

# The installer's order; (type, field, title, showHeader, kind). kind: "screen", "overlay", "popup".
MENUS = [
    ("FireStationMenu", "_fireStationMenu", "Fire station", True, "screen"),
    ("WorkshopMenu", "_workshopMenu", "Workshop", True, "screen"),
    ("LaboratoryMenu", "_laboratoryMenu", "Laboratory", True, "screen"),
    ("PrestigeMenu", "_prestigeMenu", "Prestige", True, "screen"),
    ("SettingsMenu", "_settingsMenu", "Settings", True, "screen"),
    ("DistrictsMenu", "_districtsMenu", "Districts", True, "screen"),
    ("QuestsMenu", "_questsMenu", "Quests", True, "screen"),
    ("VideoProfitsMenu", "_videoProfitsMenu", "Double income", True, "screen"),
    ("WelcomeBackMenu", "_welcomeBackMenu", "Welcome back", True, "screen"),
    ("GachaPrizesMenu", "_gachaPrizesMenu", "Prizes", False, "screen"),
    ("CardsCollectionMenu", "_cardsCollectionMenu", "Cards", True, "screen"),
    ("ShopMenu", "_shopMenu", "Shop", True, "screen"),
    ("VipMenu", "_vipMenu", "VIP visitor", False, "bare"),
    ("SquareMenu", "_squareMenu", "Square", True, "screen"),
    ("DisasterCinematicMenu", "_disasterCinematicMenu", "Disaster", False, "bare"),
    ("DistrictCinematicMenu", "_districtCinematicMenu", "New district", False, "bare"),
    ("BinaryChoicePopup", "_binaryChoicePopup", None, False, "popup"),
    ("ErrorPopup", "_errorPopup", None, False, "popup"),
    ("LoadingPopup", "_loadingPopup", None, False, "popup"),
    ("SpinInfoPopup", "_spinInfoPopup", "Spin", False, "bare"),
    ("MessagePopup", "_messagePopup", None, False, "popup"),
]

# (name, field, badge, starts active); the lab and prestige buttons are shown by the main screen's rule.
MAIN_BUTTONS = [
    ("MainStationButton", "_mainStationButton", "StationAlert", True),
    ("ShopButton", "_shopButton", None, True),
    ("LabButton", "_labButton", "LabAlert", False),
    ("WorkshopButton", "_workshopButton", "WorkshopAlert", True),
    ("CardsButton", "_cardsButton", None, True),
    ("PrestigeButton", "_prestigeButton", "PrestigeAlert", False),
    ("QuestsButton", "_questsButton", "QuestsAlert", True),
    ("SettingsButton", "_settingsButton", None, True),
    ("GameServiceButton", "_gameServiceButton", None, True),
]

ALERT_CALCULATORS = {
    "StationAlert": "FireStationAlertsCalculator",
    "LabAlert": "LaboratoryAlertsCalculator",
    "WorkshopAlert": "WorkshopAlertsCalculator",
    "PrestigeAlert": "PrestigeAlertsCalculator",
    "QuestsAlert": "QuestsAlertsCalculator",
    "DistrictsAlert": "DistrictsAlertsCalculator",
}

# The badges need the alert types; without them the main menu is written without badges.
WITH_ALERTS = "--no-alerts" not in sys.argv


def rect(anchor_min=(0, 0), anchor_max=(1, 1), pos=(0, 0), size=(0, 0), pivot=None):
    r = {"type": "RectTransform", "anchorMin": list(anchor_min), "anchorMax": list(anchor_max),
         "anchoredPosition": list(pos), "sizeDelta": list(size)}
    if pivot:
        r["pivot"] = list(pivot)
    return r


def full():
    return rect()


def node(name, components, children=None, active=True):
    n = {"name": name}
    if not active:
        n["active"] = False
    n["components"] = components
    if children:
        n["children"] = children
    return n


def text(name, value, pos, size, key=None, anchor=(0.5, 0.5)):
    comps = [rect(anchor, anchor, pos, size), {"type": "Text", "text": value}]
    if key:
        comps.append({"type": "TextLocalize", "key": key, "sheet": "UI"})
    return node(name, comps)


def button(path, name, pos, size, label=None, key=None, anchor=(0.5, 0.5), extra=None):
    children = []
    if label is not None or key:
        children.append(node("Label", [full(), {"type": "Text", "text": label or ""}] +
                             ([{"type": "TextLocalize", "key": key, "sheet": "UI"}] if key else [])))
    if extra:
        children.extend(extra)
    return node(name, [rect(anchor, anchor, pos, size), {"type": "Image", "color": [0.85, 0.2, 0.1, 1]},
                       {"type": "ButtonBase", "_background": path + "/" + name}], children)


def menu_canvas(order):
    return [full(), {"type": "Canvas", "sortingLayerName": "UI", "overrideSorting": True, "sortingOrder": order},
            {"type": "CanvasGroup", "alpha": 0, "blocksRaycasts": False}]


def background():
    return node("Background", [full(), {"type": "Image", "color": [0.05, 0.08, 0.15, 0.85]}])


def menu(type_name, title, show_header, kind):
    path = "UI/Menus/" + type_name
    component = {"type": type_name}
    children = [background()]
    if kind == "screen" or kind == "bare":
        children.append(text("Title", title, (0, -160), (900, 120), anchor=(0.5, 1)))
    if kind == "screen":
        if type_name == "WelcomeBackMenu":
            children.append(button(path, "ContinueButton", (0, 240), (500, 150), "Continue", anchor=(0.5, 0)))
            component["_continueButton"] = path + "/ContinueButton"
            component["_shopMenu"] = "UI/Menus/ShopMenu"
        else:
            children.append(button(path, "CloseButton", (-90, -90), (120, 120), "X", anchor=(1, 1)))
            component["closeButton"] = path + "/CloseButton"
        if type_name == "VideoProfitsMenu":
            video = button(path, "VideoButton", (0, 300), (600, 160), "Watch a video", anchor=(0.5, 0))
            video["components"][2] = {"type": "VideoButton", "_background": path + "/VideoButton", "_context": "X2"}
            children.append(video)
            component["_videoButton"] = path + "/VideoButton"
    if kind == "popup":
        children.append(popup_content(type_name, path, component))
    if type_name == "FireStationMenu":
        fire_station_content(path, component, children)
    component["_showHeader"] = show_header
    component["_hideCamera"] = False
    return node(type_name, menu_canvas(100) + [component], children, active=False)


def popup_content(type_name, path, component):
    content = path + "/Content"
    box = [rect((0.5, 0.5), (0.5, 0.5), (0, 0), (900, 600)), {"type": "CanvasGroup"},
           {"type": "Image", "color": [0.95, 0.95, 0.9, 1]}]
    if type_name == "BinaryChoicePopup":
        kids = [text("Title", "", (0, -70), (800, 100), anchor=(0.5, 1)),
                text("Message", "", (0, 20), (800, 260)),
                button(content, "ConfirmButton", (180, 110), (320, 130), "", anchor=(0.5, 0)),
                button(content, "CancelButton", (-180, 110), (320, 130), key="UI_NO", anchor=(0.5, 0))]
        component.update({"_content": content, "_titleLabel": content + "/Title", "_messageLabel": content + "/Message",
                          "_confirmLabel": content + "/ConfirmButton/Label", "_confirmButton": content + "/ConfirmButton",
                          "_cancelButton": content + "/CancelButton"})
    elif type_name == "LoadingPopup":
        kids = [text("Title", "", (0, -70), (800, 100), anchor=(0.5, 1)),
                text("Description", "", (0, 0), (800, 200)),
                node("LoadingDot", [rect((0.5, 0), (0.5, 0), (0, 120), (80, 80))],
                     [node("Dot", [rect((0.5, 1), (0.5, 1), (0, -10), (20, 20)), {"type": "Image"}])])]
        component.update({"_title": content + "/Title", "_description": content + "/Description",
                          "_loadingDot": content + "/LoadingDot"})
    elif type_name == "ErrorPopup":
        kids = [text("Title", "", (0, -70), (800, 100), "UI_ERROR_POPUP_TITLE", anchor=(0.5, 1)),
                text("Message", "", (0, 20), (800, 260), "UI_ERROR_POPUP_MESSAGE"),
                button(content, "ErrorOkButton", (180, 110), (320, 130), key="UI_ACCEPT", anchor=(0.5, 0)),
                button(content, "ErrorHelpButton", (-180, 110), (320, 130), "Help", anchor=(0.5, 0))]
        component.update({"_okButton": content + "/ErrorOkButton", "_helpButton": content + "/ErrorHelpButton"})
    else:  # MessagePopup
        kids = [text("Message", "", (0, 40), (800, 300), "UI_MESSAGE_POPUP_MESSAGE"),
                button(content, "MessageOkButton", (0, 110), (320, 130), key="UI_ACCEPT", anchor=(0.5, 0))]
        component.update({"_okButton": content + "/MessageOkButton", "_messageLabel": content + "/Message"})
    return node("Content", box, kids)


def vertical_list(spacing=10, fit=True):
    comps = [{"type": "VerticalLayoutGroup", "spacing": spacing, "childControlWidth": True,
              "childControlHeight": True, "childForceExpandWidth": True, "childForceExpandHeight": False}]
    if fit:
        comps.append({"type": "ContentSizeFitter", "verticalFit": 2})
    return comps


def buy_button(path, name, pos, size, anchor=(0.5, 0.5)):
    here = path + "/" + name
    return node(name, [rect(anchor, anchor, pos, size), {"type": "Image", "color": [0.2, 0.6, 0.2, 1]},
                       {"type": "BuyButton", "_background": here, "priceLabel": here + "/Price",
                        "_currencyIcon": here + "/Currency", "_moneyIcon": "icon_money", "_gemsIcon": "icon_gems",
                        "_piecesIcon": "icon_parts", "_techIcon": "icon_tech", "currencyType": 0}],
                [node("Currency", [rect((0, 0.5), (0, 0.5), (50, 0), (60, 60)),
                                   {"type": "Image", "raycastTarget": False}]),
                 node("Price", [rect((0, 0), (1, 1), (30, 0), (-60, 0)), {"type": "Text", "text": ""}])])


def generator_card(path, bonus_type):
    """The card template: a generator's faces, tier icon and bar, bonus and its two buy buttons."""
    here = path + "/Card"
    bar = here + "/ProgressBar"
    bonus = here + "/Bonus"
    card = {"type": "GeneratorInfoWidget", "_layoutElement": here, "_icons": [here + "/Icon"],
            "_names": [here + "/Name"], "_descriptions": [here + "/Description"], "_levelLabel": here + "/Level",
            "_progressBarWidget": bar, "_bonusWidget": bonus, "_topBar": here + "/TopBar",
            "_lockedContent": here + "/LockedContent", "_unlockedContent": here + "/UnlockedContent",
            "_upgradeButton": here + "/UnlockedContent/UpgradeButton",
            "_unlockButton": here + "/LockedContent/UnlockButton", "_maxTab": here + "/UnlockedContent/MaxTab",
            "_colorMaterial": "ui_color", "_greyMaterial": "ui_grey", "_unlockTierFx": here + "/UnlockTierFx"}
    progress = node("ProgressBar", [rect((0, 1), (1, 1), (80, -250), (-400, 40)),
                                    {"type": "Slider", "interactable": False},
                                    {"type": "GeneratorProgressBarWidget", "_progress": bar,
                                     "_current": bar + "/Current", "_next": bar + "/Next",
                                     "_currentMultiplier": bar + "/CurrentMultiplier",
                                     "_nextMultipier": bar + "/NextMultiplier", "_shineFx": bar + "/ShineFx",
                                     "_progressFx": bar + "/ProgressFx"}],
                    [text("Current", "", (-260, 0), (80, 40)), text("Next", "", (260, 0), (80, 40)),
                     text("CurrentMultiplier", "", (-180, -40), (120, 40)),
                     text("NextMultiplier", "", (180, -40), (120, 40)),
                     node("ShineFx", [{"type": "ParticleSystem", "playOnAwake": False}], active=False),
                     node("ProgressFx", [{"type": "ParticleSystem", "playOnAwake": False}], active=False)])
    bonus_node = node("Bonus", [rect((1, 1), (1, 1), (-160, -250), (280, 80)),
                                {"type": bonus_type, "_currentLabel": bonus + "/Current", "_nextLabel": bonus + "/Next",
                                 "_iconNext": bonus + "/IconNext", "_icon": bonus + "/Icon",
                                 "_maxLevel": bonus + "/MaxLevel", "_superscriptPercent": True}],
                      [node("Icon", [rect((0, 0.5), (0, 0.5), (30, 0), (50, 50)),
                                     {"type": "Image", "raycastTarget": False}]),
                       text("Current", "", (-20, 0), (110, 60)),
                       node("IconNext", [rect((0.5, 0.5), (0.5, 0.5), (40, 0), (30, 30)),
                                         {"type": "Image", "raycastTarget": False}]),
                       text("Next", "", (100, 0), (110, 60)),
                       node("MaxLevel", [rect(), {"type": "Image", "raycastTarget": False}], active=False)])
    kids = [node("TopBar", [rect((0, 1), (1, 1), (0, -2), (0, 4)), {"type": "Image", "raycastTarget": False}]),
            node("Icon", [rect((0, 1), (0, 1), (110, -130), (180, 180)),
                          {"type": "Image", "raycastTarget": False, "materialName": "ui_color"}]),
            text("Name", "", (60, -50), (560, 60), anchor=(0.5, 1)),
            text("Level", "", (-120, -50), (200, 60), anchor=(1, 1)),
            text("Description", "", (60, -120), (560, 80), anchor=(0.5, 1)),
            progress, bonus_node,
            node("LockedContent", [rect((0, 0), (1, 0), (0, 60), (0, 120))],
                 [buy_button(here + "/LockedContent", "UnlockButton", (-160, 0), (260, 100), anchor=(1, 0.5))]),
            node("UnlockedContent", [rect((0, 0), (1, 0), (0, 60), (0, 120))],
                 [buy_button(here + "/UnlockedContent", "UpgradeButton", (-160, 0), (260, 100), anchor=(1, 0.5)),
                  node("MaxTab", [rect((1, 0.5), (1, 0.5), (-160, 0), (260, 100)),
                                  {"type": "Image", "raycastTarget": False}], [text("Label", "MAX", (0, 0), (260, 100))])]),
            node("UnlockTierFx", [{"type": "ParticleSystem", "playOnAwake": False}], active=False)]
    comps = [rect((0, 1), (1, 1), (0, 0), (0, 375.5)), {"type": "Image", "color": [0.95, 0.93, 0.88, 1]},
             {"type": "LayoutElement", "preferredHeight": 375.5}, card]
    return node("Card", comps, kids)


def generators_tab(path, name, bonus_type):
    here = path + "/" + name
    comps = [rect((0, 1), (1, 1), (0, 0), (0, 0))] + vertical_list(8, fit=False) + [
        {"type": "GeneratorsTabWidget", "_tabTitle": here + "/TabTitle", "_container": here + "/Cards",
         "_widgetTemplate": here + "/CardTemplate/Card"}]
    title = node("TabTitle", [rect(), {"type": "LayoutElement", "preferredHeight": 60}, {"type": "Text", "text": ""}])
    cards = node("Cards", [rect()] + vertical_list(8, fit=False))
    template = node("CardTemplate", [rect()], [generator_card(here + "/CardTemplate", bonus_type)], active=False)
    return node(name, comps, [title, cards, template])


def fire_station_content(path, component, children):
    scroll = path + "/Scroll"
    content = scroll + "/Viewport/Content"
    tank = content + "/WaterTankWidget"
    captain = content + "/CaptainWidget"
    templates = path + "/Templates"
    main = generator_card(content, "BonusWidget")
    main["name"] = "StationMainWidget"
    main_json = json.dumps(main).replace(content + "/Card", content + "/StationMainWidget")
    main = json.loads(main_json)
    tank_node = node("WaterTankWidget", [rect(), {"type": "Image", "color": [0.85, 0.92, 1, 1]},
                                         {"type": "LayoutElement", "preferredHeight": 200},
                                         {"type": "WaterTankWidget", "_tankProgress": tank + "/TankProgress",
                                          "_capacityLabel": tank + "/CapacityLabel",
                                          "_maxCapacityLabel": tank + "/MaxCapacityLabel",
                                          "_generationLabel": tank + "/GenerationLabel",
                                          "_expanseMaxTab": tank + "/TankExpandMaxTab",
                                          "_upgradeMaxTab": tank + "/TankUpgradeMaxTab",
                                          "_expandButton": tank + "/TankExpandButton",
                                          "_upgradeButton": tank + "/TankUpgradeButton"}],
                     [node("TankProgress", [rect((0, 1), (1, 1), (0, -60), (-120, 40)),
                                            {"type": "Slider", "interactable": False}]),
                      text("CapacityLabel", "", (-300, -100), (200, 50), anchor=(0.5, 1)),
                      text("MaxCapacityLabel", "", (-80, -100), (200, 50), anchor=(0.5, 1)),
                      text("GenerationLabel", "", (200, -100), (240, 50), anchor=(0.5, 1)),
                      buy_button(tank, "TankExpandButton", (-220, 50), (300, 80), anchor=(0.5, 0)),
                      buy_button(tank, "TankUpgradeButton", (220, 50), (300, 80), anchor=(0.5, 0)),
                      node("TankExpandMaxTab", [rect((0.5, 0), (0.5, 0), (-220, 50), (300, 80)),
                                                {"type": "Image", "raycastTarget": False}],
                           [text("Label", "MAX", (0, 0), (300, 100))], active=False),
                      node("TankUpgradeMaxTab", [rect((0.5, 0), (0.5, 0), (220, 50), (300, 80)),
                                                 {"type": "Image", "raycastTarget": False}],
                           [text("Label", "MAX", (0, 0), (300, 100))], active=False)])
    captain_node = node("CaptainWidget", [rect(), {"type": "Image", "color": [0.95, 0.9, 0.8, 1]},
                                          {"type": "LayoutElement", "preferredHeight": 120},
                                          {"type": "CaptainWidget", "_unlockButton": captain + "/CaptainUnlockButton",
                                           "_unlockedTab": captain + "/CaptainUnlockedTab"}],
                        [text("Label", "Captain", (-250, 0), (400, 80)),
                         buy_button(captain, "CaptainUnlockButton", (-170, 0), (300, 100), anchor=(1, 0.5)),
                         node("CaptainUnlockedTab", [rect((1, 0.5), (1, 0.5), (-170, 0), (300, 100)),
                                                     {"type": "Image", "raycastTarget": False}],
                              [text("Label", "Hired", (0, 0), (300, 100))], active=False)])

    def tab_content(name, kind, template):
        return node(name, [rect(), {"type": "CanvasGroup"}] + vertical_list(10, fit=False) +
                    [{"type": kind, "_canvasGroup": content + "/" + name, "_container": content + "/" + name,
                      "_widgetTemplate": templates + "/" + template}])

    inner = node("Content", [rect((0, 1), (1, 1), (0, 0), (0, 0), pivot=(0.5, 1))] + vertical_list(10),
                 [main, tank_node, captain_node, tab_content("VehiclesContent", "FireStationVehiclesContent", "VehiclesTab"),
                  tab_content("PerksContent", "FireStationPerksContent", "PerksTab")])
    viewport = node("Viewport", [full(), {"type": "RectMask"}], [inner])
    children.append(node("Scroll", [rect((0, 0), (1, 1), (0, -80), (-40, -400)),
                                    {"type": "ScrollRect", "content": content, "viewport": scroll + "/Viewport",
                                     "horizontal": False, "vertical": True}], [viewport]))
    tabs = path + "/BottomTabs"

    def tab_button(name, key, x):
        return node(name, [rect((0.5, 0), (0.5, 0), (x, 90), (440, 140)), {"type": "Image", "color": [0.3, 0.3, 0.35, 1]},
                           {"type": "Button"}, {"type": "FireTabButton", "_background": tabs + "/" + name}],
                    [node("Label", [full(), {"type": "Text", "text": ""}, {"type": "TextLocalize", "key": key, "sheet": "UI"}])])

    children.append(node("BottomTabs", [rect((0, 0), (1, 0), (0, 90), (0, 180)),
                                        {"type": "FireTabButtonsGroup",
                                         "_buttons": [tabs + "/VehiclesTabButton", tabs + "/PerksTabButton"]}],
                         [tab_button("VehiclesTabButton", "UI_FIRESTATION_TAB_VEHICLES", -230),
                          tab_button("PerksTabButton", "UI_FIRESTATION_TAB_PERKS", 230)]))
    children.append(node("Templates", [full()], [generators_tab(templates, "VehiclesTab", "VehicleBonusWidget"),
                                                 generators_tab(templates, "PerksTab", "BonusWidget")], active=False))
    component.update({"_title": path + "/Title", "_rect": scroll, "_stationMainWidget": content + "/StationMainWidget",
                      "_waterTankWidget": tank, "_captainWidget": captain, "_bottomTabGroup": tabs,
                      "_vehiclesContent": content + "/VehiclesContent", "_perksContent": content + "/PerksContent"})


def alert(path, name, pos, anchor=(1, 1)):
    here = path + "/" + name
    return node(name, [rect(anchor, anchor, pos, (70, 70)), {"type": "Image", "color": [1, 0.1, 0.1, 1]},
                       {"type": "Animator", "controller": "animators/Alert"},
                       {"type": "Alert", "_label": here + "/Label", "_animator": here}],
                [node("Label", [full(), {"type": "Text", "text": ""}]),
                 node("Calculator", [{"type": ALERT_CALCULATORS[name]}])])


def main_menu():
    path = "UI/Menus/MainMenu"
    component = {"type": "FireMainMenu", "_showHeader": False, "_hideCamera": False}
    children = []
    # Two rows along the bottom of the screen: five, then four.
    for i, (name, field, badge, active) in enumerate(MAIN_BUTTONS):
        row, col = divmod(i, 5)
        pos = (-400 + 200 * col, 120 + 190 * (1 - row))
        here = path + "/" + name
        extra = []
        if name == "MainStationButton":
            extra = [node("Icon", [rect((0.5, 0.5), (0.5, 0.5), (0, 20), (100, 100)),
                                   {"type": "Image", "spriteName": "icon_button_station", "raycastTarget": False}]),
                     node("Label", [rect((0.5, 0), (0.5, 0), (0, 25), (160, 50)), {"type": "Text", "text": "1"}])]
        elif name == "GameServiceButton":
            extra = [node("Icon", [rect((0.5, 0.5), (0.5, 0.5), (0, 0), (100, 100)),
                                   {"type": "Image", "spriteName": "icon_button_game_service",
                                    "materialName": "game_service_disconnected", "raycastTarget": False}])]
        if badge and WITH_ALERTS:
            extra.append(alert(here, badge, (-10, -10)))
        label = None if name in ("MainStationButton", "GameServiceButton") else name.replace("Button", "")
        b = button(path, name, pos, (180, 170), label, anchor=(0.5, 0), extra=extra or None)
        if name == "MainStationButton":
            b["components"].append({"type": "FirestationButtonWidget", "_icon": here + "/Icon", "_text": here + "/Label"})
            component["_mainStationButtonWidget"] = here
        if name == "GameServiceButton":
            component["_gameServiceIcon"] = here + "/Icon"
        if not active:
            b["active"] = False
            b = {"name": b["name"], "active": False, "components": b["components"], "children": b.get("children", [])}
        children.append(b)
        component[field] = here
    component["_gameServiceConnectedMaterial"] = "game_service_connected"
    component["_gameServiceDisconnectedMaterial"] = "game_service_disconnected"
    # The fire warning: a red band over the top of the screen, faded in and out when a fire starts.
    children.append(node("FireFeedback", [rect((0, 1), (1, 1), (0, -300), (0, 120)),
                                          {"type": "CanvasGroup", "alpha": 0, "blocksRaycasts": False},
                                          {"type": "Image", "color": [0.9, 0.1, 0.05, 0.6], "raycastTarget": False}],
                         [text("Label", "Fire!", (0, 0), (600, 100))], active=False))
    component["_fireFeedback"] = path + "/FireFeedback"
    bonuses = path + "/TimedBonuses"
    widgets = []
    for i, name in enumerate(["SpeedX2Widget", "InfiniteDepositWidget"]):
        widgets.append(node(name, [rect((0, 1), (0, 1), (150, -330 - 110 * i), (260, 100)),
                                   {"type": "Image", "color": [0.1, 0.1, 0.1, 0.6], "raycastTarget": False},
                                   {"type": "TimedBonusWidget", "_timeLeft": bonuses + "/" + name + "/TimeLeft"}],
                            [text("TimeLeft", "", (0, 0), (240, 80))], active=False))
    children.append(node("TimedBonuses", [rect((0, 1), (0, 1), (150, -150), (300, 300)),
                                          {"type": "TimedBonusWidgetsController",
                                           "_speedX2Widget": bonuses + "/SpeedX2Widget",
                                           "_infiniteDepositWidget": bonuses + "/InfiniteDepositWidget"}], widgets))
    component["_timedBonusWidgetsController"] = bonuses
    video = path + "/VideoProfitsWidget"
    children.append(node("VideoProfitsWidget", [rect((1, 0.5), (1, 0.5), (-110, 200), (180, 170)),
                                                {"type": "VideoProfitsButtonWidget", "_buttonContainer": video + "/Container"}],
                         [node("Container", [full()], [button(video + "/Container", "VideoProfitsButton", (0, 0),
                                                              (180, 170), "x2")], active=False)]))
    component["_videoProfitsButton"] = video
    quest = path + "/QuestCompletedButton"
    children.append(node("QuestCompletedButton",
                         [rect((1, 0.5), (1, 0.5), (-110, 0), (180, 170)), {"type": "Image", "color": [0.2, 0.7, 0.2, 1]},
                          {"type": "QuestCompletedWidget", "_background": quest}],
                         [node("Label", [full(), {"type": "Text", "text": "Quest done"}])], active=False))
    component["_questCompletedWidget"] = quest
    children.append(node("RecommendedQuest", [rect((0, 0), (1, 0), (0, 520), (-200, 90)),
                                              {"type": "RecommendedQuestWidget"}],
                         [text("Description", "", (0, 0), (800, 80))], active=False))
    component["_recommendedQuestWidget"] = path + "/RecommendedQuest"
    comps = [full(), {"type": "Canvas", "sortingLayerName": "UI", "overrideSorting": True, "sortingOrder": 10},
             {"type": "CanvasGroup"}, component]
    return node("MainMenu", comps, children)


def dialog_popup():
    path = "UI/DialogPopup"
    still = {"raycastTarget": False}
    line = path + "/Line"
    panel = line + "/SimplePanel"
    displayer = path + "/CharacterDisplayer"
    character = displayer + "/TutorialCharacter"
    states = ["Happy", "Angry", "Satisfied", "Surprised", "Serious"]
    component = {
        "type": "DialogPopup", "_charactersPerSecond": 40,
        "_backgroundContainer": path + "/Background", "_lineContainer": line,
        "_backgroundButton": path + "/DialogBackgroundButton", "_arrowCanvasGroup": path + "/Arrow",
        "_messageWidgets": [{"type": 0, "widget": panel}],
        "_emojis": [{"code": ":" + name + ":", "_emojiName": "emoji_" + name} for name in ["fire", "truck", "water", "coin"]],
        "_renderTexture": path + "/Portrait", "_characterDisplayer": displayer}
    children = [
        # First, so it lies under everything else: every other image lets the taps through to it.
        node("DialogBackgroundButton", [full(), {"type": "Image", "color": [0, 0, 0, 0.01]}, {"type": "Button"}]),
        node("Background", [rect((0, 0), (1, 0), (0, 0), (0, 560), pivot=(0.5, 0)), {"type": "CanvasGroup", "alpha": 0},
                            dict({"type": "Image", "color": [0.08, 0.1, 0.18, 0.95]}, **still)]),
        node("Line", [rect((0, 0), (1, 0), (0, 0), (0, 560), pivot=(0.5, 0)), {"type": "CanvasGroup"}],
             [node("SimplePanel", [rect((0, 0), (1, 1), (0, 0), (-80, -60)), {"type": "CanvasGroup", "alpha": 0},
                                   {"type": "DialogMessageWidget", "_titleLabel": panel + "/Title",
                                    "_messageLabel": panel + "/Message"}],
                   [text("Title", "", (0, -50), (900, 80), anchor=(0.5, 1)),
                    text("Message", "", (0, -40), (900, 340))], active=False)]),
        node("Arrow", [rect((1, 0), (1, 0), (-90, 80), (80, 80)), {"type": "CanvasGroup", "alpha": 0},
                       dict({"type": "Image", "spriteName": "icon_dialog_arrow"}, **still)]),
        node("Portrait", [rect((0, 0), (0, 0), (250, 760), (400, 400)), {"type": "CanvasGroup", "alpha": 0},
                          dict({"type": "RawImage", "textureName": "dialog_portrait"}, **still)], active=False),
        node("CharacterDisplayer",
             [{"type": "DialogCharacterDisplayer", "_cameraRenderTexture": displayer + "/PortraitCamera",
               "_characters": [{"type": 0, "character": {
                   "characterObject": character, "characterAnimator": character,
                   "faces": [character + "/FaceSmile", character + "/FaceFrown"],
                   "animatorStates": [{"key": i, "value": name} for i, name in enumerate(states)]}}]}],
             [node("PortraitCamera", [{"type": "Camera", "orthographic": True, "depth": -1, "enabled": False}]),
              node("TutorialCharacter", [{"type": "Animator", "controller": "animators/DialogCharacter"}],
                   [node("FaceSmile", []), node("FaceFrown", [])], active=False)], active=False),
    ]
    comps = [full(), {"type": "Canvas", "sortingLayerName": "UI", "overrideSorting": True, "sortingOrder": 900},
             component]
    return node("DialogPopup", comps, children)


def currency_widget(name, icon_pos, kind, active=True):
    path = "UI/Header/" + name
    children = [node("Icon", [rect((0, 0.5), (0, 0.5), (40, 0), (80, 80)), {"type": "Image"}]),
                node("Amount", [rect((0, 0.5), (1, 0.5), (50, 0), (-100, 80)), {"type": "Text", "text": ""}]),
                node("Fx", [rect(), {"type": "ParticleSystem", "duration": 0.6, "loop": False, "playOnAwake": False}],
                     active=False)]
    comps = [rect((0, 1), (0, 1), icon_pos, (300, 100))]
    if kind == "currency":
        comps += [{"type": "AudioSource", "clip": "audio/clips/ui_count_resource"},
                  {"type": "HeaderCurrencyWidget", "_icon": path + "/Icon", "_amountLabel": path + "/Amount",
                   "_fx": path + "/Fx", "_audioSource": path}]
    elif kind == "gems":
        children.append(button(path, "GemsShopButton", (130, 0), (80, 80), "+", anchor=(0, 0.5)))
        comps += [{"type": "HeaderGemsWidget", "_icon": path + "/Icon", "_amountLabel": path + "/Amount",
                   "_fx": path + "/Fx", "_shopButton": path + "/GemsShopButton"}]
    else:  # parts: never initialised
        comps += [{"type": "HeaderCurrencyWidget", "_icon": path + "/Icon", "_amountLabel": path + "/Amount",
                   "_fx": path + "/Fx"}]
    return node(name, comps, children, active=active)


def header():
    comps = [rect((0, 1), (1, 1), (0, 0), (0, 180), pivot=(0.5, 1)),
             {"type": "Canvas", "sortingLayerName": "UI", "overrideSorting": True, "sortingOrder": 99},
             {"type": "CanvasGroup"},
             {"type": "FireHeader", "_canvas": "UI/Header", "_canvasGroup": "UI/Header",
              "_moneyWidget": "UI/Header/MoneyWidget", "_moneyPerSecondLabel": "UI/Header/MoneyPerSecond",
              "_moneyPerSecondConsumedLabel": "UI/Header/MoneyPerSecondConsumed",
              "_partsWidget": "UI/Header/PartsWidget", "_techWidget": "UI/Header/TechWidget",
              "_gemsWidget": "UI/Header/GemsWidget"}]
    children = [currency_widget("MoneyWidget", (170, -60), "currency"),
                currency_widget("TechWidget", (490, -60), "currency"),
                currency_widget("PartsWidget", (490, -60), "parts", active=False),
                currency_widget("GemsWidget", (900, -60), "gems"),
                text("MoneyPerSecond", "", (170, -140), (300, 50), anchor=(0, 1)),
                text("MoneyPerSecondConsumed", "", (490, -140), (300, 50), anchor=(0, 1))]
    return node("Header", comps, children)


def ui_object(old):
    keep = {c["name"]: c for c in old.get("children", [])}
    effects_service = [c for c in old["components"] if c["type"] == "ResourcesEffectsService"]
    comps = [{"type": "Canvas", "sortingLayerName": "UI", "sortingOrder": 0},
             rect((0.5, 0.5), (0.5, 0.5), (0, 0), (1080, 1920)),
             {"type": "CanvasScaler", "uiScaleMode": 1, "referenceResolution": [1080, 1920], "matchWidthOrHeight": 0},
             {"type": "iPadCanvasScaler", "canvasScaler": "UI"},
             {"type": "AudioSource"}] + effects_service + [
             {"type": "FireUISystem", "_menusInitialSortOrder": 100, "_uiContainer": "UI", "_menusContainer": "UI/Menus",
              "_topBarRect": "UI/Header", "_mainMenu": "UI/Menus/MainMenu", "uiFlow": "UI/UIFlow",
              "_header": "UI/Header", "_vipBar": "UI/VipBar", "prestigeLoadingScreen": "UI/PrestigeLoadingScreen",
              "menusBackground": "UI/Menus/MenusBackground", "_audioSource": "UI",
              "_menuOpenSound": "audio/clips/ui_menu_open", "_menuCloseSound": "audio/clips/ui_menu_close"}]
    backdrop = node("MenusBackground",
                    [rect((0, 0.5), (1, 0.5), (0, 0), (0, 0)),
                     {"type": "Canvas", "sortingLayerName": "UI", "overrideSorting": True, "sortingOrder": 98},
                     {"type": "Image", "color": [0.05, 0.08, 0.15, 0.9]}], active=False)
    menus = node("Menus", [full()], [main_menu(), backdrop] + [menu(t, title, h, k) for t, _, title, h, k in MENUS])
    vip = node("VipBar", [rect((1, 1), (1, 1), (-120, -260), (200, 100)), {"type": "SmallVipWidgetsController"}])
    children = [keep["UIFlow"], menus, header(), vip, dialog_popup(), keep["PrestigeLoadingScreen"]]
    if "Effects" in keep:
        children.append(keep["Effects"])
    return node("UI", comps, children)


def installer():
    c = {"type": "FireUIInstaller", "_uiSystem": "UI", "_uiCanvaScaler": "UI"}
    for t, field, _, _, _ in MENUS:
        c[field] = "UI/Menus/" + t
    c["_dialogPopup"] = "UI/DialogPopup"
    return c


def span_of(text, start):
    """The [begin, end) of the JSON object whose opening brace is at or before `start`."""
    depth = 0
    i = start
    while True:
        if text[i] == "{":
            if depth == 0:
                break
            depth -= 1
        elif text[i] == "}":
            depth += 1
        i -= 1
    begin = i
    depth = 0
    in_string = False
    j = begin
    while True:
        ch = text[j]
        if in_string:
            if ch == "\\":
                j += 1
            elif ch == '"':
                in_string = False
        elif ch == '"':
            in_string = True
        elif ch == "{":
            depth += 1
        elif ch == "}":
            depth -= 1
            if depth == 0:
                return begin, j + 1
        j += 1


def indented(value, indent):
    lines = json.dumps(value, indent=2).split("\n")
    return lines[0] + "".join("\n" + " " * indent + line for line in lines[1:])


def main():
    with open(SCENE, encoding="utf-8") as f:
        text = f.read()
    scene = json.loads(text)
    old_ui = next(o for o in scene["objects"] if o["name"] == "UI")
    at = text.index('"name": "UI"')
    begin, end = span_of(text, at)
    text = text[:begin] + indented(ui_object(old_ui), 4) + text[end:]
    at = text.index('"type": "FireUIInstaller"')
    begin, end = span_of(text, at)
    line_start = text.rfind("\n", 0, begin) + 1
    text = text[:begin] + indented(installer(), begin - line_start) + text[end:]
    json.loads(text)
    with open(SCENE, "w", encoding="utf-8") as f:
        f.write(text)


if __name__ == "__main__":
    main()

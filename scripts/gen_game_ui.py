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
    ("MapButton", "_mapButton", "DistrictsAlert", True),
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
    if (kind == "screen" or kind == "bare") and type_name not in ("GachaPrizesMenu", "SpinInfoPopup"):
        children.append(text("Title", title, (0, -160), (900, 120), anchor=(0.5, 1)))
    if type_name == "SpinInfoPopup":
        children.append(button(path, "CloseButton", (-90, -90), (120, 120), "X", anchor=(1, 1)))
        component["closeButton"] = path + "/CloseButton"
    if kind == "screen" and type_name != "GachaPrizesMenu":
        if type_name == "WelcomeBackMenu":
            welcome_back_content(path, component, children)
        else:
            children.append(button(path, "CloseButton", (-90, -90), (120, 120), "X", anchor=(1, 1)))
            component["closeButton"] = path + "/CloseButton"
        if type_name == "VideoProfitsMenu":
            video_profits_content(path, component, children)
    if kind == "popup":
        children.append(popup_content(type_name, path, component))
    if type_name == "FireStationMenu":
        fire_station_content(path, component, children)
    if type_name == "QuestsMenu":
        quests_content(path, component, children)
    if type_name == "CardsCollectionMenu":
        cards_collection_content(path, component, children)
    if type_name == "SpinInfoPopup":
        spin_info_content(path, component, children)
    if type_name == "GachaPrizesMenu":
        gacha_prizes_content(path, component, children)
    if type_name == "ShopMenu":
        shop_content(path, component, children)
    if type_name == "SettingsMenu":
        settings_content(path, component, children)
    if type_name == "VipMenu":
        vip_content(path, component, children)
    if type_name == "DistrictsMenu":
        districts_content(path, component, children)
    if type_name == "DistrictCinematicMenu":
        children = district_cinematic_content(path, component)
    if type_name == "DisasterCinematicMenu":
        children = disaster_cinematic_content(path, component)
    if type_name == "SquareMenu":
        square_content(path, component, children)
    if type_name == "LaboratoryMenu":
        laboratory_content(path, component, children)
    if type_name == "WorkshopMenu":
        workshop_content(path, component, children)
    if type_name == "PrestigeMenu":
        prestige_content(path, component, children)
    component["_showHeader"] = show_header
    component["_hideCamera"] = False
    extra = component.pop("__components", [])
    return node(type_name, menu_canvas(100) + extra + [component], children, active=False)


def generator_progress_bar(bar, pos, size, level_x, multiplier_x):
    """A generator's level bar: the slider, the level and multiplier labels either side, and its two effects."""
    return node("ProgressBar", [rect((0, 1), (1, 1), pos, size),
                                {"type": "Slider", "interactable": False},
                                {"type": "GeneratorProgressBarWidget", "_progress": bar,
                                 "_current": bar + "/Current", "_next": bar + "/Next",
                                 "_currentMultiplier": bar + "/CurrentMultiplier",
                                 "_nextMultipier": bar + "/NextMultiplier", "_shineFx": bar + "/ShineFx",
                                 "_progressFx": bar + "/ProgressFx"}],
                [text("Current", "", (-level_x, 0), (80, 40)), text("Next", "", (level_x, 0), (80, 40)),
                 text("CurrentMultiplier", "", (-multiplier_x, -40), (120, 40)),
                 text("NextMultiplier", "", (multiplier_x, -40), (120, 40)),
                 node("ShineFx", [{"type": "ParticleSystem", "playOnAwake": False}], active=False),
                 node("ProgressFx", [{"type": "ParticleSystem", "playOnAwake": False}], active=False)])


def square_content(path, component, children):
    """A panel along the bottom over the city; the transparent button under it closes the screen."""
    panel = path + "/Panel"
    card = panel + "/SquareInfoWidget"
    locked = card + "/LockedContent"
    unlocked = card + "/UnlockedContent"
    bar = unlocked + "/ProgressBar"

    def bonus(parent):
        here = parent + "/BonusWidget"
        return node("BonusWidget", [rect((1, 1), (1, 1), (-170, -60), (300, 90)),
                                    {"type": "SquareBonusWidget", "_currentLabel": here + "/Current",
                                     "_nextLabel": here + "/Next"}],
                    [text("Current", "", (-70, 0), (150, 80)), text("Next", "", (80, 0), (150, 80))])

    progress = generator_progress_bar(bar, (60, -150), (-420, 40), 240, 160)
    locked_node = node("LockedContent", [full(), {"type": "SquareInfoLockedContent",
                                                  "_bonusWidget": locked + "/BonusWidget",
                                                  "_unlockButton": locked + "/UnlockButton"}],
                       [bonus(locked), buy_button(locked, "UnlockButton", (0, 90), (360, 120), anchor=(0.5, 0))],
                       active=False)
    unlocked_node = node("UnlockedContent", [full(), {"type": "SquareInfoUnlockedContent", "_icon": unlocked + "/Icon",
                                                      "_levelLabel": unlocked + "/Level", "_progressBarWidget": bar,
                                                      "_bonusWidget": unlocked + "/BonusWidget",
                                                      "_upgradeButton": unlocked + "/UpgradeButton",
                                                      "_maxTab": unlocked + "/MaxTab"}],
                         [node("Icon", [rect((0, 1), (0, 1), (110, -110), (160, 160)),
                                        {"type": "Image", "raycastTarget": False}]),
                          text("Level", "", (-380, -60), (200, 60), anchor=(1, 1)),
                          progress, bonus(unlocked),
                          buy_button(unlocked, "UpgradeButton", (0, 90), (360, 120), anchor=(0.5, 0)),
                          node("MaxTab", [rect((0.5, 0), (0.5, 0), (0, 90), (360, 120)),
                                          {"type": "Image", "raycastTarget": False}],
                               [text("Label", "MAX", (0, 0), (360, 120))], active=False)])
    info = node("SquareInfoWidget", [rect((0, 0), (1, 1), (0, -40), (-40, -180)),
                                     {"type": "SquareInfoWidget", "_unlockedContent": unlocked,
                                      "_lockedContent": locked}], [unlocked_node, locked_node])
    closer = children.pop()  # the generic close button and title move into the panel
    title = children.pop()
    title["components"][0] = rect((0.5, 1), (0.5, 1), (0, -60), (800, 90))
    panel_node = node("Panel", [rect((0, 0), (1, 0), (0, 330), (-40, 620)),
                                {"type": "Image", "color": [0.95, 0.93, 0.88, 1]}],
                      [title, info,
                       button(panel, "PreviousSquareButton", (70, 0), (110, 140), "<", anchor=(0, 0.5)),
                       button(panel, "NextSquareButton", (-70, 0), (110, 140), ">", anchor=(1, 0.5)),
                       closer])
    # The closer moved: its path changes with it.
    closer["components"][2]["_background"] = panel + "/CloseButton"
    children[0] = node("BackgroundButton", [full(), {"type": "Image", "color": [0, 0, 0, 0]}, {"type": "Button"}])
    children.append(panel_node)
    component.update({"closeButton": panel + "/CloseButton", "_backgroundButton": path + "/BackgroundButton",
                      "_title": panel + "/Title", "_squareInfoWidget": card,
                      "_nextSquareButton": panel + "/NextSquareButton",
                      "_previousSquareButton": panel + "/PreviousSquareButton"})


def welcome_back_content(path, component, children):
    """The time away's figures, the two multipliers, the applied tab and Continue; no close button."""
    children[-1] = text("Title", "Welcome back", (0, -160), (900, 120), "UI_WELCOME_TITLE", anchor=(0.5, 1))
    children.extend([text("MoneyLabel", "", (0, 420), (900, 140)),
                     text("FiresLabel", "", (0, 290), (900, 90)),
                     text("TimeLimitLabel", "", (0, 190), (900, 80)),
                     text("TimeLimitDescLabel", "", (0, 110), (900, 80))])
    x2 = button(path, "X2Button", (-220, 560), (380, 150), "x2", anchor=(0.5, 0))
    x2["components"][2] = {"type": "VideoButton", "_background": path + "/X2Button", "_context": "WELCOME_BACK"}
    x3 = buy_button(path, "X3Button", (220, 560), (380, 150), anchor=(0.5, 0))
    x3["components"][2]["currencyType"] = 1
    x3["children"].append(node("Label", [rect((0, 1), (1, 1), (0, 30), (0, 50)), {"type": "Text", "text": "x3"}]))
    tab = node("MultiplierAppliedTab", [rect((0.5, 0), (0.5, 0), (0, 560), (760, 150)), {"type": "CanvasGroup"},
                                        {"type": "Image", "color": [0.2, 0.6, 0.2, 1], "raycastTarget": False}],
               [text("MultiplierAppliedLabel", "", (0, 0), (740, 130))], active=False)
    cont = button(path, "ContinueButton", (0, 240), (500, 150), "Continue", key="UI_WELCOME_CONTINUE", anchor=(0.5, 0))
    manager_node = manager_widget(path, "ManagerWidget", "MANAGER_OFFLINE_01", 800)
    manager = path + "/ManagerWidget"
    children.extend([x2, x3, tab, cont, manager_node])
    component.update({"_moneyLabel": path + "/MoneyLabel", "_firesLabel": path + "/FiresLabel",
                      "_timeLimitLabel": path + "/TimeLimitLabel", "_timeLimitDescLabel": path + "/TimeLimitDescLabel",
                      "_x2Button": path + "/X2Button", "_x3Button": path + "/X3Button",
                      "_multiplierAppliedTab": path + "/MultiplierAppliedTab",
                      "_multiplierAppliedLabel": path + "/MultiplierAppliedTab/MultiplierAppliedLabel",
                      "_continueButton": path + "/ContinueButton", "_managerWidget": manager,
                      "_shopMenu": "UI/Menus/ShopMenu"})


def manager_widget(path, name, manager_id, y):
    """A manager hired (its icon) or on offer (the shop button), with what it gives now and once hired."""
    manager = path + "/" + name
    multiplier = manager + "/Multiplier"
    return node(name, [rect((0.5, 0), (0.5, 0), (0, y), (900, 160)),
                       {"type": "Image", "color": [0.95, 0.93, 0.88, 1], "raycastTarget": False},
                       {"type": "ManagerInfoWidget", "_managerId": manager_id,
                        "_managerMultiplierWidget": multiplier,
                        "_shopButton": manager + "/ShopButton", "_unlockedIcon": manager + "/UnlockedIcon"}],
                [node("Multiplier", [rect((0, 0.5), (0, 0.5), (260, 0), (440, 120)),
                                     {"type": "ManagerMultiplierWidget", "_currentMultiplier": multiplier + "/Current",
                                      "_nextMutliplier": multiplier + "/Next", "_arrowIcon": multiplier + "/Arrow"}],
                      [text("Current", "", (-150, 0), (140, 100)),
                       node("Arrow", [rect((0.5, 0.5), (0.5, 0.5), (0, 0), (60, 60)),
                                      {"type": "Image", "raycastTarget": False}]),
                       text("Next", "", (150, 0), (140, 100))]),
                 button(manager, "ShopButton", (-140, 0), (220, 120), "Shop", anchor=(1, 0.5)),
                 node("UnlockedIcon", [rect((1, 0.5), (1, 0.5), (-140, 0), (120, 120)),
                                       {"type": "Image", "raycastTarget": False}], active=False)])


def prestige_content(path, component, children):
    """The multipliers now and after a prestige, its tech reward and price over the fires bar; at the last
    level the max tab; the money manager below."""
    tab = path + "/PrestigeMultiplierTab"
    bar = tab + "/PrestigeBar"
    next_tab = tab + "/NextMultiplierTab"
    max_tab = tab + "/MaxTab"
    still = {"raycastTarget": False}
    localized_title(children, "UI_PRESTIGE_TITLE")

    def slider(name, color):
        return node(name, [full(), {"type": "Slider", "interactable": False}],
                    [node("Fill", [rect(), dict({"type": "Image", "color": color}, **still)])])

    bar_node = node("PrestigeBar", [rect((0.5, 1), (0.5, 1), (0, -80), (860, 60)),
                                    {"type": "PrestigeBar", "_currentLine": bar + "/CurrentLine",
                                     "_currentProgress": bar + "/CurrentProgress",
                                     "_currentFiresLabel": bar + "/CurrentFires", "_minLineCanvas": bar + "/MinLine",
                                     "_minFiresLabel": bar + "/MinFires", "_minProgress": 0.13}],
                    [slider("CurrentProgress", [0.95, 0.55, 0.1, 1]), slider("CurrentLine", [1, 1, 1, 0.6]),
                     text("CurrentFires", "", (0, 60), (300, 50)),
                     node("MinLine", [rect((1, 0), (1, 1), (0, 0), (6, 0)), {"type": "CanvasGroup"},
                                      dict({"type": "Image", "color": [1, 1, 1, 1]}, **still)]),
                     text("MinFires", "", (380, 60), (200, 50))])
    price = buy_button(tab, "DoPrestigeButton", (0, 110), (520, 150), anchor=(0.5, 0))
    price["children"].append(node("Label", [rect((0, 1), (1, 1), (0, 30), (0, 50)), {"type": "Text", "text": ""},
                                            {"type": "TextLocalize", "key": "UI_PRESTIGE_DO", "sheet": "UI"}]))
    tab_node = node("PrestigeMultiplierTab", [rect((0.5, 0.5), (0.5, 0.5), (0, 260), (960, 820)),
                                              dict({"type": "Image", "color": [0.95, 0.93, 0.88, 1]}, **still),
                                              {"type": "PrestigeMultiplierTabWidget", "_prestigeBar": bar,
                                               "_nextMultiplierTab": next_tab, "_prestigeButton": tab + "/DoPrestigeButton",
                                               "_maxTab": max_tab,
                                               "_currentMoneyMultipliers": [tab + "/CurrentMultiplier",
                                                                            max_tab + "/CurrentMultiplier"],
                                               "_nextMoneyMultiplier": next_tab + "/NextMultiplier",
                                               "_prestigeTechsAmount": next_tab + "/TechsAmount"}],
                    [bar_node, text("CurrentMultiplier", "", (-250, 60), (300, 140)),
                     node("NextMultiplierTab", [rect((0.5, 0.5), (0.5, 0.5), (150, 40), (600, 300))],
                          [node("Arrow", [rect((0, 0.5), (0, 0.5), (60, 20), (80, 80)),
                                          dict({"type": "Image"}, **still)]),
                           text("NextMultiplier", "", (100, 20), (300, 140)),
                           text("TechsAmount", "", (100, -110), (400, 90))]),
                     price,
                     node("MaxTab", [rect((0.5, 0.5), (0.5, 0.5), (0, 0), (900, 560)),
                                     dict({"type": "Image", "color": [0.3, 0.75, 0.3, 1]}, **still)],
                          [text("CurrentMultiplier", "", (0, 80), (400, 140)),
                           node("Label", [rect((0.5, 0.5), (0.5, 0.5), (0, -120), (600, 100)),
                                          {"type": "Text", "text": ""},
                                          {"type": "TextLocalize", "key": "UI_MAX", "sheet": "UI"}])], active=False)])
    children.extend([tab_node, manager_widget(path, "MoneyManagerWidget", "MANAGER_PROFITS_01", 260)])
    component.update({"_prestigeMultiplierWidget": tab, "_moneyManagerWidget": path + "/MoneyManagerWidget"})


def prestige_loading_screen():
    """Above the game menus and the top bar, below the boot screens: the scrolling background and the two
    figures that count from before the prestige to after it."""
    path = "UI/PrestigeLoadingScreen"
    content = path + "/Content"

    def info_tab(name, y, label):
        here = content + "/" + name
        return node(name, [rect((0.5, 0.5), (0.5, 0.5), (0, y), (800, 260)), {"type": "CanvasGroup", "alpha": 0},
                           {"type": "Image", "color": [0.1, 0.1, 0.15, 0.8], "raycastTarget": False},
                           {"type": "PrestigeLoadingScreenInfoTabWidget", "_canvasGroup": here,
                            "_rewardLabel": here + "/Reward", "_startColor": [1, 1, 1, 1],
                            "_endColor": [1, 0.85, 0.3, 1], "_fxParticles": here + "/Fx",
                            "_fadeDelay": 0.3, "_fadeTime": 0.25, "_fxDelay": 0.4}],
                    [text("Label", label, (0, 80), (700, 70)), text("Reward", "", (0, -30), (700, 140)),
                     node("Fx", [{"type": "ParticleSystem", "playOnAwake": False}], active=False)])

    comps = [full(), {"type": "Canvas", "sortingLayerName": "UI", "overrideSorting": True, "sortingOrder": 900},
             {"type": "CanvasGroup", "alpha": 0, "blocksRaycasts": False},
             {"type": "ShowUpMenuAnimation", "_content": content},
             {"type": "PrestigeLoadingScreen", "_menuAnimation": path, "_backgroundParallax": path + "/Background",
              "moneyWidget": content + "/MoneyTab", "techWidget": content + "/TechTab"}]
    background = node("Background", [full(), {"type": "CanvasGroup", "alpha": 0},
                                     {"type": "RawImage", "textureName": "prestige_parallax",
                                      "color": [0.85, 0.2, 0.1, 1]},
                                     {"type": "BackgroundParallax", "_canvasGroup": path + "/Background",
                                      "_image": path + "/Background", "_baseTile": [4, 4],
                                      "_baseResolution": [1080, 1920], "_offsetSpeed": [0.05, 0.08]}])
    inner = node("Content", [full(), {"type": "CanvasGroup"}],
                 [info_tab("MoneyTab", 200, "Money"), info_tab("TechTab", -200, "Tech")])
    return node("PrestigeLoadingScreen", comps, [background, inner], active=False)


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
    progress = generator_progress_bar(bar, (80, -250), (-400, 40), 260, 180)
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


def scroll_view(path, name, content_name, rect_comp, content_children):
    """A vertical scroll view whose content (a vertical group sized to its children) is `content_name`."""
    scroll = path + "/" + name
    content = scroll + "/Viewport/" + content_name
    inner = node(content_name, [rect((0, 1), (1, 1), (0, 0), (0, 0), pivot=(0.5, 1))] + vertical_list(10),
                 content_children)
    viewport = node("Viewport", [full(), {"type": "RectMask"}], [inner])
    return node(name, [rect_comp, {"type": "ScrollRect", "content": content, "viewport": scroll + "/Viewport",
                                   "horizontal": False, "vertical": True}], [viewport]), content


QUEST_ICONS = {"_moneyIcon": "icon_quest_money", "_gemsIcon": "icon_quest_gems", "_partsIcon": "icon_quest_parts",
               "_techIcon": "icon_quest_tech"}


def quest_card(container):
    here = container + "/QuestCard"
    card = dict({"type": "QuestInfoWidget", "_descriptionLabel": here + "/Description",
                 "_progressLabel": here + "/ProgressLabel", "_rewardIcon": here + "/RewardIcon",
                 "_rewardLabel": here + "/RewardLabel", "_progressBar": here + "/ProgressBar",
                 "_claimButton": here + "/ClaimButton"}, **QUEST_ICONS)
    kids = [text("Description", "", (-100, -50), (760, 80), anchor=(0.5, 1)),
            node("ProgressBar", [rect((0, 0), (0, 0), (330, 60), (560, 40)), {"type": "Slider", "interactable": False}]),
            text("ProgressLabel", "", (330, 110), (560, 40), anchor=(0, 0)),
            node("RewardIcon", [rect((1, 1), (1, 1), (-230, -60), (70, 70)),
                                {"type": "Image", "spriteName": QUEST_ICONS["_moneyIcon"], "raycastTarget": False}]),
            text("RewardLabel", "", (-120, -60), (150, 60), anchor=(1, 1)),
            button(container + "/QuestCard", "ClaimButton", (-160, 70), (260, 100), key="UI_QUESTS_CLAIM",
                   anchor=(1, 0))]
    comps = [rect((0, 1), (1, 1), (0, 0), (0, 240)), {"type": "Image", "color": [0.95, 0.93, 0.88, 1]},
             {"type": "LayoutElement", "preferredHeight": 240}, card]
    return node("QuestCard", comps, kids, active=False)


RARITY_BACKGROUNDS = ["card_background_rarity_0", "card_background_rarity_1", "card_background_rarity_2",
                      "card_background_rarity_3"]


def card_progress_bar(here):
    return node("ProgressBar", [rect((0, 0), (1, 0), (0, 40), (-40, 36)), {"type": "Slider", "interactable": False},
                                {"type": "Image", "color": [1, 1, 1, 1], "raycastTarget": False},
                                {"type": "CardProgressBar", "_progress": here + "/ProgressBar",
                                 "_progressBackground": here + "/ProgressBar",
                                 "_progressLabel": here + "/ProgressBar/ProgressLabel",
                                 "_regularColor": [1, 1, 1, 1], "_maxColor": [1, 0.85, 0.2, 1],
                                 "_regularMaterial": "ui_color", "_greyscaleMaterial": "ui_grey"}],
                [text("ProgressLabel", "", (0, 0), (300, 36))])


def card_info_widget(parent, name, pos, size, with_bonus):
    """The large card panel: its faces, tier tab, level, long text, bar and (optionally) bonus."""
    here = parent + "/" + name
    still = {"raycastTarget": False}
    comp = {"type": "CardInfoWidget", "_background": here + "/Background", "_icon": here + "/Icon",
            "_levelTab": here + "/LevelTab", "_levelLabel": here + "/LevelTab/LevelLabel", "_name": here + "/Name",
            "_description": here + "/Description", "_progressBar": here + "/ProgressBar",
            "_rarityTab": here + "/RarityTab", "_rarity": here + "/RarityTab/Rarity",
            "_regularMaterial": "ui_color", "_greyscaleMaterial": "ui_grey"}
    kids = [node("Background", [full(), dict({"type": "Image", "spriteName": RARITY_BACKGROUNDS[0]}, **still)]),
            node("Icon", [rect((0.5, 1), (0.5, 1), (0, -220), (300, 300)), dict({"type": "Image"}, **still)]),
            node("LevelTab", [rect((0, 1), (0, 1), (70, -60), (100, 80)), dict({"type": "Image"}, **still)],
                 [text("LevelLabel", "", (0, 0), (100, 80))]),
            node("RarityTab", [rect((1, 1), (1, 1), (-140, -60), (240, 70)), dict({"type": "Image"}, **still)],
                 [text("Rarity", "", (0, 0), (240, 70))]),
            text("Name", "", (0, -420), (600, 70), anchor=(0.5, 1)),
            text("Description", "", (0, -520), (600, 120), anchor=(0.5, 1)),
            card_progress_bar(here)]
    if with_bonus:
        bonus = here + "/Bonus"
        comp["_cardBonusWidget"] = bonus
        kids.append(node("Bonus", [rect((0.5, 0), (0.5, 0), (0, 120), (600, 80)),
                                   {"type": "CardBonusWidget", "_currentBonus": bonus + "/CurrentBonus",
                                    "_nextBonus": bonus + "/NextBonus", "_arrowIcon": bonus + "/Arrow",
                                    "_currentIcon": bonus + "/CurrentIcon", "_nextIcon": bonus + "/NextIcon"}],
                         [node("CurrentIcon", [rect((0.5, 0.5), (0.5, 0.5), (-250, 0), (60, 60)), dict({"type": "Image"}, **still)]),
                          text("CurrentBonus", "", (-140, 0), (150, 60)),
                          node("Arrow", [rect((0.5, 0.5), (0.5, 0.5), (0, 0), (60, 40)),
                                         dict({"type": "Image", "spriteName": "icon_card_bonus_arrow"}, **still)]),
                          node("NextIcon", [rect((0.5, 0.5), (0.5, 0.5), (110, 0), (60, 60)), dict({"type": "Image"}, **still)]),
                          text("NextBonus", "", (220, 0), (150, 60))]))
    return node(name, [rect((0.5, 0.5), (0.5, 0.5), pos, size), {"type": "Image", "color": [0.95, 0.93, 0.88, 1]}, comp], kids)


def collection_card(container):
    here = container + "/Card"
    still = {"raycastTarget": False}
    comp = {"type": "CardCollectionWidget", "_button": here, "_background": here + "/Background", "_icon": here + "/Icon",
            "_levelTab": here + "/LevelTab", "_levelLabel": here + "/LevelTab/LevelLabel", "_name": here + "/Name",
            "_description": here + "/Description", "_progressBar": here + "/ProgressBar",
            "_regularMaterial": "ui_color", "_greyscaleMaterial": "ui_grey", "_rarityBackgrounds": RARITY_BACKGROUNDS}
    kids = [node("Background", [full(), dict({"type": "Image", "spriteName": RARITY_BACKGROUNDS[0]}, **still)]),
            node("Icon", [rect((0, 0.5), (0, 0.5), (110, 10), (160, 160)), dict({"type": "Image"}, **still)]),
            node("LevelTab", [rect((0, 1), (0, 1), (50, -40), (80, 60)), dict({"type": "Image"}, **still)],
                 [text("LevelLabel", "", (0, 0), (80, 60))]),
            text("Name", "", (90, -40), (700, 60), anchor=(0.5, 1)),
            text("Description", "", (90, -110), (700, 70), anchor=(0.5, 1)),
            card_progress_bar(here)]
    comps = [rect((0, 1), (1, 1), (0, 0), (0, 220)), {"type": "Image", "color": [0.95, 0.93, 0.88, 1]},
             {"type": "LayoutElement", "preferredHeight": 220}, {"type": "ButtonBase", "_background": here}, comp]
    return node("Card", comps, kids, active=False)


def cards_grid(container):
    here = container + "/CardsGrid"
    grid = here + "/GridContainer"
    comps = [rect((0, 1), (1, 1), (0, 0), (0, 0))] + vertical_list(8) + [
        {"type": "CardsGridTab", "_container": grid, "_title": here + "/Title", "_titleTabImage": here + "/TitleTab",
         "_cardWidgetTemplate": grid + "/Card"}]
    kids = [node("TitleTab", [rect(), {"type": "LayoutElement", "preferredHeight": 12},
                              {"type": "Image", "raycastTarget": False}]),
            node("Title", [rect(), {"type": "LayoutElement", "preferredHeight": 70}, {"type": "Text", "text": ""}]),
            node("GridContainer", [rect()] + vertical_list(8), [collection_card(grid)])]
    return node("CardsGrid", comps, kids, active=False)


def cards_collection_content(path, component, children):
    scroll, content = scroll_view(path, "CardsScroll", "CardsContainer", rect((0, 0), (1, 1), (0, -20), (-40, -520)), [])
    scroll["children"][0]["children"][0]["children"] = [cards_grid(content)]
    children.append(scroll)
    children.append(button(path, "ShopButton", (0, 120), (500, 140), key="UI_CARDS_GO_TO_SHOP", anchor=(0.5, 0)))
    panel = path + "/CardPanel"
    children.append(node("CardPanel", [full(), {"type": "CardCollectionInfoWidget", "_backButton": panel + "/PanelBackButton",
                                                "_background": panel + "/PanelBackground", "_content": panel + "/PanelContent",
                                                "_starInfoWidget": panel + "/PanelContent/CardInfo"}],
                         [node("PanelBackground", [full(), {"type": "CanvasGroup", "alpha": 0},
                                                   {"type": "Image", "color": [0, 0, 0, 0.7]}]),
                          node("PanelContent", [rect((0.5, 0.5), (0.5, 0.5), (0, 0), (800, 1200)),
                                                {"type": "CanvasGroup", "alpha": 0}],
                               [card_info_widget(panel + "/PanelContent", "CardInfo", (0, 0), (800, 1100), True)]),
                          button(panel, "PanelBackButton", (-90, -90), (120, 120), "X", anchor=(1, 1))], active=False))
    component.update({"_scrollRect": path + "/CardsScroll", "_headhunterButton": path + "/ShopButton",
                      "_container": content, "_cardsGridTabTemplate": content + "/CardsGrid",
                      "_cardCollectionInfoWidget": panel})


def spin_info_content(path, component, children):
    still = {"raycastTarget": False}
    children.append(node("PackIcon", [rect((0.5, 0.5), (0.5, 0.5), (0, 350), (400, 400)), dict({"type": "Image"}, **still)]))
    children.append(node("TitleTab", [rect((0.5, 0.5), (0.5, 0.5), (0, 620), (700, 110)), dict({"type": "Image"}, **still)],
                         [text("Title", "", (0, 0), (680, 100))]))
    children.append(text("FragmentsAmount", "", (0, 90), (400, 90)))
    for n in range(4):
        children.append(node("TierRow_%d" % n, [rect((0.5, 0.5), (0.5, 0.5), (0, -40 - 90 * n), (600, 80))],
                             [text("TierName", "", (-120, 0), (340, 80), "UI_CARDS_TIER_%d" % n),
                              text("TierLabel_%d" % n, "", (200, 0), (200, 80))], active=False))
    buy = buy_button(path, "BuyButton", (0, 220), (400, 140), anchor=(0.5, 0))
    buy["components"][2]["currencyType"] = 1
    children.append(buy)
    component.update({"_packIcon": path + "/PackIcon", "_titleTab": path + "/TitleTab", "_titleLabel": path + "/TitleTab/Title",
                      "_fragmentsAmountLabel": path + "/FragmentsAmount", "_buyButton": path + "/BuyButton",
                      "_cardFragmentsDisplayers": [path + "/TierRow_%d" % n for n in range(4)],
                      "_cardFragmentsLabels": [path + "/TierRow_%d/TierLabel_%d" % (n, n) for n in range(4)]})


def gacha_prizes_content(path, component, children):
    still = {"raycastTarget": False}

    def group(name, pos, size, kids=None, image=False):
        comps = [rect((0.5, 0.5), (0.5, 0.5), pos, size), {"type": "CanvasGroup"}]
        if image:
            comps.append(dict({"type": "Image"}, **still))
        return node(name, comps, kids)

    children.append(node("TopBackground", [rect((0, 1), (1, 1), (0, -200), (0, 400)), dict({"type": "Image"}, **still)]))
    children.append(node("BottomBackground", [rect((0, 0), (1, 0), (0, 200), (0, 400)), dict({"type": "Image"}, **still)]))
    children.append(node("PackIcon", [rect((0.5, 1), (0.5, 1), (-380, -150), (200, 200)), dict({"type": "Image"}, **still)]))
    children.append(text("Title", "", (100, -150), (700, 100), anchor=(0.5, 1)))
    children.append(group("CounterTab", (0, 700), (300, 90), [text("Counter", "", (0, 0), (300, 90))], image=True))
    children.append(group("FragmentsTab", (0, -560), (600, 90), [text("FragmentsLabel", "", (0, 0), (600, 90))], image=True))
    children.append(group("DescriptionTab", (0, -660), (800, 90),
                          [text("DescriptionText", "", (0, 0), (800, 90), "UI_GACHA_PRIZE_DESCRIPTION")]))
    card_group = group("CardGroup", (0, 40), (800, 1000))
    card_group["name"] = "CardGroup"
    card = card_info_widget(path + "/CardGroup", "Card", (0, 0), (760, 980), True)
    card_group["children"] = [card]
    children.append(card_group)
    children.append(group("GemsIcon", (0, 100), (260, 260), image=True))
    children[-1]["components"][2]["spriteName"] = "icon_gem"
    children.append(group("GemsInfoTab", (0, -200), (700, 200),
                          [text("GemsAmount", "", (0, 50), (600, 90)), text("GemsDescription", "", (0, -50), (680, 90))]))
    for n in range(4):
        children.append(node("TierParticles_%d" % n, [rect((0.5, 0.5), (0.5, 0.5), (0, 40), (10, 10)),
                                                       {"type": "ParticleSystem", "playOnAwake": False, "loop": False,
                                                        "duration": 1.0}]))
    # The close button covers the whole screen: any tap continues.
    children.append(node("TouchToContinueButton", [full(), {"type": "Image", "color": [0, 0, 0, 0.01]},
                                                   {"type": "ButtonBase", "_background": path + "/TouchToContinueButton"}]))
    children.append(text("TouchToContinue", "", (0, 120), (800, 80), "UI_TOUCH_TO_CONTINUE", anchor=(0.5, 0)))
    component.update({"closeButton": path + "/TouchToContinueButton", "_topBackground": path + "/TopBackground",
                      "_bottomBackground": path + "/BottomBackground", "_packIcon": path + "/PackIcon",
                      "_titleLabel": path + "/Title", "_cardsAmount": path + "/CounterTab/Counter",
                      "_fragmentsLabel": path + "/FragmentsTab/FragmentsLabel",
                      "_cardInfoWidget": path + "/CardGroup/Card", "_gemsDescription": path + "/GemsInfoTab/GemsDescription",
                      "_gemsAmount": path + "/GemsInfoTab/GemsAmount", "_card": path + "/CardGroup",
                      "_descriptionTab": path + "/DescriptionTab", "_cardsAmountTab": path + "/CounterTab",
                      "_fragmentsTab": path + "/FragmentsTab", "_gemsIcon": path + "/GemsIcon",
                      "_gemsInfoTab": path + "/GemsInfoTab", "_touchToContinueLabel": path + "/TouchToContinue",
                      "_showParticles": [path + "/TierParticles_%d" % n for n in range(4)],
                      "_menuAnimation": path})
    # The reveal: the whole screen fades in, a pack pops up, burns and goes up in smoke.
    reveal = path + "/PackReveal"
    children.append(node("PackReveal", [rect((0.5, 0.5), (0.5, 0.5), (0, 100), (500, 500)), {"type": "CanvasGroup"},
                                        dict({"type": "Image", "spriteName": "shop_image_pack_0"}, **still)],
                         [node("FireFx", [{"type": "ParticleSystem", "playOnAwake": False, "duration": 1.0}]),
                          node("SmokeFx", [{"type": "ParticleSystem", "playOnAwake": False, "duration": 1.0, "loop": False}])],
                         active=False))
    component["__components"] = [{"type": "GachaPrizesMenuAnimation", "_background": path, "_packIcon": reveal,
                                  "_fireFx": reveal + "/FireFx", "_smokeFx": reveal + "/SmokeFx"}]


def quests_content(path, component, children):
    scroll, content = scroll_view(path, "QuestsScroll", "QuestsContainer",
                                  rect((0, 0), (1, 1), (0, -80), (-40, -400)), [])
    scroll["children"][0]["children"][0]["children"] = [quest_card(content)]
    children.append(scroll)
    children.append(text("NoQuestText", "", (0, 0), (900, 200), "UI_NO_QUESTS"))
    children[-1]["active"] = False
    component.update({"_scrollRect": path + "/QuestsScroll", "_container": content,
                      "_questWidget": content + "/QuestCard", "_noQuestText": path + "/NoQuestText"})


GAMEDATA = os.path.join(os.path.dirname(__file__), "..", "content", "gamedata", "gamedata.json")


def spin_ids():
    with open(GAMEDATA, encoding="utf-8") as f:
        return [(k, v.get("rarity", 0)) for k, v in json.load(f)["gameData"]["spins"].items()]


def shop_content(path, component, children):
    """One scrolling list: an offers placeholder taller than the view, then one offer per card pack."""
    scroll = path + "/ShopScroll"
    content = scroll + "/Viewport/Content"
    packs = content + "/CardPacksSection"
    offers = []
    for spin, rarity in spin_ids():
        here = packs + "/ShopSpin_" + spin
        offers.append(node("ShopSpin_" + spin,
                           [rect(), {"type": "Image", "color": [0.95, 0.93, 0.88, 1]},
                            {"type": "LayoutElement", "preferredHeight": 420},
                            {"type": "ShopSpinWidget", "_spinId": spin, "_cardButton": here + "/PackPicture",
                             "_buyButton": here + "/BuyButton"}],
                           [node("PackPicture", [rect((0, 0.5), (0, 0.5), (220, 20), (360, 360)),
                                                 {"type": "Image", "spriteName": "shop_image_pack_%d" % rarity},
                                                 {"type": "Button"}]),
                            text("Name", spin, (120, 60), (500, 80)),
                            buy_button(here, "BuyButton", (-220, 60), (300, 120), anchor=(1, 0))]))
    section = node("CardPacksSection", [rect()] + vertical_list(20) +
                   [{"type": "LayoutElement", "preferredHeight": 420 * len(offers) + 20 * len(offers)}], offers)
    placeholder = node("OffersSection", [rect(), {"type": "Image", "color": [0.9, 0.85, 0.7, 1]},
                                         {"type": "LayoutElement", "preferredHeight": 1900}],
                       [text("Label", "", (0, 0), (800, 120), "UI_SHOP_OFFERS")])
    # Room below the packs, so that the list can bring them to the middle of the view.
    listing = vertical_list(20)
    listing[0]["padding"] = {"left": 0, "right": 0, "top": 0, "bottom": 600}
    inner = node("Content", [rect((0, 1), (1, 1), (0, 0), (0, 0), pivot=(0.5, 1))] + listing,
                 [placeholder, section])
    viewport = node("Viewport", [full(), {"type": "RectMask"}], [inner])
    children.append(node("ShopScroll", [rect((0, 0), (1, 1), (0, -160), (-40, -520)),
                                        {"type": "ScrollRect", "content": content, "viewport": scroll + "/Viewport",
                                         "horizontal": False, "vertical": True}], [viewport]))
    tab = button(path, "CardPacksTabButton", (0, 110), (440, 140), key="UI_SHOP_TAB_PACKS", anchor=(0.5, 0))
    children.append(tab)
    component.update({"scrollRect": scroll, "_cardsButton": path + "/CardPacksTabButton",
                      "_cardsContainer": packs})


def toggle(path, name, pos, size=(220, 100)):
    """An on/off switch: a track, its knob and the knob's two marks."""
    here = path + "/" + name
    return node(name, [rect((0.5, 0.5), (0.5, 0.5), pos, size), {"type": "Image", "color": [0.3, 0.3, 0.35, 1]},
                       {"type": "ToggleButton", "_background": here, "_switch": here + "/Knob",
                        "_switchOnTransform": here + "/OnMark", "_switchOffTransform": here + "/OffMark"}],
                [node("OnMark", [rect((0.5, 0.5), (0.5, 0.5), (55, 0), (10, 10))]),
                 node("OffMark", [rect((0.5, 0.5), (0.5, 0.5), (-55, 0), (10, 10))]),
                 node("Knob", [rect((0.5, 0.5), (0.5, 0.5), (55, 0), (90, 90)),
                               {"type": "Image", "raycastTarget": False}])])


def settings_content(path, component, children):
    """The player's id and the version, then the game service, audio and support rows."""
    service = path + "/GameService"
    audio = path + "/Audio"
    support = path + "/Support"
    user = text("UserIdLabel", "", (0, -300), (900, 60), anchor=(0.5, 1))
    user["components"][1]["redactInDump"] = True
    children.append(user)
    children.append(text("VersionLabel", "", (0, 60), (900, 60), anchor=(0.5, 0)))
    children.append(node("GameService", [rect((0.5, 1), (0.5, 1), (0, -500), (960, 220)),
                                         {"type": "GameCenterWidget", "_icon": service + "/GameServiceIcon",
                                          "_infoText": service + "/GameServiceInfo",
                                          "_toogleButton": service + "/GameServiceToggle",
                                          "_androidIcon": "icon_game_service",
                                          "_iosLocalizationID": "UI_SETTINGS_GAME_SERVICE_INFO",
                                          "_androidLocalizationID": "UI_SETTINGS_GAME_SERVICE_INFO"}],
                         [node("GameServiceIcon", [rect((0, 0.5), (0, 0.5), (80, 0), (120, 120)),
                                                   {"type": "Image", "raycastTarget": False}]),
                          text("GameServiceInfo", "", (-40, 0), (520, 180)),
                          toggle(service, "GameServiceToggle", (340, 0))]))
    children.append(node("Audio", [rect((0.5, 1), (0.5, 1), (0, -800), (960, 300)),
                                   {"type": "AudioSettingsWidget", "_musicToogleButton": audio + "/MusicToggle",
                                    "_soundToogleButton": audio + "/SoundToggle"}],
                         [text("MusicLabel", "", (-200, 70), (500, 100), "UI_SETTINGS_MUSIC"),
                          toggle(audio, "MusicToggle", (340, 70)),
                          text("SoundLabel", "", (-200, -70), (500, 100), "UI_SETTINGS_SOUND"),
                          toggle(audio, "SoundToggle", (340, -70))]))
    children.append(node("Support", [rect((0.5, 1), (0.5, 1), (0, -1100), (960, 200)),
                                     {"type": "SupportWidget", "_supportButton": support + "/SupportButton"}],
                         [button(support, "SupportButton", (0, 0), (600, 150), key="UI_SETTINGS_SUPPORT")]))
    component.update({"_gameCenterWidget": service, "_audioSettingsWidget": audio, "_supportWidget": support,
                      "_userIdLabel": path + "/UserIdLabel", "_gameVersion": path + "/VersionLabel"})


def video_button(path, name, pos, size, context, key):
    b = button(path, name, pos, size, key=key, anchor=(0.5, 0))
    b["components"][2] = {"type": "VideoButton", "_background": path + "/" + name, "_context": context}
    return b


def video_profits_content(path, component, children):
    """Income x2 for up to six hours: the time left on a bar, a video for more and the way to the shop."""
    children.append(text("ProfitPercentage", "", (-200, -400), (300, 160), anchor=(0.5, 1)))
    children.append(text("ProfitTime", "", (200, -400), (300, 160), anchor=(0.5, 1)))
    children.append(node("ProgressBar", [rect((0.5, 0.5), (0.5, 0.5), (0, 100), (800, 60)),
                                         {"type": "Slider", "interactable": False}]))
    children.append(text("ProgressLabel", "", (0, 20), (600, 80)))
    children.append(video_button(path, "VideoButton", (0, 420), (600, 160), "X2", "UI_VIDEO_PROFITS_WATCH"))
    children.append(button(path, "ShopButton", (0, 220), (600, 140), key="UI_VIDEO_PROFITS_SHOP", anchor=(0.5, 0)))
    component.update({"_videoButtonWidget": path + "/VideoButton", "_progressSlider": path + "/ProgressBar",
                      "_progressLabel": path + "/ProgressLabel", "_profitPercentage": path + "/ProfitPercentage",
                      "_profitTime": path + "/ProfitTime", "_shopButton": path + "/ShopButton"})


def vip_content(path, component, children):
    """One body and header per gift kind, all hidden until a visitor's kind shows its own."""
    for kind, title in (("Money", "Money"), ("Water", "Full water tanks"), ("Speed", "Faster vehicles")):
        children.append(node(kind + "Header", [rect((0.5, 1), (0.5, 1), (0, -320), (900, 120))],
                             [text("Label", title, (0, 0), (900, 120))], active=False))
        body = [node("Picture", [rect((0.5, 0.5), (0.5, 0.5), (0, 150), (400, 400)),
                                 {"type": "Image", "raycastTarget": False}])]
        if kind == "Money":
            body.append(text("MoneyLabel", "", (0, -150), (800, 120)))
        if kind == "Speed":
            body.append(text("SpeedInfoLabel", "", (0, -150), (800, 160)))
        children.append(node(kind + "Body", [rect((0.5, 0.5), (0.5, 0.5), (0, 100), (900, 800))], body, active=False))
    children.append(video_button(path, "VideoButton", (0, 420), (600, 160), "VIP", "UI_VIP_WATCH"))
    children.append(button(path, "DismissButton", (0, 220), (600, 140), key="UI_VIP_DISMISS", anchor=(0.5, 0)))
    component.update({"_videoButton": path + "/VideoButton", "_dismissButton": path + "/DismissButton",
                      "_money": path + "/MoneyBody", "_water": path + "/WaterBody", "_speed": path + "/SpeedBody",
                      "_moneyHeader": path + "/MoneyHeader", "_waterHeader": path + "/WaterHeader",
                      "_speedHeader": path + "/SpeedHeader", "_moneyLabel": path + "/MoneyBody/MoneyLabel",
                      "_vehicleSpeedInfoLabel": path + "/SpeedBody/SpeedInfoLabel"})


def vip_bar():
    """Three badges, one per visitor kind, each popped in by its visitor."""
    path = "UI/VipBar"
    badges = []
    for i, (name, label) in enumerate((("MoneyVipBadge", "$"), ("WaterVipBadge", "W"), ("SpeedVipBadge", ">>"))):
        here = path + "/" + name
        badges.append(node(name, [rect((0.5, 1), (0.5, 1), (0, -60 - 130 * i), (120, 120)),
                                  {"type": "CanvasGroup"}, {"type": "Image", "color": [0.95, 0.75, 0.1, 1]},
                                  {"type": "ButtonBase", "_background": here}, {"type": "SmallVipWidget"}],
                           [node("Label", [full(), {"type": "Text", "text": label}])], active=False))
    return node("VipBar", [rect((1, 1), (1, 1), (-120, -300), (160, 420)),
                           {"type": "SmallVipWidgetsController", "_moneyWidget": path + "/MoneyVipBadge",
                            "_waterWidget": path + "/WaterVipBadge", "_vehicleSpeedWidget": path + "/SpeedVipBadge"}],
                badges)
def district_card(path):
    """The districts screen's card template: header, icon, texts, unlock price, or level, fires bar and
    level-up price."""
    here = path + "/DistrictInfoWidget"
    tab = here + "/ProgressBarTab"
    bar = tab + "/ProgressBar"
    card = {"type": "DistrictInfoWidget", "_titleLabel": here + "/Title", "_descriptionLabel": here + "/Description",
            "_levelLabel": tab + "/Level", "_firesOutLabel": tab + "/FiresOut", "_icon": here + "/Icon",
            "_header": here + "/Header", "_content": here + "/Content", "_newTab": here + "/NewTab",
            "_maxTab": tab + "/MaxTab", "_unlockButton": here + "/UnlockButton", "_progressBarTab": tab,
            "_progressBar": bar, "_fillImage": bar + "/Fill", "_currentTierLevel": tab + "/CurrentTierLevel",
            "_nextTierLevel": tab + "/NextTierLevel", "_upgradeButton": tab + "/LevelUpButton",
            "_unlockedTitleColor": [1, 1, 1, 1], "_lockedTitleColor": [0.55, 0.55, 0.55, 1],
            "_unlockedHeaderColor": [0.85, 0.2, 0.1, 1], "_lockedHeaderColor": [0.4, 0.4, 0.42, 1],
            "_unlockedContentColor": [0.95, 0.93, 0.88, 1], "_lockedContentColor": [0.7, 0.7, 0.7, 1],
            "_progressBarColor": [0.95, 0.55, 0.1, 1], "_progressBarMaxColor": [0.3, 0.75, 0.3, 1],
            "_descriptionColor": [0.15, 0.15, 0.15, 1], "_regularMaterial": "ui_color", "_greyMaterial": "ui_grey"}
    still = {"raycastTarget": False}
    kids = [node("Header", [rect((0, 1), (1, 1), (0, -40), (0, 80)), dict({"type": "Image"}, **still)]),
            node("Icon", [rect((0, 1), (0, 1), (130, -190), (200, 200)),
                          dict({"type": "Image", "materialName": "ui_color"}, **still)]),
            text("Title", "", (0, -40), (700, 70), anchor=(0.5, 1)),
            node("Content", [rect((0, 0), (1, 1), (0, -40), (0, -80)), dict({"type": "Image"}, **still)]),
            text("Description", "", (120, -140), (700, 100), anchor=(0.5, 1)),
            node("NewTab", [rect((1, 1), (1, 1), (-90, -40), (140, 60)),
                            dict({"type": "Image", "color": [1, 0.8, 0.1, 1]}, **still)],
                 [node("Label", [full(), {"type": "Text", "text": ""}, {"type": "TextLocalize", "key": "UI_NEW", "sheet": "UI"}])],
                 active=False),
            buy_button(here, "UnlockButton", (-180, 80), (300, 110), anchor=(1, 0)),
            node("ProgressBarTab", [rect((0, 0), (1, 0), (0, 90), (0, 160))],
                 [text("Level", "", (160, 40), (260, 60), anchor=(0, 0.5)),
                  node("ProgressBar", [rect((0, 0.5), (0, 0.5), (470, -30), (460, 40)),
                                       {"type": "Slider", "interactable": False}],
                       [node("Fill", [rect(), dict({"type": "Image"}, **still)])]),
                  text("CurrentTierLevel", "", (210, -30), (60, 40), anchor=(0, 0.5)),
                  text("NextTierLevel", "", (730, -30), (60, 40), anchor=(0, 0.5)),
                  text("FiresOut", "", (470, 20), (300, 50), anchor=(0, 0.5)),
                  buy_button(tab, "LevelUpButton", (-180, 0), (300, 110), anchor=(1, 0.5)),
                  node("MaxTab", [rect((1, 0.5), (1, 0.5), (-180, 0), (300, 110)), dict({"type": "Image"}, **still)],
                       [node("Label", [full(), {"type": "Text", "text": ""},
                                       {"type": "TextLocalize", "key": "UI_MAX", "sheet": "UI"}])], active=False)])]
    comps = [rect((0, 1), (1, 1), (0, 0), (0, 420)), {"type": "LayoutElement", "preferredHeight": 420}, card]
    return node("DistrictInfoWidget", comps, kids)


def districts_content(path, component, children):
    scroll = path + "/Scroll"
    content = scroll + "/Content"
    children[1] = text("Title", "", (0, -160), (900, 120), "UI_DISTRICTS_TITLE", anchor=(0.5, 1))
    inner = node("Content", [rect((0, 1), (1, 1), (0, 0), (0, 0), pivot=(0.5, 1))] + vertical_list(20))
    children.append(node("Scroll", [rect((0, 0), (1, 1), (0, -120), (-60, -480)), {"type": "RectMask"},
                                    {"type": "ScrollRect", "content": content, "viewport": scroll,
                                     "horizontal": False, "vertical": True}], [inner]))
    children.append(node("Templates", [full()], [district_card(path + "/Templates")], active=False))
    component.update({"_scrollRect": scroll, "_container": content,
                      "_widgetTemplate": path + "/Templates/DistrictInfoWidget"})


def district_cinematic_content(path, component):
    """The new district's overlay: a canvas group per moving part, named after the menu's fields."""
    content = path + "/Content"
    title = content + "/TitleTab"
    shield = content + "/ShieldTab"
    name_tab = content + "/DistrictNameTab"
    still = {"raycastTarget": False}

    def group(name, r, color, kids=None, image=True):
        comps = [r, {"type": "CanvasGroup"}]
        if image:
            comps.append(dict({"type": "Image", "color": color}, **still))
        return node(name, comps, kids)

    def title_line(name, y):
        here = title + "/" + name
        return group(name, rect((0.5, 0.5), (0.5, 0.5), (0, y), (900, 12)), [1, 0.85, 0.3, 1],
                     [node("Start", [rect((0, 0.5), (0, 0.5), (0, 0), (1, 1))]),
                      node("Target", [rect((1, 0.5), (1, 0.5), (0, 0), (1, 1))]),
                      node("Glint", [rect((0, 0.5), (0, 0.5), (0, 0), (60, 30)),
                                     dict({"type": "Image", "color": [1, 1, 1, 0]}, **still)]),
                      node("Particle", [{"type": "BarParticleUIEffect", "_uiParticle": here + "/Glint",
                                         "_startPosition": here + "/Start", "_targetPosition": here + "/Target",
                                         "_duration": 1.0}])])

    kids = [group("TopBackground", rect((0, 1), (1, 1), (0, -120), (0, 240), pivot=(0.5, 1)), [0, 0, 0, 1]),
            group("BottomBackground", rect((0, 0), (1, 0), (0, 120), (0, 240), pivot=(0.5, 0)), [0, 0, 0, 1]),
            group("TitleTab", rect((0.5, 0.5), (0.5, 0.5), (0, 420), (1000, 200)), [0.85, 0.2, 0.1, 1],
                  [text("Title", "", (0, 0), (900, 120), "UI_NEW_DISTRICT"),
                   title_line("TitleTopLine", 110), title_line("TitleBottomLine", -110)]),
            group("ShieldTab", rect((0.5, 0.5), (0.5, 0.5), (0, 0), (420, 480)), [0.95, 0.8, 0.2, 1],
                  [group("Rays", rect((0.5, 0.5), (0.5, 0.5), (0, 0), (900, 900)), [1, 0.95, 0.6, 0.4])]),
            group("DistrictNameTab", rect((0.5, 0.5), (0.5, 0.5), (0, -420), (900, 160)), [0.1, 0.1, 0.15, 0.9],
                  [text("DistrictName", "", (0, 0), (860, 140))])]
    children = [group("Background", full(), [0.05, 0.08, 0.15, 0.85]),
                node("Content", [full(), {"type": "CanvasGroup"}], kids)]
    component.update({"_background": path + "/Background", "_content": content,
                      "_topBackground": content + "/TopBackground", "_bottomBackground": content + "/BottomBackground",
                      "_titleTab": title, "_titleTopLine": title + "/TitleTopLine",
                      "_titleBottomLine": title + "/TitleBottomLine", "_shieldTab": shield, "_rays": shield + "/Rays",
                      "_districtNameTab": name_tab, "_districtName": name_tab + "/DistrictName",
                      "_particles": [title + "/TitleTopLine/Particle", title + "/TitleBottomLine/Particle"]})
    return children


def disaster_cinematic_content(path, component):
    """The disaster tour's letterbox: two black bars, shown and hidden by the menu's animator."""
    bars = path + "/Bars"
    still = {"raycastTarget": False}
    children = [node("Bars", [full(), {"type": "Animator", "controller": "animators/CinematicBars"},
                              {"type": "CinematicMenuAnimation", "_showStateName": "Show", "_hideStateName": "Hide",
                               "_showAnimationClip": "animations/CinematicBarsShow",
                               "_hideAnimationClip": "animations/CinematicBarsHide"}],
                     [node("TopBar", [rect((0, 1), (1, 1), (0, -100), (0, 200), pivot=(0.5, 1)),
                                      dict({"type": "Image", "color": [0, 0, 0, 1]}, **still)]),
                      node("BottomBar", [rect((0, 0), (1, 0), (0, 100), (0, 200), pivot=(0.5, 0)),
                                         dict({"type": "Image", "color": [0, 0, 0, 1]}, **still)])])]
    component["_menuAnimation"] = bars
    return children
def scroll_list(path, kids):
    """A vertical scroll view whose content stacks `kids`; returns the node."""
    scroll = path + "/Scroll"
    inner = node("Content", [rect((0, 1), (1, 1), (0, 0), (0, 0), pivot=(0.5, 1))] + vertical_list(10), kids)
    viewport = node("Viewport", [full(), {"type": "RectMask"}], [inner])
    return node("Scroll", [rect((0, 0), (1, 1), (0, -80), (-40, -400)),
                           {"type": "ScrollRect", "content": scroll + "/Viewport/Content", "viewport": scroll + "/Viewport",
                            "horizontal": False, "vertical": True}], [viewport])


def localized_title(children, key):
    for child in children:
        if child["name"] == "Title":
            child["components"].append({"type": "TextLocalize", "key": key, "sheet": "UI"})


def laboratory_content(path, component, children):
    content = path + "/Scroll/Viewport/Content"
    templates = path + "/Templates"

    def group_title(name, key):
        return node(name, [rect(), {"type": "LayoutElement", "preferredHeight": 70}, {"type": "Text", "text": ""},
                           {"type": "TextLocalize", "key": key, "sheet": "UI"}])

    def group(name):
        return node(name, [rect()] + vertical_list(8))

    localized_title(children, "UI_LAB_TITLE")
    children.append(scroll_list(path, [group_title("VehiclesTitle", "UI_LAB_VEHICLES"), group("Vehicles"),
                                       group_title("SystemsTitle", "UI_LAB_SYSTEMS"), group("Systems")]))
    children.append(node("Pool", [full()], active=False))
    children.append(node("Templates", [full()], [generator_card(templates, "BonusWidget")], active=False))
    component.update({"_rect": path + "/Scroll", "_vehiclesIds": ["RESEARCH_TRUCK", "RESEARCH_HELICOPTER"],
                      "_systemsIds": ["RESEARCH_CONDENSER", "RESEARCH_SPRINKLERS"],
                      "_vehiclesContainer": content + "/Vehicles", "_systemsContainer": content + "/Systems",
                      "_generalContainer": path + "/Pool", "_widgetTemplate": templates + "/Card"})


def workshop_content(path, component, children):
    templates = path + "/Templates"
    localized_title(children, "UI_WORKSHOP_TITLE")
    children.append(scroll_list(path, []))
    children.append(node("Templates", [full()], [generators_tab(templates, "Tab", "BonusWidget")], active=False))
    component.update({"_rect": path + "/Scroll", "_container": path + "/Scroll/Viewport/Content",
                      "_investigationIds": ["RESEARCH_TRUCK", "RESEARCH_HELICOPTER", "RESEARCH_CONDENSER",
                                            "RESEARCH_SPRINKLERS"],
                      "_widgetTemplate": templates + "/Tab"})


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
        key = "UI_MAP_BUTTON" if name == "MapButton" else None
        b = button(path, name, pos, (180, 170), label, key, anchor=(0.5, 0), extra=extra or None)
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
    video = path + "/VideoProfitsButton"
    container = video + "/VideoButtonContainer"
    children.append(node("VideoProfitsButton", [rect((1, 0.5), (1, 0.5), (-110, 200), (180, 170)),
                                                {"type": "VideoProfitsButtonWidget",
                                                 "_videoButton": container + "/VideoButton",
                                                 "_countdownLabel": container + "/Countdown",
                                                 "_videoButtonContainer": container}],
                         [node("VideoButtonContainer", [full()],
                               [button(container, "VideoButton", (0, 0), (180, 170), "x2"),
                                text("Countdown", "", (0, -110), (240, 50))], active=False)],
                         active=False))
    component["_videoProfitsButton"] = video
    quest = path + "/QuestCompletedNotice"
    children.append(node("QuestCompletedNotice",
                         [rect((1, 0.5), (1, 0.5), (-110, 0), (180, 170)), {"type": "CanvasGroup"},
                          {"type": "Image", "color": [0.2, 0.7, 0.2, 1]},
                          {"type": "QuestCompletedWidget", "_background": quest, "_canvasGroup": quest,
                           "_timeInScreen": 1.5}],
                         [node("Label", [full(), {"type": "Text", "text": ""},
                                         {"type": "TextLocalize", "key": "UI_QUEST_COMPLETED_HEADER", "sheet": "UI"}])],
                         active=False))
    component["_questCompletedWidget"] = quest
    line = path + "/RecommendedQuest"
    children.append(node("RecommendedQuest", [rect((0, 0), (1, 0), (0, 520), (-200, 90)),
                                              {"type": "RecommendedQuestWidget", "_descriptionLabel": line + "/Description",
                                               "_progressLabel": line + "/ProgressLabel",
                                               "_progressBar": line + "/ProgressBar",
                                               "_fillImage": line + "/ProgressBar/Fill",
                                               "_inProgressBarColor": [1, 0.75, 0.1, 1],
                                               "_completedBarColor": [0.2, 0.8, 0.2, 1]}],
                         [text("Description", "", (0, 20), (800, 50)),
                          node("ProgressBar", [rect((0.5, 0.5), (0.5, 0.5), (-100, -25), (600, 30)),
                                               {"type": "Slider", "interactable": False}],
                               [node("Fill", [full(), {"type": "Image", "raycastTarget": False}])]),
                          text("ProgressLabel", "", (300, -25), (200, 40))], active=False))
    component["_recommendedQuestWidget"] = line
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


def screen_pointer():
    """The tutorials' arrow: above every menu, the top bar and the dialogue, below the boot screens. Its canvas
    takes no taps, so the arrow never catches the one meant for the button under it."""
    path = "UI/ScreenPointer"
    arrow = path + "/Arrow"
    comps = [rect((0.5, 0.5), (0.5, 0.5), (0, 0), (120, 120)),
             {"type": "Canvas", "sortingLayerName": "UI", "overrideSorting": True, "sortingOrder": 950},
             {"type": "CanvasGroup", "blocksRaycasts": False},
             {"type": "ScreenPointer", "_pointer": arrow, "_iconRect": arrow, "_canvasRect": "UI"}]
    children = [node("Arrow", [rect((0.5, 0.5), (0.5, 0.5), (0, 0), (120, 120)),
                               {"type": "Image", "spriteName": "icon_tutorial_arrow", "raycastTarget": False},
                               {"type": "Animator", "controller": "animators/TutorialPointer"}])]
    return node("ScreenPointer", comps, children)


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
    vip = vip_bar()
    children = [keep["UIFlow"], menus, header(), vip, dialog_popup(), screen_pointer(), prestige_loading_screen()]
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

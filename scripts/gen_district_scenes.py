#!/usr/bin/env python3
"""Writes the city's district content: the scenes District_0n, District_0n_Locked and
Exterior_District_0n, and the building and station visuals they load.

The output is committed; run this again after changing the layout:
    python3 scripts/gen_district_scenes.py [--content DIR]

Layout of district n (all distances in world units):
- it covers 64 x 64 with its corner at x = 64 (n - 1), z = 0; its root sits on that corner;
- two road areas, "Dnn_CARS" and "Dnn_PEOPLE": a 5 x 5 grid of crossroads 16 apart with two-way
  streets along both axes, every connection listed on both of its ends;
- the 16 blocks between the streets hold the balance's squares (six to eight) of five buildings (one
  per square tier), two special buildings and the station;
- a building's Vehicle points lie on the lane of the street in front of it, facing along the lane,
  so a car parks there without leaving the road.
"""

import argparse
import json
import os

DISTRICTS = 4
SIZE = 64.0
SPACING = 16.0
GRID = 5
ROADS_WIDTH = 2.0
# Traffic keeps to the right: on a street along x at z = Z the lane toward +x runs at Z - LANE and
# the lane toward -x at Z + LANE (half a road width from the middle).
LANE = ROADS_WIDTH * 0.5
SELECTION_LAYER = 8

# Blocks by (column, row); rows grow with z.
SQUARE_BLOCKS = [(0, 0), (1, 0), (2, 0), (1, 1), (2, 1), (0, 2), (1, 2), (2, 2)]
SPECIAL_BLOCKS = [(0, 1), (3, 1)]
# Disasters strike special buildings that a square has unlocked: each special belongs to a square (at
# its first tier) while it stands on a block of its own. The first square is the one a new game builds.
SPECIAL_SQUARES = [1, 4]
STATION_BLOCK = (3, 0)

# Square tier -> (building type, footprint).
TIERS = {1: ("house", "2x2"), 2: ("shop", "2x2"), 3: ("office", "2x3"), 4: ("apartment", "2x3"), 5: ("tower", "3x3")}
SPECIAL = ("landmark", "3x3")
STATES = [("empty", "IsEmpty"), ("normal", "IsBuilt"), ("fire", "IsOnFire")]
LOTS = ["2x2", "2x3", "3x3"]
STATION_TIERS = ["01", "02", "03"]

# Buildings of a square around the block's centre: three facing the street below, two the street above.
# (x, z) of the building, and which street it faces.
SQUARE_SLOTS = [(-4.0, -3.0, "south"), (0.0, -3.0, "south"), (4.0, -3.0, "south"), (-3.0, 3.0, "north"), (3.0, 3.0, "north")]
# A building's front lane from its own position: the south street's lane toward -x is 4 below a
# building 3 below the centre (block centre - 8 + LANE = centre - 7); the north street's lane toward
# +x is 4 above a building 3 above the centre.
FRONT = {"south": (-4.0, 270.0), "north": (4.0, 90.0)}


def v(x, y, z):
    return [round(x, 4), round(y, 4), round(z, 4)]


def point(name, kind, position, rotation=None, children=None, extra=None):
    comp = {"type": "PointView", "_pointType": kind}
    if extra:
        comp.update(extra)
    obj = {"name": name, "position": position, "components": [comp]}
    if rotation is not None:
        obj["rotation"] = [0, rotation, 0]
    if children:
        obj["children"] = children
    return obj


def camera_point(name, position, zoom):
    return {"name": name, "position": position, "components": [{"type": "CameraPointView", "_pointType": "CameraPoint", "_zoomFactor": zoom}]}


def folder(path, prefix, names):
    return {"folderPath": path, "prefabsPrefix": prefix, "prefabNames": list(names)}


def building_folder(kind):
    return folder("Buildings/" + kind.capitalize(), kind + "_", [s for s, _ in STATES])


def lot_folder():
    return folder("Buildings/Lots", "lot_", LOTS)


def vehicle_point(index, front_z, yaw, x):
    # Work points stand on the pavement beside the parked vehicle, toward the building.
    toward = -1.0 if front_z > 0 else 1.0
    works = [point("Work_%02d" % (k + 1), "Work", v(side, 0, toward * 1.5)) for k, side in enumerate((-1.0, 1.0))]
    # The children's offsets are in the point's own turned frame: undo the turn for them.
    for w in works:
        wx, _, wz = w["position"]
        if yaw == 90.0:
            w["position"] = v(-wz, 0, wx)
        elif yaw == 270.0:
            w["position"] = v(wz, 0, -wx)
    return point("Vehicle_%02d" % index, "Vehicle", v(x, 0, front_z), yaw, works)


def building_children(front, height, camera_points=1):
    front_z, yaw = FRONT[front]
    children = [
        point("WorldUI", "WorldUI", v(0, height, 0)),
        vehicle_point(1, front_z, yaw, -1.5),
        vehicle_point(2, front_z, yaw, 1.5),
        point("Helicopter", "Helicopter", v(0, height + 2, 0)),
    ]
    for k in range(camera_points):
        name = "CameraPoint" if camera_points == 1 else "CameraPoint_%02d" % (k + 1)
        children.append(camera_point(name, v(-2.0 + 2.0 * k, 0, 0), 0.3))
    return children


def collider(size):
    return {"type": "BoxCollider", "isTrigger": True, "center": v(0, 3, 0), "size": size}


def building(name, view_type, tier, kind, footprint, position, front, camera_points=1):
    comp = {
        "type": view_type,
        "prefabsFolder": building_folder(kind),
        "overrideEmptyPrefab": True,
        "emptyPrefabFolder": lot_folder(),
        "emptyPrefabName": footprint,
        "squareTier": tier,
    }
    w, d = (float(s) for s in footprint.split("x"))
    return {
        "name": name,
        "layer": SELECTION_LAYER,
        "position": position,
        "components": [comp, collider(v(w * 1.5, 6, d * 1.5))],
        "children": building_children(front, 8, camera_points),
    }


def block_centre(block):
    return (block[0] * SPACING + SPACING / 2, block[1] * SPACING + SPACING / 2)


def square(n, number):
    cx, cz = block_centre(SQUARE_BLOCKS[number - 1])
    children = [point("WorldUI", "WorldUI", v(0, 6, 0)), camera_point("CameraPoint", v(0, 0, 0), 0.3)]
    for tier, (x, z, front) in enumerate(SQUARE_SLOTS, start=1):
        kind, footprint = TIERS[tier]
        children.append(building("d%d_s%02d_b%d" % (n, number, tier), "BuildingView", tier, kind, footprint, v(x, 0, z), front))
    for k, owner in enumerate(SPECIAL_SQUARES, start=1):
        if owner == number:
            children.append(special(n, k, (cx, cz)))
    return {
        "name": "d%d_s%02d" % (n, number),
        "position": v(cx, 0, cz),
        "components": [{"type": "SquareView", "_number": number, "_initialLevel": 1 if (n, number) == (1, 1) else 0}],
        "children": children,
    }


def special(n, k, parent):
    cx, cz = block_centre(SPECIAL_BLOCKS[k - 1])
    kind, footprint = SPECIAL
    at = v(cx - parent[0], 0, cz - 3.0 - parent[1])
    b = building("d%d_special_%d" % (n, k), "SpecialBuildingView", 1, kind, footprint, at, "south", 3)
    # Its own machine, which hears the building's transitions and animations.
    b["components"] += [{"type": "StateMachineComponent", "graph": "game/SpecialBuilding", "manualUpdate": True},
                        {"type": "Fsm"}]
    return b


def station_points():
    # The three parking places (two trucks, the helicopter) on the lane toward -x of the street below,
    # the helicopter's landing point, and the marker place.
    return [
        point("WorldUI", "WorldUI", v(0, 12, 0)),
        point("Vehicle_01", "Vehicle", v(-5.0, 0, -5.0), 270.0),
        point("Vehicle_02", "Vehicle", v(0.0, 0, -5.0), 270.0),
        point("Vehicle_03", "Vehicle", v(5.0, 0, -5.0), 270.0),
        point("Helicopter", "Helicopter", v(0.0, 0, 2.0)),
    ]


def station(n, points_in_scene):
    cx, cz = block_centre(STATION_BLOCK)
    obj = {
        "name": "D%02d_STATION" % n,
        "layer": SELECTION_LAYER,
        "position": v(cx, 0, cz - 2.0),
        "components": [
            {
                "type": "FireStationView",
                "prefabsFolder": folder("Stations", "station_", STATION_TIERS),
                "overrideEmptyPrefab": True,
                "emptyPrefabFolder": folder("Stations", "station_", ["empty"]),
                "emptyPrefabName": "empty",
                "squareTier": 1,
            },
            collider(v(12, 6, 8)),
        ],
    }
    # The marker place stays with the station while a tier visual loads; the parking places come with
    # the tier visual.
    obj["children"] = station_points() if points_in_scene else station_points()[:1]
    return obj


def crossroad_name(ix, iz):
    return "CROSS_%03d" % (iz * GRID + ix + 1)


def area(scene, graph):
    base = "%s/%s/" % (scene, graph)
    crossroads = []
    for iz in range(GRID):
        for ix in range(GRID):
            name = crossroad_name(ix, iz)
            neighbours = [(ix + dx, iz + dz) for dx, dz in ((-1, 0), (1, 0), (0, -1), (0, 1))]
            neighbours = [crossroad_name(a, b) for a, b in neighbours if 0 <= a < GRID and 0 <= b < GRID]
            crossroads.append({
                "name": name,
                "position": v(ix * SPACING, 0, iz * SPACING),
                "components": [{
                    "type": "Crossroad",
                    "id": name,
                    "outConnections": [{"origin": base + name, "target": base + o} for o in neighbours],
                    "inConnections": [{"origin": base + o, "target": base + name} for o in neighbours],
                }],
            })
    return {
        "name": graph,
        "components": [{
            "type": "TrafficAreaController",
            "settings": {"graphName": graph, "roadsWidth": ROADS_WIDTH, "pathfinding": None},
            "initializeOnStart": True,
            "refreshOnStart": True,
        }],
        "children": crossroads,
    }


def square_counts(content):
    # One square per square generator of the balance.
    with open(os.path.join(content, "gamedata", "gamedata.json")) as f:
        generators = json.load(f)["gameData"]["generators"]
    counts = {}
    for record in generators.values():
        if record.get("type") == "Square":
            counts[record["districtNumber"]] = counts.get(record["districtNumber"], 0) + 1
    return counts


def district(n, squares, station_points_in_scene):
    scene = "District_%02d" % n
    children = [{"name": "NextDistrictUnlockPoint", "position": v(SIZE + 8.0, 0, SIZE / 2)}]
    children.append(station(n, station_points_in_scene))
    children += [square(n, s) for s in range(1, squares + 1)]
    children.append(area(scene, "D%02d_CARS" % n))
    children.append(area(scene, "D%02d_PEOPLE" % n))
    return {"objects": [{
        "name": scene,
        "position": v(SIZE * (n - 1), 0, 0),
        "components": [{"type": "DistrictView", "_number": n, "_nextDistrictUnlockPoint": scene + "/NextDistrictUnlockPoint"}],
        "children": children,
    }]}


def locked(n):
    scene = "District_%02d_Locked" % n
    return {"objects": [{
        "name": scene,
        "position": v(SIZE * (n - 1), 0, 0),
        "children": [{"name": "Placeholder", "position": v(SIZE / 2, 0, SIZE / 2), "scale": v(SIZE, 1, SIZE)}],
    }]}


def exterior(count):
    # The land around the first `count` districts: a strip below, above and beyond their row.
    scene = "Exterior_District_%02d" % count
    width = SIZE * count
    return {"objects": [{
        "name": scene,
        "children": [
            {"name": "South", "position": v(width / 2, 0, -SIZE / 2), "scale": v(width + 2 * SIZE, 1, SIZE)},
            {"name": "North", "position": v(width / 2, 0, SIZE * 1.5), "scale": v(width + 2 * SIZE, 1, SIZE)},
            {"name": "West", "position": v(-SIZE / 2, 0, SIZE / 2), "scale": v(SIZE, 1, SIZE)},
            {"name": "Beyond", "position": v(width + SIZE / 2, 0, SIZE / 2), "scale": v(SIZE, 1, SIZE)},
        ],
    }]}


def animator(parameter):
    # Entered visuals settle after half a second (an exit by exit time). A settled visual leaves for
    # "Out" when its own flag turns false or another state's flag turns true, and otherwise reports an
    # exit every two seconds as it turns between two idle states: a change restarted toward the state
    # already shown (a lock while the lock plays) flips no flag, and still ends within two seconds.
    # Each entry makes the state's behaviours, so the turn is kept slow.
    # The informer tells the building view of every entry and exit; exits outside a change are ignored.
    informer = ["AnimationStateInformer"]
    others = [p for _, p in STATES if p != parameter]
    leave = [{"to": "Out", "conditions": [{"parameter": parameter, "mode": "IfNot"}]}]
    leave += [{"to": "Out", "conditions": [{"parameter": other, "mode": "If"}]} for other in others]
    return {
        "type": "AnimatorController",
        "parameters": [{"name": p, "type": "Bool", "default": False} for _, p in STATES],
        "defaultState": "Enter",
        "states": [
            {"name": "Enter", "length": 0.5, "loop": False, "behaviours": informer,
             "transitions": [{"to": "Idle", "exitTime": 1.0}]},
            {"name": "Idle", "length": 2.0, "loop": False, "behaviours": informer,
             "transitions": leave + [{"to": "IdleAgain", "exitTime": 1.0}]},
            {"name": "IdleAgain", "length": 2.0, "loop": False, "behaviours": informer,
             "transitions": leave + [{"to": "Idle", "exitTime": 1.0}]},
            {"name": "Out", "length": 0.5, "loop": True, "behaviours": informer, "transitions": []},
        ],
    }


def template(name, controller, children=None):
    root = {"name": name, "components": [{"type": "Animator", "controller": controller}]}
    if children:
        root["children"] = children
    return {"type": "template", "root": root}


def write(path, data):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        json.dump(data, f, indent=1)
        f.write("\n")


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    parser = argparse.ArgumentParser()
    parser.add_argument("--content", default=os.path.join(here, "..", "content"))
    # Station views that do not load their tier visuals need the parking points in the scene.
    parser.add_argument("--station-points-in-scene", action="store_true")
    args = parser.parse_args()
    content = os.path.abspath(args.content)
    counts = square_counts(content)
    for n in range(1, DISTRICTS + 1):
        write(os.path.join(content, "scenes", "District_%02d.json" % n), district(n, counts.get(n, 6), args.station_points_in_scene))
        write(os.path.join(content, "scenes", "District_%02d_Locked.json" % n), locked(n))
        write(os.path.join(content, "scenes", "Exterior_District_%02d.json" % n), exterior(n))
    resources = os.path.join(content, "resources")
    for state, parameter in STATES:
        write(os.path.join(resources, "animators", "Building_%s.json" % state), animator(parameter))
    for kind in [k for k, _ in TIERS.values()] + [SPECIAL[0]]:
        for state, _ in STATES:
            name = "%s_%s" % (kind, state)
            write(os.path.join(resources, "Buildings", kind.capitalize(), name + ".json"),
                  template(name, "animators/Building_%s" % state))
    for lot in LOTS:
        write(os.path.join(resources, "Buildings", "Lots", "lot_%s.json" % lot), template("lot_" + lot, "animators/Building_empty"))
    for tier in STATION_TIERS:
        write(os.path.join(resources, "Stations", "station_%s.json" % tier),
              template("station_" + tier, "animators/Building_normal", station_points()))
    write(os.path.join(resources, "Stations", "station_empty.json"), template("station_empty", "animators/Building_empty", station_points()))


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
"""Writes the career levels' scene files (assets/scenes/career01.json ...) from the short
descriptions below: every level shares the same ground, tractor, camera, dashboard, on-screen
frame (prefab career_hud) and guide; each adds its own goal. Run it after changing a level:
    python3 tools/make-levels.py
"""
import json
import os

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
SCENES = os.path.join(ROOT, "assets", "scenes")

TOOLS = {
    "Bucket_Loader": "Tools/Bucket Loader",
    "Forklift_Forks": "Tools/Forklift Forks",
    "Forks_for_loader": "Tools/Forks for loader",
}


def mesh(name, pos, scale, material, rot=None):
    n = {"name": name, "position": pos, "scale": scale,
         "components": [{"type": "MeshRenderer", "mesh": "box", "materials": [material]}]}
    if rot:
        n["rotation"] = rot
    return n


# Yards, lanes, tracks and fields are painted on each level's own ground (its layout is in
# tools/make-models/GroundLayouts.cpp); only roads and markers stay drawn on top of it.
PAINTED = ("gravel", "soil")


def ground(patches):
    """The level's ground: its terrain prefab (terrain_<scene>, added by write) over the plane
    the wheels roll on (the terrain is flat where the level is played, inside the fence), with
    the patches that are not painted on it."""
    children = [p for p in patches if p["components"][0]["materials"][0] not in PAINTED]
    return {"name": "Ground", "components": [{"type": "PlaneCollider"}], "children": children}


def prop(prefab, name, pos, yaw=0, scale=None):
    n = {"prefab": prefab, "name": name, "position": [pos[0], 0, pos[1]]}
    if yaw:
        n["rotation"] = [0, yaw, 0]
    if scale:
        n["scale"] = [scale, scale, scale]
    return n


def model(name, pos, glb, materials, yaw=0, shadows=True, min_quality=0, y=0):
    c = {"type": "MeshRenderer", "mesh": glb, "materials": materials}
    if not shadows:
        c["castShadows"] = False
    if min_quality:
        c["minQuality"] = min_quality
    n = {"name": name, "position": [pos[0], y, pos[1]], "components": [c]}
    if yaw:
        n["rotation"] = [0, yaw, 0]
    return n


FENCE_RUN = 66  # metres of fence in fence_run.glb, along its node's x


def fence_side(name, start, end):
    """A post-and-rail fence from `start` to `end` (x, z) along x or z, one collider for it."""
    (x0, z0), (x1, z1) = start, end
    length = abs(x1 - x0) + abs(z1 - z0)
    yaw = 0 if z0 == z1 else -90  # a run along +z turns its x toward +z
    if (x1 < x0) or (z1 < z0):
        yaw += 180
    runs = -(-length // FENCE_RUN)
    stretch = length / (runs * FENCE_RUN)
    children = [{"name": "Run %d" % (i + 1), "position": [i * FENCE_RUN * stretch, 0, 0],
                 "scale": [stretch, 1, 1],
                 "components": [{"type": "MeshRenderer", "mesh": "fence_run.glb", "materials": ["fence_wood"]}]}
                for i in range(int(runs))]
    return {"name": name, "tag": "Scenery", "position": [x0, 0, z0], "rotation": [0, yaw, 0],
            "components": [{"type": "BoxCollider", "size": [length, 1.2, 0.3], "center": [length / 2, 0.6, 0]}],
            "children": children}


def tree_belt(name, pos, yaw=0):
    return model(name, pos, "tree_line.glb", ["bark", "leaf_dark"], yaw)


def farm_house(name, pos, yaw=0):
    x, z = pos
    n = {"name": name, "tag": "Scenery", "position": [x, 0, z], "children": [
        {"name": "Walls", "position": [0, 2, 0], "scale": [6, 4, 9], "components": [{"type": "BoxCollider"}]},
        {"name": "Roof", "position": [0, 2, 0], "components": [{
            "type": "MeshRenderer", "mesh": "farmhouse.glb",
            "materials": ["house_wall", "mill_roof", "trim_white", "window_dark", "fence_wood"]}]},
        {"prefab": "chimney", "name": "Chimney", "position": [1.2, 4.3, 2]}]}
    if yaw:
        n["rotation"] = [0, yaw, 0]
    return n


def career_farm(barn=True, silo=True, house=False, bales=True):
    """The farm round a career level's play area (x -32..32, z -30..104, flat): a fence at its
    edge with woods beyond on the hills, the barn, silo and machine shed by the yard, bales,
    crop rows on the field to the north-east, and trees."""
    sides = [fence_side("Fence South", (-31, -29), (31, -29)), fence_side("Fence North", (-31, 103), (31, 103)),
             fence_side("Fence West", (-31, -29), (-31, 103)), fence_side("Fence East", (31, -29), (31, 103))]
    for side in sides:  # each side keeps its collider; the ring is drawn in one piece
        del side["children"]
    out = [{"name": "Fence", "children": [model("Rails", (0, 0), "career_fence.glb", ["fence_wood"])] + sides},
           model("Woods", (0, 0), "career_woods.glb", ["bark", "leaf_dark"]),
           prop("shed", "Machine Shed", (22, 6), -90),
           prop("crop_rows", "Crop Rows 1", (14, 44)), prop("crop_rows", "Crop Rows 2", (14, 62)),
           prop("tree_oak", "Oak 1", (-14, -19), 40), prop("tree_oak", "Oak 2", (13, -22), 130),
           prop("tree_pine", "Pine 1", (-26, 44)), prop("tree_birch", "Birch 1", (26, 32), 60),
           prop("bush", "Bush 1", (-12, -11)), prop("bush", "Bush 2", (11, -10), 70)]
    if bales:
        out += [prop("hay_bale", "Hay Bale 1", (16, 15)), prop("hay_bale", "Hay Bale 2", (16, 16.5))]
    if barn:
        out.append(prop("barn", "Barn", (-22, 8), 90))
    if silo:
        out.append(prop("silo", "Silo", (-24, 22)))
    if house:
        out.append(farm_house("Farm House", (22, -16), -90))
    return {"name": "Farm", "children": out}


def traffic_farm():
    """The traffic lesson's country: the road north with its two crossroads, their paint, farm
    houses by the road, fields and woods."""
    out = [model("Road Markings", (0, 60), "road_markings_traffic.glb", ["road_paint"], shadows=False, y=0.025),
           model("Cross Markings 1", (0, 35), "road_markings_120.glb", ["road_paint"], 90, shadows=False,
                 y=0.027),
           model("Cross Markings 2", (0, 80), "road_markings_120.glb", ["road_paint"], 90, shadows=False,
                 y=0.027),
           farm_house("Farm House 1", (-18, 12), 90), farm_house("Farm House 2", (20, 58), -90),
           prop("barn", "Barn", (-24, 58), 90), prop("silo", "Silo", (-22, 70)),
           prop("crop_rows", "Crop Rows 1", (12, 8)), prop("crop_rows", "Crop Rows 2", (-30, 86)),
           prop("hay_bale", "Hay Bale 1", (-13, 50)), prop("hay_bale", "Hay Bale 2", (-13, 51.5)),
           fence_side("Fence South", (-39, -29), (39, -29)),
           tree_belt("Woods West", (-48, 0), 90), tree_belt("Woods East", (48, 10), 90),
           tree_belt("Woods North West", (-56, 105)), tree_belt("Woods North East", (56, 110)),
           prop("tree_oak", "Oak 1", (-10, 24), 20), prop("tree_oak", "Oak 2", (11, 46), 200),
           prop("tree_pine", "Pine 1", (14, -14)), prop("tree_birch", "Birch 1", (-11, 64), 80),
           prop("bush", "Bush 1", (9, 26)), prop("bush", "Bush 2", (-9, 44), 50)]
    return {"name": "Farm", "children": out}


# Each level's farm round its play area.
SCENERY = {
    "career01": lambda: career_farm(house=True),
    "career02": lambda: career_farm(),
    "career03": lambda: career_farm(house=True),
    "career04": lambda: career_farm(),
    "career05": traffic_farm,
    "career06": lambda: career_farm(house=True),
    "career07": lambda: career_farm(house=True),
    "career08": lambda: career_farm(barn=False),
    "career09": lambda: career_farm(silo=False),
    "career10": lambda: career_farm(),
    "career11": lambda: career_farm(house=True),
    "career12": lambda: career_farm(),
}


def tractor(extra=None, overrides=None, name="Tractor", pos=None, rot=None, active=True):
    t01 = dict(TOOLS)
    t01.update(extra or {})
    o = {"Body": {"tag": "Player", "components": {"Tractor_01": t01}}, "Body/Hull": {"tag": "Player"}}
    o.update(overrides or {})
    n = {"prefab": "tractor", "name": name, "overrides": o}
    if pos:
        n["position"] = pos
    if rot:
        n["rotation"] = rot
    if not active:
        n["active"] = False
    return n


def model3(name, pos, glb, materials):
    return {"name": name, "position": pos, "components": [{"type": "MeshRenderer", "mesh": glb, "materials": materials}]}


def tools(at=(-9, 0, 0), step=(0, 3)):
    """The three loader tools: the bucket at `at`, the forks one `step` (dx, dz) to either side."""
    x, _, z = at
    dx, dz = step
    return {"name": "Tools", "children": [
        {"name": "Bucket Loader", "position": [x, 0.3, z],
         "components": [{"type": "RigidBody", "mass": 110}, {"type": "BoxCollider", "size": [1.8, 0.6, 0.8]}],
         "children": [model3("Floor", [0, 0, 0], "loader_bucket.glb", ["steel", "frame_dark"]),
                      {"name": "Back", "position": [0, 0, -0.37]}]},
        {"name": "Forklift Forks", "position": [x - dx, 0.2, z - dz],
         "components": [{"type": "RigidBody", "mass": 90}, {"type": "BoxCollider", "size": [1.2, 0.4, 1.0]}],
         "children": [{"name": "Tine L", "position": [-0.4, -0.17, 0.1]},
                      {"name": "Tine R", "position": [0.4, -0.17, 0.1]},
                      model3("Frame", [0, 0, 0], "pallet_forks.glb", ["tractor_red", "steel"])]},
        {"name": "Forks for loader", "position": [x + dx, 0.2, z + dz],
         "components": [{"type": "RigidBody", "mass": 120}, {"type": "BoxCollider", "size": [1.6, 0.4, 1.2]}],
         "children": [{"name": "Tines", "position": [0, -0.17, 0.1]},
                      model3("Frame", [0, 0, 0], "bale_spear.glb", ["tractor_red", "steel"])]},
    ]}


def sensor(components, follow="Tractor/Body", name="Sensor"):
    """A trigger box hitched rigidly to a tractor: it carries the goal logic that reacts to what
    the tractor touches (the tractor's own body takes no more components from a scene)."""
    return {"name": name, "tag": "Player", "position": [0, 0.77, 0],
            "components": [{"type": "RigidBody", "mass": 20},
                           {"type": "BoxCollider", "isTrigger": True, "size": [2.4, 2.2, 4.4], "center": [0, 0.3, 0.2]},
                           {"type": "Hitch", "connectedBody": follow, "yawLimit": 0, "pitchLimit": 0, "rollLimit": 0},
                           {"type": "AudioSource", "clip": "pop"}] + components,
            "children": [{"name": "Dust", "position": [0, -0.5, 0.5],
                          "components": [{"type": "ParticleEffect", "kind": "dust", "duration": 0.8}]}]}


def gate(name, pos, material="mission_marker", components=None, active=True, rot=None):
    n = {"prefab": "course_gate", "name": name, "position": pos,
         "overrides": {p: {"components": {"MeshRenderer": {"materials": [material]}}}
                       for p in ("Post L", "Post R", "Banner")}}
    if components:
        n["components"] = components
    if not active:
        n["active"] = False
    if rot:
        n["rotation"] = rot
    return n


def finish(pos, active=False, rot=None):
    return gate("Finish", pos, "finish_flag", [{"type": "win", "levelbasarili": "Canvas/Success Panel",
                                                "completeLevel": True, "starsCount": 1}], active, rot)


def hud(time, goal, two, three, hint="", counter=True, counter_text="", music_button=True):
    """The level HUD (clock, pause, success and failure panels) as "Canvas", the career's extras as
    "HUD", and the stars with the best time; `two` and `three` match the level's star times in
    levels.json."""
    o = {"Canvas/Goal": {"components": {"Text": {"text": goal}}}}
    if hint:
        o["Canvas/Hint"] = {"components": {"Text": {"text": hint}}}
    if not counter:  # nothing to count: no empty box beside the clock
        o["Canvas/Counter Back"] = {"active": False}
    if counter_text:  # what the counter reads before its first change, so the box is never blank
        o["Canvas/Counter"] = {"components": {"Text": {"text": counter_text}}}
    if not music_button:  # its place holds the TRACTOR button; the music stays in the settings
        o["Canvas/Music"] = {"active": False}
    return [{"prefab": "level_hud", "name": "Canvas",
             "overrides": {"Timer": {"components": {"CountDown": {"timeLeft": time},
                                                    "Text": {"text": "Time:%d" % time}}}}},
            {"prefab": "career_hud", "name": "HUD", "overrides": o},
            {"name": "Stars", "components": [{
                "type": "StarThresholds", "clock": "Canvas/Timer", "winner": "Canvas",
                "panel": "Canvas/Success Panel", "twoStars": two, "threeStars": three,
                "timeText": "Canvas/Success Panel/Sheet/Best"}]}]


def guide(targets, center=(0, 0, 30), rng=60, player="Tractor/Body"):
    return [{"prefab": "goal_arrow", "name": "Goal Arrow"},
            {"name": "Guide", "components": [{
                "type": "GoalGuide", "player": player, "targets": targets, "arrow": "Goal Arrow", "arrowHeight": 3.4, "arrowAhead": 9,
                "map": "HUD/Canvas/Map", "playerDot": "HUD/Canvas/Map/Player Dot",
                "goalDot": "HUD/Canvas/Map/Goal Dot", "mapCenter": list(center), "mapRange": rng,
                "distanceText": "HUD/Canvas/Distance"}]}]


def hitch_sound(tractor_name="Tractor"):
    """The hitch's clunk when a trailer of the tractor couples."""
    return {"name": "Hitch", "components": [
        {"type": "AudioSource", "clip": "hitch", "volume": 0.8},
        {"type": "HitchSound", "sound": "Farm Sounds/Hitch",
         "trailers": ["%s/Trailers/trailer_%d" % (tractor_name, i) for i in range(1, 5)]}]}


def farm_sounds(tractor_name="Tractor"):
    """Birds and wind over the farm, the hydraulics' whine while a ram key is held, and the
    hitch's clunk."""
    return {"name": "Farm Sounds", "children": [hitch_sound(tractor_name),
        {"name": "Birds", "components": [{"type": "AudioSource", "clip": "birds", "loop": True,
                                          "playOnAwake": True, "volume": 0.3}]},
        {"name": "Wind", "components": [{"type": "AudioSource", "clip": "wind", "loop": True,
                                         "playOnAwake": True, "volume": 0.2}]},
        {"name": "Hydraulics", "components": [
            {"type": "AudioSource", "clip": "hydraulics", "loop": True, "volume": 0.45},
            {"type": "KeySound", "keys": ["U", "J", "I", "K", "L"], "sound": "Farm Sounds/Hydraulics"}]}]}


def common(title, edge_center=(0, 0, 0)):
    """What every level shares; the fence round the world stands 112 m from `edge_center`."""
    return [farm_sounds(), {"name": "Sun", "rotation": [50, -30, 0],
             "components": [{"type": "Light", "kind": 0, "intensity": 1.1, "shadows": 2}]},
            {"prefab": "dashboard", "name": "Dashboard"},
            {"prefab": "touch_controls", "name": "Touch Controls"},
            {"prefab": "world_edge", "name": "World Edge", "position": list(edge_center)},
            {"name": "Orbit Camera", "position": [0, 3, -7],
             "components": [{"type": "Camera", "fieldOfView": 60, "farClip": 600},
                            {"type": "CameraTractor", "target_Car": "Tractor/Body", "distance": 10},
                            {"type": "CameraView"}]}]


def seedlings(points, parent="Plants"):
    return {"name": parent, "children": [{"prefab": "seedling", "name": "Plant %d" % (i + 1),
                                          "position": [x, 0.4, z]} for i, (x, z) in enumerate(points)]}


def boxes(points, name="Loads"):
    return {"name": name, "children": [{"prefab": "load_box", "name": "Box %d" % (i + 1),
                                        "position": [x, 0.61, z]} for i, (x, z) in enumerate(points)]}


def zone(name, pos, size, target, finish_path="Finish", label="Loads:", tag="load", parent=""):
    sx, sz = size
    return {"name": name, "position": pos, "components": [
        {"type": "BoxCollider", "isTrigger": True, "size": [sx, 2, sz], "center": [0, 1, 0]},
        {"type": "AudioSource", "clip": "pop"},
        {"type": "DeliveryZone", "tag": tag, "target": target, "finish": finish_path,
         "counter": "HUD/Canvas/Counter", "label": label, "ses": parent + name}],
        "children": [mesh("Mark", [0, 0.006, 0], [sx, 0.02, sz], "mission_marker")]}


def course(points, counter=True):
    """Gates passed in order; the finish appears after the last."""
    n = len(points)
    out = []
    for i, (x, z, yaw) in enumerate(points):
        nxt = "Gate %d" % (i + 2) if i + 1 < n else "Finish"
        comp = {"type": "Checkpoint", "next": nxt, "number": i + 1, "total": n}
        if counter:
            comp["counter"] = "HUD/Canvas/Counter"
        out.append(gate("Gate %d" % (i + 1), [x, 0, z], components=[comp], active=(i == 0), rot=[0, yaw, 0]))
    return out


def scene(comment, nodes):
    return {"comment": comment, "settings": {"fixedStep": 0.02, "fogDensity": 0.002}, "nodes": nodes}


LEVELS = []


def level(name, scene_name, comment):
    def wrap(fn):
        LEVELS.append((name, scene_name, comment, fn))
        return fn
    return wrap


@level("Level 1", "career01", "The first drive: a lesson step by step (engine, throttle, steering, "
       "brake, camera), then through the finish gate.")
def first_drive():
    steps = [
        {"text": "Start the engine: {engine}", "waitFor": "engine"},
        {"text": "Drive: {gas} to roll forward", "waitFor": "moving", "value": 1.5},
        {"text": "Steer: {steer} to go left or right", "waitFor": "steer"},
        {"text": "Brake: let go of the gas and {brake} until you stop", "waitFor": "stopped", "value": 0.5},
        {"text": "Look around: {look}", "waitFor": "look"},
    ]
    return [ground([mesh("Track", [0, 0.002, 40], [8, 0.02, 70], "gravel")]),
            tractor(), tools(), *hud(120, "Learn to drive, then go through the white finish gate", 45, 80, counter=False),
            {"name": "Lesson", "components": [{"type": "AudioSource", "clip": "pop"}, {
                "type": "TutorialSteps", "steps": steps, "hint": "HUD/Canvas/Hint", "tractor": "Tractor/Body",
                "body": "Tractor/Body", "done": "Finish", "ses": "Lesson",
                "doneText": "Well driven! Follow the arrow to the white finish gate"}]},
            finish([0, 0, 70])] + guide(["Finish"]) + common("")


@level("Level 2", "career02", "A gate course: five yellow gates in order, then the finish.")
def gate_course():
    # The gates follow a gentle S: off the throttle for each swing, a full-lock turn at speed rolls.
    pts = [(1.5, 20, 17), (4.5, 31, 0), (0.3, 40, -31), (-4.3, 53, -7), (-6.3, 70, -7)]
    return [ground([]), tractor(), tools(),
            *hud(45, "Drive through the five yellow gates in order", 12, 25, counter_text="Gates: 0/5")] + course(pts) + \
        [finish([-8.7, 0, 90], rot=[0, -7, 0])] + \
        guide(["Gate 1", "Gate 2", "Gate 3", "Gate 4", "Gate 5", "Finish"], (-2, 0, 45), 55) + \
        common("")


@level("Level 4", "career03", "The garden: six seedlings in a row, counted on screen.")
def garden():
    # One winding row: the seedlings follow a gentle S that is driven off the throttle in the swings.
    pts = [(1.1, 19.5), (4.1, 28.6), (3.6, 34.6), (0.3, 39.9), (-3.2, 46.2), (-4.3, 53.2), (-5.2, 61.2),
           (-6.3, 70.0)]
    return [ground([mesh("Field", [-1, 0.002, 45], [16, 0.02, 60], "soil")]), tractor(), tools(),
            *hud(40, "Collect the 8 seedlings along the winding row, then reach the finish", 10, 20),
            sensor([{"type": "bahce", "ses": "Sensor", "toz": "Sensor/Dust", "bitkisayi": 8, "finish": "Finish"},
                    {"type": "GardenCounter", "garden": "Sensor", "text": "HUD/Canvas/Counter"}]),
            seedlings(pts), finish([-8.7, 0, 90], rot=[0, -7, 0])] + \
        guide(["Plants/Plant %d" % (i + 1) for i in range(len(pts))] + ["Finish"], (-2, 0, 45), 55) + common("")


@level("Level 5", "career04", "Shovel work: fit the front shovel from the implement panel, then push "
       "three crates into the marked yard.")
def shovel_work():
    steps = [
        {"text": "Start the engine ({engine})", "waitFor": "engine"},
        {"text": "Open the implement panel (PANEL, left) and press SHOVEL", "waitFor": "active",
         "node": "Tractor/Body/Shovel"},
    ]
    return [ground([mesh("Lane", [0, 0.002, 20], [6, 0.02, 30], "gravel")]),
            tractor(),
            tools(), *hud(60, "Fit the shovel, then push the 3 crates into the yellow yard", 25, 40,
                              counter_text="Loads: 0/3"),
            {"name": "Lesson", "components": [{"type": "AudioSource", "clip": "pop"}, {
                "type": "TutorialSteps", "steps": steps, "hint": "HUD/Canvas/Hint", "tractor": "Tractor/Body",
                "body": "Tractor/Body", "done": "Work", "ses": "Lesson",
                "doneText": "Shovel on: push the crates ahead into the yellow yard"}]},
            {"name": "Work", "active": False, "children": [
                boxes([(0, 10), (0, 11.3), (0, 12.6)]),
                zone("Yard Zone", [0, 0, 30], (8, 6), 3, parent="Work/")]},
            finish([0, 0, 60])] + guide(["Work/Loads/Box 1", "Work/Yard Zone"], (0, 0, 25), 40) + common("")


def signal(name, pos, yaw, direction):
    return {"prefab": "traffic_light", "name": name, "position": pos, "rotation": [0, yaw, 0],
            "overrides": {"Signal": {"components": {"TrafficLightsEU": {"crossway_direction": direction,
                                                                        "direction_time": 4}}}}}


def stop_line(name, pos, light):
    return {"name": name, "position": pos, "components": [
        {"type": "BoxCollider", "isTrigger": True, "size": [8, 3, 1], "center": [0, 1.5, 0]},
        {"type": "RedLightRule", "light": light + "/Signal", "clock": "Canvas/Timer", "penalty": 10,
         "notice": "HUD/Canvas/Fine"}],
        "children": [mesh("Line", [0, 0.007, 0], [7, 0.02, 0.4], "finish_flag")]}


@level("Level 6", "career05", "Traffic lights: two crossings on the road to the mill; crossing a stop "
       "line on red costs 10 seconds.")
def traffic():
    return [ground([mesh("Road", [0, 0.004, 60], [7, 0.02, 130], "asphalt"),
                    mesh("Cross Road 1", [0, 0.005, 35], [120, 0.02, 7], "asphalt"),
                    mesh("Cross Road 2", [0, 0.005, 80], [120, 0.02, 7], "asphalt")]),
            tractor(), tools(), *hud(60, "Drive to the finish up the road; wait when the light is red", 15, 30,
                                    hint="Red light: stop before the white line. Running it costs 10 s", counter=False),
            signal("Light 1", [4.5, 0, 30.5], 0, 0), stop_line("Stop Line 1", [0, 0, 30.5], "Light 1"),
            signal("Light 2", [4.5, 0, 75.5], 0, 0), stop_line("Stop Line 2", [0, 0, 75.5], "Light 2"),
            finish([0, 0, 115], active=True)] + guide(["Finish"], (0, 0, 60), 65) + common("", (0, 0, 40))


def lesson(steps, done, done_text):
    steps_c = {"type": "TutorialSteps", "steps": steps, "hint": "HUD/Canvas/Hint", "tractor": "Tractor/Body",
               "body": "Tractor/Body", "ses": "Lesson", "doneText": done_text}
    if done:
        steps_c["done"] = done
    return {"name": "Lesson", "components": [{"type": "AudioSource", "clip": "pop"}, steps_c]}


def loader_tool_steps(tool, node, them=False):
    """The first steps of a loader lesson: start, fit the loader, take `tool` (at `node`)."""
    return [
        {"text": "Start the engine ({engine})", "waitFor": "engine"},
        {"text": "Open the implement panel (PANEL, left) and press LOADER", "waitFor": "active",
         "node": "Tractor/Body/Loader"},
        {"text": "Drive slowly up to the %s ahead and {pickup} (PICK UP lights) to take %s"
                 % (tool, "them" if them else "it"),
         "waitFor": "attached", "node": node, "under": "Tractor/Body/Loader"},
    ]


@level("Level 7", "career06", "The front loader: fit it, pick up the bucket, and push two crates "
       "into the marked yard with it.")
def loader_work():
    steps = loader_tool_steps("bucket", "Tools/Bucket Loader")
    return [ground([mesh("Lane", [0, 0.002, 22], [6, 0.02, 36], "gravel")]),
            tractor(), tools((0, 0, 7), (6, 0)),
            *hud(75, "Fit the loader, take the bucket, push the 2 crates into the yellow yard", 30, 45,
                 counter_text="Loads: 0/2"),
            lesson(steps, "Work", "Bucket on: push the crates ahead into the yellow yard"),
            {"name": "Work", "active": False, "children": [
                boxes([(0, 16), (0, 17.3)]),
                zone("Yard Zone", [0, 0, 32], (8, 6), 2, parent="Work/")]},
            finish([0, 0, 60])] + guide(["Tools/Bucket Loader", "Work/Loads/Box 1", "Work/Yard Zone"], (0, 0, 25), 40) + \
        common("")


def trailer_tractor(trailer="trailer_2"):
    n = trailer[-1]
    return tractor({"trailer_%sCON" % n: False, "Trailer_ABC": False},
                   {"Trailers/" + trailer: {"active": True}})


@level("Level 9", "career07", "Into the bay: back the tipping trailer straight into the marked bay "
       "behind the tractor.")
def trailer_bay():
    return [ground([mesh("Apron", [0, 0.002, -8], [10, 0.02, 26], "gravel")]),
            trailer_tractor(), tools(),
            *hud(50, "Back the trailer into the yellow bay behind you ({reverse}), then stop", 20, 35,
                hint="Reverse slowly ({reverse}); the bay text tells how far off you are"),
            {"name": "Bay", "position": [0, 0, -16], "components": [
                {"type": "TrailerBay", "trailer": "Tractor/Trailers/trailer_2", "tolerance": 1.0, "maxAngle": 10,
                 "holdTime": 1, "finish": "Finish", "status": "HUD/Canvas/Counter"}],
             "children": [mesh("Mark L", [-1.6, 0.006, 0], [0.25, 0.02, 5], "mission_marker"),
                          mesh("Mark R", [1.6, 0.006, 0], [0.25, 0.02, 5], "mission_marker"),
                          mesh("Mark Back", [0, 0.006, -2.5], [3.45, 0.02, 0.25], "mission_marker")]},
            finish([0, 0, 25])] + guide(["Bay", "Finish"], (0, 0, 0), 35) + common("")


@level("Level 11", "career08", "Two tractors: tractor A tows the trailer to the barn gate; there the "
       "player hands over (Tab) to tractor B, which drives out to the field gate and the finish.")
def hand_over():
    a_tools = {"Bucket_Loader": "Tools A/Bucket Loader", "Forklift_Forks": "Tools A/Forklift Forks",
               "Forks_for_loader": "Tools A/Forks for loader", "trailer_2CON": False, "Trailer_ABC": False}
    b_tools = {"Bucket_Loader": "Tools B/Bucket Loader", "Forklift_Forks": "Tools B/Forklift Forks",
               "Forks_for_loader": "Tools B/Forks for loader", "enabled": False}
    a = {"prefab": "tractor", "name": "Tractor A", "overrides": {
        "Body": {"tag": "TractorA", "components": {"Tractor_01": a_tools}}, "Body/Hull": {"tag": "TractorA"},
        "Trailers/trailer_2": {"active": True}}}
    b = {"prefab": "tractor", "name": "Tractor B", "position": [6, 0, 34], "overrides": {
        "Body": {"tag": "Player", "components": {"Tractor_01": b_tools}}, "Body/Hull": {"tag": "Player"},
        "Cockpit": {"active": False},
        "Body/Backhoe": {"components": {"LoaderBack": {"enabled": False}}},
        "Body/Shovel": {"components": {"Shovel": {"enabled": False}}},
        "Trailers/trailer_1": {"components": {"Trailer_5": {"enabled": False}}},
        "Trailers/trailer_2": {"components": {"Trailer": {"enabled": False}}},
        "Trailers/trailer_3": {"components": {"Trailer": {"enabled": False}}}}}
    switch = {"name": "Switch", "components": [{
        "type": "ChangeofTractor", "Tractor_A": "Tractor A/Body", "Tractor_B": "Tractor B/Body",
        "Canvas_Tractor_A": "Tractor A/Cockpit", "Canvas_Tractor_B": "Tractor B/Cockpit",
        "CamTractor_A": "Camera A", "CamTractor_B": "Camera B", "TR_A": "Tractor A/Body",
        "Loader_Back_Tractor_A": "Tractor A/Body/Backhoe", "Shovel_For_Tractor_A": "Tractor A/Body/Shovel",
        "Trailer_1_Tractor_A": "Tractor A/Trailers/trailer_1", "Trailer_2_Tractor_A": "Tractor A/Trailers/trailer_2",
        "Trailer_3_Tractor_A": "Tractor A/Trailers/trailer_3",
        "Loader_Back_Tractor_B": "Tractor B/Body/Backhoe", "Shovel_For_Tractor_B": "Tractor B/Body/Shovel",
        "Trailer_1_Tractor_B": "Tractor B/Trailers/trailer_1", "Trailer_2_Tractor_B": "Tractor B/Trailers/trailer_2",
        "Trailer_3_Tractor_B": "Tractor B/Trailers/trailer_3"}]}
    cams = [{"name": "Camera A", "position": [0, 3, -7],
             "components": [{"type": "Camera", "fieldOfView": 60, "farClip": 600, "enabled": True},
                            {"type": "CameraTractor", "target_Car": "Tractor A/Body", "distance": 10},
                            {"type": "CameraView"}]},
            {"name": "Camera B", "position": [6, 3, 27],
             "components": [{"type": "Camera", "fieldOfView": 60, "farClip": 600, "enabled": False},
                            {"type": "CameraTractor", "target_Car": "Tractor B/Body", "distance": 10},
                            {"type": "CameraView"}]}]
    gate1 = gate("Barn Gate", [0, 0, 30], components=[
        {"type": "Checkpoint", "tag": "TractorA", "next": "Field Gate", "number": 1, "total": 2,
         "counter": "HUD/Canvas/Counter"}])
    gate2 = gate("Field Gate", [6, 0, 60], active=False, components=[
        {"type": "Checkpoint", "next": "Finish", "number": 2, "total": 2, "counter": "HUD/Canvas/Counter"}])
    steps = [{"text": "Tractor A: start the engine ({engine}) and tow the trailer through the barn gate",
              "waitFor": "active", "node": "Field Gate"},
             {"text": "Trailer delivered! {switch} to hand over to tractor B, then drive it to the field gate",
              "waitFor": "active", "node": "Finish"}]
    lesson_node = {"name": "Lesson", "components": [{"type": "AudioSource", "clip": "pop"}, {
        "type": "TutorialSteps", "steps": steps, "hint": "HUD/Canvas/Hint", "ses": "Lesson",
        "doneText": "Tractor B: through the white finish gate"}]}
    guide_nodes = guide(["Barn Gate", "Field Gate", "Finish"], (3, 0, 40), 50, player="Tractor A/Body")
    guide_nodes[1]["components"][0]["otherPlayers"] = ["Tractor B/Body"]
    return [ground([mesh("Barn Yard", [0, 0.002, 30], [12, 0.02, 12], "gravel")]), a, b,
            {"name": "Tools A", "children": tools()["children"]},
            {"name": "Tools B", "children": tools((-15, 0, 30))["children"]},
            *hud(80, "Bring the trailer to the barn with tractor A, then finish the job with tractor B", 25, 40,
                 counter_text="Gates: 0/2", music_button=False),
            switch, gate1, gate2, lesson_node, finish([6, 0, 80]),
            prop("barn", "Barn", (-8.5, 34), 90, 0.6),
            {"name": "Sun", "rotation": [50, -30, 0],
             "components": [{"type": "Light", "kind": 0, "intensity": 1.1, "shadows": 2}]},
            # The phone's controls and the dials follow whichever tractor is driven.
            {"prefab": "dashboard", "name": "Dashboard"},
            {"prefab": "touch_controls", "name": "Touch Controls"},
            {"prefab": "world_edge", "name": "World Edge", "position": [3, 0, 40]},
            farm_sounds("Tractor A")] + cams + guide_nodes


@level("Level 12", "career09", "Tip at the silo: tow the tipping trailer with its three bales to the "
       "silo and tip them out inside the marked zone.")
def tip_at_silo():
    bed = "Tractor/Trailers/trailer_2/Tipping Body"
    bales = {"name": "Bales", "children": [{"prefab": "load_bale", "name": "Bale %d" % (i + 1),
                                            "position": [0, 1.73, z]} for i, z in enumerate((-5.1, -4.15, -3.2))]}
    steps = [{"text": "Start the engine and tow the bales up to the silo; stop with the trailer on the yellow zone",
              "waitFor": "stopped", "value": 0.3},
             {"text": "Tip the load: {tip} until the bales slide out",
              "waitFor": "active", "node": "Finish"}]
    return [ground([mesh("Track", [0, 0.002, 15], [8, 0.02, 50], "gravel")]),
            trailer_tractor(), tools(),
            *hud(60, "Tip the 3 bales inside the yellow zone by the silo", 25, 40),
            bales,
            {"name": "Unloading", "components": [{"type": "AudioSource", "clip": "tipping"},
                                                 {"type": "TippingLoad", "bed": bed, "ses": "Unloading",
                                                  "loads": ["Bales/Bale 1", "Bales/Bale 2", "Bales/Bale 3"], "slideSpeed": 4}]},
            zone("Silo Zone", [0, 0, 22], (6, 7), 3, finish_path="Finish", label="Bales:"),
            prop("silo", "Silo", (-7, 24)),
            lesson(steps, "", "Bales in! Drive on through the white finish gate"),
            finish([0, 0, 50])] + guide(["Silo Zone", "Finish"], (0, 0, 20), 40) + common("")


@level("Level 13", "career10", "The backhoe: fit it from the implement panel and dig the ditch behind "
       "the tractor until the heap is full.")
def backhoe_dig():
    bucket = "Tractor/Body/Backhoe/Swivel/Boom/Stick/Bucket L"
    steps = [
        {"text": "Start the engine ({engine})", "waitFor": "engine"},
        {"text": "Open the implement panel (PANEL) and press BACKHOE", "waitFor": "active", "node": "Tractor/Body/Backhoe"},
        {"text": "Lower the boom ({boomdown}), then the stick ({stickdown}); dig until the heap is full",
         "waitFor": "active", "node": "Finish"},
    ]
    return [ground([mesh("Apron", [0, 0.002, -2], [10, 0.02, 16], "gravel")]), tractor(), tools(),
            *hud(90, "Fit the backhoe and dig the ditch behind the tractor", 40, 60),
            lesson(steps, "", "Ditch dug! Drive on through the white finish gate"),
            {"name": "Ditch", "position": [0, 0, -5], "components": [
                {"type": "DigSite", "tool": bucket, "radius": 3, "depth": 0.6, "digTime": 3,
                 "heap": "Ditch/Heap", "done": "Finish", "counter": "HUD/Canvas/Counter"}],
             "children": [mesh("Mark", [0, 0.006, 0], [4, 0.02, 3], "soil"),
                          {"name": "Heap", "position": [3, 0, 0], "scale": [1.6, 1.0, 1.6], "children": [
                              {"name": "Earth", "position": [0, 0.5, 0],
                               "components": [{"type": "MeshRenderer", "mesh": "earth_heap.glb", "materials": ["soil"]}]}]}]},
            finish([0, 0, 30])] + guide(["Ditch", "Finish"], (0, 0, 10), 30) + common("")


def pose_gate(name, pos, parts, nxt, number, total, wrong, active=False, narrow=False, deep=0):
    """A gate that counts only with the crane set as `parts` say ((node, axis, min, max), ...);
    a narrow one stands its posts 3.6 m apart."""
    n = gate(name, [pos[0], 0, pos[1]], components=[{
        "type": "PoseGate", "next": nxt, "number": number, "total": total, "counter": "HUD/Canvas/Counter",
        "notice": "HUD/Canvas/Fine", "noticeText": "HUD/Canvas/Fine/Label", "wrongText": wrong,
        "parts": [{"part": p, "axis": a, "min": lo, "max": hi} for p, a, lo, hi in parts]}], active=active)
    if deep:  # a work stand: the whole tractor stops inside it
        n["overrides"][""] = {"components": {"BoxCollider": {"size": [6, 3, deep]}}}
    if narrow:
        n["overrides"]["Post L"]["position"] = [-1.8, 1.5, 0]
        n["overrides"]["Post R"]["position"] = [1.8, 1.5, 0]
        n["overrides"]["Banner"]["scale"] = [0.6, 1, 1]  # 3.6 m between the posts of 6
    return n


@level("Level 14", "career11", "The crane trailer: tow the multi-function implement to the work "
       "stand, stand it on its paws, then fold it up to pass the narrow gate.")
def crane_course():
    crane = "Tractor/Trailers/trailer_1/Paws/"
    out = [(crane + "Paw L", "x", -2.0, -1.8), (crane + "Paw R", "x", 1.8, 2.0),
           (crane + "Paw L/Leg L", "y", -0.6, -0.5), (crane + "Paw R/Leg R", "y", -0.6, -0.5)]
    folded = [(crane + "Paw L", "x", -1.1, -0.9), (crane + "Paw R", "x", 0.9, 1.1),
              (crane + "Paw L/Leg L", "y", -0.05, 0.05), (crane + "Paw R/Leg R", "y", -0.05, 0.05)]
    steps = [
        {"text": "Start the engine ({engine}) and tow the crane to the yellow work stand ahead; stop on it",
         "waitFor": "stopped", "value": 0.3},
        {"text": "Paws out: {pawsout}; legs down: {legsdown}",
         "waitFor": "active", "node": "Narrow Gate"},
        {"text": "Fold up before the narrow gate: paws in ({pawsin}), legs up ({legsup})",
         "waitFor": "active", "node": "Finish"},
    ]
    t = tractor({"trailer_1CON": False, "Trailer_ABC": False}, {"Trailers/trailer_1": {"active": True}})
    return [ground([mesh("Track", [0, 0.002, 30], [8, 0.02, 60], "gravel"),
                    mesh("Stand", [0, 0.004, 16], [6, 0.02, 8], "mission_marker")]),
            t, tools(),
            *hud(90, "Stand the crane on its paws at the work stand, then fold it for the narrow gate", 30, 50,
                 counter_text="Gates: 0/2"),
            lesson(steps, "", "Folded! Drive on through the white finish gate"),
            pose_gate("Work Stand", (0, 16), out, "Narrow Gate", 1, 2, "Paws out, legs down", active=True, deep=10),
            pose_gate("Narrow Gate", (0, 40), folded, "Finish", 2, 2, "Fold the paws and legs", narrow=True),
            finish([0, 0, 55])] + guide(["Work Stand", "Narrow Gate", "Finish"], (0, 0, 28), 40) + common("")


def pallet(name, pos):
    """A pallet with a crate strapped on, its deck on two runners 0.66 m high and wide enough
    apart for the loader's forks to slide in under it (a stillage: the forks stand 0.6 m tall)."""
    x, z = pos
    return {"name": name, "tag": "load", "position": [x, 0.0, z],
            "components": [{"type": "RigidBody", "mass": 80},
                           {"type": "BoxCollider", "size": [2.0, 0.08, 1.3], "center": [0, 0.7, 0]},
                           {"type": "ForkCarry", "forks": "Tools/Forks for loader", "halfSize": [1.0, 0, 0.65],
                            "pickHeight": 0.5, "deckHeight": 0.66}],
            "children": [
                {"name": "Runner L", "components": [{"type": "BoxCollider", "size": [0.16, 0.66, 1.3], "center": [-0.92, 0.33, 0]}]},
                {"name": "Runner R", "components": [{"type": "BoxCollider", "size": [0.16, 0.66, 1.3], "center": [0.92, 0.33, 0]}]},
                {"name": "Crate", "components": [{"type": "BoxCollider", "size": [1.1, 0.8, 1.0], "center": [0, 1.14, 0]}]},
                mesh("Deck", [0, 0.7, 0], [2.0, 0.08, 1.3], "wood"),
                mesh("Runner Mesh L", [-0.92, 0.33, 0], [0.16, 0.66, 1.3], "wood"),
                mesh("Runner Mesh R", [0.92, 0.33, 0], [0.16, 0.66, 1.3], "wood"),
                mesh("Crate Mesh", [0, 1.14, 0], [1.1, 0.8, 1.0], "mill_wall")]}


@level("Level 15", "career12", "The loader's forks: fit the loader, take the forks, lift the pallet "
       "and carry it to the marked place.")
def forks_work():
    steps = loader_tool_steps("forks", "Tools/Forks for loader", them=True) + [
        {"text": "Slide the forks under the pallet, lift ({armup}), carry it, lower ({armdown})",
         "waitFor": "active", "node": "Finish"},
    ]
    kit = tools((-6, 0, 7), (6, 0))
    return [ground([mesh("Lane", [0, 0.002, 22], [6, 0.02, 36], "gravel")]),
            tractor(), kit,
            *hud(90, "Take the forks, lift the pallet and set it down in the yellow yard", 30, 50),
            lesson(steps, "", "Pallet delivered! Back away ({reverse}) through the white finish gate behind you"),
            pallet("Pallet", (0, 17)),
            zone("Yard Zone", [0, 0, 32], (6, 5), 1, label="Pallet:"),
            finish([0, 0, 14])] + guide(["Tools/Forks for loader", "Pallet", "Yard Zone", "Finish"], (0, 0, 25), 40) + \
        common("")


def dress(scene_name, nodes):
    """Lays the level's ground under it and its farm round it."""
    for n in nodes:
        if n.get("name") == "Ground":
            n["children"].insert(0, {"prefab": "terrain_" + scene_name, "name": "Terrain"})
    return nodes + [SCENERY[scene_name]()]


def write(name, scene_name, comment, nodes):
    nodes = dress(scene_name, nodes)
    path = os.path.join(SCENES, scene_name + ".json")
    body = json.dumps({"settings": {"fixedStep": 0.02, "fogDensity": 0.002}, "nodes": nodes}, indent=1)
    with open(path, "w") as f:
        f.write("// %s: %s\n// Written by tools/make-levels.py; change the level there.\n" % (name, comment))
        f.write(body + "\n")


def main():
    for name, scene_name, comment, fn in LEVELS:
        write(name, scene_name, comment, fn())
    print("\n".join("%s -> scenes/%s.json" % (n, s) for n, s, _, _ in LEVELS))


if __name__ == "__main__":
    main()

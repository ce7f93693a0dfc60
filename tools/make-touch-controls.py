import json
# Layout in canvas units (1280 x 720 reference: 2 units = 1 dp on a phone screen).
FACE = [0.12, 0.13, 0.15, 0.72]
TEXT = [0.96, 0.96, 0.92, 1]
def label(text, size=26, icon=None, button=(150, 100)):
    # The label's rectangle lies on its button (6 units in from each side), so a larger text
    # size is set smaller where it would leave the button. With an icon the label sits under it,
    # at the bottom of the button.
    w = button[0] - 12
    if icon is None:
        return {"name": "Label", "components": [{"type": "Text", "text": text, "fontSize": size,
                "color": TEXT, "size": [w, min(button[1] - 12, 84)]}]}
    return {"name": "Label", "components": [{"type": "Text", "text": text, "fontSize": size,
            "color": TEXT, "size": [w, 40], "anchor": [0.5, 0], "pivot": [0.5, 0],
            "anchoredPosition": [0, 4]}]}
def icon(name):
    c = {"type": "Image", "color": TEXT, "size": [52, 52], "anchor": [0.5, 1], "pivot": [0.5, 1],
         "anchoredPosition": [0, -8]}
    if name:
        c["sprite"] = "ui/icon_" + name
    return {"name": "Icon", "active": bool(name), "components": [c]}
def element(name, anchor, pivot, pos, size, color=FACE, extra=(), children=()):
    return {"name": name, "components": [{"type": "Image", "color": color, "size": size,
            "anchor": anchor, "pivot": pivot, "anchoredPosition": pos}] + list(extra),
            "children": list(children)}
def key_button(name, text, keys, anchor, pivot, pos, size, color=FACE, ico=None):
    face = label(text, icon=ico, button=size)
    children = [face] if ico is None else [icon(ico), face]
    return element(name, anchor, pivot, pos, size, color,
                   [{"type": "Button", "component": "TouchKey", "onPress": "Down", "onRelease": "Up"},
                    {"type": "TouchKey", "keys": keys}], children)
BL, BR = [0, 0], [1, 0]
nodes = []
steer = {"name": "Steer Buttons", "children": [
    key_button("Steer Left", "LEFT", ["LeftArrow"], BL, BL, [24, 24], [150, 150], ico="steer_left"),
    key_button("Steer Right", "RIGHT", ["RightArrow"], BL, BL, [190, 24], [150, 150], ico="steer_right")]}
wheel = element("Steering Wheel", BL, BL, [24, 24], [300, 300], [0.1, 0.1, 0.12, 0.55],
    [{"type": "Button"}, {"type": "SteeringWheel", "rim": "Controls/Steering Wheel/Rim"}],
    [element("Rim", [0.5, 0.5], [0.5, 0.5], [0, 0], [280, 34], [0.85, 0.85, 0.8, 0.9],
             children=[element("Spoke", [0.5, 0.5], [0.5, 1], [0, 0], [30, 120], [0.85, 0.85, 0.8, 0.9])]),
     {"name": "Label", "components": [{"type": "Text", "text": "STEER", "fontSize": 26,
      "color": TEXT, "size": [160, 40], "anchor": [0.5, 0], "pivot": [0.5, 0], "anchoredPosition": [0, 12]}]}])
tilt = {"name": "Tilt", "components": [{"type": "TiltSteering"}], "children": [
    element("Calibrate", BL, BL, [24, 24], [220, 110], FACE,
            [{"type": "Button", "target": "Controls/Tilt", "component": "TiltSteering", "onPress": "Calibrate"}],
            [label("CENTRE TILT", button=(220, 110))])]}
drive = [
    key_button("Gas", "GAS", ["UpArrow"], BR, BR, [-24, 24], [150, 230], [0.1, 0.35, 0.12, 0.8], "pedal_gas"),
    key_button("Brake", "BRAKE", ["LeftShift"], BR, BR, [-190, 24], [150, 150], [0.45, 0.1, 0.08, 0.8], "pedal_brake"),
    key_button("Reverse", "REVERSE", ["DownArrow"], BR, BR, [-190, 186], [150, 100]),
    key_button("Engine", "ENGINE", ["E"], BL, BL, [24, 190], [130, 96], [0.12, 0.3, 0.12, 0.8], "engine"),
    key_button("Boost", "BOOST", ["B"], BL, BL, [170, 190], [130, 96], ico="boost"),
    key_button("View", "VIEW", ["C"], BL, BL, [316, 190], [130, 96], ico="view"),
    element("Recover", [0, 1], [0, 1], [348, -20], [130, 96], FACE,
            [{"type": "Button", "target": ".", "component": "Recover", "onPress": "Recover"}],
            [icon("recover"), label("RECOVER", icon="recover", button=(130, 96))]),
    # Top right, left of the mode lamps; shown only where there are two tractors (TouchControls).
    dict(key_button("Hand Over", "TRACTOR", ["Tab"], [1, 1], [1, 1], [-360, -20], [130, 96], ico="select_next"),
         active=False),
]
slots = []
# Over the pedals, nearest the thumb first: the column at the edge takes three rows (up to the
# mode lamps), the next two take two, below the goal text; the eighth slot, needed only by a
# loader with forks, takes the second column's third row.
PLACES = [(0, 0), (1, 0), (0, 1), (1, 1), (0, 2), (2, 0), (2, 1), (1, 2)]
for i in range(8):
    col, row = PLACES[i]
    slots.append(dict(key_button("Slot %d" % (i + 1), "", [], BR, BR,
                                 [-24 - col * 166, 300 + row * 102], [150, 96], [0.25, 0.2, 0.08, 0.8], ""),
                      active=False))
# The joint selector sits between the speedometers and the career's notice, left of the
# hydraulics' columns: previous and next above the joint's name, minus and plus below it.
joints = {"name": "Joints", "active": False, "children": [
    element("Prev", BR, BR, [-642, 326], [128, 96], FACE,
            [{"type": "Button", "target": ".", "component": "HydraulicButtons", "onPress": "SelectPrev"}],
            [icon("select_prev")]),
    element("Name", BR, BR, [-520, 24], [170, 100], [0.05, 0.05, 0.06, 0.6],
            children=[{"name": "Text", "components": [{"type": "Text", "text": "", "fontSize": 26,
                        "color": TEXT, "size": [170, 40]}]}]),
    element("Next", BR, BR, [-510, 326], [128, 96], FACE,
            [{"type": "Button", "target": ".", "component": "HydraulicButtons", "onPress": "SelectNext"}],
            [icon("select_next")]),
]}
# Plus and minus move the joint; the name's Text is named "Name" for the component to find.
joints["children"][1] = {"name": "Name", "components": [{"type": "Text", "text": "", "fontSize": 24,
    "color": TEXT, "size": [260, 26], "anchor": BR, "pivot": BR, "anchoredPosition": [-510, 300]}]}
joints["children"].append(key_button("Plus", "+", [], BR, BR, [-510, 204], [128, 96], [0.25, 0.2, 0.08, 0.8], "joint_up"))
joints["children"].append(key_button("Minus", "-", [], BR, BR, [-642, 204], [128, 96], [0.25, 0.2, 0.08, 0.8], "joint_down"))
hyd = {"name": "Hydraulics", "children": slots + [joints]}
# The reversing assist's plan view, top right clear of the hydraulics' three columns: the rear axle 40 units above its centre, 10 units
# a metre; the trailer hangs from the hitch 12 units behind the axle.
PANEL = [0.05, 0.06, 0.07, 0.7]
dots = [{"name": "Dot %d" % (i + 1), "components": [{"type": "Image", "color": [0.95, 0.85, 0.2, 1],
         "size": [10, 10], "anchoredPosition": [0, 40 - 12 - 10 * i]}]} for i in range(12)]
assist = {"name": "Assist", "active": False, "components": [
    {"type": "Image", "color": PANEL, "size": [240, 250], "anchor": [1, 1], "pivot": [1, 1],
     "anchoredPosition": [-530, -10]}],
    "children": [
        {"name": "Tractor", "components": [{"type": "Image", "color": [0.8, 0.15, 0.1, 1],
          "size": [26, 40], "pivot": [0.5, 0.3], "anchoredPosition": [0, 40]}]},
        {"name": "Trailer", "components": [{"type": "Image", "color": [0.7, 0.7, 0.65, 1],
          "size": [30, 44], "pivot": [0.5, 1], "anchoredPosition": [0, 28]}]},
    ] + dots + [
        {"name": "Hitch", "components": [{"type": "Text", "text": "", "fontSize": 26, "color": TEXT,
          "size": [230, 36], "anchor": [0.5, 1], "pivot": [0.5, 1], "anchoredPosition": [0, -6]}]},
        {"name": "Warning", "active": False, "components": [{"type": "Text", "text": "JACKKNIFE!",
          "fontSize": 30, "color": [1, 0.3, 0.2, 1], "size": [230, 40], "anchor": [0.5, 0],
          "pivot": [0.5, 0], "anchoredPosition": [0, 6]}]}]}

root = {
  "name": "Touch Controls",
  "components": [
    {"type": "Canvas", "sortOrder": 2},
    {"type": "TouchControls", "controls": "Controls", "steerButtons": "Controls/Steer Buttons",
     "steeringWheel": "Controls/Steering Wheel", "tilt": "Controls/Tilt", "handOver": "Controls/Hand Over"},
    {"type": "HydraulicButtons", "slots": ["Controls/Hydraulics/Slot %d" % (i + 1) for i in range(8)],
     "joints": "Controls/Hydraulics/Joints"},
    {"type": "Recover"},
    {"type": "ReversingAssist", "panel": "Assist", "axleAt": [0, 40], "trailer": "Assist/Trailer",
     "hitchText": "Assist/Hitch", "warning": "Assist/Warning",
     "dots": ["Assist/Dot %d" % (i + 1) for i in range(12)]}],
  "children": [{"name": "Controls", "children": [steer, wheel, tilt] + drive + [hyd]}, assist]}
head = """// The phone's on-screen controls, generated by tools/make-touch-controls.py (edit it there).
// Every control is a button that holds the keys the keyboard would (TouchKey) or sets the
// steering axis (SteeringWheel, TiltSteering), so the tractor cannot tell a finger from a key.
// Sizes are canvas units: 2 units are 1 dp on a phone, so no target is under 48 dp (96 units)
// and no text under 12 dp (24 units). The hydraulics slots and the joint selector are filled
// by HydraulicButtons from what the tractor being driven has fitted.
"""
open("assets/prefabs/touch_controls.json", "w").write(head + json.dumps(root, indent=1) + "\n")

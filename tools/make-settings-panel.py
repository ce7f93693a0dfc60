#!/usr/bin/env python3
"""Writes assets/prefabs/settings_panel.json: the player's settings screen.

Two columns of seven rows, each 96 canvas units high (48 dp on a phone), text of 26 units. A
choice is one wide button that cycles; a level has "-" and "+" buttons of 96 x 96 at its ends.
The root's SettingsPanel shows the values and carries the operations the buttons call.
Run from the repository root: python3 tools/make-settings-panel.py
"""
import json

ROW_W, ROW_H, GAP = 600, 96, 4
TEXT = [0.96, 0.96, 0.92, 1]
ROW = [0.16, 0.18, 0.2, 0.95]
KEY = [0.3, 0.34, 0.38, 1]

def text(name, value, size, anchor, pivot, pos, align=1, font=26):
    return {"name": name, "components": [{"type": "Text", "text": value, "fontSize": font,
            "color": TEXT, "size": size, "anchor": anchor, "pivot": pivot,
            "anchoredPosition": pos, "horizontalAlign": align}]}

def button(op):
    return {"type": "Button", "target": ".", "component": "SettingsPanel", "onPress": op}

def row(name, label, x, y, cycle=None, down=None, up=None):
    comps = [{"type": "Image", "color": ROW, "size": [ROW_W, ROW_H], "anchoredPosition": [x, y]}]
    children = [text("Label", label, [300, 40], [0, 0.5], [0, 0.5], [24 if cycle else 112, 0], 0)]
    if cycle:
        comps.append(button(cycle))
        children.append(text("Value", "", [260, 40], [1, 0.5], [1, 0.5], [-24, 0], 2))
    else:
        children.append(text("Value", "", [150, 40], [1, 0.5], [1, 0.5], [-112, 0], 2))
        for side, op, sign in ((0, down, "-"), (1, up, "+")):
            children.append({"name": "Down" if side == 0 else "Up", "components": [
                {"type": "Image", "color": KEY, "size": [96, 96], "anchor": [side, 0.5],
                 "pivot": [side, 0.5], "anchoredPosition": [0, 0]}, button(op)],
                # The signs are thin glyphs: drawn large so that they read as buttons.
                "children": [text("Label", sign, [96, 72], [0.5, 0.5], [0.5, 0.5], [0, 0],
                                  font=44)]})
    return {"name": name, "components": comps, "children": children}

left = [("Steering", "Steering", "NextSteering", None, None),
        ("Left Handed", "Left-handed", "ToggleLeftHanded", None, None),
        ("Text Size", "Text size", "NextTextSize", None, None),
        ("View", "Camera view", "NextView", None, None),
        ("Sensitivity", "Camera speed", None, "SensitivityDown", "SensitivityUp"),
        ("Invert Look", "Invert look", "ToggleInvertLook", None, None),
        ("Reversing Assist", "Reversing assist", "ToggleReversingAssist", None, None)]
right = [("Quality", "Graphics", "NextQuality", None, None),
         ("Fps", "Frame rate", "ToggleFps", None, None),
         ("Master", "Master", None, "MasterDown", "MasterUp"),
         ("Engine", "Engine", None, "EngineDown", "EngineUp"),
         ("Effects", "Effects", None, "EffectsDown", "EffectsUp"),
         ("Music", "Music", None, "MusicDown", "MusicUp")]
rows = []
for col, items in ((-ROW_W / 2 - 10, left), (ROW_W / 2 + 10, right)):
    for i, (name, label, cycle, down, up) in enumerate(items):
        rows.append(row(name, label, col, 3 * (ROW_H + GAP) - i * (ROW_H + GAP), cycle, down, up))
done = {"name": "Done", "components": [
    {"type": "Image", "color": [0.2, 0.45, 0.2, 1], "size": [ROW_W, ROW_H],
     "anchoredPosition": [ROW_W / 2 + 10, -3 * (ROW_H + GAP)]}, button("Close")],
    "children": [text("Label", "DONE", [300, 40], [0.5, 0.5], [0.5, 0.5], [0, 0])]}
root = {"name": "Settings", "components": [
    {"type": "Canvas", "sortOrder": 10},
    {"type": "SettingsPanel", "panel": "Panel"}],
    "children": [{"name": "Panel", "active": False, "components": [
        {"type": "Image", "color": [0.05, 0.06, 0.07, 0.85], "size": [1300, 720]},
        {"type": "Button"}],  # takes every press between the rows, so nothing under it answers
        "children": rows + [done]}]}
head = """// The player's settings screen, written by tools/make-settings-panel.py (edit it there).
// Hidden until SettingsPanel.Open (the home screen's Settings button); placed in the pause
// panel's Settings Panel with "hosted" it opens with it. DONE closes it. Every change is saved
// at once.
"""
open("assets/prefabs/settings_panel.json", "w").write(head + json.dumps(root, indent=1) + "\n")

#!/usr/bin/env python3
"""Makes every sprite of the game as SVG from small tables of shape primitives.

Conventions (shared by every file this writes):
- Drawing grid: 64 px per world unit (PPU = 64). A building or turret that stands on 2 x 2 fine
  cells is drawn on a 128 x 128 view box; the view box is the object's footprint.
- The svg element's width and height are given at the engine's 100 SVG px per world unit, so a
  sprite loads at its footprint size in the world whatever the drawing grid.
- Main-map tiles fill one main cell of 2.7 world units (172.8 px); the tile map stretches a tile
  to its cell. Fine-grid tiles (building space, energy web) are one world unit (64 px).
- Units, turret heads and projectiles face up (north); rotation turns them from there.
- Look: top-down, flat colour with one shade (bottom-right) and one highlight (top-left), a 2 px
  dark outline. The player's side is steel blue, teal and white; the enemy is rust red, dark grey
  and orange; resources use gold (cash), ochre (materials) and violet (exogas).
- UI pieces and the icon sheet are screen art in plain pixels.

The output is deterministic: a rerun rewrites the same bytes.

Usage: tools/make_sprites.py [--out DIR]   (default: assets/Sprites next to this script's repo)
"""
import argparse
import json
import math
import os
import random
import re

PPU = 64                 # drawing px per world unit
ENGINE_PX_PER_UNIT = 100  # the engine reads svg width/height at this many px per world unit
TILE_UNITS = 2.7          # main-cell size in world units
TILE = TILE_UNITS * PPU   # 172.8 px
OUT = "#14181d"           # the one outline colour
SW = 2                    # outline width in drawing px

# ---------------------------------------------------------------------------------------------
# Palette. Every swatch is (base, shade, highlight).

PL = {  # the player's structures
    "hull": ("#4f7596", "#35536e", "#8db4d2"),
    "hull2": ("#3f6180", "#2a4358", "#7aa0bf"),
    "teal": ("#2bb3a3", "#1b7d72", "#86e6da"),
    "white": ("#e4ebf0", "#aebccb", "#ffffff"),
    "metal": ("#85929f", "#5d6874", "#bcc6cf"),
    "dark": ("#34414d", "#232d36", "#566675"),
    "glass": ("#7fd8ff", "#3d9cc8", "#d6f4ff"),
    "base": ("#2f4356", "#1f2e3b", "#4d6a82"),  # turret mounts, darker so the heads stand out
}
EN = {  # the enemy
    "hull": ("#a3452e", "#6e2b1b", "#d87a5c"),
    "hull2": ("#8a3a28", "#5c2417", "#c0684c"),
    "grey": ("#4a4a50", "#2e2e33", "#74747d"),
    "dark": ("#303035", "#1e1e22", "#505057"),
    "orange": ("#f28b24", "#b55f10", "#ffc477"),
    "glass": ("#ffb35a", "#c97a22", "#ffe2b5"),
}
RES = {
    "cash": ("#f2c232", "#b58a14", "#fff0a0"),
    "material": ("#c99a45", "#8d6a2b", "#f0cf86"),
    "exogas": ("#a66bff", "#6f3fc0", "#dcc1ff"),
    "energy": ("#ffd93b", "#c99e12", "#fff4b0"),
    "hp": ("#e0464e", "#a12a31", "#ff9aa0"),
    "fire": ("#ff7a1f", "#c9470e", "#ffd36b"),
    "plasma": ("#5ee6ff", "#1fa8cf", "#d8fbff"),
    "brass": ("#d2a451", "#946f2c", "#f5d590"),
    "nuke": ("#9be84a", "#5d9e1f", "#dcffab"),
}

# Five world themes for the tiles: base lowland, raised ground, cliff rock, decal tones, water.
THEMES = {
    "DESERT": {
        "base": "#c9a66b", "base_dot": "#b8935a", "ground": "#dcbd83", "ground_dot": "#cfae73",
        "rock": ("#a7794a", "#7b5531", "#cfa274"), "veg": ("#7f9a4a", "#58702f", "#aec474"),
        "trunk": ("#7a5a36", "#56402a", "#9d7a4e"), "cover": ("#b89260", "#94703f", "#d8b788"),
        "water": "#4fa3c7", "water_line": "#b8e6f5", "sand": "#e8d39c",
    },
    "JUNGLE_COAST": {
        "base": "#4f8a3c", "base_dot": "#457c34", "ground": "#67a24a", "ground_dot": "#5a9340",
        "rock": ("#6f7a4e", "#4b5434", "#98a470"), "veg": ("#2f7d3a", "#1d5727", "#62b062"),
        "trunk": ("#6b4f2e", "#4a3620", "#8d6c45"), "cover": ("#8a8d5c", "#64663f", "#b3b682"),
        "water": "#2f8fb8", "water_line": "#a8e4f2", "sand": "#e6d49a",
    },
    "MOUNTAIN": {
        "base": "#7c8670", "base_dot": "#6f7963", "ground": "#929c84", "ground_dot": "#858f77",
        "rock": ("#6d6a66", "#4a4845", "#9a9792"), "veg": ("#3e6b4a", "#284a32", "#6d9a78"),
        "trunk": ("#5c4a3a", "#3f3228", "#7c6853"), "cover": ("#8a8580", "#67635f", "#b2ada7"),
        "water": "#5a8fa8", "water_line": "#c1dde8", "sand": "#a9a58f",
    },
    "VOLCANO": {
        "base": "#3b3433", "base_dot": "#332c2b", "ground": "#4d4442", "ground_dot": "#433a38",
        "rock": ("#4a3f3c", "#2e2624", "#6e605b"), "veg": ("#5b4a3c", "#3d3128", "#806a57"),
        "trunk": ("#2a2320", "#1a1513", "#4a3f3a"), "cover": ("#5a4c48", "#3e3431", "#7e6d68"),
        "water": "#ff6a1a", "water_line": "#ffd25a", "sand": "#6a4a3a",
    },
    "SNOW": {
        "base": "#c9d9e5", "base_dot": "#b8cad8", "ground": "#eef4f8", "ground_dot": "#dde8ef",
        "rock": ("#8896a3", "#5f6b77", "#b6c2cc"), "veg": ("#3d6a5a", "#284a3e", "#6f9a8a"),
        "trunk": ("#5e4d40", "#40342b", "#7e6a5a"), "cover": ("#a9b6c1", "#7d8a95", "#d2dce4"),
        "water": "#6fa9c9", "water_line": "#e4f4fb", "sand": "#c9d6de",
    },
}

# ---------------------------------------------------------------------------------------------
# Enumerations, members in value order.

BUILDINGS = ["NONE", "HEADQUARTERS", "POWER_PLANT", "RECYCLE_STATION", "COLLECTOR", "RESEARCH_LAB",
             "RADAR_STATION", "NUCLEAR_TOWER", "OIL_STATION", "DISTRACTION_BEACON", "REPAIR_DEPOT", "ANY",
             "WALL", "AIR_SUPPORT_TOWER", "WIND_TURBINE", "PORTAL", "WRECK"]
TURRETS = ["ARTILLERY", "GAU", "TURRET_03", "TESLA", "ENHANCED_TESLA", "ULTRAVOLT", "NAPALMIZER", "FLAMETHROWER",
           "SUPER_NAPALMIZER", "ENHANCED_FLAMETHROWER", "ENHANCED_SAMSITE", "SAMSITE", "SWARMSITE", "CLUSTER_MINE",
           "NUCLEAR_MINE", "MACHINEGUN", "FLAK2000", "VITIATOR_CANNON", "ENHANCED_CANNON", "CANNON", "HIGH_RANGE",
           "DUAL_GAU", "CLUSTER", "ATOMIC_BOMB", "INFINITY", "TURRET_26", "ENHANCED_RAILGUN", "RAGNAROK_STATION",
           "MINE", "PAK", "ENERGY", "RAILGUN", "PULSELIGHT", "FLAK4000"]
ENEMIES = ["NONE", "TANK_TEMPEST", "TANK_RHINO", "TURRET_RHINO", "SOLDIER_CYBORG", "SHIP_TRANSPORTER_DESTROYER",
           "TURRET_DESTROYER", "PLANE_VIKING", "TANK_TIGER", "TANK_RETRIBUTOR", "TANK_BOSS_GRINDER", "TANK_FALCHION",
           "SOLDIER_LASER_CYBORG", "TANK_ARP_BULLDOZER", "TANK_ARP_INFLECTOR", "TANK_ARP_ROCKETEER",
           "SOLDIER_SUICIDE_JOGGER", "TANK_WARTHUNDER", "TANK_BMT", "TANK_HAMMERFIST", "TANK_TERMINUS",
           "TANK_DEVILJET", "TANK_HEED", "TANK_SUICIDICUS", "TANK_THOR1", "TANK_THOR2", "PLANE_ARMAGGEDDON",
           "PLANE_B1100", "PLANE_B2000", "PLANE_INTERCEPTOR", "PLANE_NUCLEUS1", "PLANE_NUCLEUS2", "PLANE_NUCLEUS3",
           "PLANE_CR02", "PLANE_JAG", "PLANE_TRAITOR", "SHIP_LUX", "SHIP_BOSS_BOOMER", "SHIP_PERSEUS",
           "SHIP_EMINENCE", "SHIP_SCYTHE", "AIRPLANE_BOSS_BLOOD_LIBEL", "TANK_BOSS_ORLOG",
           "TANK_BOSS_FINAL_DESTINATION", "SOLDIER_CYBOTRON", "SOLDIER_RAILGUN_CYBORG", "SOLDIER_STEALTH_CYBORG",
           "SOLDIER_ATOMIC_CYBORG"]
PROJECTILES = ["NONE", "BLASTRADIUS", "MACHINEGUN", "LIGHT_CANNON", "CANNON", "DESTROYER_CANNON", "MISSILE_GREY",
               "MISSILE_GREEN", "ENHANCED_CANNON", "MISSILE_FAT", "FLAME_SMALL", "ARTILLERY", "ENERGY", "RAILGUN",
               "PULSELIGHT", "TESLA", "NUCLEAR", "MINE", "MINE_NUCLEAR", "MINE_CLUSTER", "LASER_SMALL", "BOMB_A",
               "MISSILE_NUCLEAR", "NUCLEAR_INV"]
SUPERWEAPONS = ["NONE", "NUCLEAR_MISSILE", "NAPALM_STRIKE", "ION_BEAM", "CLUSTER_BOMB_STRIKE", "NAPALM_MINE",
                "EMP_STRIKE"]
UPGRADE_CATEGORIES = ["DEFENSE", "ENERGY", "RESOURCE", "DAMAGE", "RANGE", "SPEED", "SPLASH", "BURN", "FEATURE",
                      "EXOGAS", "MATERIAL", "CASH", "INTERVAL", "DAMAGE_DEFENSE"]
WORLDS = ["DESERT", "JUNGLE_COAST", "MOUNTAIN", "VOLCANO", "SNOW"]
# Inline text icons: field name -> index in the icon sheet.
TEXT_ICONS = [("CASH", 0), ("EXOGAS", 44), ("MATERIAL", 6), ("RESOURCE", 1), ("HP", 23), ("DAMAGE", 16),
              ("DAMAGE_UPGRADE", 35), ("DEFENSE", 27), ("ENERGY", 17), ("RANGE", 12), ("SPEED", 43),
              ("SPLASH", 40), ("BURN", 33), ("HOMING", 18), ("PIERCING", 34), ("WAVE", 42),
              ("DAMAGE_DEFENSE", 28)]
DEBRIS_COUNT = 8
GENERIC_COUNT = 4

# ---------------------------------------------------------------------------------------------
# SVG writer.


def n(v):
    """A number as short, stable text."""
    s = "%.2f" % v
    s = s.rstrip("0").rstrip(".")
    return "0" if s in ("-0", "") else s


def attrs(d):
    parts = []
    for k, v in d.items():
        if v is None:
            continue
        k = k.rstrip("_").replace("_", "-")
        if isinstance(v, float) or isinstance(v, int) and not isinstance(v, bool):
            v = n(v)
        parts.append('%s="%s"' % (k, v))
    return " ".join(parts)


class Svg:
    def __init__(self, w, h, size_w=None, size_h=None):
        """w, h: view box in drawing px; size_w/size_h: the svg element's width and height."""
        self.w, self.h = w, h
        self.size_w = size_w if size_w is not None else w * ENGINE_PX_PER_UNIT / PPU
        self.size_h = size_h if size_h is not None else h * ENGINE_PX_PER_UNIT / PPU
        self.items = []
        self.stack = []

    def el(self, tag, **a):
        dash = a.pop("stroke_dasharray", None)
        if dash is None:
            self.items.append("<%s %s/>" % (tag, attrs(a)))
            return
        # The game's SVG loader draws dashed strokes unreliably, so a dashed outline is written
        # as the element without its stroke and one short path per dash.
        stroke = {k: a.pop(k) for k in ("stroke", "stroke_width", "stroke_linecap") if k in a}
        if a.get("fill", "black") != "none":
            self.items.append("<%s %s/>" % (tag, attrs(a)))
        pattern = [float(v) for v in dash.replace(",", " ").split()]
        for run in dash_runs(outline_points(tag, a), pattern):
            d = "M" + " L".join("%s %s" % (n(x), n(y)) for x, y in run)
            self.items.append("<path %s/>" % attrs(dict(d=d, fill="none", opacity=a.get("opacity"), **stroke)))

    def open(self, transform):
        self.items.append('<g transform="%s">' % transform)

    def close(self):
        self.items.append("</g>")

    def text(self):
        head = ('<svg xmlns="http://www.w3.org/2000/svg" width="%s" height="%s" viewBox="0 0 %s %s">'
                % (n(self.size_w), n(self.size_h), n(self.w), n(self.h)))
        return head + "\n" + "\n".join(self.items) + "\n</svg>\n"


def outline_points(tag, a):
    """The outline of a circle, a (rounded) rect or an M/C path as a polyline, in the direction
    and from the point SVG strokes them, so dashes fall where a renderer would put them."""
    f = lambda k, d=0.0: float(a.get(k, d))
    if tag == "circle":
        cx, cy, r = f("cx"), f("cy"), f("r")
        steps = max(48, int(2 * math.pi * r / 1.5))
        return [(cx + r * math.cos(2 * math.pi * i / steps), cy + r * math.sin(2 * math.pi * i / steps))
                for i in range(steps + 1)]
    if tag == "rect":
        x, y, w, h = f("x"), f("y"), f("width"), f("height")
        rx = min(f("rx"), w / 2, h / 2)
        pts_ = []
        corners = [(x + w - rx, y + rx, -90), (x + w - rx, y + h - rx, 0), (x + rx, y + h - rx, 90), (x + rx, y + rx, 180)]
        pts_.append((x + rx, y))
        for cx, cy, start in corners:
            for i in range(9):
                t = math.radians(start + 90 * i / 8)
                pts_.append((cx + rx * math.cos(t), cy + rx * math.sin(t)))
        pts_.append((x + rx, y))
        return pts_
    if tag == "path":
        nums = [float(v) for v in re.findall(r"-?[0-9.]+", a["d"])]
        if not re.fullmatch(r"\s*M[^A-Za-z]*(C[^A-Za-z]*)+", a["d"]) or (len(nums) - 2) % 6:
            raise SystemExit("dashed paths must be M x y followed by C curves: " + a["d"])
        pts_ = [(nums[0], nums[1])]
        for k in range(2, len(nums), 6):
            p0 = pts_[-1]
            p1, p2, p3 = (nums[k], nums[k + 1]), (nums[k + 2], nums[k + 3]), (nums[k + 4], nums[k + 5])
            for i in range(1, 33):
                t = i / 32
                u = 1 - t
                pts_.append(tuple(u ** 3 * p0[j] + 3 * u * u * t * p1[j] + 3 * u * t * t * p2[j] + t ** 3 * p3[j]
                                  for j in range(2)))
        return pts_
    raise SystemExit("no dashed outline for <%s>" % tag)


def dash_runs(points, pattern):
    """Cuts a polyline into the runs a dash pattern draws (an odd pattern repeats twice, as in SVG)."""
    if len(pattern) % 2:
        pattern = pattern * 2
    runs, run, idx, left, on = [], [points[0]], 0, pattern[0], True
    for (x0, y0), (x1, y1) in zip(points, points[1:]):
        seg = math.hypot(x1 - x0, y1 - y0)
        done = 0.0
        while seg - done > left:
            done += left
            p = (x0 + (x1 - x0) * done / seg, y0 + (y1 - y0) * done / seg)
            if on:
                run.append(p)
                runs.append(run)
            run = [p]
            on = not on
            idx = (idx + 1) % len(pattern)
            left = pattern[idx]
        left -= seg - done
        if on:
            run.append((x1, y1))
    if on and len(run) > 1:
        runs.append(run)
    return runs


def pts(points):
    return " ".join("%s,%s" % (n(x), n(y)) for x, y in points)


# ---------------------------------------------------------------------------------------------
# Shaded primitives: a dark-outlined shade shape, the base colour inset toward the top-left, and
# one highlight on the lit side.


def box(s, x, y, w, h, pal, r=3, hi=True, outline=True):
    base, shade, light = pal
    s.el("rect", x=x, y=y, width=w, height=h, rx=r, fill=shade, stroke=OUT if outline else None,
         stroke_width=SW if outline else None, stroke_linejoin="round")
    k = max(1.5, min(w, h) * 0.14)
    if w - 1 - k > 0.5 and h - 1 - k > 0.5:
        s.el("rect", x=x + 1, y=y + 1, width=w - 1 - k, height=h - 1 - k, rx=max(0, r - 1), fill=base)
    if hi and w > 6 and h > 6:
        s.el("rect", x=x + 2.5, y=y + 2.5, width=max(1.5, (w - k) * 0.55), height=max(1.2, min(3, h * 0.1)),
             rx=0.8, fill=light)


def disc(s, cx, cy, r, pal, hi=True, outline=True):
    base, shade, light = pal
    s.el("circle", cx=cx, cy=cy, r=r, fill=shade, stroke=OUT if outline else None, stroke_width=SW if outline else None)
    s.el("circle", cx=cx - r * 0.09, cy=cy - r * 0.09, r=r * 0.82, fill=base)
    if hi and r > 3:
        s.el("ellipse", cx=cx - r * 0.36, cy=cy - r * 0.38, rx=r * 0.3, ry=r * 0.17, fill=light,
             transform="rotate(-40 %s %s)" % (n(cx - r * 0.36), n(cy - r * 0.38)))


def ellipse(s, cx, cy, rx, ry, pal, hi=True):
    base, shade, light = pal
    s.el("ellipse", cx=cx, cy=cy, rx=rx, ry=ry, fill=shade, stroke=OUT, stroke_width=SW)
    s.el("ellipse", cx=cx - rx * 0.08, cy=cy - ry * 0.08, rx=rx * 0.84, ry=ry * 0.84, fill=base)
    if hi and min(rx, ry) > 3:
        s.el("ellipse", cx=cx - rx * 0.35, cy=cy - ry * 0.4, rx=rx * 0.28, ry=ry * 0.18, fill=light)


def poly(s, points, pal, hi=True, outline=True):
    base, shade, light = pal
    cx = sum(p[0] for p in points) / len(points)
    cy = sum(p[1] for p in points) / len(points)
    ext = max(max(p[0] for p in points) - min(p[0] for p in points),
              max(p[1] for p in points) - min(p[1] for p in points))
    d = min(2.5, ext * 0.05)
    s.el("polygon", points=pts(points), fill=shade, stroke=OUT if outline else None,
         stroke_width=SW if outline else None, stroke_linejoin="round")
    inner = [(cx + (x - cx) * 0.86 - d, cy + (y - cy) * 0.86 - d) for x, y in points]
    s.el("polygon", points=pts(inner), fill=base)
    if hi and ext > 10:
        hl = [(cx + (x - cx) * 0.3 - ext * 0.14, cy + (y - cy) * 0.3 - ext * 0.14) for x, y in points]
        s.el("polygon", points=pts(hl), fill=light, opacity="0.8")


def flat(s, tag, pal_color, **a):
    """A single-colour shape with the outline."""
    s.el(tag, fill=pal_color, stroke=OUT, stroke_width=SW, stroke_linejoin="round", **a)


def barrel(s, cx, tip, length, w, pal, brake=False):
    """A barrel pointing up from (cx, tip + length) to (cx, tip)."""
    box(s, cx - w / 2, tip, w, length, pal, r=1, hi=False)
    s.el("rect", x=cx - w / 2 + 1, y=tip + 1, width=max(1, w * 0.3), height=length - 2, fill=pal[2], opacity="0.7")
    if brake:
        box(s, cx - w * 0.8, tip - 1, w * 1.6, max(3, w * 0.7), pal, r=1, hi=False)


def tread(s, x, y, w, h, pal, lines=True):
    box(s, x, y, w, h, pal, r=2, hi=False)
    if not lines:
        return
    step = max(3.0, w * 0.9)
    yy = y + step * 0.6
    while yy < y + h - 1.5:
        s.el("line", x1=x + 1.2, y1=yy, x2=x + w - 1.2, y2=yy, stroke=OUT, stroke_width=1, opacity="0.55")
        yy += step


def rotor(s, cx, cy, r, blades, pal, angle=20.0):
    s.el("circle", cx=cx, cy=cy, r=r, fill="#ffffff", opacity="0.16", stroke=OUT, stroke_width=1,
         stroke_dasharray="3 3")
    for i in range(blades):
        a = angle + 360.0 * i / blades
        s.open("rotate(%s %s %s)" % (n(a), n(cx), n(cy)))
        box(s, cx - 2, cy - r, 4, r, pal, r=1.5, hi=False)
        s.close()
    disc(s, cx, cy, max(2.5, r * 0.18), pal, hi=False)


def trefoil(s, cx, cy, r, color="#1c1c1c", bg=None):
    if bg:
        s.el("circle", cx=cx, cy=cy, r=r, fill=bg, stroke=OUT, stroke_width=SW * 0.75)
    for i in range(3):
        a = math.radians(-90 + 120 * i)
        p = []
        for t in range(7):
            aa = a - math.radians(30) + math.radians(60) * t / 6
            p.append((cx + math.cos(aa) * r * 0.9, cy + math.sin(aa) * r * 0.9))
        for t in range(7):
            aa = a + math.radians(30) - math.radians(60) * t / 6
            p.append((cx + math.cos(aa) * r * 0.3, cy + math.sin(aa) * r * 0.3))
        s.el("polygon", points=pts(p), fill=color)
    s.el("circle", cx=cx, cy=cy, r=r * 0.18, fill=color)


def star(cx, cy, r_out, r_in, count, rot=-90.0):
    p = []
    for i in range(count * 2):
        a = math.radians(rot + 180.0 * i / count)
        r = r_out if i % 2 == 0 else r_in
        p.append((cx + math.cos(a) * r, cy + math.sin(a) * r))
    return p


def bolt(cx, cy, sc):
    base = [(5, -14), (-9, 3), (-1, 3), (-5, 14), (9, -4), (1, -4), (7, -14)]
    return [(cx + x * sc, cy + y * sc) for x, y in base]


def hazard_stripes(s, x, y, w, h, color):
    step = 6
    i = -h
    while i < w:
        p = [(x + i, y + h), (x + i + 3, y + h), (x + i + 3 + h, y), (x + i + h, y)]
        p = [(min(max(px, x), x + w), py) for px, py in p]
        s.el("polygon", points=pts(p), fill=color)
        i += step


# ---------------------------------------------------------------------------------------------
# Glyphs: icon pictures drawn into a 64 x 64 frame (used by the icon sheet, upgrade and
# superweapon badges).


def g_coin(s):
    disc(s, 32, 32, 22, RES["cash"])
    s.el("circle", cx=31, cy=31, r=14, fill="none", stroke=RES["cash"][1], stroke_width=2.5)
    s.el("rect", x=28, y=19, width=6, height=24, rx=2, fill=RES["cash"][1])
    s.el("rect", x=23, y=25, width=16, height=3.5, rx=1.5, fill=RES["cash"][1])
    s.el("rect", x=23, y=34, width=16, height=3.5, rx=1.5, fill=RES["cash"][1])


def g_ingots(s):
    pal = RES["material"]
    poly(s, [(2, 58), (9, 42), (33, 42), (40, 58)], pal, hi=False)
    poly(s, [(24, 58), (31, 42), (55, 42), (62, 58)], pal, hi=False)
    poly(s, [(13, 40), (20, 24), (44, 24), (51, 40)], pal)
    poly(s, [(24, 12), (32, 4), (40, 12), (37, 22), (27, 22)], RES["material"])


def g_crate_plus(s):
    box(s, 4, 20, 44, 40, PL["metal"], r=3)
    s.el("line", x1=6, y1=40, x2=46, y2=40, stroke=OUT, stroke_width=2)
    s.el("line", x1=26, y1=22, x2=26, y2=58, stroke=OUT, stroke_width=2)
    flat(s, "polygon", PL["teal"][0], points=pts([(45, 2), (53, 2), (53, 14), (63, 14), (63, 22), (53, 22),
                                                  (53, 34), (45, 34), (45, 22), (33, 22), (33, 14), (45, 14)]))


def g_crosshair(s):
    s.el("circle", cx=32, cy=32, r=22, fill="none", stroke=OUT, stroke_width=7)
    s.el("circle", cx=32, cy=32, r=22, fill="none", stroke=PL["white"][0], stroke_width=3.5)
    s.el("circle", cx=32, cy=32, r=11, fill="none", stroke=OUT, stroke_width=6)
    s.el("circle", cx=32, cy=32, r=11, fill="none", stroke=PL["teal"][0], stroke_width=3)
    for x1, y1, x2, y2 in [(32, 2, 32, 16), (32, 48, 32, 62), (2, 32, 16, 32), (48, 32, 62, 32)]:
        s.el("line", x1=x1, y1=y1, x2=x2, y2=y2, stroke=OUT, stroke_width=6, stroke_linecap="round")
        s.el("line", x1=x1, y1=y1, x2=x2, y2=y2, stroke=PL["white"][0], stroke_width=2.5, stroke_linecap="round")
    s.el("circle", cx=32, cy=32, r=3.5, fill=RES["hp"][0], stroke=OUT, stroke_width=1.5)


def g_burst(s):
    poly(s, star(32, 33, 28, 13, 9), RES["fire"])
    poly(s, star(32, 33, 14, 7, 7, rot=-70), RES["energy"], hi=False, outline=False)


def g_bolt(s):
    poly(s, bolt(32, 32, 2.0), RES["energy"])


def g_homing(s):
    s.el("path", d="M10 54 C 8 30, 30 20, 44 22", fill="none", stroke=OUT, stroke_width=7, stroke_linecap="round")
    s.el("path", d="M10 54 C 8 30, 30 20, 44 22", fill="none", stroke=PL["white"][0], stroke_width=3,
         stroke_linecap="round", stroke_dasharray="5 4")
    s.open("rotate(60 44 22)")
    missile_shape(s, 44, 22, 30, 9, PL["metal"], PL["teal"], fin=RES["fire"])
    s.close()


def g_heart(s):
    d = "M32 56 C 12 42, 4 30, 8 19 C 12 8, 27 7, 32 18 C 37 7, 52 8, 56 19 C 60 30, 52 42, 32 56 Z"
    s.el("path", d=d, fill=RES["hp"][1], stroke=OUT, stroke_width=SW, stroke_linejoin="round")
    s.el("path", d="M32 51 C 15 39, 8 29, 11 20 C 14 12, 26 11, 31 21 C 36 11, 49 11, 52 19 C 54 28, 47 39, 32 51 Z",
         fill=RES["hp"][0])
    s.el("ellipse", cx=19, cy=20, rx=5, ry=3, fill=RES["hp"][2], transform="rotate(-35 19 20)")


def shield_path(cx, cy, sc):
    return ("M{0} {1} L{2} {3} L{2} {4} C {2} {5}, {6} {7}, {0} {8} C {9} {7}, {10} {5}, {10} {4} L{10} {3} Z"
            .format(n(cx), n(cy - 24 * sc), n(cx + 21 * sc), n(cy - 16 * sc), n(cy + 2 * sc), n(cy + 14 * sc),
                    n(cx + 12 * sc), n(cy + 22 * sc), n(cy + 26 * sc), n(cx - 12 * sc), n(cx - 21 * sc)))


def g_shield(s, cx=32, cy=32, sc=1.0):
    s.el("path", d=shield_path(cx, cy, sc), fill=PL["hull"][1], stroke=OUT, stroke_width=SW, stroke_linejoin="round")
    s.el("path", d=shield_path(cx - 1, cy - 1, sc * 0.78), fill=PL["hull"][0])
    s.el("path", d=shield_path(cx - 1, cy - 1, sc * 0.78), fill="none", stroke=PL["white"][0], stroke_width=2)
    s.el("rect", x=cx - 3 * sc, y=cy - 14 * sc, width=6 * sc, height=26 * sc, fill=PL["teal"][0])
    s.el("ellipse", cx=cx - 9 * sc, cy=cy - 10 * sc, rx=4 * sc, ry=2.5 * sc, fill=PL["hull"][2])


def g_sword(s, cx=32, cy=32, sc=1.0, angle=45):
    s.open("rotate(%s %s %s)" % (n(angle), n(cx), n(cy)))
    flat(s, "polygon", PL["white"][0], points=pts([(cx, cy - 28 * sc), (cx + 4 * sc, cy - 22 * sc),
                                                   (cx + 4 * sc, cy + 10 * sc), (cx - 4 * sc, cy + 10 * sc),
                                                   (cx - 4 * sc, cy - 22 * sc)]))
    box(s, cx - 11 * sc, cy + 9 * sc, 22 * sc, 5 * sc, RES["brass"], r=1.5, hi=False)
    box(s, cx - 2.5 * sc, cy + 14 * sc, 5 * sc, 12 * sc, PL["dark"], r=1, hi=False)
    s.close()


def g_shield_sword(s):
    g_shield(s, 28, 34, 0.9)
    g_sword(s, 38, 30, 0.95, 40)


def g_flame(s, cx=32, cy=34, sc=1.0):
    def fl(k):
        return ("M{0} {1} C {2} {3}, {4} {5}, {6} {7} C {8} {9}, {10} {11}, {0} {1} Z".format(
            n(cx), n(cy + 24 * sc * k), n(cx - 22 * sc * k), n(cy + 22 * sc * k), n(cx - 16 * sc * k),
            n(cy - 6 * sc * k), n(cx + 2 * sc * k), n(cy - 26 * sc * k), n(cx + 4 * sc * k), n(cy - 8 * sc * k),
            n(cx + 24 * sc * k), n(cy + 2 * sc * k)))
    s.el("path", d=fl(1.0), fill=RES["fire"][1], stroke=OUT, stroke_width=SW, stroke_linejoin="round")
    s.el("path", d=fl(0.8), fill=RES["fire"][0])
    s.open("translate(0 %s)" % n(8 * sc))
    s.el("path", d=fl(0.45), fill=RES["fire"][2])
    s.close()


def g_pierce(s):
    box(s, 26, 8, 12, 48, PL["metal"], r=2)
    s.el("line", x1=6, y1=32, x2=50, y2=32, stroke=OUT, stroke_width=7, stroke_linecap="round")
    s.el("line", x1=6, y1=32, x2=50, y2=32, stroke=PL["white"][0], stroke_width=3, stroke_linecap="round")
    flat(s, "polygon", PL["teal"][0], points=pts([(62, 32), (48, 23), (48, 41)]))
    flat(s, "polygon", PL["teal"][0], points=pts([(4, 24), (12, 32), (4, 40), (9, 32)]))


def g_dmg_up(s):
    poly(s, star(28, 36, 24, 11, 8), RES["fire"])
    flat(s, "polygon", PL["teal"][0], points=pts([(50, 4), (62, 18), (54, 18), (54, 32), (46, 32), (46, 18),
                                                  (38, 18)]))


def g_splash(s):
    s.el("circle", cx=32, cy=32, r=24, fill="none", stroke=OUT, stroke_width=6, stroke_dasharray="7 5")
    s.el("circle", cx=32, cy=32, r=24, fill="none", stroke=RES["fire"][0], stroke_width=2.5, stroke_dasharray="7 5")
    disc(s, 32, 32, 10, RES["fire"])
    for i in range(8):
        a = math.radians(22.5 + 45 * i)
        disc(s, 32 + math.cos(a) * 17, 32 + math.sin(a) * 17, 3.2, RES["fire"], hi=False)


def g_flag(s):
    box(s, 12, 6, 5, 52, PL["dark"], r=1.5, hi=False)
    poly(s, [(17, 8), (54, 12), (44, 22), (56, 32), (17, 32)], EN["hull"])
    flat(s, "polygon", EN["orange"][0], points=pts([(24, 16), (34, 20), (24, 24)]))


def g_speed(s):
    for x in (8, 28):
        flat(s, "polygon", PL["teal"][0], points=pts([(x, 12), (x + 14, 12), (x + 30, 32), (x + 14, 52), (x, 52),
                                                      (x + 16, 32)]))
        s.el("polygon", points=pts([(x + 4, 15), (x + 13, 15), (x + 26, 32), (x + 22, 32)]), fill=PL["teal"][2])


def g_drop(s, pal=RES["exogas"]):
    d = "M32 6 C 42 22, 52 32, 52 42 C 52 54, 42 60, 32 60 C 22 60, 12 54, 12 42 C 12 32, 22 22, 32 6 Z"
    s.el("path", d=d, fill=pal[1], stroke=OUT, stroke_width=SW, stroke_linejoin="round")
    s.el("path", d="M31 12 C 39 25, 47 33, 47 42 C 47 51, 40 55, 31 55 C 22 55, 16 50, 16 42 C 16 33, 23 25, 31 12 Z",
         fill=pal[0])
    s.el("circle", cx=24, cy=42, r=5, fill=pal[2])
    s.el("circle", cx=36, cy=32, r=2.5, fill=pal[2])
    s.el("circle", cx=38, cy=46, r=3, fill=pal[2], opacity="0.7")


def g_gear(s):
    p = []
    for i in range(32):
        a = math.radians(i * 360 / 32)
        r = 26 if (i // 2) % 2 == 0 else 19
        p.append((32 + math.cos(a) * r, 32 + math.sin(a) * r))
    poly(s, p, PL["metal"])
    disc(s, 32, 32, 8, PL["dark"], hi=False)
    s.el("circle", cx=32, cy=32, r=3.5, fill=PL["teal"][0])


def g_clock(s):
    disc(s, 32, 32, 25, PL["white"])
    for i in range(12):
        a = math.radians(i * 30)
        s.el("line", x1=32 + math.cos(a) * 17, y1=32 + math.sin(a) * 17, x2=32 + math.cos(a) * 20,
             y2=32 + math.sin(a) * 20, stroke=OUT, stroke_width=2)
    s.el("line", x1=32, y1=32, x2=32, y2=15, stroke=OUT, stroke_width=3.5, stroke_linecap="round")
    s.el("line", x1=32, y1=32, x2=43, y2=38, stroke=PL["teal"][1], stroke_width=3.5, stroke_linecap="round")
    s.el("circle", cx=32, cy=32, r=3, fill=OUT)


def g_trefoil(s):
    trefoil(s, 32, 32, 25, color=OUT, bg=RES["energy"][0])


def g_napalm(s):
    g_flame(s, 30, 30, 0.9)
    g_drop_small(s, 48, 48)


def g_drop_small(s, cx, cy):
    d = "M{0} {1} C {2} {3}, {4} {5}, {0} {6} C {7} {5}, {8} {3}, {0} {1} Z".format(
        n(cx), n(cy - 12), n(cx + 5), n(cy - 4), n(cx + 8), n(cy + 8), n(cy + 10), n(cx - 8), n(cx - 5))
    s.el("path", d=d, fill=RES["fire"][0], stroke=OUT, stroke_width=SW)


def g_ion(s):
    box(s, 22, 4, 20, 12, PL["metal"], r=2)
    box(s, 6, 6, 14, 8, PL["teal"], r=1, hi=False)
    box(s, 44, 6, 14, 8, PL["teal"], r=1, hi=False)
    s.el("polygon", points=pts([(28, 16), (36, 16), (44, 52), (20, 52)]), fill=RES["plasma"][0], opacity="0.75",
         stroke=OUT, stroke_width=1.5)
    s.el("rect", x=30, y=16, width=4, height=36, fill="#ffffff")
    s.el("ellipse", cx=32, cy=54, rx=20, ry=6, fill="none", stroke=OUT, stroke_width=5)
    s.el("ellipse", cx=32, cy=54, rx=20, ry=6, fill="none", stroke=RES["plasma"][0], stroke_width=2.5)


def g_cluster(s):
    for cx, cy, a in [(20, 24, -20), (44, 22, 15), (32, 44, 0)]:
        s.open("rotate(%d %d %d)" % (a, cx, cy))
        bomb_shape(s, cx, cy, 12, PL["dark"], RES["fire"])
        s.close()


def g_mine(s, flame=True):
    disc(s, 32, 36, 20, PL["dark"])
    for i in range(6):
        a = math.radians(i * 60)
        box(s, 32 + math.cos(a) * 22 - 3, 36 + math.sin(a) * 22 - 3, 6, 6, PL["metal"], r=1, hi=False)
    disc(s, 32, 36, 7, RES["hp"], hi=False)
    if flame:
        g_flame(s, 46, 18, 0.45)


def g_emp(s):
    for r, w in [(26, 3), (18, 3)]:
        s.el("circle", cx=32, cy=32, r=r, fill="none", stroke=OUT, stroke_width=w + 3.5)
        s.el("circle", cx=32, cy=32, r=r, fill="none", stroke=RES["plasma"][0], stroke_width=w)
    poly(s, bolt(32, 32, 1.3), RES["energy"])


GLYPHS = {
    "coin": g_coin, "ingots": g_ingots, "crate": g_crate_plus, "crosshair": g_crosshair, "burst": g_burst,
    "bolt": g_bolt, "homing": g_homing, "heart": g_heart, "shield": g_shield, "shield_sword": g_shield_sword,
    "flame": g_flame, "pierce": g_pierce, "dmg_up": g_dmg_up, "splash": g_splash, "flag": g_flag,
    "speed": g_speed, "drop": g_drop, "gear": g_gear, "clock": g_clock, "trefoil": g_trefoil, "napalm": g_napalm,
    "ion": g_ion, "cluster": g_cluster, "mine": lambda s: g_mine(s, True), "emp": g_emp,
}


def place_glyph(s, name, x, y, size):
    s.open("translate(%s %s) scale(%s)" % (n(x), n(y), n(size / 64.0)))
    GLYPHS[name](s)
    s.close()


def badge(s, size, pal_fill, pal_rim):
    s.el("rect", x=2, y=2, width=size - 4, height=size - 4, rx=size * 0.16, fill=pal_fill[1], stroke=OUT,
         stroke_width=SW)
    s.el("rect", x=5, y=5, width=size - 10, height=size - 10, rx=size * 0.12, fill=pal_fill[0], stroke=pal_rim[0],
         stroke_width=2)
    s.el("rect", x=9, y=7.5, width=size * 0.5, height=2.5, rx=1, fill=pal_fill[2], opacity="0.8")


# ---------------------------------------------------------------------------------------------
# Shapes shared by units and projectiles.


def missile_shape(s, cx, tip, length, w, body, band, fin=None):
    """A missile pointing up with its nose at (cx, tip)."""
    fin = fin or body
    flat(s, "polygon", fin[1], points=pts([(cx - w * 0.5, tip + length * 0.72), (cx - w * 1.1, tip + length),
                                           (cx + w * 1.1, tip + length), (cx + w * 0.5, tip + length * 0.72)]))
    s.el("path", d="M{0} {1} C {2} {3}, {2} {4}, {2} {5} L{6} {5} C {6} {4}, {6} {3}, {0} {1} Z".format(
        n(cx), n(tip), n(cx + w / 2), n(tip + w * 0.4), n(tip + w), n(tip + length * 0.95), n(cx - w / 2)),
        fill=body[1], stroke=OUT, stroke_width=SW, stroke_linejoin="round")
    s.el("rect", x=cx - w / 2 + 1, y=tip + w * 0.9, width=w * 0.55, height=length * 0.8, fill=body[0])
    s.el("rect", x=cx - w / 2 + 1.5, y=tip + w * 1.1, width=max(1, w * 0.18), height=length * 0.6, fill=body[2])
    s.el("rect", x=cx - w / 2 + 0.5, y=tip + length * 0.35, width=w - 1, height=max(2, length * 0.1), fill=band[0])


def bomb_shape(s, cx, cy, r, body, fin):
    flat(s, "polygon", fin[0], points=pts([(cx - r * 0.7, cy + r * 1.6), (cx + r * 0.7, cy + r * 1.6),
                                           (cx + r * 0.3, cy + r * 0.6), (cx - r * 0.3, cy + r * 0.6)]))
    ellipse(s, cx, cy, r * 0.72, r * 1.15, body)


def shell_shape(s, cx, cy, w, h, pal, glow=None):
    if glow:
        # a short hot trail behind the shell; the shell moves up to make room for it
        cy -= h * 0.18
        s.el("polygon", points=pts([(cx - w * 0.38, cy + h / 2), (cx + w * 0.38, cy + h / 2), (cx, cy + h * 0.95)]),
             fill=glow, opacity="0.85", stroke=OUT, stroke_width=1)
    s.el("path", d="M{0} {1} C {2} {3}, {2} {4}, {2} {5} L{6} {5} C {6} {4}, {6} {3}, {0} {1} Z".format(
        n(cx), n(cy - h / 2), n(cx + w / 2), n(cy - h * 0.3), n(cy), n(cy + h / 2), n(cx - w / 2)),
        fill=pal[1], stroke=OUT, stroke_width=SW, stroke_linejoin="round")
    s.el("rect", x=cx - w / 2 + 1, y=cy - h * 0.15, width=w * 0.5, height=h * 0.6, fill=pal[0])
    s.el("rect", x=cx - w / 2 + 1.3, y=cy - h * 0.1, width=max(1, w * 0.18), height=h * 0.4, fill=pal[2])


# ---------------------------------------------------------------------------------------------
# Buildings (player palette). Footprints in fine cells (world units).

BUILDING_SIZE = {"NONE": 1, "HEADQUARTERS": 3, "POWER_PLANT": 2, "RECYCLE_STATION": 2, "COLLECTOR": 2,
                 "RESEARCH_LAB": 2, "RADAR_STATION": 2, "NUCLEAR_TOWER": 2, "OIL_STATION": 2,
                 "DISTRACTION_BEACON": 1, "REPAIR_DEPOT": 2, "ANY": 1, "WALL": 1, "AIR_SUPPORT_TOWER": 2,
                 "WIND_TURBINE": 1, "PORTAL": 3, "WRECK": 2}


def foundation(s, size, pal=None):
    pal = pal or PL["dark"]
    box(s, 3, 3, size - 6, size - 6, pal, r=5)
    for x, y in [(7, 7), (size - 10, 7), (7, size - 10), (size - 10, size - 10)]:
        s.el("rect", x=x, y=y, width=3, height=3, fill=PL["metal"][2], opacity="0.6")


def b_marker(s, S, label_cross):
    s.el("rect", x=4, y=4, width=S - 8, height=S - 8, rx=6, fill=PL["hull"][0], opacity="0.25", stroke=OUT,
         stroke_width=SW, stroke_dasharray="6 4")
    if label_cross:
        s.el("line", x1=18, y1=18, x2=S - 18, y2=S - 18, stroke=OUT, stroke_width=3)
        s.el("line", x1=S - 18, y1=18, x2=18, y2=S - 18, stroke=OUT, stroke_width=3)
    else:
        s.el("circle", cx=S / 2, cy=S / 2, r=S * 0.18, fill="none", stroke=OUT, stroke_width=3)


def b_headquarters(s, S):
    foundation(s, S)
    box(s, 14, 14, S - 28, S - 28, PL["hull"], r=8)
    for x, y in [(26, 26), (S - 26, 26), (26, S - 26), (S - 26, S - 26)]:
        disc(s, x, y, 11, PL["metal"])
        s.el("circle", cx=x, cy=y, r=4, fill=PL["teal"][0], stroke=OUT, stroke_width=1)
    octagon = [(S / 2 + math.cos(math.radians(22.5 + 45 * i)) * 48, S / 2 + math.sin(math.radians(22.5 + 45 * i)) * 48)
               for i in range(8)]
    poly(s, octagon, PL["white"])
    disc(s, S / 2, S / 2, 30, PL["hull2"])
    disc(s, S / 2, S / 2, 20, PL["teal"])
    s.el("polygon", points=pts([(S / 2, S / 2 - 12), (S / 2 + 10, S / 2 + 6), (S / 2, S / 2 + 1),
                                (S / 2 - 10, S / 2 + 6)]), fill=PL["white"][0], stroke=OUT, stroke_width=1.5)
    box(s, S / 2 - 18, S - 26, 36, 12, PL["dark"], r=2, hi=False)
    hazard_stripes(s, S / 2 - 17, S - 19, 34, 4, RES["energy"][0])
    box(s, S - 46, 16, 4, 22, PL["metal"], r=1, hi=False)
    disc(s, S - 44, 16, 3.5, PL["teal"], hi=False)


def b_power_plant(s, S):
    foundation(s, S)
    box(s, 10, 50, 60, 64, PL["hull"], r=4)
    for i in range(3):
        box(s, 16 + i * 18, 58, 12, 16, PL["metal"], r=2, hi=False)
    disc(s, 86, 42, 30, PL["white"])
    s.el("circle", cx=86, cy=42, r=19, fill=PL["dark"][1], stroke=OUT, stroke_width=SW)
    s.el("circle", cx=84, cy=40, r=12, fill="#ffffff", opacity="0.5")
    poly(s, bolt(40, 96, 0.9), RES["energy"])
    box(s, 80, 84, 36, 30, PL["teal"], r=3)


def b_recycle_station(s, S):
    foundation(s, S)
    box(s, 12, 14, 56, 56, PL["hull"], r=4)
    s.el("rect", x=22, y=24, width=36, height=36, rx=3, fill=PL["dark"][1], stroke=OUT, stroke_width=SW)
    for i in range(4):
        s.el("rect", x=26 + i * 8, y=28, width=4, height=28, fill=PL["metal"][0])
    box(s, 56, 80, 62, 18, PL["metal"], r=3)
    for i in range(6):
        s.el("line", x1=62 + i * 9, y1=82, x2=62 + i * 9, y2=96, stroke=OUT, stroke_width=1.2)
    disc(s, 94, 40, 20, PL["teal"])
    for i in range(3):
        a = math.radians(-90 + i * 120)
        s.el("line", x1=94, y1=40, x2=94 + math.cos(a) * 12, y2=40 + math.sin(a) * 12, stroke=PL["white"][0],
             stroke_width=3.5, stroke_linecap="round")
    box(s, 14, 84, 34, 30, PL["white"], r=3)


def b_collector(s, S):
    foundation(s, S)
    disc(s, S / 2, S / 2, 40, PL["hull"])
    s.el("circle", cx=S / 2, cy=S / 2, r=24, fill=RES["exogas"][1], stroke=OUT, stroke_width=SW)
    s.el("circle", cx=S / 2 - 3, cy=S / 2 - 3, r=13, fill=RES["exogas"][0])
    s.el("circle", cx=S / 2 - 7, cy=S / 2 - 7, r=4, fill=RES["exogas"][2])
    for x, y in [(20, 20), (S - 20, 20), (20, S - 20), (S - 20, S - 20)]:
        disc(s, x, y, 11, PL["white"])
        s.el("circle", cx=x, cy=y, r=4, fill=PL["teal"][0])
    for i in range(4):
        a = math.radians(45 + i * 90)
        s.el("line", x1=S / 2 + math.cos(a) * 26, y1=S / 2 + math.sin(a) * 26, x2=S / 2 + math.cos(a) * 36,
             y2=S / 2 + math.sin(a) * 36, stroke=OUT, stroke_width=4)


def b_research_lab(s, S):
    foundation(s, S)
    box(s, 10, 60, S - 20, 56, PL["hull"], r=4)
    disc(s, 46, 50, 34, PL["white"])
    s.el("path", d="M20 50 A 26 26 0 0 1 72 50", fill="none", stroke=PL["glass"][1], stroke_width=5)
    s.el("path", d="M24 46 A 22 22 0 0 1 52 26", fill="none", stroke=PL["glass"][2], stroke_width=3)
    box(s, 88, 14, 6, 56, PL["metal"], r=1, hi=False)
    disc(s, 91, 14, 6, PL["teal"], hi=False)
    for i in range(3):
        box(s, 80, 76 + i * 12, 30, 8, PL["teal"], r=2, hi=False)
    box(s, 18, 92, 40, 16, PL["dark"], r=2, hi=False)


def b_radar_station(s, S):
    foundation(s, S)
    box(s, 14, 74, 50, 40, PL["hull"], r=4)
    box(s, 74, 80, 38, 34, PL["white"], r=4)
    disc(s, 70, 52, 16, PL["metal"])
    s.open("rotate(-30 70 52)")
    ellipse(s, 70, 44, 40, 18, PL["white"])
    s.el("ellipse", cx=70, cy=46, rx=28, ry=9, fill=PL["hull"][1])
    box(s, 68, 24, 4, 20, PL["metal"], r=1, hi=False)
    disc(s, 70, 24, 4, PL["teal"], hi=False)
    s.close()


def b_nuclear_tower(s, S):
    foundation(s, S)
    box(s, 10, 10, S - 20, S - 20, PL["hull"], r=8)
    disc(s, S / 2, S / 2, 38, PL["metal"])
    s.el("path", d="M{0} {1} L{0} {2} A 30 30 0 0 1 {0} {1} Z".format(n(S / 2), n(S / 2 - 30), n(S / 2 + 30)),
         fill=PL["white"][0], stroke=OUT, stroke_width=SW)
    s.el("path", d="M{0} {1} L{0} {2} A 30 30 0 0 0 {0} {1} Z".format(n(S / 2 + 2), n(S / 2 - 30), n(S / 2 + 30)),
         fill=PL["white"][1], stroke=OUT, stroke_width=SW)
    trefoil(s, S / 2, S / 2, 14, color=OUT, bg=RES["energy"][0])
    hazard_stripes(s, 16, S - 22, S - 32, 6, RES["energy"][0])


def b_oil_station(s, S):
    foundation(s, S)
    disc(s, 38, 40, 26, PL["white"])
    s.el("circle", cx=38, cy=40, r=14, fill="none", stroke=PL["white"][1], stroke_width=2)
    disc(s, 90, 36, 18, PL["white"])
    box(s, 54, 72, 62, 16, PL["metal"], r=3)
    box(s, 20, 80, 22, 34, PL["hull"], r=3)
    poly(s, [(60, 100), (112, 92), (114, 102), (62, 110)], PL["teal"])
    disc(s, 86, 100, 6, PL["dark"], hi=False)
    s.el("line", x1=38, y1=66, x2=70, y2=76, stroke=OUT, stroke_width=4)


def b_distraction_beacon(s, S):
    foundation(s, S)
    for i in range(3):
        a = math.radians(-90 + i * 120)
        s.el("line", x1=S / 2, y1=S / 2, x2=S / 2 + math.cos(a) * 24, y2=S / 2 + math.sin(a) * 24, stroke=OUT,
             stroke_width=6, stroke_linecap="round")
        s.el("line", x1=S / 2, y1=S / 2, x2=S / 2 + math.cos(a) * 24, y2=S / 2 + math.sin(a) * 24,
             stroke=PL["metal"][0], stroke_width=3, stroke_linecap="round")
    s.el("circle", cx=S / 2, cy=S / 2, r=16, fill=RES["hp"][0], opacity="0.3")
    disc(s, S / 2, S / 2, 10, RES["hp"])
    s.el("circle", cx=S / 2 - 2, cy=S / 2 - 2, r=3.5, fill="#ffffff")


def b_repair_depot(s, S):
    foundation(s, S)
    box(s, 12, 12, S - 24, S - 24, PL["hull"], r=6)
    s.el("rect", x=24, y=24, width=S - 48, height=S - 48, rx=4, fill=PL["dark"][0], stroke=PL["white"][0],
         stroke_width=3, stroke_dasharray="8 6")
    flat(s, "polygon", PL["teal"][0], points=pts([(56, 36), (72, 36), (72, 56), (92, 56), (92, 72), (72, 72),
                                                  (72, 92), (56, 92), (56, 72), (36, 72), (36, 56), (56, 56)]))
    s.el("polygon", points=pts([(58, 38), (62, 38), (62, 58), (58, 58)]), fill=PL["teal"][2])
    for x, y in [(20, 20), (S - 20, 20), (20, S - 20), (S - 20, S - 20)]:
        disc(s, x, y, 6, PL["white"], hi=False)


def b_wall(s, S):
    box(s, 4, 4, S - 8, S - 8, PL["metal"], r=4)
    box(s, 12, 12, S - 24, S - 24, PL["hull"], r=3)
    hazard_stripes(s, 14, S - 20, S - 28, 4, RES["energy"][0])


def b_air_support_tower(s, S):
    foundation(s, S)
    box(s, 8, 8, 76, 76, PL["dark"], r=5)
    s.el("circle", cx=46, cy=46, r=28, fill="none", stroke=PL["white"][0], stroke_width=3)
    s.el("rect", x=36, y=32, width=5, height=28, fill=PL["white"][0])
    s.el("rect", x=51, y=32, width=5, height=28, fill=PL["white"][0])
    s.el("rect", x=36, y=43.5, width=20, height=5, fill=PL["white"][0])
    box(s, 88, 30, 32, 86, PL["hull"], r=4)
    disc(s, 104, 40, 12, PL["glass"])
    box(s, 20, 92, 58, 24, PL["teal"], r=3)


def b_wind_turbine(s, S):
    # The mast's pad and head; the rotor that turns over it is a picture of its own.
    foundation(s, S)
    disc(s, S / 2, S / 2, 12, PL["metal"])


def b_wind_turbine_rotor(s, S):
    rotor(s, S / 2, S / 2, 28, 3, PL["white"], angle=10)
    disc(s, S / 2, S / 2, 6, PL["teal"], hi=False)


def b_portal(s, S):
    box(s, 6, 6, S - 12, S - 12, EN["dark"], r=10)
    for x, y in [(18, 18), (S - 18, 18), (18, S - 18), (S - 18, S - 18)]:
        poly(s, [(x, y - 12), (x + 10, y), (x, y + 12), (x - 10, y)], EN["hull"])
    s.el("circle", cx=S / 2, cy=S / 2, r=62, fill=EN["hull"][1], stroke=OUT, stroke_width=SW)
    s.el("circle", cx=S / 2, cy=S / 2, r=50, fill=EN["orange"][1])
    for r, c in [(40, EN["orange"][0]), (28, "#ffd08a"), (14, "#fff6e0")]:
        s.el("circle", cx=S / 2, cy=S / 2, r=r, fill=c)
    for i in range(6):
        a = math.radians(i * 60 + 15)
        s.el("path", d="M{0} {1} Q {2} {3}, {4} {5}".format(
            n(S / 2 + math.cos(a) * 12), n(S / 2 + math.sin(a) * 12), n(S / 2 + math.cos(a + 0.8) * 30),
            n(S / 2 + math.sin(a + 0.8) * 30), n(S / 2 + math.cos(a + 0.4) * 46), n(S / 2 + math.sin(a + 0.4) * 46)),
            fill="none", stroke=EN["hull"][1], stroke_width=3, stroke_linecap="round")


def b_wreck(s, S):
    s.el("ellipse", cx=S / 2 + 4, cy=S / 2 + 6, rx=56, ry=40, fill="#000000", opacity="0.25")
    poly(s, [(14, 70), (40, 30), (96, 18), (116, 40), (104, 86), (60, 110), (22, 100)], PL["metal"])
    poly(s, [(36, 60), (58, 40), (86, 38), (90, 64), (64, 84)], PL["hull2"])
    disc(s, 72, 58, 10, PL["glass"])
    for x1, y1, x2, y2 in [(30, 80, 52, 92), (92, 28, 104, 48), (48, 36, 58, 52)]:
        s.el("line", x1=x1, y1=y1, x2=x2, y2=y2, stroke=OUT, stroke_width=2.5, stroke_linecap="round")
    poly(s, [(104, 80), (124, 96), (112, 112), (96, 100)], PL["teal"])
    s.el("circle", cx=40, cy=60, r=8, fill="#1c1c1c", opacity="0.5")


# Wall pieces by the sides they join (the piece shown depends on which neighbours touch it).
WALL_PIECES = {
    "WALLSTRAIGHTWE": "EW", "WALLSTRAIGHTSN": "NS", "WALLCORNERSE": "NW", "WALLCORNERSW": "NE",
    "WALLCORNERNE": "SW", "WALLCORNERNW": "SE", "WALLSIDEN": "NEW", "WALLSIDES": "SEW", "WALLSIDEW": "NSW",
    "WALLSIDEE": "NSE", "WALLCROSS": "NSEW",
}


def wall_piece(s, S, sides):
    c = S / 2
    arm = S * 0.44
    for side in "NSEW":
        if side not in sides:
            continue
        if side == "N":
            box(s, c - arm / 2, -2, arm, c + 2, PL["metal"], r=1, hi=False)
        elif side == "S":
            box(s, c - arm / 2, c, arm, c + 2, PL["metal"], r=1, hi=False)
        elif side == "W":
            box(s, -2, c - arm / 2, c + 2, arm, PL["metal"], r=1, hi=False)
        else:
            box(s, c, c - arm / 2, c + 2, arm, PL["metal"], r=1, hi=False)
    box(s, 14, 14, S - 28, S - 28, PL["metal"], r=4)
    box(s, 20, 20, S - 40, S - 40, PL["hull"], r=3)
    for side in sides:
        # a yellow band marks each joint
        if side in "NS":
            y = 4 if side == "N" else S - 8
            s.el("rect", x=c - arm / 2 + 2, y=y, width=arm - 6, height=3, fill=RES["energy"][0])
        else:
            x = 4 if side == "W" else S - 8
            s.el("rect", x=x, y=c - arm / 2 + 2, width=3, height=arm - 6, fill=RES["energy"][0])


def wall_self_healing(s, S):
    s.el("circle", cx=S * 0.72, cy=S * 0.28, r=11, fill=PL["teal"][1], stroke=OUT, stroke_width=SW)
    flat(s, "polygon", PL["white"][0], points=pts([(S * 0.72 - 2.5, S * 0.28 - 7), (S * 0.72 + 2.5, S * 0.28 - 7),
                                                   (S * 0.72 + 2.5, S * 0.28 - 2.5), (S * 0.72 + 7, S * 0.28 - 2.5),
                                                   (S * 0.72 + 7, S * 0.28 + 2.5), (S * 0.72 + 2.5, S * 0.28 + 2.5),
                                                   (S * 0.72 + 2.5, S * 0.28 + 7), (S * 0.72 - 2.5, S * 0.28 + 7),
                                                   (S * 0.72 - 2.5, S * 0.28 + 2.5), (S * 0.72 - 7, S * 0.28 + 2.5),
                                                   (S * 0.72 - 7, S * 0.28 - 2.5), (S * 0.72 - 2.5, S * 0.28 - 2.5)]))


BUILDING_DRAW = {
    "NONE": lambda s, S: b_marker(s, S, True), "ANY": lambda s, S: b_marker(s, S, False),
    "HEADQUARTERS": b_headquarters, "POWER_PLANT": b_power_plant, "RECYCLE_STATION": b_recycle_station,
    "COLLECTOR": b_collector, "RESEARCH_LAB": b_research_lab, "RADAR_STATION": b_radar_station,
    "NUCLEAR_TOWER": b_nuclear_tower, "OIL_STATION": b_oil_station, "DISTRACTION_BEACON": b_distraction_beacon,
    "REPAIR_DEPOT": b_repair_depot, "WALL": b_wall, "AIR_SUPPORT_TOWER": b_air_support_tower,
    "WIND_TURBINE": b_wind_turbine, "PORTAL": b_portal, "WRECK": b_wreck,
}

# ---------------------------------------------------------------------------------------------
# Turrets: (footprint, base kind, head kind, tier). Tier 1 steel, 2 teal trim, 3 white trim.

TURRET_TABLE = {
    "ARTILLERY": (2, "heavy", "artillery", 1), "GAU": (1, "round", "gatling", 1),
    "TURRET_03": (1, "round", "cannon", 1), "TESLA": (1, "round", "tesla", 1),
    "ENHANCED_TESLA": (1, "round", "tesla", 2), "ULTRAVOLT": (2, "heavy", "tesla", 3),
    "NAPALMIZER": (1, "square", "flame", 2), "FLAMETHROWER": (1, "square", "flame", 1),
    "SUPER_NAPALMIZER": (2, "heavy", "flame", 3), "ENHANCED_FLAMETHROWER": (1, "square", "flame", 2),
    "ENHANCED_SAMSITE": (1, "square", "missile", 2), "SAMSITE": (1, "square", "missile", 1),
    "SWARMSITE": (2, "heavy", "swarm", 3), "CLUSTER_MINE": (1, "plate", "mine", 2),
    "NUCLEAR_MINE": (1, "plate", "mine", 3), "MACHINEGUN": (1, "round", "mg", 1),
    "FLAK2000": (1, "square", "flak", 1), "VITIATOR_CANNON": (2, "heavy", "cannon", 3),
    "ENHANCED_CANNON": (1, "round", "cannon", 2), "CANNON": (1, "round", "cannon", 1),
    "HIGH_RANGE": (2, "heavy", "longgun", 2), "DUAL_GAU": (1, "round", "gatling", 2),
    "CLUSTER": (2, "heavy", "mortar", 2), "ATOMIC_BOMB": (2, "heavy", "silo", 3),
    "INFINITY": (2, "heavy", "prism", 3), "TURRET_26": (1, "square", "cannon", 2),
    "ENHANCED_RAILGUN": (2, "heavy", "railgun", 3), "RAGNAROK_STATION": (2, "heavy", "ragnarok", 3),
    "MINE": (1, "plate", "mine", 1), "PAK": (1, "square", "pak", 1), "ENERGY": (1, "round", "energy", 1),
    "RAILGUN": (1, "square", "railgun", 2), "PULSELIGHT": (1, "round", "pulse", 2),
    "FLAK4000": (2, "heavy", "flak", 3),
}


# Gatling parts. One barrel group per weapon, on the head's canvas and centred on its weapon's
# barrel: three barrels for the single gun, a pair for each gun of the double one. The drum at the
# barrels' root is the part that visibly spins; its canvas is its own, centred on its axle.
GATLING_DRUM_Y = 11  # drum centre north of the turning point, in 1/64 of a footprint


def gatling_barrels(s, S, tier):
    c = S / 2
    u = S / 64.0
    xs = [c - 5 * u, c, c + 5 * u] if tier == 1 else [c - 2.5 * u, c + 2.5 * u]
    for x in xs:
        barrel(s, x, 6 * u, 24 * u, 3.5 * u, PL["metal"])
    w = 24 * u if tier == 1 else 12 * u
    box(s, c - w / 2, 18 * u, w, 6 * u, PL["dark"], r=2, hi=False)


def gatling_drum(s, S):
    c = S / 2
    disc(s, c, c, S * 0.42, PL["dark"], hi=False)
    for i in range(6):
        a = math.radians(i * 60)
        s.el("circle", cx=n(c + math.cos(a) * S * 0.24), cy=n(c + math.sin(a) * S * 0.24), r=n(S * 0.07),
             fill="#101418")
    # A bright mark so that the turn shows.
    s.el("circle", cx=n(c), cy=n(c - S * 0.24), r=n(S * 0.08), fill=PL["teal"][2])


def trim(tier):
    return {1: PL["metal"], 2: PL["teal"], 3: PL["white"]}[tier]


def turret_base(s, S, kind, tier):
    c = S / 2
    t = trim(tier)
    if kind == "round":
        box(s, 4, 4, S - 8, S - 8, PL["dark"], r=8)
        disc(s, c, c, S * 0.38, PL["base"])
        s.el("circle", cx=c, cy=c, r=S * 0.26, fill="none", stroke=t[0], stroke_width=2.5)
    elif kind == "square":
        box(s, 4, 4, S - 8, S - 8, PL["base"], r=5)
        for x, y in [(10, 10), (S - 16, 10), (10, S - 16), (S - 16, S - 16)]:
            s.el("rect", x=x, y=y, width=6, height=6, rx=1, fill=t[0], stroke=OUT, stroke_width=1)
        s.el("circle", cx=c, cy=c, r=S * 0.3, fill=PL["dark"][1], stroke=OUT, stroke_width=1.5)
    elif kind == "plate":
        poly(s, [(c, 4), (S - 4, c), (c, S - 4), (4, c)], PL["dark"])
        s.el("rect", x=c - 10, y=c - 10, width=20, height=20, rx=2, fill=PL["base"][0], stroke=OUT, stroke_width=1.5)
        hazard_stripes(s, c - 9, c + 5, 18, 4, RES["energy"][0])
        for x, y in [(c, 12), (S - 12, c), (c, S - 12), (12, c)]:
            s.el("circle", cx=x, cy=y, r=3, fill=t[0], stroke=OUT, stroke_width=1)
    else:  # heavy, 2 x 2
        oct_pts = []
        for i in range(8):
            a = math.radians(22.5 + 45 * i)
            oct_pts.append((c + math.cos(a) * (S * 0.5 - 3), c + math.sin(a) * (S * 0.5 - 3)))
        poly(s, oct_pts, PL["dark"])
        disc(s, c, c, S * 0.36, PL["base"])
        s.el("circle", cx=c, cy=c, r=S * 0.3, fill="none", stroke=t[0], stroke_width=3, stroke_dasharray="10 5")
        for i in range(4):
            a = math.radians(45 + 90 * i)
            s.el("circle", cx=c + math.cos(a) * S * 0.42, cy=c + math.sin(a) * S * 0.42, r=4, fill=t[0], stroke=OUT,
                 stroke_width=1.5)


def turret_head(s, S, kind, tier):
    c = S / 2
    u = S / 64.0  # 1 for a 1 x 1 turret, 2 for 2 x 2
    t = trim(tier)
    hull = PL["hull"] if tier < 3 else PL["hull2"]
    if kind == "cannon":
        w = 7 if tier == 1 else 9
        if tier == 3:
            barrel(s, c - 8 * u, 4 * u, 26 * u, 6 * u, PL["metal"], brake=True)
            barrel(s, c + 8 * u, 4 * u, 26 * u, 6 * u, PL["metal"], brake=True)
            barrel(s, c, 2 * u, 28 * u, 8 * u, PL["metal"], brake=True)
        else:
            barrel(s, c, 5 * u, 26 * u, w * u, PL["metal"], brake=tier == 2)
        disc(s, c, c + 3 * u, 18 * u, hull)
        box(s, c - 7 * u, c + 9 * u, 14 * u, 6 * u, t, r=1.5, hi=False)
    elif kind == "gatling":
        # The barrels and their drum spin, so they are pictures of their own (gatling_barrels,
        # gatling_drum); the head is the housing.
        box(s, c - 16 * u, c - 8 * u, 32 * u, 28 * u, hull, r=5)
        s.el("rect", x=c - 8 * u, y=c + 6 * u, width=16 * u, height=5 * u, rx=1.5, fill=t[0], stroke=OUT,
             stroke_width=1)
    elif kind == "mg":
        for x in (c - 4 * u, c + 4 * u):
            barrel(s, x, 9 * u, 22 * u, 3 * u, PL["metal"])
        disc(s, c, c + 3 * u, 15 * u, hull)
        s.el("rect", x=c - 5 * u, y=c + 6 * u, width=10 * u, height=4 * u, fill=t[0], stroke=OUT, stroke_width=1)
    elif kind == "tesla":
        rings = {1: [16], 2: [18, 12], 3: [20, 14, 8]}[tier]
        s.el("circle", cx=c, cy=c, r=24 * u, fill=RES["plasma"][0], opacity="0.18")
        for i in range(4):
            a = math.radians(45 + 90 * i)
            s.el("line", x1=c, y1=c, x2=c + math.cos(a) * 22 * u, y2=c + math.sin(a) * 22 * u, stroke=OUT,
                 stroke_width=5 * u, stroke_linecap="round")
            s.el("circle", cx=c + math.cos(a) * 22 * u, cy=c + math.sin(a) * 22 * u, r=3.5 * u, fill=RES["plasma"][0],
                 stroke=OUT, stroke_width=1.5)
        for r in rings:
            disc(s, c, c, r * u, PL["metal"] if r == rings[0] else t, hi=r == rings[0])
        disc(s, c, c, 5 * u, RES["plasma"], hi=False)
        poly(s, bolt(c, 8 * u, 0.45 * u), RES["plasma"], hi=False)
    elif kind == "flame":
        barrel(s, c, 6 * u, 24 * u, 8 * u, PL["metal"])
        s.el("rect", x=c - 5 * u, y=4 * u, width=10 * u, height=5 * u, rx=2, fill=RES["fire"][0], stroke=OUT,
             stroke_width=1.5)
        box(s, c - 17 * u, c - 6 * u, 34 * u, 26 * u, hull, r=4)
        tanks = 1 if tier == 1 else 2
        for i in range(tanks):
            x = c - 5 * u if tanks == 1 else c - 11 * u + i * 12 * u
            ellipse(s, x + 5 * u, c + 7 * u, 5 * u, 9 * u, RES["fire"] if tier > 1 else t)
    elif kind == "missile":
        rows = 2 if tier == 1 else 3
        box(s, c - 19 * u, c - 19 * u, 38 * u, 36 * u, hull, r=4)
        for i in range(2):
            for j in range(rows):
                x = c - 9 * u + i * 18 * u
                y = c - 13 * u + j * (22 * u / rows) + 3 * u
                s.el("circle", cx=x, cy=y, r=5 * u, fill=PL["dark"][1], stroke=OUT, stroke_width=1.5)
                s.el("circle", cx=x, cy=y - 1 * u, r=2.5 * u, fill=RES["hp"][0])
        box(s, c - 6 * u, c + 14 * u, 12 * u, 6 * u, t, r=1.5, hi=False)
    elif kind == "swarm":
        box(s, c - 26 * u, c - 22 * u, 52 * u, 40 * u, hull, r=5)
        for i in range(5):
            for j in range(3):
                x = c - 20 * u + i * 10 * u
                y = c - 14 * u + j * 11 * u
                s.el("circle", cx=x, cy=y, r=3.5 * u, fill=PL["dark"][1], stroke=OUT, stroke_width=1.5)
                s.el("circle", cx=x, cy=y - 0.8 * u, r=1.6 * u, fill=RES["hp"][0])
        box(s, c - 10 * u, c + 20 * u, 20 * u, 7 * u, t, r=2, hi=False)
    elif kind == "mine":
        disc(s, c, c, 16 * u, hull)
        s.el("rect", x=c - 6 * u, y=c - 19 * u, width=12 * u, height=8 * u, rx=2, fill=PL["dark"][0], stroke=OUT,
             stroke_width=1.5)
        if tier == 3:
            trefoil(s, c, c + 1 * u, 7 * u, color=OUT, bg=RES["energy"][0])
        elif tier == 2:
            for dx, dy in [(-4, -3), (4, -3), (0, 4)]:
                s.el("circle", cx=c + dx * u, cy=c + dy * u, r=3 * u, fill=RES["hp"][0], stroke=OUT, stroke_width=1)
        else:
            s.el("circle", cx=c, cy=c, r=4.5 * u, fill=RES["hp"][0], stroke=OUT, stroke_width=1.2)
    elif kind == "flak":
        xs = [c - 9 * u, c - 3 * u, c + 3 * u, c + 9 * u]
        for x in xs:
            barrel(s, x, 5 * u, 24 * u, 4 * u, PL["metal"], brake=tier == 3)
        box(s, c - 18 * u, c - 8 * u, 36 * u, 26 * u, hull, r=4)
        disc(s, c, c + 4 * u, 6 * u, t, hi=False)
    elif kind == "artillery":
        barrel(s, c, 4 * u, 34 * u, 8 * u, PL["metal"], brake=True)
        box(s, c - 5 * u, c - 10 * u, 10 * u, 8 * u, PL["dark"], r=1, hi=False)
        box(s, c - 19 * u, c - 6 * u, 38 * u, 30 * u, hull, r=6)
        box(s, c - 10 * u, c + 10 * u, 20 * u, 6 * u, t, r=1.5, hi=False)
    elif kind == "longgun":
        barrel(s, c, 2 * u, 38 * u, 6 * u, PL["metal"], brake=True)
        disc(s, c, c + 6 * u, 19 * u, hull)
        box(s, c - 3 * u, c - 2 * u, 6 * u, 22 * u, t, r=1.5, hi=False)
    elif kind == "railgun":
        for x in (c - 7 * u, c + 7 * u):
            box(s, x - 3 * u, 3 * u, 6 * u, 34 * u, PL["metal"], r=1, hi=False)
        s.el("rect", x=c - 3 * u, y=5 * u, width=6 * u, height=30 * u, fill=RES["plasma"][0], opacity="0.8")
        box(s, c - 16 * u, c - 4 * u, 32 * u, 26 * u, hull, r=4)
        for i in range(3 if tier == 3 else 2):
            s.el("rect", x=c - 10 * u, y=c + 1 * u + i * 6 * u, width=20 * u, height=3 * u, fill=t[0], stroke=OUT,
                 stroke_width=1)
    elif kind == "pulse":
        s.el("polygon", points=pts([(c - 4 * u, 12 * u), (c + 4 * u, 12 * u), (c + 10 * u, 2 * u),
                                    (c - 10 * u, 2 * u)]), fill=RES["plasma"][0], opacity="0.5")
        barrel(s, c, 10 * u, 18 * u, 10 * u, PL["metal"])
        disc(s, c, 12 * u, 5 * u, PL["glass"], hi=False)
        disc(s, c, c + 4 * u, 17 * u, hull)
        disc(s, c, c + 4 * u, 6 * u, t, hi=False)
    elif kind == "energy":
        barrel(s, c, 10 * u, 16 * u, 6 * u, PL["metal"])
        disc(s, c, c + 2 * u, 18 * u, hull)
        s.el("circle", cx=c, cy=c + 2 * u, r=12 * u, fill=RES["plasma"][0], opacity="0.35")
        disc(s, c, c + 2 * u, 8 * u, RES["plasma"])
    elif kind == "mortar":
        box(s, c - 20 * u, c - 16 * u, 40 * u, 36 * u, hull, r=6)
        for i, (dx, dy) in enumerate([(-9, -7), (9, -7), (-9, 9), (9, 9), (0, 1)]):
            s.el("circle", cx=c + dx * u, cy=c + dy * u, r=5.5 * u, fill=PL["dark"][1], stroke=OUT, stroke_width=1.5)
            s.el("circle", cx=c + dx * u - 1, cy=c + dy * u - 1, r=3 * u, fill=PL["metal"][0])
        box(s, c - 8 * u, 10 * u, 16 * u, 6 * u, t, r=1.5, hi=False)
    elif kind == "silo":
        disc(s, c, c, 24 * u, hull)
        s.el("path", d="M{0} {1} L{0} {2} A {3} {3} 0 0 1 {0} {1} Z".format(
            n(c), n(c - 18 * u), n(c + 18 * u), n(18 * u)), fill=PL["white"][1], stroke=OUT, stroke_width=SW)
        s.el("path", d="M{0} {1} L{0} {2} A {3} {3} 0 0 0 {0} {1} Z".format(
            n(c), n(c - 18 * u), n(c + 18 * u), n(18 * u)), fill=PL["white"][0], stroke=OUT, stroke_width=SW)
        trefoil(s, c, c, 8 * u, color=OUT, bg=RES["energy"][0])
        box(s, c - 4 * u, 4 * u, 8 * u, 8 * u, t, r=2, hi=False)
    elif kind == "prism":
        s.el("polygon", points=pts([(c, 0), (c + 6 * u, 14 * u), (c - 6 * u, 14 * u)]), fill=RES["plasma"][0],
             opacity="0.45")
        poly(s, [(c, 6 * u), (c + 16 * u, c + 4 * u), (c, c + 18 * u), (c - 16 * u, c + 4 * u)], PL["glass"])
        poly(s, [(c, 14 * u), (c + 7 * u, c + 2 * u), (c, c + 10 * u), (c - 7 * u, c + 2 * u)], PL["white"], hi=False)
        for side in (-1, 1):
            box(s, c + side * 22 * u - 4 * u, c - 8 * u, 8 * u, 24 * u, hull, r=2, hi=False)
    elif kind == "ragnarok":
        barrel(s, c, 2 * u, 30 * u, 7 * u, PL["metal"], brake=True)
        for side in (-1, 1):
            box(s, c + side * 17 * u - 8 * u, c - 14 * u, 16 * u, 26 * u, PL["hull2"], r=3)
            for j in range(3):
                s.el("circle", cx=c + side * 17 * u, cy=c - 9 * u + j * 8 * u, r=2.6 * u, fill=RES["hp"][0],
                     stroke=OUT, stroke_width=1)
        disc(s, c, c + 4 * u, 15 * u, hull)
        disc(s, c, c + 4 * u, 6 * u, t, hi=False)
    elif kind == "pak":
        barrel(s, c, 3 * u, 28 * u, 5 * u, PL["metal"], brake=True)
        poly(s, [(c - 18 * u, c - 4 * u), (c + 18 * u, c - 4 * u), (c + 14 * u, c + 6 * u), (c - 14 * u, c + 6 * u)],
             hull)
        box(s, c - 7 * u, c + 4 * u, 14 * u, 12 * u, t, r=2)
    else:
        raise ValueError(kind)


# ---------------------------------------------------------------------------------------------
# Enemies (enemy palette), all facing up.

def e_tank(s, S, hull_w=0.56, hull_l=0.78, turret=0.2, barrels=((0.42, 0.09),), tread_w=0.16, pal=None,
           extras=(), wheels=False, hover=False, tread_lines=False):
    pal = pal or EN["hull"]
    c = S / 2
    hw, hl = S * hull_w, S * hull_l
    top = c - hl / 2
    if hover:
        for side in (-1, 1):
            s.el("ellipse", cx=c + side * hw * 0.55, cy=c + hl * 0.42, rx=S * 0.06, ry=S * 0.1, fill=EN["orange"][0],
                 opacity="0.6")
    elif wheels:
        # The wheels are parts of their own (tank_parts), so they can steer.
        pass
    else:
        # The tread lines are the scrolling tracks part (tank_parts), unless the body keeps them.
        tw = S * tread_w
        for side in (-1, 1):
            tread(s, c + side * (hw / 2) - (tw if side < 0 else 0), top - S * 0.02, tw, hl + S * 0.04, EN["dark"],
                  lines=tread_lines)
    if "blade" in extras:
        poly(s, [(c - hw * 0.75, top - S * 0.02), (c + hw * 0.75, top - S * 0.02), (c + hw * 0.65, top - S * 0.12),
                 (c - hw * 0.65, top - S * 0.12)], EN["grey"])
    if "saws" in extras:
        for side in (-1, 1):
            disc(s, c + side * hw * 0.35, top - S * 0.02, S * 0.11, EN["grey"])
            for i in range(8):
                a = math.radians(i * 45)
                cx, cy = c + side * hw * 0.35, top - S * 0.02
                s.el("line", x1=cx, y1=cy, x2=cx + math.cos(a) * S * 0.13, y2=cy + math.sin(a) * S * 0.13,
                     stroke=OUT, stroke_width=2)
    if hover:
        poly(s, [(c, top - S * 0.04), (c + hw * 0.55, top + hl * 0.3), (c + hw * 0.5, top + hl),
                 (c - hw * 0.5, top + hl), (c - hw * 0.55, top + hl * 0.3)], pal)
    else:
        box(s, c - hw / 2, top, hw, hl, pal, r=S * 0.05)
        s.el("rect", x=c - hw / 2 + 3, y=top + hl - S * 0.1, width=hw - 6, height=S * 0.05, fill=EN["grey"][1])
    if "pods" in extras:
        for side in (-1, 1):
            box(s, c + side * hw * 0.3 - S * 0.08, top + hl * 0.5, S * 0.16, S * 0.22, EN["grey"], r=2)
            for j in range(2):
                s.el("circle", cx=c + side * hw * 0.3, cy=top + hl * 0.5 + S * (0.055 + 0.1 * j), r=S * 0.03,
                     fill=EN["orange"][0], stroke=OUT, stroke_width=1)
    if "rack" in extras:
        box(s, c - hw * 0.4, top + hl * 0.55, hw * 0.8, hl * 0.35, EN["grey"], r=2)
        for i in range(4):
            s.el("circle", cx=c - hw * 0.3 + i * hw * 0.2, cy=top + hl * 0.72, r=S * 0.03, fill=EN["orange"][0],
                 stroke=OUT, stroke_width=1)
    if "bomb" in extras:
        disc(s, c, c + hl * 0.12, S * 0.15, EN["orange"])
        s.el("line", x1=c, y1=c + hl * 0.12 - S * 0.15, x2=c + S * 0.06, y2=c - S * 0.08, stroke=OUT, stroke_width=2)
    if "dish" in extras:
        ellipse(s, c, top + hl * 0.78, S * 0.14, S * 0.07, EN["grey"])
    if "mirror" in extras:
        s.el("path", d="M{0} {1} Q {2} {3}, {4} {1}".format(n(c - hw * 0.45), n(top + S * 0.06), n(c),
                                                             n(top - S * 0.08), n(c + hw * 0.45)),
             fill="none", stroke=OUT, stroke_width=6)
        s.el("path", d="M{0} {1} Q {2} {3}, {4} {1}".format(n(c - hw * 0.45), n(top + S * 0.06), n(c),
                                                             n(top - S * 0.08), n(c + hw * 0.45)),
             fill="none", stroke=EN["glass"][2], stroke_width=3)
    if "jets" in extras:
        for side in (-1, 1):
            s.el("circle", cx=c + side * hw * 0.25, cy=top + hl + S * 0.02, r=S * 0.045, fill=EN["orange"][0],
                 stroke=OUT, stroke_width=1.5)
    if "turret_part" not in extras:
        tank_turret(s, S, turret, barrels, pal)
    if "twin" in extras:
        for side in (-1, 1):
            barrel(s, c + side * hw * 0.32, top + hl * 0.05, hl * 0.35, S * 0.05, EN["grey"])
            disc(s, c + side * hw * 0.32, top + hl * 0.42, S * 0.08, EN["hull2"])


def tank_turret(s, S, turret, barrels, pal):
    """A tank's turret and its barrels, about the middle of the body's canvas."""
    c = S / 2
    n_b = len(barrels)
    for i, (bl, bw) in enumerate(barrels):
        off = (i - (n_b - 1) / 2) * S * max(bw, 0.06) * 1.4
        barrel(s, c + off, c - S * bl, S * bl, S * bw, EN["grey"], brake=bl > 0.4)
    if turret > 0:
        disc(s, c, c + S * 0.02, S * turret, EN["hull2"] if pal == EN["hull"] else EN["hull"])
        s.el("circle", cx=c - S * 0.04, cy=c + S * 0.06, r=S * 0.035, fill=EN["orange"][0], stroke=OUT,
             stroke_width=1)


def _tank(**kw):
    """The painter of a tank body; it keeps its shape, which the parts are cut to."""
    def paint(s, S):
        e_tank(s, S, **kw)
    paint.shape = kw
    return paint


def tank_parts(name, size_units, shape):
    """The moving parts of a tank drawn apart from its body: its running gear, and a rocket
    launcher that tilts to its shots ("launcher" among the extras: the rack where the body would
    draw it). Returns (svgs by file name, layout in world units from the centre)."""
    svgs, layout = running_gear(name, size_units, shape)
    if "turret_part" in shape.get("extras", ()):
        # The turret turns on the hull after the target: the same picture on a canvas of its own.
        S = size_units * PPU
        top = Svg(S, S)
        tank_turret(top, S, shape.get("turret", 0.2), shape.get("barrels", ((0.42, 0.09),)),
                    shape.get("pal") or EN["hull"])
        svgs[name + "_TURRET"] = top
        layout["turret"] = "Enemies/Parts/%s_TURRET.svg" % name
    if "launcher" in shape.get("extras", ()):
        S = size_units * PPU
        hw, hl = S * shape.get("hull_w", 0.56), S * shape.get("hull_l", 0.78)
        rw, rh = hw * 0.8, hl * 0.35
        rack = Svg(rw + 2, rh + 2)
        box(rack, 1, 1, rw, rh, EN["grey"], r=2)
        for i in range(4):
            x = 1 + rw * (0.125 + 0.25 * i)
            rack.el("line", x1=x, y1=1 + rh * 0.15, x2=x, y2=1 + rh * 0.85, stroke=OUT, stroke_width=1, opacity="0.5")
            rack.el("circle", cx=x, cy=1 + rh * 0.3, r=S * 0.03, fill=EN["orange"][0], stroke=OUT, stroke_width=1)
        top = S / 2 - hl / 2
        svgs[name + "_LAUNCHER"] = rack
        layout["launcher"] = "Enemies/Parts/%s_LAUNCHER.svg" % name
        layout["launcherY"] = round((S / 2 - (top + hl * 0.55 + rh / 2)) / PPU, 3)
    return svgs, layout


def running_gear(name, size_units, shape):
    """The two tracks as one picture whose tread lines tile along its width (it lies across the
    hull, so a texture scroll runs them), or one tyre per wheel."""
    S = size_units * PPU
    hw, hl = S * shape.get("hull_w", 0.56), S * shape.get("hull_l", 0.78)
    top = S / 2 - hl / 2
    u = 1.0 / PPU
    if shape.get("hover") or shape.get("tread_lines"):
        return {}, {}
    if shape.get("wheels"):
        ww, wl = S * 0.1, S * 0.16
        tyre = Svg(ww + 2, wl + 2)
        box(tyre, 1, 1, ww, wl, EN["dark"], r=3, hi=False)
        yy = 1 + wl * 0.2
        while yy < wl:
            tyre.el("line", x1=2.2, y1=yy, x2=ww - 0.2, y2=yy, stroke=OUT, stroke_width=1, opacity="0.55")
            yy += wl * 0.2
        wheels = []
        for side in (-1, 1):
            for j in range(4):
                x = side * (hw / 2 + S * 0.02)
                y = S / 2 - (top + hl * (0.15 + 0.23 * j))
                wheels.append({"x": round(x * u, 3), "y": round(y * u, 3), "front": j == 0,
                               "side": "Left" if side < 0 else "Right"})
        return {name + "_WHEEL": tyre}, {"wheel": "Enemies/Parts/%s_WHEEL.svg" % name, "wheels": wheels}
    tw = S * shape.get("tread_w", 0.16)
    length, across = hl + S * 0.04, hw + 2 * tw
    tracks = Svg(length, across)
    count = max(2, int(round(length / max(3.0, tw * 0.9))))
    step = length / count
    for band in (0.0, across - tw):
        for i in range(count):
            x = (i + 0.5) * step
            # Track links: a light edge and its shadow, so the run reads on the dark tread.
            tracks.el("line", x1=x, y1=band + 2, x2=x, y2=band + tw - 2, stroke=EN["dark"][2], stroke_width=2.2)
            tracks.el("line", x1=x + 1.6, y1=band + 2, x2=x + 1.6, y2=band + tw - 2, stroke=OUT, stroke_width=1,
                      opacity="0.7")
    return {name + "_TRACKS": tracks}, {"tracks": "Enemies/Parts/%s_TRACKS.svg" % name,
                                        "trackLength": round(length * u, 3)}


def direction_svgs(size_units, painter, count):
    """One picture per direction for a unit shown by direction sprites: sprite i faces i / count
    of a turn clockwise from north, on a canvas wide enough for any turn."""
    S = size_units * PPU
    side = math.ceil(S * math.sqrt(2))
    out = []
    for i in range(count):
        s = Svg(side, side)
        # One matrix: the body's centre onto the canvas centre, turned clockwise (y runs down).
        a = math.radians(360.0 * i / count)
        ca, sa = math.cos(a), math.sin(a)
        ox, oy = side / 2 - (ca * S / 2 - sa * S / 2), side / 2 - (sa * S / 2 + ca * S / 2)
        s.open("matrix(%s %s %s %s %s %s)" % ("%.4f" % ca, "%.4f" % sa, "%.4f" % -sa, "%.4f" % ca, "%.3f" % ox,
                                               "%.3f" % oy))
        painter(s, S)
        s.close()
        out.append(s)
    return out


def e_soldier(s, S, kind):
    c = S / 2
    body = EN["hull"] if kind != "stealth" else EN["dark"]
    scale = 1.5 if kind == "cybotron" else 1.25
    k = S / 64.0 * scale
    if kind == "cybotron":
        for side in (-1, 1):
            tread(s, c + side * 12 * k - 3 * k, c + 2 * k, 6 * k, 12 * k, EN["dark"])
    weapon_len = {"railgun": 20, "laser": 16, "atomic": 14, "suicide": 0, "cybotron": 12}.get(kind, 14)
    if weapon_len:
        barrel(s, c + 7 * k, c - 4 * k - weapon_len * k, weapon_len * k + 6 * k, 3.5 * k, EN["grey"])
        if kind == "laser":
            s.el("circle", cx=c + 7 * k, cy=c - 22 * k, r=2.5 * k, fill=EN["orange"][2], stroke=OUT, stroke_width=1)
        if kind == "railgun":
            s.el("rect", x=c + 6 * k, y=c - 28 * k, width=2 * k, height=20 * k, fill=RES["plasma"][0])
        if kind == "cybotron":
            barrel(s, c - 7 * k, c - 20 * k, 22 * k, 3.5 * k, EN["grey"])
    ellipse(s, c, c + 2 * k, 12 * k, 7 * k, body)
    if kind in ("cyborg", "laser", "railgun", "stealth", "atomic", "cybotron"):
        box(s, c - 7 * k, c + 5 * k, 14 * k, 7 * k, EN["grey"], r=1.5, hi=False)
    if kind == "atomic":
        trefoil(s, c, c + 8.5 * k, 3.6 * k, color=OUT, bg=RES["energy"][0])
    if kind == "suicide":
        for dx in (-7, 0, 7):
            ellipse(s, c + dx * k, c + 7 * k, 3 * k, 4 * k, EN["orange"], hi=False)
        s.el("line", x1=c - 9 * k, y1=c + 6 * k, x2=c + 9 * k, y2=c + 6 * k, stroke=OUT, stroke_width=1.5)
    disc(s, c, c - 1 * k, 5.5 * k, EN["grey"])
    s.el("rect", x=c - 3.5 * k, y=c - 5 * k, width=7 * k, height=2.2 * k, rx=1, fill=EN["glass"][0])
    if kind == "stealth":
        s.el("circle", cx=c, cy=c, r=20 * k, fill="none", stroke=EN["glass"][2], stroke_width=1.5,
             stroke_dasharray="3 4", opacity="0.8")


def e_plane(s, S, kind, pal=None, engines=2, bombs=False, nuke=False):
    pal = pal or EN["hull"]
    c = S / 2
    u = S / 128.0
    wing = {
        "delta": [(c, 20 * u), (c + 52 * u, 104 * u), (c + 12 * u, 96 * u), (c - 12 * u, 96 * u), (c - 52 * u, 104 * u)],
        "swept": [(c + 8 * u, 46 * u), (c + 58 * u, 78 * u), (c + 56 * u, 88 * u), (c + 8 * u, 74 * u),
                  (c - 8 * u, 74 * u), (c - 56 * u, 88 * u), (c - 58 * u, 78 * u), (c - 8 * u, 46 * u)],
        "straight": [(c + 8 * u, 46 * u), (c + 60 * u, 52 * u), (c + 60 * u, 66 * u), (c + 8 * u, 68 * u),
                     (c - 8 * u, 68 * u), (c - 60 * u, 66 * u), (c - 60 * u, 52 * u), (c - 8 * u, 46 * u)],
        "flying": [(c, 26 * u), (c + 60 * u, 70 * u), (c + 54 * u, 84 * u), (c + 30 * u, 76 * u), (c + 18 * u, 92 * u),
                   (c, 82 * u), (c - 18 * u, 92 * u), (c - 30 * u, 76 * u), (c - 54 * u, 84 * u), (c - 60 * u, 70 * u)],
        "forward": [(c + 8 * u, 70 * u), (c + 56 * u, 44 * u), (c + 58 * u, 54 * u), (c + 10 * u, 86 * u),
                    (c - 10 * u, 86 * u), (c - 58 * u, 54 * u), (c - 56 * u, 44 * u), (c - 8 * u, 70 * u)],
    }[kind]
    s.el("ellipse", cx=c + 6 * u, cy=c + 10 * u, rx=40 * u, ry=30 * u, fill="#000000", opacity="0.12")
    if kind != "flying":
        poly(s, [(c - 6 * u, 100 * u), (c - 26 * u, 116 * u), (c + 26 * u, 116 * u), (c + 6 * u, 100 * u)], EN["grey"],
             hi=False)
    poly(s, wing, pal)
    if bombs:
        for side in (-1, 1):
            for j in (0, 1):
                ellipse(s, c + side * (22 + j * 14) * u, 70 * u + j * 4 * u, 4 * u, 9 * u, EN["dark"], hi=False)
    if nuke:
        trefoil(s, c + 30 * u, 66 * u, 7 * u, color=OUT, bg=RES["energy"][0])
        trefoil(s, c - 30 * u, 66 * u, 7 * u, color=OUT, bg=RES["energy"][0])
    if kind != "flying":
        ellipse(s, c, 62 * u, 10 * u, 46 * u, EN["grey"])
    ellipse(s, c, 40 * u, 5 * u, 10 * u, EN["glass"], hi=False)
    ex = [c] if engines == 1 else [c - 8 * u, c + 8 * u] if engines == 2 else [c - 30 * u, c - 14 * u, c + 14 * u,
                                                                                    c + 30 * u]
    for x in ex:
        y = 106 * u if engines < 4 else 86 * u
        s.el("circle", cx=x, cy=y, r=4.5 * u, fill=EN["orange"][0], stroke=OUT, stroke_width=1.5)


def e_heli(s, S):
    c = S / 2
    u = S / 128.0
    box(s, c - 14 * u, 18 * u, 28 * u, 92 * u, EN["hull"], r=12 * u)
    box(s, c - 22 * u, 50 * u, 44 * u, 30 * u, EN["grey"], r=4)
    ellipse(s, c, 26 * u, 8 * u, 6 * u, EN["glass"], hi=False)
    # The rotors are parts of their own (HELI_ROTORS), so they can spin.


# Rotor centres of the helicopter body, in its 128-unit drawing grid, and their radius.
HELI_ROTORS = [(64, 30), (64, 98)]
HELI_ROTOR_R = 30


def heli_rotor(size_units):
    S = size_units * PPU
    u = S / 128.0
    r = HELI_ROTOR_R * u
    side = math.ceil(2 * r + 4)
    s = Svg(side, side)
    rotor(s, side / 2, side / 2, r, 3, EN["grey"], angle=15)
    layout = [{"x": round((x - 64) * u / PPU, 3), "y": round((64 - y) * u / PPU, 3)} for x, y in HELI_ROTORS]
    return s, {"rotor": "Enemies/Parts/PLANE_VIKING_ROTOR.svg", "rotors": layout}


# Units whose body is shown by direction sprites (their independent turret turns on top).
DIRECTION_SPRITES = {"TANK_RHINO": 16, "SHIP_TRANSPORTER_DESTROYER": 16}


def e_ship(s, S, length=0.86, width=0.36, guns=((0.3, 1),), missiles=0, cargo=False, boss=False):
    c = S / 2
    L, W = S * length, S * width * 1.25
    top = c - L / 2
    hull = [(c, top), (c + W * 0.5, top + L * 0.25), (c + W * 0.5, top + L * 0.95), (c + W * 0.35, top + L),
            (c - W * 0.35, top + L), (c - W * 0.5, top + L * 0.95), (c - W * 0.5, top + L * 0.25)]
    s.el("polygon", points=pts([(x + S * 0.02, y + S * 0.03) for x, y in hull]), fill="#ffffff", opacity="0.25")
    poly(s, hull, EN["grey"])
    deck = [(c, top + L * 0.08), (c + W * 0.36, top + L * 0.28), (c + W * 0.36, top + L * 0.92),
            (c - W * 0.36, top + L * 0.92), (c - W * 0.36, top + L * 0.28)]
    s.el("polygon", points=pts(deck), fill=EN["hull"][1], stroke=OUT, stroke_width=1)
    if cargo:
        for j in range(3):
            box(s, c - W * 0.3, top + L * (0.34 + j * 0.14), W * 0.6, L * 0.11, EN["hull2"], r=2)
    box(s, c - W * 0.28, top + L * 0.68, W * 0.56, L * 0.18, EN["hull"], r=3)
    ellipse(s, c, top + L * 0.72, W * 0.12, L * 0.03, EN["glass"], hi=False)
    for pos, cnt in guns:
        y = top + L * pos
        for i in range(cnt):
            x = c + (i - (cnt - 1) / 2) * W * 0.4
            barrel(s, x, y - S * 0.1, S * 0.1, S * 0.035 * (1.5 if boss else 1), EN["grey"])
            disc(s, x, y, S * 0.05 * (1.4 if boss else 1), EN["hull"])
    for i in range(missiles):
        y = top + L * (0.45 + 0.06 * (i // 2))
        x = c + (-1 if i % 2 == 0 else 1) * W * 0.2
        s.el("circle", cx=x, cy=y, r=S * 0.022, fill=EN["orange"][0], stroke=OUT, stroke_width=1)
    s.el("rect", x=c - W * 0.2, y=top + L + 1, width=W * 0.4, height=S * 0.03, fill="#ffffff", opacity="0.5")


def e_turret(s, S, barrels):
    c = S / 2
    for i in range(barrels):
        off = (i - (barrels - 1) / 2) * S * 0.16
        barrel(s, c + off, S * 0.1, S * 0.36, S * 0.1, EN["grey"], brake=True)
    disc(s, c, c + S * 0.04, S * 0.26, EN["hull"])
    box(s, c - S * 0.12, c + S * 0.08, S * 0.24, S * 0.1, EN["orange"], r=1.5, hi=False)


def e_none(s, S):
    s.el("circle", cx=S / 2, cy=S / 2, r=S * 0.4, fill=EN["hull"][0], opacity="0.2", stroke=OUT, stroke_width=SW,
         stroke_dasharray="6 4")
    s.el("line", x1=S * 0.3, y1=S * 0.3, x2=S * 0.7, y2=S * 0.7, stroke=OUT, stroke_width=3)
    s.el("line", x1=S * 0.7, y1=S * 0.3, x2=S * 0.3, y2=S * 0.7, stroke=OUT, stroke_width=3)


# member -> (footprint in world units, painter)
ENEMY_TABLE = {
    "NONE": (1, e_none),
    "TANK_TEMPEST": (1, _tank(hull_w=0.5, hull_l=0.7, turret=0.17, barrels=((0.4, 0.08),))),
    # Its turret is a picture of its own, turned on the hull after the target: the hull has none.
    "TANK_RHINO": (2, _tank(hull_w=0.58, hull_l=0.74, turret=0.0, barrels=(),
                                         extras=("pods",), tread_lines=True)),
    "TURRET_RHINO": (1, lambda s, S: e_turret(s, S, 1)),
    "SOLDIER_CYBORG": (1, lambda s, S: e_soldier(s, S, "cyborg")),
    "SHIP_TRANSPORTER_DESTROYER": (4, lambda s, S: e_ship(s, S, 0.92, 0.34, guns=(), cargo=True)),
    "TURRET_DESTROYER": (1, lambda s, S: e_turret(s, S, 2)),
    "PLANE_VIKING": (2, e_heli),
    "TANK_TIGER": (2, _tank(hull_w=0.58, hull_l=0.8, turret=0.22, barrels=((0.5, 0.09),))),
    "TANK_RETRIBUTOR": (2, _tank(hull_w=0.6, hull_l=0.8, turret=0.22,
                                              barrels=((0.46, 0.07), (0.46, 0.07)))),
    "TANK_BOSS_GRINDER": (4, _tank(hull_w=0.6, hull_l=0.72, turret=0.16,
                                                barrels=((0.3, 0.05), (0.3, 0.05)), extras=("saws", "pods", "turret_part"),
                                                pal=EN["hull2"])),
    "TANK_FALCHION": (2, _tank(hull_w=0.5, hull_l=0.8, turret=0.0, barrels=(),
                                            extras=("rack",), wheels=True)),
    "SOLDIER_LASER_CYBORG": (1, lambda s, S: e_soldier(s, S, "laser")),
    "TANK_ARP_BULLDOZER": (2, _tank(hull_w=0.56, hull_l=0.7, turret=0.14, barrels=((0.3, 0.07),),
                                                 extras=("blade",))),
    "TANK_ARP_INFLECTOR": (2, _tank(hull_w=0.56, hull_l=0.72, turret=0.17,
                                                 barrels=((0.34, 0.1),), extras=("mirror",))),
    "TANK_ARP_ROCKETEER": (2, _tank(hull_w=0.56, hull_l=0.74, turret=0.0, barrels=(),
                                                 extras=("launcher", "pods"))),
    "SOLDIER_SUICIDE_JOGGER": (1, lambda s, S: e_soldier(s, S, "suicide")),
    "TANK_WARTHUNDER": (2, _tank(hull_w=0.6, hull_l=0.8, turret=0.2, barrels=((0.4, 0.08),),
                                              extras=("pods", "jets"))),
    "TANK_BMT": (2, _tank(hull_w=0.52, hull_l=0.84, turret=0.12, barrels=((0.26, 0.05),),
                                       wheels=True)),
    "TANK_HAMMERFIST": (2, _tank(hull_w=0.64, hull_l=0.78, turret=0.24,
                                              barrels=((0.36, 0.14),))),
    "TANK_TERMINUS": (2, _tank(hull_w=0.6, hull_l=0.82, turret=0.2,
                                            barrels=((0.48, 0.06), (0.48, 0.06), (0.48, 0.06)))),
    "TANK_DEVILJET": (2, _tank(hull_w=0.56, hull_l=0.8, turret=0.14, barrels=((0.32, 0.06),),
                                            hover=True, extras=("jets",))),
    "TANK_HEED": (2, _tank(hull_w=0.54, hull_l=0.76, turret=0.14, barrels=((0.3, 0.06),),
                                        hover=True, extras=("pods",))),
    "TANK_SUICIDICUS": (1, _tank(hull_w=0.5, hull_l=0.66, turret=0.0, barrels=(),
                                              extras=("bomb",), wheels=True)),
    "TANK_THOR1": (2, _tank(hull_w=0.62, hull_l=0.8, turret=0.2, barrels=((0.42, 0.1),),
                                         extras=("dish",))),
    "TANK_THOR2": (2, _tank(hull_w=0.62, hull_l=0.8, turret=0.21,
                                         barrels=((0.42, 0.08), (0.42, 0.08)), extras=("dish", "pods"))),
    "PLANE_ARMAGGEDDON": (3, lambda s, S: e_plane(s, S, "flying", engines=4, bombs=True)),
    "PLANE_B1100": (3, lambda s, S: e_plane(s, S, "straight", engines=4, bombs=True)),
    "PLANE_B2000": (3, lambda s, S: e_plane(s, S, "swept", engines=4, bombs=True, pal=EN["hull2"])),
    "PLANE_INTERCEPTOR": (2, lambda s, S: e_plane(s, S, "delta", engines=1)),
    "PLANE_NUCLEUS1": (2, lambda s, S: e_plane(s, S, "swept", engines=2, nuke=True)),
    "PLANE_NUCLEUS2": (2, lambda s, S: e_plane(s, S, "delta", engines=2, nuke=True)),
    "PLANE_NUCLEUS3": (3, lambda s, S: e_plane(s, S, "flying", engines=2, nuke=True)),
    "PLANE_CR02": (2, lambda s, S: e_plane(s, S, "forward", engines=2)),
    "PLANE_JAG": (2, lambda s, S: e_plane(s, S, "delta", engines=2, pal=EN["hull2"])),
    "PLANE_TRAITOR": (2, lambda s, S: e_plane(s, S, "straight", engines=2, bombs=True)),
    "SHIP_LUX": (2, lambda s, S: e_ship(s, S, 0.86, 0.34, guns=((0.22, 1),), missiles=2)),
    "SHIP_BOSS_BOOMER": (5, lambda s, S: e_ship(s, S, 0.94, 0.4, guns=((0.16, 1), (0.3, 2)), missiles=8,
                                               boss=True)),
    "SHIP_PERSEUS": (3, lambda s, S: e_ship(s, S, 0.9, 0.34, guns=((0.2, 1), (0.5, 1)))),
    "SHIP_EMINENCE": (4, lambda s, S: e_ship(s, S, 0.92, 0.38, guns=((0.18, 2),), missiles=6)),
    "SHIP_SCYTHE": (3, lambda s, S: e_ship(s, S, 0.9, 0.3, guns=((0.2, 1),), missiles=4)),
    "AIRPLANE_BOSS_BLOOD_LIBEL": (5, lambda s, S: e_plane(s, S, "flying", engines=4, bombs=True, nuke=True,
                                                         pal=EN["hull2"])),
    "TANK_BOSS_ORLOG": (4, _tank(hull_w=0.64, hull_l=0.8, turret=0.2,
                                              barrels=((0.46, 0.1), (0.46, 0.1)), extras=("twin", "pods", "turret_part"),
                                              pal=EN["hull2"])),
    "TANK_BOSS_FINAL_DESTINATION": (5, _tank(hull_w=0.66, hull_l=0.84, turret=0.22,
                                                          barrels=((0.5, 0.08), (0.5, 0.08), (0.5, 0.08)),
                                                          extras=("twin", "rack", "jets", "turret_part"),
                                                          pal=EN["hull2"])),
    "SOLDIER_CYBOTRON": (1, lambda s, S: e_soldier(s, S, "cybotron")),
    "SOLDIER_RAILGUN_CYBORG": (1, lambda s, S: e_soldier(s, S, "railgun")),
    "SOLDIER_STEALTH_CYBORG": (1, lambda s, S: e_soldier(s, S, "stealth")),
    "SOLDIER_ATOMIC_CYBORG": (1, lambda s, S: e_soldier(s, S, "atomic")),
}

# ---------------------------------------------------------------------------------------------
# Projectiles (shared by both sides; hot colours), facing up. Size in world units.


def p_none(s, S):
    s.el("circle", cx=S / 2, cy=S / 2, r=S * 0.3, fill="none", stroke=OUT, stroke_width=SW, stroke_dasharray="3 3")


def p_blast(s, S):
    c = S / 2
    s.el("circle", cx=c, cy=c, r=S * 0.46, fill=RES["fire"][2], opacity="0.2")
    s.el("circle", cx=c, cy=c, r=S * 0.44, fill="none", stroke=OUT, stroke_width=6)
    s.el("circle", cx=c, cy=c, r=S * 0.44, fill="none", stroke=RES["fire"][0], stroke_width=3)
    s.el("circle", cx=c, cy=c, r=S * 0.3, fill="none", stroke=RES["fire"][2], stroke_width=2, stroke_dasharray="6 5")


def p_tracer(s, S, color, length=0.7, w=0.14):
    c = S / 2
    s.el("rect", x=c - S * w, y=S * (0.5 - length / 2), width=S * w * 2, height=S * length, rx=S * w,
         fill=color[0], opacity="0.35")
    s.el("rect", x=c - S * w * 0.5, y=S * (0.5 - length / 2) + 1, width=S * w, height=S * length - 2, rx=S * w * 0.5,
         fill=color[2], stroke=OUT, stroke_width=1.5)


def p_flame(s, S):
    g_flame(s, S / 2, S / 2, S / 64.0 * 0.9)


def p_energy(s, S, pal, spark=False):
    c = S / 2
    s.el("circle", cx=c, cy=c, r=S * 0.45, fill=pal[0], opacity="0.25")
    disc(s, c, c, S * 0.3, pal)
    s.el("circle", cx=c - 1, cy=c - 1, r=S * 0.14, fill="#ffffff")
    if spark:
        poly(s, bolt(c, c, S / 64.0 * 1.3), RES["energy"], hi=False)


def p_mine(s, S, kind):
    c = S / 2
    disc(s, c, c, S * 0.34, PL["dark"])
    for i in range(6):
        a = math.radians(i * 60)
        s.el("rect", x=c + math.cos(a) * S * 0.36 - 2, y=c + math.sin(a) * S * 0.36 - 2, width=4, height=4,
             fill=PL["metal"][0], stroke=OUT, stroke_width=1)
    if kind == "nuclear":
        trefoil(s, c, c, S * 0.18, color=OUT, bg=RES["energy"][0])
    elif kind == "cluster":
        for dx, dy in [(-0.1, -0.07), (0.1, -0.07), (0, 0.1)]:
            s.el("circle", cx=c + dx * S, cy=c + dy * S, r=S * 0.07, fill=RES["hp"][0], stroke=OUT, stroke_width=1)
    else:
        s.el("circle", cx=c, cy=c, r=S * 0.12, fill=RES["hp"][0], stroke=OUT, stroke_width=1.2)


PROJECTILE_TABLE = {
    "NONE": (0.5, p_none),
    "BLASTRADIUS": (2, p_blast),
    "MACHINEGUN": (0.5, lambda s, S: p_tracer(s, S, RES["energy"], 0.8, 0.1)),
    "LIGHT_CANNON": (0.5, lambda s, S: shell_shape(s, S / 2, S / 2, S * 0.22, S * 0.55, RES["brass"])),
    "CANNON": (0.5, lambda s, S: shell_shape(s, S / 2, S / 2, S * 0.3, S * 0.7, RES["brass"])),
    "DESTROYER_CANNON": (1, lambda s, S: shell_shape(s, S / 2, S / 2, S * 0.2, S * 0.5, EN["grey"],
                                                     glow=EN["orange"][0])),
    "MISSILE_GREY": (1, lambda s, S: missile_shape(s, S / 2, S * 0.1, S * 0.8, S * 0.16, PL["metal"], PL["dark"],
                                                   fin=PL["dark"])),
    "MISSILE_GREEN": (1, lambda s, S: missile_shape(s, S / 2, S * 0.1, S * 0.8, S * 0.16, PL["metal"], RES["nuke"],
                                                    fin=RES["nuke"])),
    "ENHANCED_CANNON": (0.5, lambda s, S: shell_shape(s, S / 2, S / 2, S * 0.34, S * 0.78, RES["brass"],
                                                      glow=RES["fire"][0])),
    "MISSILE_FAT": (1, lambda s, S: missile_shape(s, S / 2, S * 0.08, S * 0.84, S * 0.26, PL["metal"], RES["hp"],
                                                  fin=PL["dark"])),
    "FLAME_SMALL": (0.5, p_flame),
    "ARTILLERY": (1, lambda s, S: shell_shape(s, S / 2, S / 2, S * 0.26, S * 0.6, PL["dark"], glow=RES["fire"][0])),
    "ENERGY": (0.5, lambda s, S: p_energy(s, S, RES["plasma"])),
    "RAILGUN": (1, lambda s, S: p_tracer(s, S, RES["plasma"], 0.9, 0.08)),
    "PULSELIGHT": (0.5, lambda s, S: p_tracer(s, S, PL["glass"], 0.85, 0.18)),
    "TESLA": (0.5, lambda s, S: p_energy(s, S, RES["plasma"], spark=True)),
    "NUCLEAR": (1, lambda s, S: (bomb_shape(s, S / 2, S * 0.38, S * 0.22, PL["white"], PL["dark"]),
                                 trefoil(s, S / 2, S * 0.38, S * 0.1, color=OUT, bg=RES["energy"][0]))),
    "MINE": (0.5, lambda s, S: p_mine(s, S, "plain")),
    "MINE_NUCLEAR": (0.5, lambda s, S: p_mine(s, S, "nuclear")),
    "MINE_CLUSTER": (0.5, lambda s, S: p_mine(s, S, "cluster")),
    "LASER_SMALL": (0.5, lambda s, S: p_tracer(s, S, EN["orange"], 0.9, 0.08)),
    "BOMB_A": (1, lambda s, S: bomb_shape(s, S / 2, S * 0.38, S * 0.22, EN["grey"], EN["dark"])),
    "MISSILE_NUCLEAR": (2, lambda s, S: (missile_shape(s, S / 2, S * 0.06, S * 0.86, S * 0.18, PL["white"],
                                                       RES["energy"], fin=PL["dark"]),
                                         trefoil(s, S / 2, S * 0.55, S * 0.06, color=OUT, bg=RES["energy"][0]))),
    "NUCLEAR_INV": (1, lambda s, S: (s.open("rotate(180 %s %s)" % (n(S / 2), n(S / 2))),
                                     bomb_shape(s, S / 2, S * 0.38, S * 0.22, PL["white"], PL["dark"]),
                                     trefoil(s, S / 2, S * 0.38, S * 0.1, color=OUT, bg=RES["energy"][0]),
                                     s.close())),
}

# ---------------------------------------------------------------------------------------------
# Superweapons: their own picture (2 x 2) and a type icon (64 px badge).


def sw_nuclear(s, S):
    missile_shape(s, S / 2, 6, S - 14, 30, PL["white"], RES["energy"], fin=PL["dark"])
    trefoil(s, S / 2, S * 0.6, 10, color=OUT, bg=RES["energy"][0])


def sw_napalm_strike(s, S):
    e_plane_player(s, S)
    for i, x in enumerate((S * 0.35, S * 0.5, S * 0.65)):
        g_drop_small(s, x, S * 0.82 + (i % 2) * 6)


def e_plane_player(s, S):
    c = S / 2
    u = S / 128.0
    poly(s, [(c, 10 * u), (c + 58 * u, 80 * u), (c + 14 * u, 72 * u), (c - 14 * u, 72 * u), (c - 58 * u, 80 * u)],
         PL["hull"])
    ellipse(s, c, 48 * u, 9 * u, 38 * u, PL["metal"])
    ellipse(s, c, 28 * u, 5 * u, 9 * u, PL["glass"], hi=False)
    for side in (-1, 1):
        s.el("rect", x=c + side * 30 * u - 3 * u, y=54 * u, width=6 * u, height=10 * u, fill=PL["teal"][0],
             stroke=OUT, stroke_width=1.5)


def sw_ion(s, S):
    c = S / 2
    s.el("circle", cx=c, cy=c, r=S * 0.44, fill=RES["plasma"][0], opacity="0.2")
    for side in (-1, 1):
        box(s, c + side * 34 - 16, c - 12, 32, 24, PL["teal"], r=2)
        for i in range(3):
            s.el("line", x1=c + side * 34 - 16 + 8 * (i + 1), y1=c - 12, x2=c + side * 34 - 16 + 8 * (i + 1),
                 y2=c + 12, stroke=OUT, stroke_width=1)
    disc(s, c, c, 20, PL["white"])
    disc(s, c, c, 9, RES["plasma"], hi=False)
    s.el("circle", cx=c, cy=c, r=4, fill="#ffffff")


def sw_cluster(s, S):
    c = S / 2
    for dx, dy, a in [(-24, -18, -15), (22, -22, 12), (0, 18, 0), (-28, 26, -25), (28, 22, 25)]:
        s.open("rotate(%d %s %s)" % (a, n(c + dx), n(c + dy)))
        bomb_shape(s, c + dx, c + dy, 14, PL["dark"], RES["fire"])
        s.close()


def sw_napalm_mine(s, S):
    s.open("scale(2)")
    g_mine(s, True)
    s.close()


def sw_emp(s, S):
    c = S / 2
    for r in (56, 40):
        s.el("circle", cx=c, cy=c, r=r, fill="none", stroke=OUT, stroke_width=7)
        s.el("circle", cx=c, cy=c, r=r, fill="none", stroke=RES["plasma"][0], stroke_width=3.5)
    disc(s, c, c, 22, PL["hull"])
    poly(s, bolt(c, c, 1.3), RES["energy"])


SUPERWEAPON_DRAW = {
    "NONE": lambda s, S: b_marker(s, S, True), "NUCLEAR_MISSILE": sw_nuclear, "NAPALM_STRIKE": sw_napalm_strike,
    "ION_BEAM": sw_ion, "CLUSTER_BOMB_STRIKE": sw_cluster, "NAPALM_MINE": sw_napalm_mine, "EMP_STRIKE": sw_emp,
}
SUPERWEAPON_GLYPH = {"NONE": None, "NUCLEAR_MISSILE": "trefoil", "NAPALM_STRIKE": "napalm", "ION_BEAM": "ion",
                     "CLUSTER_BOMB_STRIKE": "cluster", "NAPALM_MINE": "mine", "EMP_STRIKE": "emp"}
UPGRADE_GLYPH = {"DEFENSE": "shield", "ENERGY": "bolt", "RESOURCE": "crate", "DAMAGE": "burst", "RANGE": "crosshair",
                 "SPEED": "speed", "SPLASH": "splash", "BURN": "flame", "FEATURE": "gear", "EXOGAS": "drop",
                 "MATERIAL": "ingots", "CASH": "coin", "INTERVAL": "clock", "DAMAGE_DEFENSE": "shield_sword"}
TEXT_ICON_GLYPH = {"CASH": "coin", "EXOGAS": "drop", "MATERIAL": "ingots", "RESOURCE": "crate", "HP": "heart",
                   "DAMAGE": "burst", "DAMAGE_UPGRADE": "dmg_up", "DEFENSE": "shield", "ENERGY": "bolt",
                   "RANGE": "crosshair", "SPEED": "speed", "SPLASH": "splash", "BURN": "flame", "HOMING": "homing",
                   "PIERCING": "pierce", "WAVE": "flag", "DAMAGE_DEFENSE": "shield_sword"}

# ---------------------------------------------------------------------------------------------
# Debris (scrap left by enemies, 1 x 1) and generic sprites.


def debris(s, S, i):
    rnd = random.Random(1000 + i)
    c = S / 2
    for k in range(3 + i % 3):
        cx = c + rnd.uniform(-14, 14)
        cy = c + rnd.uniform(-14, 14)
        r = rnd.uniform(7, 13)
        m = rnd.randint(4, 6)
        p = []
        for j in range(m):
            a = 2 * math.pi * j / m + rnd.uniform(-0.4, 0.4)
            rr = r * rnd.uniform(0.6, 1.1)
            p.append((cx + math.cos(a) * rr, cy + math.sin(a) * rr))
        pal = [EN["grey"], EN["hull2"], EN["dark"], PL["metal"]][(k + i) % 4]
        poly(s, p, pal)
    if i % 2 == 0:
        box(s, c - 3, c - 16, 6, 20, EN["grey"], r=1, hi=False)
    if i % 3 == 0:
        g = [(c + 10 + math.cos(math.radians(a)) * (7 if (a // 30) % 2 else 5),
              c + 10 + math.sin(math.radians(a)) * (7 if (a // 30) % 2 else 5)) for a in range(0, 360, 30)]
        poly(s, g, PL["metal"], hi=False)
    s.el("circle", cx=c - 8, cy=c + 8, r=3, fill=RES["material"][0], stroke=OUT, stroke_width=1)


def generic(s, S, i):
    c = S / 2
    if i == 0:
        shell_shape(s, c, c, S * 0.3, S * 0.7, RES["brass"])
    elif i == 1:
        poly(s, star(c, c, S * 0.42, S * 0.16, 4, rot=-90), RES["energy"])
    elif i == 2:
        box(s, S * 0.15, S * 0.2, S * 0.7, S * 0.6, PL["metal"], r=3)
        s.el("line", x1=S * 0.15, y1=S * 0.5, x2=S * 0.85, y2=S * 0.5, stroke=OUT, stroke_width=1.5)
    else:
        s.el("circle", cx=c, cy=c, r=S * 0.38, fill="none", stroke=OUT, stroke_width=6)
        s.el("circle", cx=c, cy=c, r=S * 0.38, fill="none", stroke=PL["teal"][0], stroke_width=3)
        disc(s, c, c, S * 0.1, PL["teal"], hi=False)


# ---------------------------------------------------------------------------------------------
# Resources.


def crystal_cluster(s, c, cy, sc, pal):
    for dx, h, w, a in [(-14, 26, 10, -18), (14, 22, 9, 20), (0, 34, 12, 0), (-6, 16, 8, -40), (8, 14, 7, 42)]:
        x = c + dx * sc
        s.open("rotate(%d %s %s)" % (a, n(x), n(cy)))
        poly(s, [(x, cy - h * sc), (x + w * sc / 2, cy - h * sc * 0.7), (x + w * sc / 2, cy),
                 (x - w * sc / 2, cy), (x - w * sc / 2, cy - h * sc * 0.7)], pal)
        s.close()


def r_material(s, S):
    c = S / 2
    s.el("ellipse", cx=c, cy=c + 18, rx=30, ry=10, fill="#000000", opacity="0.2")
    poly(s, [(c - 30, c + 18), (c - 22, c + 4), (c + 20, c + 2), (c + 30, c + 18)], ("#8a7f72", "#5f564c", "#b2a798"))
    crystal_cluster(s, c, c + 12, 1.0, RES["material"])


def r_exogas(s, S):
    c = S / 2
    s.el("ellipse", cx=c, cy=c, rx=S * 0.44, ry=S * 0.3, fill="#2a2030", stroke=OUT, stroke_width=SW)
    s.el("path", d="M{0} {1} L{2} {3} L{4} {5} L{6} {7} L{8} {9}".format(
        n(c - S * 0.36), n(c + 2), n(c - S * 0.12), n(c - 6), n(c + 2), n(c + 4), n(c + S * 0.16), n(c - 8),
        n(c + S * 0.36), n(c)), fill="none", stroke=RES["exogas"][0], stroke_width=6, stroke_linecap="round",
        stroke_linejoin="round")
    s.el("path", d="M{0} {1} L{2} {3} L{4} {5} L{6} {7} L{8} {9}".format(
        n(c - S * 0.36), n(c + 2), n(c - S * 0.12), n(c - 6), n(c + 2), n(c + 4), n(c + S * 0.16), n(c - 8),
        n(c + S * 0.36), n(c)), fill="none", stroke=RES["exogas"][2], stroke_width=2, stroke_linecap="round",
        stroke_linejoin="round")
    for dx, dy, r in [(-S * 0.2, -S * 0.16, 7), (S * 0.08, -S * 0.24, 5), (S * 0.24, -S * 0.12, 4)]:
        s.el("circle", cx=c + dx, cy=c + dy, r=r, fill=RES["exogas"][0], opacity="0.6", stroke=OUT, stroke_width=1)


def r_bubble(s, S):
    c = S / 2
    s.el("circle", cx=c, cy=c, r=S * 0.4, fill=RES["exogas"][0], opacity="0.55", stroke=OUT, stroke_width=SW)
    s.el("circle", cx=c, cy=c, r=S * 0.32, fill="none", stroke=RES["exogas"][2], stroke_width=2, opacity="0.8")
    s.el("ellipse", cx=c - S * 0.14, cy=c - S * 0.16, rx=S * 0.1, ry=S * 0.06, fill="#ffffff", opacity="0.85",
         transform="rotate(-40 %s %s)" % (n(c - S * 0.14), n(c - S * 0.16)))
    s.el("circle", cx=c + S * 0.14, cy=c + S * 0.12, r=S * 0.05, fill="#ffffff", opacity="0.5")


def r_recyclable(s, S):
    debris(s, S, 3)
    s.el("circle", cx=S * 0.78, cy=S * 0.22, r=9, fill=PL["teal"][0], stroke=OUT, stroke_width=1.5)
    s.el("path", d="M{0} {1} A 5 5 0 1 1 {2} {3}".format(n(S * 0.78 - 4), n(S * 0.22), n(S * 0.78), n(S * 0.22 + 5)),
         fill="none", stroke="#ffffff", stroke_width=2)


def r_harvesting(s, S, glyph):
    place_glyph(s, glyph, 4, 12, S - 20)
    flat(s, "polygon", PL["teal"][0], points=pts([(S - 12, 2), (S - 2, 14), (S - 8, 14), (S - 8, 24), (S - 16, 24),
                                                   (S - 16, 14), (S - 22, 14)]))


RESOURCE_TABLE = {
    "RESOURCE_MATERIAL": (1, r_material), "RESOURCE_EXOGAS": (2, r_exogas), "RESOURCE_EXOGAS_BUBBLE": (1, r_bubble),
    "RESOURCE_MATERIAL_RECYCLEABLE": (1, r_recyclable),
    "RESOURCE_CASH_HARVESTING": (1, lambda s, S: r_harvesting(s, S, "coin")),
    "RESOURCE_EXOGAS_HARVESTING": (1, lambda s, S: r_harvesting(s, S, "drop")),
    "RESOURCE_MATERIAL_HARVESTING": (1, lambda s, S: r_harvesting(s, S, "ingots")),
}

# ---------------------------------------------------------------------------------------------
# UI pieces (screen pixels). Corners stay crisp under nine-slice stretching.

UI_DARK = ("#1f2a33", "#141b21", "#33444f")


def ui_frame(s, w, h, fill, rim, rim_w=3, r=10, glow=None):
    s.el("rect", x=1, y=1, width=w - 2, height=h - 2, rx=r, fill=OUT)
    s.el("rect", x=3, y=3, width=w - 6, height=h - 6, rx=r - 2, fill=fill[0], stroke=rim, stroke_width=rim_w)
    s.el("rect", x=8, y=6, width=w - 16, height=3, rx=1.5, fill=fill[2], opacity="0.6")
    s.el("rect", x=8, y=h - 10, width=w - 16, height=3, rx=1.5, fill=fill[1], opacity="0.8")
    if glow:
        s.el("rect", x=6, y=6, width=w - 12, height=h - 12, rx=r - 4, fill="none", stroke=glow, stroke_width=1,
             opacity="0.6")


def ui_corner_marks(s, w, h, color):
    for x, y, dx, dy in [(8, 8, 1, 1), (w - 8, 8, -1, 1), (8, h - 8, 1, -1), (w - 8, h - 8, -1, -1)]:
        s.el("path", d="M{0} {1} L{0} {2} M{0} {1} L{3} {1}".format(n(x), n(y), n(y + dy * 12), n(x + dx * 12)),
             stroke=color, stroke_width=3, fill="none", stroke_linecap="round")


def ui_pieces():
    out = {}

    s = Svg(256, 192, 256, 192)
    ui_frame(s, 256, 192, UI_DARK, PL["hull"][0], glow=PL["teal"][0])
    ui_corner_marks(s, 256, 192, PL["teal"][0])
    out["panel"] = s

    s = Svg(128, 128, 128, 128)
    s.el("rect", x=1, y=1, width=126, height=126, rx=10, fill="none", stroke=OUT, stroke_width=6)
    s.el("rect", x=3, y=3, width=122, height=122, rx=8, fill="none", stroke=PL["hull"][0], stroke_width=3)
    ui_corner_marks(s, 128, 128, PL["teal"][0])
    out["frame"] = s

    for name, fill, rim, offset in [("button_normal", PL["hull"], PL["teal"][0], 0),
                                    ("button_pressed", PL["hull2"], PL["teal"][2], 2),
                                    ("button_disabled", ("#5a6168", "#40464c", "#7a8188"), "#6e767e", 0)]:
        s = Svg(192, 64, 192, 64)
        if name == "button_pressed":
            s.el("rect", x=1, y=1, width=190, height=62, rx=12, fill=OUT)
            s.el("rect", x=3, y=3 + offset, width=186, height=58 - offset, rx=10, fill=fill[0], stroke=rim,
                 stroke_width=3)
            s.el("rect", x=10, y=52, width=172, height=3, rx=1.5, fill=fill[1])
        else:
            s.el("rect", x=1, y=1, width=190, height=62, rx=12, fill=OUT)
            s.el("rect", x=3, y=3, width=186, height=54, rx=10, fill=fill[0], stroke=rim, stroke_width=3)
            s.el("rect", x=3, y=49, width=186, height=10, rx=4, fill=fill[1])
            s.el("rect", x=12, y=8, width=120, height=4, rx=2, fill=fill[2], opacity="0.7")
        out[name] = s

    for name, on in [("toggle_on", True), ("toggle_off", False)]:
        s = Svg(96, 48, 96, 48)
        s.el("rect", x=1, y=1, width=94, height=46, rx=23, fill=OUT)
        s.el("rect", x=4, y=4, width=88, height=40, rx=20, fill=PL["teal"][0] if on else "#4a535b")
        s.el("rect", x=10, y=8, width=50, height=4, rx=2, fill="#ffffff", opacity="0.3")
        disc(s, 70 if on else 26, 24, 16, PL["white"])
        out[name] = s

    s = Svg(256, 24, 256, 24)
    s.el("rect", x=1, y=1, width=254, height=22, rx=8, fill=OUT)
    s.el("rect", x=3, y=3, width=250, height=18, rx=6, fill=UI_DARK[1])
    s.el("rect", x=5, y=15, width=246, height=4, rx=2, fill="#000000", opacity="0.3")
    out["progress_back"] = s
    s = Svg(256, 24, 256, 24)
    s.el("rect", x=3, y=3, width=250, height=18, rx=6, fill=PL["teal"][1])
    s.el("rect", x=3, y=3, width=250, height=12, rx=6, fill=PL["teal"][0])
    s.el("rect", x=8, y=5, width=240, height=3, rx=1.5, fill=PL["teal"][2], opacity="0.8")
    out["progress_fill"] = s

    s = Svg(384, 256, 384, 256)
    ui_frame(s, 384, 256, UI_DARK, PL["teal"][0], rim_w=4, r=14)
    s.el("rect", x=3, y=3, width=378, height=40, rx=12, fill=PL["hull"][1])
    s.el("rect", x=3, y=40, width=378, height=3, fill=PL["teal"][0])
    hazard_stripes(s, 300, 16, 70, 10, PL["teal"][0])
    ui_corner_marks(s, 384, 256, PL["white"][0])
    out["popup_frame"] = s

    s = Svg(64, 64, 64, 64)
    s.el("rect", x=0, y=0, width=64, height=64, fill="#0b0f13", opacity="0.6")
    out["input_blocker"] = s

    for name, active in [("tab_active", True), ("tab_inactive", False)]:
        s = Svg(160, 56, 160, 56)
        fill = PL["hull"] if active else UI_DARK
        s.el("path", d="M1 55 L1 14 Q 1 1, 14 1 L146 1 Q 159 1, 159 14 L159 55 Z", fill=OUT)
        s.el("path", d="M4 56 L4 15 Q 4 4, 15 4 L145 4 Q 156 4, 156 15 L156 56 Z", fill=fill[0],
             stroke=PL["teal"][0] if active else "#4a5761", stroke_width=3)
        s.el("rect", x=14, y=9, width=100, height=3, rx=1.5, fill=fill[2], opacity="0.7")
        out[name] = s

    s = Svg(128, 128)
    for r, w, col in [(56, 7, OUT), (56, 3.5, PL["teal"][0])]:
        s.el("circle", cx=64, cy=64, r=r, fill="none", stroke=col, stroke_width=w, stroke_dasharray="22 8")
    for a in (0, 90, 180, 270):
        s.open("rotate(%d 64 64)" % a)
        flat(s, "polygon", PL["white"][0], points=pts([(64, 2), (71, 12), (57, 12)]))
        s.close()
    out["selection_ring"] = s
    return out


# ---------------------------------------------------------------------------------------------
# Tiles for the five world themes (one main cell, 172.8 px) and the fine grid tiles.


def speckles(s, rnd, color, count, size, margin=10, w=TILE, h=TILE, opacity="0.9"):
    for _ in range(count):
        x = rnd.uniform(margin, w - margin)
        y = rnd.uniform(margin, h - margin)
        r = rnd.uniform(size * 0.5, size)
        s.el("ellipse", cx=x, cy=y, rx=r * 1.4, ry=r, fill=color, opacity=opacity)


def tile_fill(s, th, key, seed, w=TILE, h=TILE):
    s.el("rect", x=0, y=0, width=w, height=h, fill=th[key])
    rnd = random.Random(seed)
    speckles(s, rnd, th[key + "_dot"], 14, 7, w=w, h=h)
    speckles(s, rnd, "#ffffff", 5, 3, w=w, h=h, opacity="0.12")


def crust_plates(s, th, seed):
    """Volcano lowland: crust plates with open cracks; the magma layer lies under the base layer
    and glows through them."""
    rnd = random.Random(seed)
    k = 3
    step = TILE / k
    grid = {}
    for i in range(k + 1):
        for j in range(k + 1):
            x, y = i * step, j * step
            if 0 < i < k:
                x += rnd.uniform(-step * 0.25, step * 0.25)
            if 0 < j < k:
                y += rnd.uniform(-step * 0.25, step * 0.25)
            grid[i, j] = (x, y)
    for i in range(k):
        for j in range(k):
            quad = [grid[i, j], grid[i + 1, j], grid[i + 1, j + 1], grid[i, j + 1]]
            cx = sum(p[0] for p in quad) / 4
            cy = sum(p[1] for p in quad) / 4
            inner = []
            for x, y in quad:
                dx, dy = x - cx, y - cy
                d = math.hypot(dx, dy)
                inner.append((x - dx / d * 4.5, y - dy / d * 4.5))
            s.el("polygon", points=pts(inner), fill=th["base"], stroke=th["rock"][1], stroke_width=1.5,
                 stroke_linejoin="round")
            s.el("ellipse", cx=cx - step * 0.12, cy=cy - step * 0.12, rx=step * 0.16, ry=step * 0.08,
                 fill=th["base_dot"])
            s.el("ellipse", cx=cx + step * 0.1, cy=cy + step * 0.14, rx=step * 0.1, ry=step * 0.05, fill="#ffffff",
                 opacity="0.06")


def cliff(s, th, orient):
    """A cliff band through the middle of the cell. orient: N, S, E, W is the side that drops."""
    rock = th["rock"]
    T = TILE
    band = T * 0.3
    lit = orient in ("N", "W")
    face = rock[2] if lit else rock[1]
    if orient in ("N", "S"):
        y0 = T / 2 - band / 2
        if orient == "S":
            s.el("rect", x=0, y=y0 + band, width=T, height=T * 0.12, fill="#000000", opacity="0.2")
        s.el("rect", x=-2, y=y0, width=T + 4, height=band, fill=face, stroke=OUT, stroke_width=SW)
        rim_y = y0 if orient == "S" else y0 + band - 6
        s.el("rect", x=-2, y=rim_y, width=T + 4, height=6, fill=rock[0], stroke=OUT, stroke_width=1.5)
        for i in range(6):
            x = 12 + i * 28
            s.el("line", x1=x, y1=y0 + 8, x2=x + 6, y2=y0 + band - 8, stroke=OUT, stroke_width=1.5, opacity="0.4")
    else:
        x0 = T / 2 - band / 2
        if orient == "E":
            s.el("rect", x=x0 + band, y=0, width=T * 0.12, height=T, fill="#000000", opacity="0.2")
        s.el("rect", x=x0, y=-2, width=band, height=T + 4, fill=face, stroke=OUT, stroke_width=SW)
        rim_x = x0 if orient == "E" else x0 + band - 6
        s.el("rect", x=rim_x, y=-2, width=6, height=T + 4, fill=rock[0], stroke=OUT, stroke_width=1.5)
        for i in range(6):
            y = 12 + i * 28
            s.el("line", x1=x0 + 8, y1=y, x2=x0 + band - 8, y2=y + 6, stroke=OUT, stroke_width=1.5, opacity="0.4")


def cliff_corner(s, th, corner):
    """A convex corner joining two bands; the arc's centre is the cell corner inside the block."""
    rock = th["rock"]
    T = TILE
    band = T * 0.3
    cx = T if corner in ("SW", "NW") else 0
    cy = 0 if corner in ("SW", "SE") else T
    lit = corner == "NW"
    face = rock[2] if lit else rock[1]
    ro, ri = T / 2 + band / 2, T / 2 - band / 2
    # Quarter annulus around (cx, cy) that faces away from the block.
    sx = -1 if cx == T else 1
    sy = 1 if cy == 0 else -1
    d = ("M{0} {1} A {2} {2} 0 0 {7} {3} {4} L{5} {6} A {8} {8} 0 0 {9} {10} {11} Z".format(
        n(cx + sx * ro), n(cy), n(ro), n(cx), n(cy + sy * ro), n(cx), n(cy + sy * ri), n(1 if sx * sy > 0 else 0),
        n(ri), n(0 if sx * sy > 0 else 1), n(cx + sx * ri), n(cy)))
    if corner in ("SE", "SW", "NE"):
        s.el("path", d=d, fill="#000000", opacity="0.2", transform="translate(8 10)")
    s.el("path", d=d, fill=face, stroke=OUT, stroke_width=SW, stroke_linejoin="round")
    s.el("circle", cx=cx, cy=cy, r=ri + 3, fill="none", stroke=rock[0], stroke_width=6)
    s.el("circle", cx=cx, cy=cy, r=ri, fill="none", stroke=OUT, stroke_width=1.5)


def beach_edge(s, th, orient, length=1):
    """Land fades into sand and water toward the outside (S: down, E: right). length in cells."""
    T = TILE
    W = T * length
    if orient == "S":
        s.el("rect", x=0, y=0, width=W, height=T * 0.45, fill=th["ground"])
        d = "M0 {0} ".format(n(T * 0.4))
        for i in range(int(6 * length) + 1):
            x = i * W / (6 * length)
            d += "Q {0} {1}, {2} {3} ".format(n(x + W / (12 * length)), n(T * (0.5 if i % 2 else 0.62)),
                                               n(x + W / (6 * length)), n(T * 0.55))
        d += "L{0} 0 L0 0 Z".format(n(W + 1))
        s.el("rect", x=0, y=T * 0.38, width=W, height=T * 0.3, fill=th["sand"])
        s.el("path", d=d, fill=th["ground"])
        s.el("rect", x=0, y=T * 0.66, width=W, height=4, fill=th["water_line"], opacity="0.9")
        s.el("rect", x=0, y=T * 0.66, width=W, height=T * 0.34, fill=th["water"], opacity="0.35")
        for i in range(int(4 * length)):
            s.el("path", d="M{0} {1} q 8 -5 16 0 t 16 0".format(n(20 + i * 40), n(T * 0.82)), fill="none",
                 stroke=th["water_line"], stroke_width=2, opacity="0.8")
    else:
        Hh = T * length
        s.el("rect", x=0, y=0, width=T * 0.45, height=Hh, fill=th["ground"])
        s.el("rect", x=T * 0.38, y=0, width=T * 0.3, height=Hh, fill=th["sand"])
        d = "M{0} 0 ".format(n(T * 0.4))
        for i in range(int(6 * length) + 1):
            y = i * Hh / (6 * length)
            d += "Q {0} {1}, {2} {3} ".format(n(T * (0.5 if i % 2 else 0.62)), n(y + Hh / (12 * length)), n(T * 0.55),
                                               n(y + Hh / (6 * length)))
        d += "L0 {0} L0 0 Z".format(n(Hh + 1))
        s.el("path", d=d, fill=th["ground"])
        s.el("rect", x=T * 0.66, y=0, width=4, height=Hh, fill=th["water_line"], opacity="0.9")
        s.el("rect", x=T * 0.66, y=0, width=T * 0.34, height=Hh, fill=th["water"], opacity="0.35")
        for i in range(int(4 * length)):
            s.el("path", d="M{0} {1} q -5 8 0 16 t 0 16".format(n(T * 0.82), n(20 + i * 40)), fill="none",
                 stroke=th["water_line"], stroke_width=2, opacity="0.8")


def beach_corner(s, th, corner):
    T = TILE
    # SW and SE: the south shore bends; NE: the east shore ends at the north border.
    if corner == "SW":
        beach_edge(s, th, "S")
        s.el("rect", x=T / 2 - T * 0.15, y=-2, width=T * 0.3, height=T * 0.45, fill=th["rock"][2], stroke=OUT,
             stroke_width=SW)
        s.el("rect", x=T / 2 + T * 0.15 - 6, y=-2, width=6, height=T * 0.45, fill=th["rock"][0], stroke=OUT,
             stroke_width=1.5)
    elif corner == "SE":
        s.el("path", d="M0 0 L0 {0} Q {1} {1}, {0} 0 Z".format(n(T * 0.45), n(T * 0.5)), fill=th["ground"])
        s.el("path", d="M0 {0} Q {1} {1}, {0} 0 L{2} 0 Q {3} {3}, 0 {2} Z".format(
            n(T * 0.4), n(T * 0.46), n(T * 0.66), n(T * 0.72)), fill=th["sand"])
        s.el("path", d="M0 {0} Q {1} {1}, {0} 0 L{2} 0 L{2} {2} L0 {2} Z".format(n(T * 0.66), n(T * 0.72), n(T)),
             fill=th["water"], opacity="0.35")
        s.el("path", d="M0 {0} Q {1} {1}, {0} 0".format(n(T * 0.66), n(T * 0.72)), fill="none",
             stroke=th["water_line"], stroke_width=4)
    else:  # NE
        beach_edge(s, th, "E")
        s.el("rect", x=-2, y=T / 2 - T * 0.15, width=T * 0.45, height=T * 0.3, fill=th["rock"][2], stroke=OUT,
             stroke_width=SW)
        s.el("rect", x=-2, y=T / 2 + T * 0.15 - 6, width=T * 0.45, height=6, fill=th["rock"][0], stroke=OUT,
             stroke_width=1.5)


def water_tile(s, th, world):
    T = TILE
    if world == "VOLCANO":
        s.el("rect", x=0, y=0, width=T, height=T, fill=th["water"])
        rnd = random.Random(77)
        for _ in range(9):
            x, y = rnd.uniform(14, T - 14), rnd.uniform(14, T - 14)
            r = rnd.uniform(10, 20)
            pp = [(x + math.cos(a) * r * rnd.uniform(0.7, 1.1), y + math.sin(a) * r * rnd.uniform(0.7, 1.1))
                  for a in [i * math.pi / 3 for i in range(6)]]
            s.el("polygon", points=pts(pp), fill="#3a1c12", stroke="#1a0d08", stroke_width=1.5)
        for _ in range(6):
            x, y = rnd.uniform(12, T - 12), rnd.uniform(12, T - 12)
            s.el("circle", cx=x, cy=y, r=rnd.uniform(2, 4), fill=th["water_line"])
    else:
        s.el("rect", x=0, y=0, width=T, height=T, fill=th["water"], opacity="0.85")
        rnd = random.Random(55)
        for _ in range(7):
            x, y = rnd.uniform(16, T - 40), rnd.uniform(16, T - 16)
            s.el("path", d="M{0} {1} q 6 -4 12 0 t 12 0".format(n(x), n(y)), fill="none", stroke=th["water_line"],
                 stroke_width=2.5, opacity="0.8", stroke_linecap="round")


def veg_decal(s, th, world, i):
    """Vegetation decals carry material deposits: plants or rock piles with a gold glint."""
    T = TILE
    c = T / 2
    rnd = random.Random(hash_seed(world, "veg", i))
    s.el("ellipse", cx=c + 8, cy=c + 14, rx=T * 0.3, ry=T * 0.16, fill="#000000", opacity="0.2")
    kind = i % 4
    if world == "DESERT":
        if kind in (0, 1):  # cactus
            box(s, c - 9, c - 46, 18, 80, th["veg"], r=9)
            box(s, c - 34, c - 22, 14, 30, th["veg"], r=7)
            box(s, c + 20, c - 30, 14, 26, th["veg"], r=7)
            s.el("rect", x=c - 22, y=c - 2, width=16, height=10, fill=th["veg"][0], stroke=OUT, stroke_width=1.5)
            s.el("rect", x=c + 7, y=c - 10, width=15, height=10, fill=th["veg"][0], stroke=OUT, stroke_width=1.5)
        else:
            for _ in range(5):
                disc(s, c + rnd.uniform(-30, 30), c + rnd.uniform(-24, 24), rnd.uniform(14, 22), th["rock"])
    elif world == "VOLCANO":
        for _ in range(4):
            x, y, r = c + rnd.uniform(-30, 30), c + rnd.uniform(-24, 24), rnd.uniform(14, 24)
            poly(s, [(x, y - r), (x + r * 0.9, y - r * 0.1), (x + r * 0.5, y + r * 0.8), (x - r * 0.6, y + r * 0.7),
                     (x - r * 0.9, y - r * 0.2)], th["rock"])
        if kind % 2 == 0:
            s.el("path", d="M{0} {1} l 20 10 l 12 -8 l 18 12".format(n(c - 30), n(c)), fill="none",
                 stroke=RES["fire"][0], stroke_width=3)
    else:
        conifer = world in ("MOUNTAIN", "SNOW") and kind in (0, 1)
        palm = world == "JUNGLE_COAST" and kind == 0
        if conifer:
            for dx, dy, r in [(-26, 10, 28), (22, -8, 32), (0, 26, 22)][: 2 + kind]:
                x, y = c + dx, c + dy
                poly(s, star(x, y, r, r * 0.62, 7, rot=-90 + dx), th["veg"])
                if world == "SNOW":
                    s.el("path", d="M{0} {1} l {2} {3} l {4} {5} Z".format(n(x - r * 0.5), n(y - r * 0.2), n(r * 0.5),
                                                                        n(-r * 0.6), n(r * 0.5), n(r * 0.6)),
                         fill="#ffffff", opacity="0.85")
                s.el("circle", cx=x, cy=y, r=3.5, fill=th["trunk"][0], stroke=OUT, stroke_width=1)
        elif palm:
            for a in range(0, 360, 60):
                s.open("rotate(%d %s %s)" % (a + 15, n(c), n(c)))
                s.el("path", d="M{0} {1} Q {2} {3}, {0} {4} Q {5} {3}, {0} {1} Z".format(
                    n(c), n(c), n(c + 14), n(c - 30), n(c - 58), n(c - 14)), fill=th["veg"][0], stroke=OUT,
                    stroke_width=SW)
                s.el("line", x1=c, y1=c, x2=c, y2=c - 52, stroke=th["veg"][1], stroke_width=2)
                s.close()
            disc(s, c, c, 9, th["trunk"])
        else:
            for _ in range(4 + kind):
                disc(s, c + rnd.uniform(-32, 32), c + rnd.uniform(-26, 26), rnd.uniform(14, 24), th["veg"])
    # a glint tells the player there is something to harvest
    for dx, dy in [(rnd.uniform(-30, 30), rnd.uniform(-20, 20)) for _ in range(2)]:
        poly(s, [(c + dx, c + dy - 6), (c + dx + 5, c + dy), (c + dx, c + dy + 6), (c + dx - 5, c + dy)],
             RES["material"], hi=False)


def ground_decal(s, th, world, i):
    T = TILE
    c = T / 2
    rnd = random.Random(hash_seed(world, "ground", i))
    kind = i % 4
    col = th["cover"]
    if kind == 0:  # pebbles
        for _ in range(7):
            x, y, r = c + rnd.uniform(-50, 50), c + rnd.uniform(-50, 50), rnd.uniform(4, 9)
            s.el("ellipse", cx=x, cy=y, rx=r * 1.3, ry=r, fill=col[0], stroke=OUT, stroke_width=1.5)
            s.el("ellipse", cx=x - r * 0.4, cy=y - r * 0.4, rx=r * 0.4, ry=r * 0.25, fill=col[2])
    elif kind == 1:  # tufts or cracks
        if world in ("DESERT", "VOLCANO", "SNOW"):
            for _ in range(3):
                x, y = c + rnd.uniform(-40, 40), c + rnd.uniform(-40, 40)
                d = "M{0} {1}".format(n(x), n(y))
                for _ in range(4):
                    x += rnd.uniform(-18, 18)
                    y += rnd.uniform(-18, 18)
                    d += " L{0} {1}".format(n(x), n(y))
                color = RES["fire"][0] if world == "VOLCANO" else col[1]
                s.el("path", d=d, fill="none", stroke=color, stroke_width=3, stroke_linecap="round",
                     stroke_linejoin="round")
        else:
            for _ in range(5):
                x, y = c + rnd.uniform(-50, 50), c + rnd.uniform(-50, 50)
                for a in (-30, 0, 30):
                    s.el("line", x1=x, y1=y, x2=x + math.sin(math.radians(a)) * 12, y2=y - 14,
                         stroke=th["veg"][1], stroke_width=3, stroke_linecap="round")
    elif kind == 2:  # a flat patch
        pp = []
        for j in range(9):
            a = 2 * math.pi * j / 9
            r = rnd.uniform(34, 56)
            pp.append((c + math.cos(a) * r * 1.2, c + math.sin(a) * r * 0.8))
        s.el("polygon", points=pts(pp), fill=col[1], opacity="0.35")
    else:  # a few small stones and a twig
        for _ in range(3):
            x, y = c + rnd.uniform(-40, 40), c + rnd.uniform(-40, 40)
            disc(s, x, y, rnd.uniform(6, 10), col)
        s.el("line", x1=c - 30, y1=c + 30, x2=c + 10, y2=c + 18, stroke=th["trunk"][1], stroke_width=3,
             stroke_linecap="round")


def special_decal(s, th, world, i):
    """Rich deposits: big ore crystals on a rock bed."""
    T = TILE
    c = T / 2
    s.el("ellipse", cx=c + 6, cy=c + 30, rx=T * 0.34, ry=T * 0.12, fill="#000000", opacity="0.25")
    poly(s, [(c - 56, c + 30), (c - 40, c + 2), (c + 36, c - 2), (c + 56, c + 30)], th["rock"])
    crystal_cluster(s, c - 14 + i * 8, c + 22, 1.7, RES["material"])
    if i == 2:
        crystal_cluster(s, c + 30, c + 28, 0.9, RES["material"])


def opening_cover(s, th, world):
    S = s.w
    c = S / 2
    if world == "VOLCANO":
        poly(s, [(8, 40), (20, 16), (44, 12), (56, 36), (40, 54), (18, 54)], th["rock"])
        return
    for dx, dy, r in [(-12, 6, 14), (12, 8, 12), (0, -8, 13)]:
        pp = [(c + dx + math.cos(a) * r, c + dy + math.sin(a) * r * 0.8) for a in
              [k * math.pi / 3 + 0.3 for k in range(6)]]
        poly(s, pp, th["cover"] if world != "JUNGLE_COAST" else th["rock"])


def hash_seed(*parts):
    h = 0
    for ch in "|".join(str(p) for p in parts):
        h = (h * 131 + ord(ch)) % 1000003
    return h


VEG_DECALS = 4
GROUND_DECALS = 4
SPECIAL_DECALS = 3


def theme_tiles(world):
    th = THEMES[world]
    T = TILE
    size = TILE_UNITS * ENGINE_PX_PER_UNIT
    tiles = {}

    def new(w_cells=1, h_cells=1):
        return Svg(T * w_cells, T * h_cells, size * w_cells, size * h_cells)

    s = new()
    if world == "VOLCANO":
        crust_plates(s, th, hash_seed(world, "base"))
    else:
        tile_fill(s, th, "base", hash_seed(world, "base"))
    tiles["baseTile"] = s
    s = new()
    tile_fill(s, th, "ground", hash_seed(world, "ground"))
    tiles["baseGroundTile"] = s
    for side in "WENS":
        s = new()
        cliff(s, th, side)
        tiles["border%sTile" % side] = s
    for corner in ("NW", "NE", "SE", "SW"):
        s = new()
        cliff_corner(s, th, corner)
        tiles["corner%sTile" % corner] = s
    for corner in ("SW", "SE", "NE"):
        s = new()
        beach_corner(s, th, corner)
        tiles["corner%sBeachTile" % corner] = s
    s = new()
    beach_edge(s, th, "S")
    tiles["borderSBeachTile"] = s
    s = new()
    beach_edge(s, th, "E")
    tiles["borderEBeachTile"] = s
    # Long beaches cover two cells: the south ones reach east, the east ones reach north.
    for v in ("A", "B"):
        s = new(2, 1)
        beach_edge(s, th, "S", length=2)
        rnd = random.Random(hash_seed(world, "longS", v))
        for _ in range(3 if v == "A" else 5):
            disc(s, rnd.uniform(30, 2 * T - 30), rnd.uniform(T * 0.42, T * 0.6), rnd.uniform(4, 8), th["rock"],
                 hi=False)
        tiles["borderSLong%sTile" % v] = s
        s = new(1, 2)
        beach_edge(s, th, "E", length=2)
        rnd = random.Random(hash_seed(world, "longE", v))
        for _ in range(3 if v == "A" else 5):
            disc(s, rnd.uniform(T * 0.42, T * 0.6), rnd.uniform(30, 2 * T - 30), rnd.uniform(4, 8), th["rock"],
                 hi=False)
        tiles["borderELong%sTile" % v] = s
    s = new()
    water_tile(s, th, world)
    tiles["transparentWaterTile"] = s
    for i in range(VEG_DECALS):
        s = new()
        veg_decal(s, th, world, i)
        tiles["vegetationDecalTiles_%d" % i] = s
    for i in range(GROUND_DECALS):
        s = new()
        ground_decal(s, th, world, i)
        tiles["groundcoverDecalTiles_%d" % i] = s
    for i in range(SPECIAL_DECALS):
        s = new()
        special_decal(s, th, world, i)
        # Landmark decals of the theme's third decal list; the files go by their own name.
        tiles["landmarkDecal_%d" % i] = s
    s = Svg(PPU, PPU)
    opening_cover(s, th, world)
    tiles["openingCover"] = s
    return tiles


def grid_tiles():
    out = {}
    for name, col in [("tile_green", "#3ad17a"), ("tile_red", "#e5484d")]:
        s = Svg(PPU, PPU)
        s.el("rect", x=1, y=1, width=62, height=62, rx=4, fill=col, opacity="0.35", stroke=col, stroke_width=2)
        s.el("rect", x=6, y=6, width=52, height=52, rx=2, fill="none", stroke="#ffffff", stroke_width=1,
             opacity="0.35")
        out[name] = s
    s = Svg(PPU, PPU)
    s.el("rect", x=0, y=0, width=64, height=64, fill=RES["energy"][0], opacity="0.16")
    s.el("path", d="M0 0.5 L64 0.5 M0.5 0 L0.5 64", stroke=RES["energy"][0], stroke_width=1, opacity="0.7")
    s.el("circle", cx=32, cy=32, r=2, fill=RES["energy"][2], opacity="0.8")
    out["energyweb"] = s
    return out


# ---------------------------------------------------------------------------------------------
# Icon sheet for the inline text icons.

ICON_COLUMNS = 8
ICON_CELL = 64


def icon_sheet():
    count = max(i for _, i in TEXT_ICONS) + 1
    rows = (count + ICON_COLUMNS - 1) // ICON_COLUMNS
    w, h = ICON_COLUMNS * ICON_CELL, rows * ICON_CELL
    s = Svg(w, h, w, h)
    for field, index in sorted(TEXT_ICONS, key=lambda t: t[1]):
        x = (index % ICON_COLUMNS) * ICON_CELL
        y = (index // ICON_COLUMNS) * ICON_CELL
        place_glyph(s, TEXT_ICON_GLYPH[field], x + 4, y + 4, ICON_CELL - 8)
    meta = {
        "columns": ICON_COLUMNS, "rows": rows, "cell": ICON_CELL, "count": count, "pixelsPerUnit": PPU,
        "order": "left to right, top to bottom, from 0",
        "icons": {field: index for field, index in sorted(TEXT_ICONS, key=lambda t: t[1])},
    }
    return s, meta


# ---------------------------------------------------------------------------------------------
# Writing.


def write(path, svg, written):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    data = svg.text()
    with open(path, "w", encoding="utf-8", newline="\n") as f:
        f.write(data)
    written.append((path, svg))


def unit_svg(size_units, painter):
    S = size_units * PPU
    s = Svg(S, S)
    painter(s, S)
    return s


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--out", default=os.path.join(here, "..", "assets", "Sprites"))
    args = ap.parse_args()
    out = os.path.normpath(args.out)
    written = []

    for b in BUILDINGS:
        write(os.path.join(out, "Buildings", b + ".svg"), unit_svg(BUILDING_SIZE[b], BUILDING_DRAW[b]), written)
    write(os.path.join(out, "Buildings", "WIND_TURBINE_rotor.svg"),
          unit_svg(BUILDING_SIZE["WIND_TURBINE"], b_wind_turbine_rotor), written)
    for name in sorted(WALL_PIECES):
        write(os.path.join(out, "Buildings", "Walls", name + ".svg"),
              unit_svg(1, lambda s, S: wall_piece(s, S, WALL_PIECES[name])), written)
    write(os.path.join(out, "Buildings", "Walls", "WALL_SELFHEALING.svg"), unit_svg(1, wall_self_healing), written)
    for t in TURRETS:
        size, base, head, tier = TURRET_TABLE[t]
        write(os.path.join(out, "Turrets", t + "_base.svg"),
              unit_svg(size, lambda s, S: turret_base(s, S, base, tier)), written)
        write(os.path.join(out, "Turrets", t + "_head.svg"),
              unit_svg(size, lambda s, S: turret_head(s, S, head, tier)), written)
        if head == "gatling":
            write(os.path.join(out, "Turrets", t + "_barrels.svg"),
                  unit_svg(size, lambda s, S: gatling_barrels(s, S, tier)), written)
            write(os.path.join(out, "Turrets", t + "_drum.svg"), unit_svg(0.25 * size, gatling_drum), written)
    parts = {}
    for e in ENEMIES:
        size, painter = ENEMY_TABLE[e]
        write(os.path.join(out, "Enemies", e + ".svg"), unit_svg(size, painter), written)
        if hasattr(painter, "shape"):
            svgs, layout = tank_parts(e, size, painter.shape)
            for name, svg in svgs.items():
                write(os.path.join(out, "Enemies", "Parts", name + ".svg"), svg, written)
            if layout:
                parts["Enemies/%s.svg" % e] = layout
        if e in DIRECTION_SPRITES:
            names = []
            for i, svg in enumerate(direction_svgs(size, painter, DIRECTION_SPRITES[e])):
                names.append("Enemies/Directions/%s_%02d.svg" % (e, i))
                write(os.path.join(out, names[-1]), svg, written)
            parts.setdefault("Enemies/%s.svg" % e, {})["directions"] = names
    svg, layout = heli_rotor(ENEMY_TABLE["PLANE_VIKING"][0])
    write(os.path.join(out, "Enemies", "Parts", "PLANE_VIKING_ROTOR.svg"), svg, written)
    parts["Enemies/PLANE_VIKING.svg"] = layout
    for p in PROJECTILES:
        size, painter = PROJECTILE_TABLE[p]
        write(os.path.join(out, "Projectiles", p + ".svg"), unit_svg(size, painter), written)
    for w in SUPERWEAPONS:
        write(os.path.join(out, "SuperWeapons", w + ".svg"), unit_svg(2, SUPERWEAPON_DRAW[w]), written)
        s = Svg(PPU, PPU)
        badge(s, PPU, UI_DARK, RES["fire"])
        if SUPERWEAPON_GLYPH[w]:
            place_glyph(s, SUPERWEAPON_GLYPH[w], 8, 8, PPU - 16)
        write(os.path.join(out, "SuperWeaponTypes", w + ".svg"), s, written)
    for u in UPGRADE_CATEGORIES:
        s = Svg(PPU, PPU)
        badge(s, PPU, UI_DARK, PL["teal"])
        place_glyph(s, UPGRADE_GLYPH[u], 8, 8, PPU - 16)
        write(os.path.join(out, "Upgrades", u + ".svg"), s, written)
    for i in range(DEBRIS_COUNT):
        write(os.path.join(out, "Debris", "debris_%d.svg" % i), unit_svg(1, lambda s, S: debris(s, S, i)), written)
    for i in range(GENERIC_COUNT):
        write(os.path.join(out, "Generic", "generic_%d.svg" % i), unit_svg(0.5 if i == 0 else 1,
                                                                            lambda s, S: generic(s, S, i)), written)
    for name in sorted(RESOURCE_TABLE):
        size, painter = RESOURCE_TABLE[name]
        write(os.path.join(out, "Resources", name + ".svg"), unit_svg(size, painter), written)
    sheet, meta = icon_sheet()
    write(os.path.join(out, "Icons", "icon_sheet.svg"), sheet, written)
    with open(os.path.join(out, "Icons", "icon_sheet.json"), "w", encoding="utf-8", newline="\n") as f:
        json.dump(meta, f, indent=2, sort_keys=True)
        f.write("\n")
    for name, s in ui_pieces().items():
        write(os.path.join(out, "UI", name + ".svg"), s, written)
    for world in WORLDS:
        for name, s in theme_tiles(world).items():
            write(os.path.join(out, "Tiles", world, name + ".svg"), s, written)
    for name, s in grid_tiles().items():
        write(os.path.join(out, "Tiles", "Grid", name + ".svg"), s, written)

    # Sizes in world units (UI and icon sheet in screen pixels), for whoever builds templates.
    sizes = {}
    for path, svg in written:
        rel = os.path.relpath(path, out).replace(os.sep, "/")
        screen = rel.startswith("UI/") or rel.startswith("Icons/")
        k = 1 if screen else ENGINE_PX_PER_UNIT
        sizes[rel] = "%sx%s" % (n(svg.size_w / k), n(svg.size_h / k))
    with open(os.path.join(out, "sprites.json"), "w", encoding="utf-8", newline="\n") as f:
        json.dump({"pixelsPerUnit": PPU, "svgWidthPerWorldUnit": ENGINE_PX_PER_UNIT, "mainTileUnits": TILE_UNITS,
                   "facing": "up", "pivot": "centre; a turret head shares its base's canvas and centre",
                   "screenPixels": ["UI/", "Icons/"], "count": len(written), "sizes": sizes,
                   "parts": parts},
                  f, indent=2, sort_keys=True)
        f.write("\n")
    print("wrote %d sprites under %s" % (len(written), out))


if __name__ == "__main__":
    main()

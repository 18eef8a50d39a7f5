#!/usr/bin/env python3
"""Renders every sprite SVG into one labelled PNG contact sheet, so the set can be judged as a whole.

The sheet has one band per sprite folder, a band of turrets with their heads on their bases, and
a small mock battlefield per world theme that puts tiles, buildings, turrets, enemies and shots
together at their real sizes (64 px per world unit).

Usage: tools/contact_sheet.py [--src DIR] [--out PNG] [--cell PX]
   defaults: assets/Sprites, /tmp/contact_sheet.png, 96
Needs rsvg-convert (Debian: librsvg2-bin) and ImageMagick (montage, convert).
"""
import argparse
import base64
import os
import shutil
import subprocess
import sys
import tempfile

PPU = 64
TILE = 2.7 * PPU
BG = "#5a6470"
BAND_BG = "#2a3038"
HEAD_BG = "#14181d"


def run(*cmd):
    subprocess.run(cmd, check=True)


def svg_files(folder):
    return sorted(f for f in os.listdir(folder) if f.endswith(".svg"))


def rasterise(svg, png, cell, background=BG):
    cmd = ["rsvg-convert", "--keep-aspect-ratio", "-w", str(cell), "-h", str(cell), svg, "-o", png]
    if background:
        cmd[1:1] = ["-b", background]
    run(*cmd)


def band(title, items, work, key, cell):
    """items: list of (label, png). Returns the band's png."""
    args = []
    for label, png in items:
        args += ["-label", label, png]
    sheet = os.path.join(work, key + "_sheet.png")
    run("montage", *args, "-tile", "12x", "-geometry", "%dx%d+10+4" % (cell, cell), "-background", BAND_BG,
        "-fill", "#e8edf2", "-pointsize", "9", sheet)
    width = subprocess.run(["identify", "-format", "%w", sheet], check=True, capture_output=True,
                           text=True).stdout.strip()
    head = os.path.join(work, key + "_head.png")
    run("convert", "-background", HEAD_BG, "-fill", "#ffffff", "-pointsize", "22", "-size", "%sx34" % width,
        "-gravity", "west", "label:  %s (%d)" % (title, len(items)), head)
    out = os.path.join(work, key + "_band.png")
    run("convert", head, sheet, "-append", out)
    return out


def data_uri(path):
    with open(path, "rb") as f:
        return "data:image/svg+xml;base64," + base64.b64encode(f.read()).decode("ascii")


def mock_scene(src, world, out_svg):
    """A small stretch of the world: ground, a cliff, a shore or magma, the base and an attack."""
    cols, rows = 6, 3
    w, h = cols * TILE, rows * TILE
    tiles = os.path.join(src, "Tiles", world)
    parts = ['<svg xmlns="http://www.w3.org/2000/svg" width="%g" height="%g" viewBox="0 0 %g %g">' % (w, h, w, h)]

    def img(path, x, y, pw, ph, rot=0.0):
        if not os.path.exists(path):
            return
        t = ' transform="rotate(%g %g %g)"' % (rot, x + pw / 2, y + ph / 2) if rot else ""
        parts.append('<image href="%s" x="%g" y="%g" width="%g" height="%g"%s/>' % (data_uri(path), x, y, pw, ph, t))

    def tile(name, cx, cy, wc=1, hc=1):
        img(os.path.join(tiles, name + ".svg"), cx * TILE, cy * TILE, TILE * wc, TILE * hc)

    # Layer order as the map builder uses it: magma under the base layer, coast water over it.
    if world == "VOLCANO":
        for x in range(cols):
            for y in range(rows):
                tile("transparentWaterTile", x, y)
    for x in range(cols):
        for y in range(rows):
            tile("baseTile", x, y)
    if world == "JUNGLE_COAST":
        for y in range(rows):
            tile("transparentWaterTile", 5, y)
    for x in range(1, 5):
        for y in range(rows):
            tile("baseGroundTile", x, y)
    for y in range(rows):
        tile("borderWTile", 1, y)
    if world == "JUNGLE_COAST":
        for y in range(rows):
            tile("borderEBeachTile", 4, y)
    else:
        for y in range(rows):
            tile("borderETile", 4, y)
    tile("vegetationDecalTiles_0", 0, 0)
    tile("vegetationDecalTiles_2", 0, 2)
    tile("landmarkDecal_0", 2, 2)
    tile("groundcoverDecalTiles_0", 3, 0)
    tile("groundcoverDecalTiles_1", 2, 1)

    def unit(folder, name, wx, wy, size, rot=0.0):
        img(os.path.join(src, folder, name + ".svg"), wx * PPU, wy * PPU, size * PPU, size * PPU, rot)

    unit("Buildings", "HEADQUARTERS", 4.6, 2.6, 3)
    unit("Buildings", "POWER_PLANT", 8.2, 1.2, 2)
    unit("Buildings", "WIND_TURBINE", 8.6, 3.8, 1)
    unit("Buildings", "COLLECTOR", 4.8, 6.0, 2)
    unit("Buildings", "WALL", 10.6, 1.0, 1)
    unit("Buildings", "WALL", 10.6, 2.0, 1)
    unit("Buildings", "WALL", 10.6, 3.0, 1)
    unit("Turrets", "CANNON_base", 9.6, 5.6, 1)
    unit("Turrets", "CANNON_head", 9.6, 5.6, 1, 60)
    unit("Turrets", "ARTILLERY_base", 7.0, 5.4, 2)
    unit("Turrets", "ARTILLERY_head", 7.0, 5.4, 2, 75)
    unit("Turrets", "SAMSITE_base", 9.6, 6.8, 1)
    unit("Turrets", "SAMSITE_head", 9.6, 6.8, 1, 40)
    unit("Enemies", "TANK_TIGER", 12.6, 5.2, 2, -90)
    unit("Enemies", "TANK_RHINO", 13.4, 2.0, 2, -110)
    unit("Enemies", "SOLDIER_CYBORG", 12.0, 7.0, 1, -80)
    unit("Enemies", "SOLDIER_LASER_CYBORG", 12.8, 7.4, 1, -70)
    unit("Enemies", "PLANE_INTERCEPTOR", 1.4, 0.4, 2, 120)
    unit("Projectiles", "CANNON", 11.2, 5.9, 0.5, 60)
    unit("Projectiles", "MISSILE_GREY", 3.0, 1.4, 1, -60)
    if world == "JUNGLE_COAST":
        unit("Enemies", "SHIP_LUX", 14.2, 0.2, 2, 180)
    parts.append("</svg>")
    with open(out_svg, "w", encoding="utf-8") as f:
        f.write("\n".join(parts))


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--src", default=os.path.join(here, "..", "assets", "Sprites"))
    ap.add_argument("--out", default="/tmp/contact_sheet.png")
    ap.add_argument("--cell", type=int, default=96)
    args = ap.parse_args()
    src = os.path.normpath(args.src)
    for tool in ("rsvg-convert", "montage", "convert", "identify"):
        if not shutil.which(tool):
            sys.exit("contact_sheet: %s is missing" % tool)

    work = tempfile.mkdtemp(prefix="contact_sheet_")
    try:
        folders = sorted({os.path.relpath(root, src) for root, _, files in os.walk(src)
                          if any(f.endswith(".svg") for f in files)})
        bands = []
        for i, folder in enumerate(folders):
            items = []
            for j, f in enumerate(svg_files(os.path.join(src, folder))):
                png = os.path.join(work, "b%02d_%04d.png" % (i, j))
                rasterise(os.path.join(src, folder, f), png, args.cell)
                items.append((f[:-4], png))
            bands.append(band(folder, items, work, "b%02d" % i, args.cell))

        turrets = os.path.join(src, "Turrets")
        if os.path.isdir(turrets):
            items = []
            for j, f in enumerate(svg_files(turrets)):
                if not f.endswith("_base.svg"):
                    continue
                name = f[: -len("_base.svg")]
                head = os.path.join(turrets, name + "_head.svg")
                if not os.path.exists(head):
                    continue
                b = os.path.join(work, "tb_%04d.png" % j)
                hpng = os.path.join(work, "th_%04d.png" % j)
                both = os.path.join(work, "t_%04d.png" % j)
                rasterise(os.path.join(turrets, f), b, args.cell)
                rasterise(head, hpng, args.cell, background=None)
                run("convert", b, hpng, "-gravity", "center", "-composite", both)
                items.append((name, both))
            if items:
                bands.append(band("Turrets assembled", items, work, "tur", args.cell))

        tiles = os.path.join(src, "Tiles")
        scenes = []
        if os.path.isdir(tiles):
            for world in sorted(d for d in os.listdir(tiles) if d != "Grid"):
                svg = os.path.join(work, "scene_%s.svg" % world)
                png = os.path.join(work, "scene_%s.png" % world)
                mock_scene(src, world, svg)
                run("rsvg-convert", "-w", str(int(6 * TILE * 0.66)), svg, "-o", png)
                scenes.append(("mock scene " + world, png))
        if scenes:
            args_m = []
            for label, png in scenes:
                args_m += ["-label", label, png]
            sheet = os.path.join(work, "scenes.png")
            run("montage", *args_m, "-tile", "2x", "-geometry", "+10+6", "-background", BAND_BG, "-fill", "#e8edf2",
                "-pointsize", "12", sheet)
            bands.append(sheet)

        run("convert", "-background", HEAD_BG, *bands, "-gravity", "northwest", "-append", "+repage", "-depth", "8",
            args.out)
        size = subprocess.run(["identify", "-format", "%wx%h", args.out], check=True, capture_output=True,
                              text=True).stdout.strip()
        print("contact sheet: %s (%s)" % (args.out, size))
    finally:
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    main()

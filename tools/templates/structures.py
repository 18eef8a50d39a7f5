"""Object templates of the structures: buildings, wall pieces, turrets, map resources, harvest
pop-ups and four generic props.

Every kind has one table below, one row per template, so footprints, sprites and effect numbers
are retuned in one place. Each row names its view component in a column of its own: buildings
carry their type's own view (plain ones the building view, which is told its type in the
template); turrets carry the turret view of their type (the generic one, told its type, for
types without a class); resources carry their resource views. When a building type gets a view
class of its own, that column changes and the tree
stays as it is.

Geometry. A structure stands on fine cells of one world unit. Construction snaps a structure's
origin to whole-number x and y. The building-space grid starts at (-20.25, -16.2), so the fine
cell that holds a whole-number point starts 0.25 left of and 0.2 below it (CELL_CORNER), and its
middle lies 0.25 right of and 0.3 above it (CELL_MIDDLE). The grid paints a cell by a ray at its
corner, so a structure's trigger box covers the corners of its own cells and stops short of its
neighbours' corners (BOX_MARGIN). An n x n footprint takes the cells k - (n - 1) // 2, k < n, on
each axis: odd sizes are centred on the origin's cell, even sizes grow up and to the right.

Cell markers ("BCell_k", "ECell_k") sit on the whole-number points of their cells, because the
build cells are their world positions and a collector finds its rift by equal cell positions.
"""
import json
import math
import os

from .common import box, comp, obj, sprite

ASSETS = os.path.join(os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__)))), "assets")

# ---------------------------------------------------------------------------------------------
# Shared numbers.

CELL_CORNER = (-0.25, -0.2)  # lower-left corner of the fine cell, from its whole-number point
CELL_MIDDLE = (0.25, 0.3)    # middle of the fine cell, from its whole-number point
BOX_MARGIN = 0.1             # a trigger box ends this far short of the next cell's corner
RIFT_OFFSET = (0.15, 0.2)    # where the map builder puts a rift, from a whole-number point

# Depth of the trigger boxes. A building at -1.5 reaches the deposits and rifts it is placed on
# (at -0.1 and -1.5). A turret at -8.5 must stay clear of the probe rays, which start ten units in
# front of the probed point.
BOX_DEPTH_BUILDING = 4.0
BOX_DEPTH_TURRET = 2.0
# A portal's box reaches down to where turret shots fly (z -8.5, 7.6 deep, so from -4.7), or they
# could never strike it: 8 deep around local z -2, it spans -7.5 to 0.5 at the building depth and
# stays clear of the probe rays all the same.
BOX_DEPTH_PORTAL = 8.0
BOX_CENTER_PORTAL = -2.0

# Draw order of the parts of one structure (they share its depth).
ORDER_GROUND = -1   # range ring, rift source
ORDER_BODY = 0      # building picture, turret base
ORDER_HEAD = 1      # turret head, wall piece
ORDER_DETAIL = 3    # feature marks, effect particles
ORDER_MARK = 5      # build-cell marks shown by a placement preview

FX_LAYER = 4  # effect particles: the minimap camera leaves this layer out

CELL_MARK = "Sprites/Tiles/Grid/tile_green.svg"
CELL_MARK_COLOR = [1, 1, 1, 0.55]

ANIM = "Animations/Structures/"


def r(v):
    """Rounded for stable output (and no -0.0)."""
    v = round(float(v), 4)
    return 0 if v == 0 else (int(v) if v == int(v) else v)


def v3(x, y, z=0):
    return [r(x), r(y), r(z)]


def offsets(n):
    return [k - (n - 1) // 2 for k in range(n)]


def middle(n):
    """Middle of an n x n footprint, from the origin."""
    o = offsets(n)
    return ((o[0] + o[-1]) / 2 + CELL_MIDDLE[0], (o[0] + o[-1]) / 2 + CELL_MIDDLE[1])


def view(kind, object_type, **fields):
    """The view column of a row: a component type name, or a full component."""
    return comp(kind, objectType=object_type, **fields) if isinstance(kind, str) else kind


def structure_view(kind, object_type, building_type=None, turret_type=None):
    """A building view told its type: plain building views and turrets read it from the template,
    a type's own view knows it already."""
    if kind in ("BuildingView", "TurretGenericView") and turret_type:
        field = "turretType" if kind == "TurretGenericView" else "initTurretType"
        return view(kind, object_type, **{field: turret_type})
    if kind == "BuildingView" and building_type:
        return view(kind, object_type, initBuildingType=building_type)
    return view(kind, object_type)


def trigger_box(n, depth, origin=(0, 0), center_z=0.0):
    """The footprint's trigger box: every own cell corner inside, no neighbour's corner."""
    o = offsets(n)
    lo_x = o[0] + CELL_CORNER[0] - BOX_MARGIN + origin[0]
    lo_y = o[0] + CELL_CORNER[1] - BOX_MARGIN + origin[1]
    return box((n, n, r(depth)), center=v3(lo_x + n / 2, lo_y + n / 2, center_z), trigger=True)


def cutout(n):
    """The footprint cut out of the ground navigation mesh."""
    mx, my = middle(n)
    return obj("Navmesh_Cutout", [comp("NavMeshObstacle", center=v3(mx, my), size=[n, n, 1], carve=True)])


def cell_marker(name, x, y, with_box=False):
    parts = [box((0.8, 0.8, 1))] if with_box else []
    mark = obj("Mark", [sprite(CELL_MARK, ORDER_MARK, color=CELL_MARK_COLOR)],
               position=v3(CELL_MIDDLE[0], CELL_MIDDLE[1]))
    return obj(name, parts, [mark], position=v3(x, y))


def build_space(n):
    """The "Space" child: one "BCell" marker per cell, hidden until a preview shows them."""
    o = offsets(n)
    cells = [cell_marker("BCell_%d" % k, x, y) for k, (x, y) in enumerate((x, y) for y in o for x in o)]
    return obj("Space", children=cells, active=False)


def indicator():
    # The building view switches it on when the structure is made; nothing to show yet.
    return obj("Indicator", active=False)


def particles(name, position, active=True, **fields):
    settings = {"layer": FX_LAYER, "sortingOrder": ORDER_DETAIL, "simulationSpace": "Local"}
    settings.update(fields)
    return obj(name, [comp("ParticleSystem", **settings)], position=position, active=active)


def animator(controller):
    return comp("Animator", controller=ANIM + controller)


# ---------------------------------------------------------------------------------------------
# Buildings. Footprints follow the sprite sizes; the picture is "Optical", whose look the shared
# animator drives (suggest, idle, destroy).

B = "BuildingView"
HQ = "BuildingHeadquartersView"
BUILDINGS = [
    # file stem                     picture               cells  nav cut  view  extra parts
    ("Building_Air_Support_Tower", "AIR_SUPPORT_TOWER",   2,     True,    "BuildingAirSupportTowerView", ()),
    ("Building_Collector",         "COLLECTOR",           2,     True,    "BuildingCollectorView", ("collecting",)),
    ("Building_Distraction_Beacon", "DISTRACTION_BEACON", 1,     True,    "BuildingDistractionBeaconView", ()),
    ("Building_Headquarters",      "HEADQUARTERS",        3,     True,    HQ,   ()),
    ("Building_Nuclear_Tower",     "NUCLEAR_TOWER",       2,     True,    "BuildingNuclearTowerView", ()),
    ("Building_Oil_Station",       "OIL_STATION",         2,     True,    "BuildingOilStationView", ()),
    # Enemies come out of the portal's middle, so it cuts no hole where they stand.
    ("Building_Portal",            "PORTAL",              3,     False,   "BuildingPortalView", ("swirl",)),
    ("Building_Power_Plant",       "POWER_PLANT",         2,     True,    "BuildingPowerPlantView", ()),
    ("Building_Radar_Station",     "RADAR_STATION",       2,     True,    "BuildingRadarStationView", ()),
    ("Building_Recycle_Station",   "RECYCLE_STATION",     2,     True,    "BuildingRecycleStationView", ()),
    ("Building_Repair_Depot",      "REPAIR_DEPOT",        2,     True,    "BuildingRepairDepotView", ()),
    ("Building_Research_Lab",      "RESEARCH_LAB",        2,     True,    "BuildingResearchLabView", ()),
    # The rotor turns over the mast as a child of "Optical"; the turbine's view gives it its speed.
    ("Building_Wind_Turbine",      "WIND_TURBINE",        1,     True,    "BuildingWindTurbineView", ("rotor",)),
    ("Building_Wreck",             "WRECK",               2,     True,    "BuildingWreckView", ()),
]


def collecting(n):
    # Exogas drawn in from the rift's rim; the collector shows it only while it harvests.
    mx, my = middle(n)
    return particles("Particles_Collecting", v3(mx, my), active=False, shape="Circle", radius=0.9,
                     emitFromEdge=True, startSpeed=[-1.0, -0.7], startLifetime=[0.8, 1.0],
                     startSize=[0.08, 0.16], startColor="#a66bffd9", rateOverTime=14, maxParticles=40,
                     sizeOverLifetime=True, sizeStart=1, sizeEnd=0.4)


def swirl(n):
    mx, my = middle(n)
    return particles("Portal_Swirl", v3(mx, my), shape="Circle", radius=1.3, emitFromEdge=True,
                     startSpeed=[-1.3, -0.9], startLifetime=[0.9, 1.2], startSize=[0.1, 0.2],
                     startColor="#ff7a1fcc", rateOverTime=18, maxParticles=50,
                     colorOverLifetime=True, colorStart=[1, 1, 1, 1], colorEnd=[1, 0.3, 0.2, 0])


EXTRAS = {"collecting": collecting, "swirl": swirl}
# Extras that are children of "Optical" rather than parts of their own: the turbine's rotor, a
# little in front of the mast.
OPTICAL_EXTRAS = {"rotor": lambda picture: obj("Rotor", [
    sprite("Sprites/Buildings/%s_rotor.svg" % picture, ORDER_BODY),
    comp("PassiveRotation", axis="zAxis", rotationSpeed=0)], position=v3(0, 0, -0.01))}


def building(stem, picture, n, cut, kind, extras):
    mx, my = middle(n)
    optical = [sprite("Sprites/Buildings/%s.svg" % picture, ORDER_BODY)]
    parts = [OPTICAL_EXTRAS[e](picture) for e in extras if e in OPTICAL_EXTRAS]
    children = [obj("Optical", optical, parts, position=v3(mx, my))]
    children += [EXTRAS[e](n) for e in extras if e not in OPTICAL_EXTRAS]
    children += [build_space(n), indicator()]
    if cut:
        children.append(cutout(n))
    box_shape = trigger_box(n, BOX_DEPTH_PORTAL, center_z=BOX_CENTER_PORTAL) if picture == "PORTAL" \
        else trigger_box(n, BOX_DEPTH_BUILDING)
    return obj(stem.upper(), [structure_view(kind, "BUILDING", building_type=picture),
                              box_shape, animator("GENERIC_Building_Animator.json")],
               children)


# ---------------------------------------------------------------------------------------------
# Walls. The wall building holds no piece of its own: its view puts one piece template under
# "Walltype_Holder" by the neighbours it senses. "Optical" is the preview's look only (the
# default animator state hides it). Every piece carries one connector in its middle and four
# sensors in the middles of the neighbouring cells, so any piece notices a neighbour on any side.

WALL = ("Building_Wall", 1, "BuildingWallView")  # file stem, cells, view

WALL_PIECES = ["WallCornerNE", "WallCornerNW", "WallCornerSE", "WallCornerSW", "WallCross", "WallSideE",
               "WallSideN", "WallSideS", "WallSideW", "WallStraightSN", "WallStraightWE"]

SENSOR_SIZE = (0.4, 0.4, 0.5)
SENSORS = [("Sensor_North", (0, 1)), ("Sensor_South", (0, -1)), ("Sensor_East", (1, 0)), ("Sensor_West", (-1, 0))]


def wall_building():
    stem, n, kind = WALL
    mx, my = middle(n)
    children = [
        obj("Optical", [sprite("Sprites/Buildings/WALL.svg", ORDER_BODY)], position=v3(mx, my)),
        obj("Walltype_Holder", position=v3(mx, my)),
        obj("SelfHealingFeature", [sprite("Sprites/Buildings/Walls/WALL_SELFHEALING.svg", ORDER_DETAIL)],
            position=v3(mx, my), active=False),
        build_space(n),
        indicator(),
        cutout(n),
    ]
    return obj(stem.upper(), [structure_view(kind, "BUILDING", building_type="WALL"),
                              trigger_box(n, BOX_DEPTH_BUILDING), animator("GENERIC_Wall_Animator.json")],
               children)


def wall_piece(stem):
    name = stem.upper()
    sensors = [obj(s, [box(SENSOR_SIZE, trigger=True), comp("WallCollisionSignaler")], position=v3(*d)) for s, d in SENSORS]
    return obj(name, [sprite("Sprites/Buildings/Walls/%s.svg" % name, ORDER_HEAD)], [
        obj("Connector_Center", [box(SENSOR_SIZE, trigger=True)]),
        obj("Sensors", children=sensors),
    ])


# ---------------------------------------------------------------------------------------------
# Turrets. Base ("Body") and head ("Head") share a canvas and its centre, the turning point.
# The direct children of "Head" are the tilting barrels, one per weapon, each with its "Firespot"
# at the muzzle (head pictures face north). Gun visuals: "beam" gives the first fire spot a world
# line for the railgun trail, "flame" a muzzle emitter, "spin" each barrel its own barrel picture
# and a drum that spins while the gun fires.
#
# A "spin" gun's head is turned by its gun-model driver (SciFiTurret) rather than by the turret
# view: the head, its barrels and their barrel pictures are its yaw, pitch and spinning parts.
# The driver turns its yaw part about the part's own z axis the way a model seen from below
# turns, so the head hangs under "Pivot", which is turned half round about the map's y axis; the
# pictures under it are drawn flipped so that they show as authored, and depths under it change
# sign.

MUZZLE = [(0, 0.42)]  # fire spot of a one-weapon turret, in footprints from the turning point

# Each turret type has its own turret view; the types without one carry the generic turret
# view, which the template tells its type.
G = "TurretGenericView"
TURRETS = [
    # file stem                       cells  fire spots (per weapon)             gun      view
    ("Turret_Artillery",              2,     MUZZLE,                             None,    "TurretArtilleryView"),
    ("Turret_Atomic_Bomb",            2,     [(0, 0.4)],                         None,    "TurretAtomicBombView"),
    ("Turret_Cannon",                 1,     MUZZLE,                             None,    "TurretCannonView"),
    ("Turret_Cluster",                2,     [(0, 0.3)],                         None,    "TurretClusterView"),
    ("Turret_Cluster_Mine",           1,     [(-0.08, 0.3), (0.08, 0.3)],        None,    "TurretClusterMineView"),
    ("Turret_Dual_GAU",               1,     [(-0.12, 0.42), (0.12, 0.42)],      "spin",  "TurretNuclearView"),
    ("Turret_Energy",                 1,     [(0, 0.3)],                         None,    "TurretEnergyView"),
    ("Turret_Enhanced_Cannon",        1,     MUZZLE,                             None,    "TurretEnhancedCannonView"),
    ("Turret_Enhanced_Flamethrower",  1,     MUZZLE,                             "flame", "TurretEnhancedFlamethrowerView"),
    ("Turret_Enhanced_Railgun",       2,     MUZZLE,                             "beam",  "TurretEnhancedRailgunView"),
    ("Turret_Enhanced_Samsite",       1,     [(0, 0.3)],                         None,    "TurretEnhancedSamSiteView"),
    ("Turret_Enhanced_Tesla",         1,     [(0, 0.3)],                         None,    "TurretEnhancedTeslaView"),
    ("Turret_Flak2000",               1,     MUZZLE,                             None,    G),
    ("Turret_Flak4000",               2,     MUZZLE,                             None,    G),
    ("Turret_Flamethrower",           1,     MUZZLE,                             "flame", "TurretFlamethrowerView"),
    ("Turret_GAU",                    1,     MUZZLE,                             "spin",  G),
    ("Turret_High_Range",             2,     MUZZLE,                             None,    "TurretHighRangeView"),
    ("Turret_Infinity",               2,     [(0, 0.38)],                        None,    "TurretInfinityView"),
    ("Turret_Machinegun",             1,     MUZZLE,                             None,    "TurretMachinegunView"),
    ("Turret_Mine",                   1,     [(0, 0.25)],                        None,    "TurretMineView"),
    ("Turret_Napalmizer",             1,     MUZZLE,                             "flame", "TurretNapalmizerView"),
    ("Turret_Nuclear_Mine",           1,     [(0, 0.25)],                        None,    "TurretNuclearMineView"),
    ("Turret_Pak",                    1,     MUZZLE,                             None,    G),
    ("Turret_Pulselight",             1,     [(0, 0.38)],                        None,    "TurretPulselightView"),
    ("Turret_Ragnarok_Station",       2,     [(0, 0.42), (0.32, 0.05)],          None,    "TurretRagnarokStationView"),
    ("Turret_Railgun",                1,     MUZZLE,                             "beam",  "TurretRailgunView"),
    ("Turret_Samsite",                1,     [(0, 0.3)],                         None,    "TurretSamSiteView"),
    ("Turret_Super_Napalmizer",       2,     MUZZLE,                             "flame", "TurretSuperNapalmizerView"),
    ("Turret_Swarmsite",              2,     [(0, 0.3)],                         None,    "TurretSwarmSiteView"),
    ("Turret_Tesla",                  1,     [(0, 0.3)],                         None,    "TurretTeslaView"),
    ("Turret_Ultravolt",              2,     [(0, 0.3)],                         None,    "TurretUltravoltView"),
    ("Turret_Vitiator_Cannon",        2,     MUZZLE,                             None,    "TurretVitiatorCannonView"),
]

RANGE_RING_POINTS = 48
RANGE_RING_WIDTH = 0.06
RANGE_RING_COLOR = [0.17, 0.7, 0.64, 0.6]


def turret_type(stem):
    return stem[len("Turret_"):].upper()


def range_display(mx, my):
    # The turret view scales "Range_Display" to the range; the ring has radius 1 in its space and
    # keeps its line width whatever the scale. The animator collapses it while hidden.
    ring = [[r(math.cos(2 * math.pi * k / RANGE_RING_POINTS)), r(math.sin(2 * math.pi * k / RANGE_RING_POINTS)), 0]
            for k in range(RANGE_RING_POINTS)]
    line = comp("LineRenderer", positions=ring, width=RANGE_RING_WIDTH, color=RANGE_RING_COLOR,
                useWorldSpace=False, loop=True, sortingOrder=ORDER_GROUND)
    return obj("Range_Display", [animator("Turret_Range_Display.json")],
               [obj("Range_Ring", [line], scale=[0, 0, 1])], position=v3(mx, my))


def gun_part(gun, n):
    if gun == "beam":
        # The railgun trail draws from its own place to a point behind the target.
        return obj("Railgun_Beam", [comp("RailgunTrailView"), comp("LineRenderer", positions=[[0, 0, 0], [0, 0, 0]], startWidth=0.12 * n,
                                         endWidth=0.05 * n, startColor=[0.55, 0.95, 1, 1],
                                         endColor=[0.17, 0.7, 1, 0.8], useWorldSpace=True,
                                         sortingOrder=ORDER_DETAIL)])
    if gun == "flame":
        # Fed one particle at a time by the muzzle emitter while the turret fires.
        emitter = particles("Muzzle_Emitter", v3(0, 0), shape="Cone", radius=0.05 * n, angle=12,
                            rateOverTime=0, startSpeed=[4, 5.5], startLifetime=[0.25, 0.35],
                            startSize=[0.25 * n, 0.4 * n], startColor="#ffb347ff", maxParticles=60,
                            sizeOverLifetime=True, sizeStart=0.6, sizeEnd=1.6, colorOverLifetime=True,
                            colorStart=[1, 1, 1, 1], colorEnd=[0.8, 0.2, 0.05, 0], simulationSpace="World")
        emitter["components"].insert(0, comp("GenericMuzzleEmitView", rate=0.05))
        return emitter
    return None


GATLING_DRUM_Y = 11 / 64  # the drum's axle north of the turning point, in footprints


# The spinning guns' driver: turns fast enough to follow a unit that runs past, and spins the
# barrel pictures about their length (the picture's y axis) while it has a target.
SPIN_DRIVER = dict(yawSpeed=240, pitchSpeed=60, dampSpeed=0.15, spinBarrels=True, barrelSpinAxis=[0, 1],
                   spinSpeed=720)
PIVOT_TURN = [0, 180, 0]  # "Pivot": half round about the map's y axis

# Lobbing guns whose barrels follow the pitch of their shots (an artillery driver) rather than
# the view's lean towards the target.
ARTILLERY_DRIVEN = ["ARTILLERY"]
ARTILLERY_DRIVER = dict(pitchSpeed=30, dampSpeed=0.2)


def spinning_parts(name, n):
    # The barrel picture sits a little behind the housing, the drum a little in front of it (both
    # under the turned pivot, so the depths are negated).
    return [obj("Barrels", [sprite("Sprites/Turrets/%s_barrels.svg" % name, ORDER_HEAD, flipX=True)],
                position=v3(0, 0, -0.01)),
            obj("Drum", [sprite("Sprites/Turrets/%s_drum.svg" % name, ORDER_HEAD, flipX=True),
                         comp("MinigunView", rotateAxis="Z", speed=20)],
                position=v3(0, GATLING_DRUM_Y * n, 0.01))]


def spin_driver(barrel_names):
    head = "Optical/Pivot/Head"
    return comp("SciFiTurret", pivot="Optical/Pivot", yaw=head,
                pitch=["%s/%s" % (head, b) for b in barrel_names],
                barrels=["%s/%s/Barrels" % (head, b) for b in barrel_names], **SPIN_DRIVER)


def turret(stem, n, spots, gun, kind):
    name = turret_type(stem)
    mx, my = middle(n)
    spin = gun == "spin"
    barrels = []
    for i, (fx, fy) in enumerate(spots):
        parts = [gun_part(gun, n)] if gun and not spin and i == 0 else []
        spot = obj("Firespot", children=parts, position=v3(0, fy * n))
        extra = spinning_parts(name, n) if spin else []
        # Under the turned pivot a spot's x is mirrored too: negated, it stays where it was.
        barrels.append(obj("Barrel" if len(spots) == 1 else "Barrel_%d" % (i + 1), children=[spot] + extra,
                           position=v3(-fx * n if spin else fx * n, 0)))
    head = obj("Head", [sprite("Sprites/Turrets/%s_head.svg" % name, ORDER_HEAD, **({"flipX": True} if spin else {}))],
               barrels)
    optical = obj("Optical", children=[
        obj("Body", [sprite("Sprites/Turrets/%s_base.svg" % name, ORDER_BODY)]),
        obj("Pivot", children=[head], rotation=PIVOT_TURN) if spin else head,
    ], position=v3(mx, my))
    children = [optical, obj("Aimer", position=v3(mx, my)), obj("DelayedAimer", position=v3(mx, my)),
                range_display(mx, my), build_space(n), indicator(), cutout(n)]
    # The shared look fades "Optical/Head"; a pivoted head has a look of its own for its path.
    look = "GENERIC_Turret_Pivot_Animator.json" if spin else "GENERIC_Turret_Animator.json"
    components = [structure_view(kind, "TURRET", turret_type=name), trigger_box(n, BOX_DEPTH_TURRET), animator(look)]
    if spin:
        components.append(spin_driver([b["name"] for b in barrels]))
    if name in ARTILLERY_DRIVEN:
        # The barrels tilt to the pitch of the last shot, set by the turret view as it fires.
        components.append(comp("SciFiArtillery", pitch=["Optical/Head/%s" % b["name"] for b in barrels],
                               **ARTILLERY_DRIVER))
    return obj("TURRET_" + name, components, children)


# ---------------------------------------------------------------------------------------------
# Map resources.

# Material deposit: the picture is the decal tile under it; the object is a click box whose size
# the deposit view sets from the decal. The view scales "Navmesh_Cutout" to 0.2 x the decal size,
# a small mark at the decal's middle. It does not carve the ground mesh: deposits grow on most
# cells, shrunk vegetation layers pack them closer than a unit is wide, and the holes widened by
# the agents' radius would wall the paths shut.
MATERIAL = ("Resource_Material", "MaterialView", 1.0)  # file stem, view, cut-out width before scaling

# Recyclable scrap dropped by enemies: its view picks a debris picture, turns it at random and
# reads the box size as the scrap's bounds.
RECYCLEABLE = ("Resource_Material_Recycleable", "RecycleableMaterialView", "Sprites/Debris/debris_0.svg", 0.8)

# Exogas rift: "Sprite_Exogas_Source" must stay the first child (the rift takes its picture from
# there). A collector fits it on a 2 x 2 block of cells; the "ECell" boxes lie in front of the
# rift's own box, so a probe meets them first.
RIFT = ("Resource_Exogas", "ExogasView", 2)  # file stem, view, cells of the collector block

# Exogas bubble: floats in front of the buildings (and behind ground units) so it can be clicked
# over a building; its sphere keeps clear of the buildings' boxes in depth.
BUBBLE = ("Resource_Exogas_Bubble", "ExogasBubbleView", -4.0, 0.45)  # file stem, view, float depth, click radius

# Harvest pop-ups: the resource's icon rises and fades over the place of the harvest; the pop-up
# view writes "+amount" into "Text". Remover time 1 s.
POPUP_DEPTH = -2.5
HARVEST_POPUPS = [
    # file stem                       resource     sparkle colour
    ("Resource_Cash_Harvesting",     "CASH",      "#f2c232ff"),
    ("Resource_Exogas_Harvesting",   "EXOGAS",    "#a66bffff"),
    ("Resource_Material_Harvesting", "MATERIALS", "#c99a45ff"),
]


def material():
    stem, kind, cut = MATERIAL
    hole = comp("NavMeshObstacle", size=[cut, cut, 1], carve=False)
    return obj(stem.upper(), [view(kind, "RESOURCE"), box((1, 1, 1))],
               [obj("Navmesh_Cutout", [hole], scale=[r(1 / cut), r(1 / cut), 10])])


def recycleable():
    stem, kind, picture, size = RECYCLEABLE
    return obj(stem.upper(), [view(kind, "RESOURCE"), box((size, size, 1)), sprite(picture, ORDER_DETAIL)])


def rift():
    stem, kind, n = RIFT
    o = offsets(n)
    # Markers on whole-number points, the rift itself RIFT_OFFSET above one.
    cells = [cell_marker("ECell_%d" % k, x - RIFT_OFFSET[0], y - RIFT_OFFSET[1], with_box=True)
             for k, (x, y) in enumerate((x, y) for y in o for x in o)]
    mx, my = middle(n)
    mx, my = mx - RIFT_OFFSET[0], my - RIFT_OFFSET[1]
    return obj(stem.upper(), [view(kind, "RESOURCE"),
                              trigger_box(n, 1.0, origin=(-RIFT_OFFSET[0], -RIFT_OFFSET[1]))], [
        obj("Sprite_Exogas_Source", [sprite("Sprites/Resources/RESOURCE_EXOGAS.svg", ORDER_GROUND)],
            position=v3(mx, my)),
        obj("Space", children=cells, position=v3(0, 0, -0.5), active=False),
    ])


def bubble():
    stem, kind, depth, radius = BUBBLE
    return obj(stem.upper(), [view(kind, "RESOURCE"),
                              comp("SphereCollider", radius=radius, center=v3(0, 0, depth)),
                              animator("Exobubble.json")], [
        obj("Optical", [sprite("Sprites/Resources/RESOURCE_EXOGAS_BUBBLE.svg", ORDER_HEAD)],
            position=v3(0, 0, depth)),
        particles("Shimmer", v3(0, 0, depth), shape="Circle", radius=0.3, startSpeed=[0.2, 0.4],
                  startLifetime=[0.6, 0.9], startSize=[0.05, 0.1], startColor="#dcc1ffcc", rateOverTime=6,
                  maxParticles=12, gravityModifier=-0.03),
    ])


def harvest_popup(stem, resource, colour):
    rise = obj("Rise", children=[
        obj("Icon", [sprite("Sprites/Resources/%s.svg" % stem.upper(), ORDER_MARK)], scale=0.7),
        obj("Text", [comp("TextLabel", text="+", fontSize=28, bold=True, alignment="MiddleLeft",
                          raycastTarget=False)], position=v3(0.45, 0)),
    ], position=v3(0, 0, POPUP_DEPTH))
    sparkle = particles("Sparkle", v3(0, 0, POPUP_DEPTH), shape="Circle", radius=0.15, loop=False,
                        duration=0.5, rateOverTime=0, bursts=[{"time": 0, "count": 8}],
                        startSpeed=[0.8, 1.6], startLifetime=[0.3, 0.5], startSize=[0.08, 0.14],
                        startColor=colour, maxParticles=8, colorOverLifetime=True,
                        colorStart=[1, 1, 1, 1], colorEnd=[1, 1, 1, 0])
    kind = comp("ResourceHarvestView", time=1.0, resourceType=resource)
    return obj(stem.upper(), [kind, animator("Harvest_Popup.json")], [rise, sparkle])


# ---------------------------------------------------------------------------------------------
# Generic props. No code asks for them yet; they carry their look only.

GENERIC = [
    # file stem            picture                           scale
    ("Bigbomb",           "Sprites/Projectiles/BOMB_A.svg",  1),
    ("Electrorifle",      "Sprites/Generic/generic_1.svg",   0.5),
    ("ScifiRifle",        "Sprites/Generic/generic_2.svg",   0.5),
]
# The selection ring: the full ring on the root's line, the hit-point arc on the first child's,
# drawn over the ring a little wider and in the hit-point colour. The HUD gives the ring a size
# of (w + h) / 18 for a picture of w x h units, so a radius of 5.4 puts it just outside a square
# picture's corners.
FOCUS_LINE = dict(stem="FocusLineRenderer", segments=48, radius=5.4,
                  ring=(0.05, [0.17, 0.7, 0.64, 0.9]), arc=(0.09, [0.35, 0.92, 0.45, 1]))  # width, colour


def focus_line():
    f = FOCUS_LINE
    # The drawer sets the points in the ring's own space; until then the lines have no length.
    def line(width, colour, order):
        return comp("LineRenderer", positions=[[0, 0, 0], [0, 0, 0]], width=width, color=colour,
                    useWorldSpace=False, sortingOrder=order)
    return obj(f["stem"].upper(), [
        comp("DrawCircleLineRenderer", segments=f["segments"], xradius=f["radius"], yradius=f["radius"]),
        line(*f["ring"], ORDER_MARK),
    ], [obj("Hitpoint_Arc", [line(*f["arc"], ORDER_MARK + 1)])])


# ---------------------------------------------------------------------------------------------


def templates():
    files = {}
    for row in BUILDINGS:
        files["Resources/Building/%s.json" % row[0]] = building(*row)
    files["Resources/Building/%s.json" % WALL[0]] = wall_building()
    for stem in WALL_PIECES:
        files["Resources/Building/Walls/%s.json" % stem] = wall_piece(stem)
    for row in TURRETS:
        files["Resources/Turret/%s.json" % row[0]] = turret(*row)
    res = "Resources/Terrain/Resource/%s.json"
    files[res % MATERIAL[0]] = material()
    files[res % RECYCLEABLE[0]] = recycleable()
    files[res % RIFT[0]] = rift()
    files[res % BUBBLE[0]] = bubble()
    for row in HARVEST_POPUPS:
        files[res % row[0]] = harvest_popup(*row)
    for stem, picture, scale in GENERIC:
        settings = {"scale": scale} if scale != 1 else {}
        files["Resources/Generic/%s.json" % stem] = obj(stem.upper(), [sprite(picture, ORDER_DETAIL)], **settings)
    files["Resources/Generic/%s.json" % FOCUS_LINE["stem"]] = focus_line()
    check(files)
    return files


def check(files):
    """Fails the run on a missing sprite or animation, a footprint that disagrees with its picture,
    or a turret with fewer fire spots than its design data has weapons."""
    problems = []
    sizes = json.load(open(os.path.join(ASSETS, "Sprites", "sprites.json"), encoding="utf-8"))["sizes"]

    def walk(node, path):
        for c in node.get("components", []):
            for key in ("sprite", "controller"):
                if key in c and not os.path.exists(os.path.join(ASSETS, c[key])):
                    problems.append("%s: %s %s does not exist" % (path, key, c[key]))
        for child in node.get("children", []):
            walk(child, path + "/" + child["name"])

    for path, doc in files.items():
        walk(doc, path)
    for stem, picture, n, *_ in BUILDINGS:
        if sizes.get("Buildings/%s.svg" % picture) != "%dx%d" % (n, n):
            problems.append("%s: %d cells, but its picture is %s" % (stem, n, sizes.get("Buildings/%s.svg" % picture)))
    weapons = {}
    design = os.path.join(ASSETS, "Design", "Turrets")
    for f in sorted(os.listdir(design)):
        d = json.load(open(os.path.join(design, f), encoding="utf-8"))
        weapons[d.get("turretType")] = len(d.get("weapons", []))
    for stem, n, spots, *_ in TURRETS:
        name = turret_type(stem)
        if sizes.get("Turrets/%s_base.svg" % name) != "%dx%d" % (n, n):
            problems.append("%s: %d cells, but its picture is %s" % (stem, n, sizes.get("Turrets/%s_base.svg" % name)))
        if name not in weapons:
            problems.append("%s: no turret design data of type %s" % (stem, name))
        elif weapons[name] > len(spots):
            problems.append("%s: %d weapons, %d fire spots" % (stem, weapons[name], len(spots)))
    if problems:
        raise SystemExit("structures:\n  " + "\n  ".join(problems))

"""Object templates of the enemies, the shots, the superweapon flights and the effects.

One row per template in the tables below; the builders under them turn a row into its object
tree. Every number that shapes a template (sizes, depths, sorting orders, particle recipes) sits
in a table or a constant here, so retuning happens in one place.

Conventions shared by all trees:
- The root carries the object's own parts: its view, its collider, and for effects the particle
  systems and the remover. The root name is the template id's member name (the library renames
  copies to it anyway).
- Draw order is by depth first (GraphicsConfigModel: enemies -5.4, turrets -8.5, buildings -1.5),
  so sorting orders only settle what shares one depth: ground units under planes, shots over
  both, effects over everything.
- Sprites face up (north) when unrotated; fire spots sit at the nose of their sprite.
- Effects are short bursts with a remover on the root. All particle systems of an effect sit on
  the root object: the effect spawner scales every object that carries a particle system, so
  nested systems would be scaled twice.
"""
import glob
import json
import math
import os

from .common import box, comp, marker, obj, sprite

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
ASSETS = os.path.join(ROOT, "assets")

# ---------------------------------------------------------------------------------------------
# Depths and draw order.

# The enemy view moves its root box to z -3 (local) at creation; the template starts there too,
# so the box is where turret shots (z -8.5) fly. 13.6 deep from -5.4 - 3 it spans -15.2 to -1.6:
# it reaches building boxes at -1.5 (for suicide contacts) and stays clear of terrain-wall boxes
# (z -1, 1 deep), which are no business of a unit's trigger.
ENEMY_BOX_CENTER_Z = -3.0
ENEMY_BOX_DEPTH = 13.6
# A shot keeps the depth of its fire spot. 7.6 deep, an enemy shot (z -5.4) spans -9.2 to -1.6:
# it meets building boxes at -1.5 and flies over terrain walls; a turret shot (z -8.5) spans
# -12.3 to -4.7, inside every enemy box.
SHOT_BOX_DEPTH = 7.6
# Columns along z that meet everything over their disc, whatever its depth.
COLUMN_HEIGHT = 200.0

ORDER_DECAL = -10
ORDER_GROUND_UNIT = 0
ORDER_AIR_UNIT = 5  # an air unit always draws at 5
ORDER_TRAIL = 9
ORDER_SHOT = 10
ORDER_SUPERWEAPON = 12
ORDER_FX_SMOKE = 19
ORDER_FX = 20
ORDER_FX_FLASH = 21

# Agent types of the scene's navigation surfaces ("GroundMesh" and "AirMesh").
AGENT_GROUND = 0
AGENT_AIR = 1


def _sprite_sheet():
    with open(os.path.join(ASSETS, "Sprites", "sprites.json"), encoding="utf-8") as f:
        sheet = json.load(f)
    out = {}
    for path, size in sheet["sizes"].items():
        w, h = size.split("x")
        out["Sprites/" + path] = (float(w), float(h))
    return out, {"Sprites/" + path: layout for path, layout in sheet.get("parts", {}).items()}


# Sizes of the sprites, and the moving parts the art draws apart from a unit's body (tracks,
# wheels, rotors, direction pictures) with where they sit.
SPRITE_SIZES, SPRITE_PARTS = _sprite_sheet()


def _size(path):
    if path not in SPRITE_SIZES:
        raise SystemExit(f"units_fx: sprite {path} is not in sprites.json")
    return SPRITE_SIZES[path]


def _r(v):
    """Rounds for tidy files; -0.0 becomes 0."""
    v = round(float(v), 3)
    return 0 if v == 0 else (int(v) if v == int(v) else v)


def _v(*values):
    return [_r(v) for v in values]


# ---------------------------------------------------------------------------------------------
# Enemies.

# Per kind: the shared base (the Enemy\Nested templates), its agent and its drawing.
#   agent: surface type, radius as a share of the footprint, speed (the views set the real one
#          from the design data), acceleration, turn rate in degrees a second
#   box: collider side as a share of the footprint
ENEMY_KINDS = {
    "Tank": dict(base="Enemy_Tank", agent=AGENT_GROUND, radius=0.35, speed=0.2, accel=4, turn=180,
                 box=0.8, order=ORDER_GROUND_UNIT, sprite="Sprites/Enemies/NONE.svg", footprint=2),
    "Soldier": dict(base="Enemy_Soldier", agent=AGENT_GROUND, radius=0.3, speed=0.3, accel=8, turn=360,
                    box=0.7, order=ORDER_GROUND_UNIT, sprite="Sprites/Enemies/NONE.svg", footprint=1),
    # Ships share the ground surface: it spans the whole map volume, water included.
    "Ship": dict(base="Enemy_Ship", agent=AGENT_GROUND, radius=0.3, speed=0.2, accel=2, turn=90,
                 box=0.75, order=ORDER_GROUND_UNIT, sprite="Sprites/Enemies/NONE.svg", footprint=3),
    # Planes fly on the air surface, which only air obstacles cut.
    "Plane": dict(base="Enemy_Plane", agent=AGENT_AIR, radius=0.3, speed=0.4, accel=3, turn=120,
                  box=0.7, order=ORDER_AIR_UNIT, sprite="Sprites/Enemies/NONE.svg", footprint=2),
}

# One row per enemy template: file name, enemy type (EnemySO.enemyType), kind, body sprite,
# weapons (one "Firespot" each), turret sprite of units with an independent turret, stealth.
ENEMIES = [
    ("Enemy_Boss_Plane_Bloodlibel", "AIRPLANE_BOSS_BLOOD_LIBEL", "Plane", "AIRPLANE_BOSS_BLOOD_LIBEL", 2, None, False),
    ("Enemy_Boss_Ship_Boomer", "SHIP_BOSS_BOOMER", "Ship", "SHIP_BOSS_BOOMER", 1, None, False),
    ("Enemy_Boss_Tank_Final_Destination", "TANK_BOSS_FINAL_DESTINATION", "Tank", "TANK_BOSS_FINAL_DESTINATION", 1, None, False),
    ("Enemy_Boss_Tank_Grinder", "TANK_BOSS_GRINDER", "Tank", "TANK_BOSS_GRINDER", 2, None, False),
    ("Enemy_Boss_Tank_Orlog", "TANK_BOSS_ORLOG", "Tank", "TANK_BOSS_ORLOG", 1, None, False),
    ("Enemy_Plane_Armaggeddon", "PLANE_ARMAGGEDDON", "Plane", "PLANE_ARMAGGEDDON", 2, None, False),
    ("Enemy_Plane_B1100", "PLANE_B1100", "Plane", "PLANE_B1100", 1, None, False),
    ("Enemy_Plane_B2000", "PLANE_B2000", "Plane", "PLANE_B2000", 1, None, False),
    ("Enemy_Plane_CR02", "PLANE_CR02", "Plane", "PLANE_CR02", 1, None, False),
    ("Enemy_Plane_Interceptor", "PLANE_INTERCEPTOR", "Plane", "PLANE_INTERCEPTOR", 1, None, False),
    ("Enemy_Plane_Jag", "PLANE_JAG", "Plane", "PLANE_JAG", 2, None, False),
    ("Enemy_Plane_Nucleus1", "PLANE_NUCLEUS1", "Plane", "PLANE_NUCLEUS1", 1, None, False),
    ("Enemy_Plane_Nucleus2", "PLANE_NUCLEUS2", "Plane", "PLANE_NUCLEUS2", 1, None, False),
    ("Enemy_Plane_Nucleus3", "PLANE_NUCLEUS3", "Plane", "PLANE_NUCLEUS3", 1, None, False),
    ("Enemy_Plane_Traitor", "PLANE_TRAITOR", "Plane", "PLANE_TRAITOR", 2, None, False),
    ("Enemy_Plane_Viking", "PLANE_VIKING", "Plane", "PLANE_VIKING", 0, None, False),
    ("Enemy_Ship_Eminence", "SHIP_EMINENCE", "Ship", "SHIP_EMINENCE", 2, None, False),
    ("Enemy_Ship_Lux", "SHIP_LUX", "Ship", "SHIP_LUX", 1, None, False),
    ("Enemy_Ship_Perseus", "SHIP_PERSEUS", "Ship", "SHIP_PERSEUS", 1, None, False),
    ("Enemy_Ship_Scythe", "SHIP_SCYTHE", "Ship", "SHIP_SCYTHE", 2, None, False),
    ("Enemy_Ship_Transporter_Destroyer", "SHIP_TRANSPORTER_DESTROYER", "Ship", "SHIP_TRANSPORTER_DESTROYER", 1,
     "TURRET_DESTROYER", False),
    ("Enemy_Soldier_Atomic_Cyborg", "SOLDIER_ATOMIC_CYBORG", "Soldier", "SOLDIER_ATOMIC_CYBORG", 1, None, False),
    ("Enemy_Soldier_Cyborg", "SOLDIER_CYBORG", "Soldier", "SOLDIER_CYBORG", 1, None, False),
    ("Enemy_Soldier_Cybotron", "SOLDIER_CYBOTRON", "Soldier", "SOLDIER_CYBOTRON", 1, None, False),
    ("Enemy_Soldier_Laser_Cyborg", "SOLDIER_LASER_CYBORG", "Soldier", "SOLDIER_LASER_CYBORG", 1, None, False),
    ("Enemy_Soldier_Railgun_Cyborg", "SOLDIER_RAILGUN_CYBORG", "Soldier", "SOLDIER_RAILGUN_CYBORG", 1, None, False),
    ("Enemy_Soldier_Stealth_Cyborg", "SOLDIER_STEALTH_CYBORG", "Soldier", "SOLDIER_STEALTH_CYBORG", 1, None, True),
    ("Enemy_Soldier_Suicide_Jogger", "SOLDIER_SUICIDE_JOGGER", "Soldier", "SOLDIER_SUICIDE_JOGGER", 1, None, False),
    ("Enemy_Tank_ARP_Bulldozer", "TANK_ARP_BULLDOZER", "Tank", "TANK_ARP_BULLDOZER", 1, None, False),
    ("Enemy_Tank_ARP_Inflector", "TANK_ARP_INFLECTOR", "Tank", "TANK_ARP_INFLECTOR", 1, None, False),
    ("Enemy_Tank_ARP_Rocketeer", "TANK_ARP_ROCKETEER", "Tank", "TANK_ARP_ROCKETEER", 1, None, False),
    ("Enemy_Tank_BMT", "TANK_BMT", "Tank", "TANK_BMT", 1, None, False),
    ("Enemy_Tank_Deviljet", "TANK_DEVILJET", "Tank", "TANK_DEVILJET", 1, None, False),
    ("Enemy_Tank_Falchion", "TANK_FALCHION", "Tank", "TANK_FALCHION", 1, None, False),
    ("Enemy_Tank_Hammerfist", "TANK_HAMMERFIST", "Tank", "TANK_HAMMERFIST", 1, None, False),
    ("Enemy_Tank_Heed", "TANK_HEED", "Tank", "TANK_HEED", 1, None, False),
    ("Enemy_Tank_Retributor", "TANK_RETRIBUTOR", "Tank", "TANK_RETRIBUTOR", 1, None, False),
    ("Enemy_Tank_Rhino", "TANK_RHINO", "Tank", "TANK_RHINO", 1, "TURRET_RHINO", False),
    ("Enemy_Tank_Suicidicus", "TANK_SUICIDICUS", "Tank", "TANK_SUICIDICUS", 1, None, False),
    ("Enemy_Tank_Tempest", "TANK_TEMPEST", "Tank", "TANK_TEMPEST", 1, None, False),
    ("Enemy_Tank_Terminus", "TANK_TERMINUS", "Tank", "TANK_TERMINUS", 1, None, False),
    ("Enemy_Tank_Thor", "TANK_THOR1", "Tank", "TANK_THOR1", 1, None, False),
    ("Enemy_Tank_Thor2", "TANK_THOR2", "Tank", "TANK_THOR2", 2, None, False),
    ("Enemy_Tank_Tiger", "TANK_TIGER", "Tank", "TANK_TIGER", 1, None, False),
    ("Enemy_Tank_Warthunder", "TANK_WARTHUNDER", "Tank", "TANK_WARTHUNDER", 1, None, False),
]


# Units that carry others: their design data names a load, or a transporter group lists them.
TRANSPORTERS = {"PLANE_VIKING", "SHIP_TRANSPORTER_DESTROYER", "SHIP_PERSEUS", "TANK_BMT", "TANK_HAMMERFIST"}
# Types with a view of their own, which fixes the type.
OWN_VIEWS = {"TANK_BOSS_GRINDER": "EnemyGrinderView", "TANK_TEMPEST": "EnemyTempestView"}


def enemy_view(enemy_type):
    # The shared bases are never spawned: a plain map-object view, no design data to read.
    if enemy_type == "NONE":
        return comp("ObjectView", objectType="ENEMY")
    if enemy_type in OWN_VIEWS:
        return comp(OWN_VIEWS[enemy_type], objectType="ENEMY")
    if enemy_type in TRANSPORTERS:
        return comp("EnemyTransporterGenericView", objectType="ENEMY", enemyType=enemy_type)
    return comp("EnemyGenericView", objectType="ENEMY", enemyType=enemy_type)


def _fire_spots(count, nose, spread):
    """Fire spots at the nose, side by side for two or more weapons, in weapon order."""
    if count == 1:
        return [marker("Firespot", _v(0, nose, 0))]
    xs = [spread * (2 * i / (count - 1) - 1) for i in range(count)]
    return [marker("Firespot", _v(x, nose, 0)) for x in xs]


# How a unit's picture follows its path. The agent's heading is a 3-D frame (forward along the
# path, up towards the camera); "Model" takes that frame and the picture lies flat under it, a
# quarter turn about x. Agents start facing north, as the pictures do.
AGENT_NORTH = [270, 0, 0]
PICTURE_FLAT = [90, 0, 0]
TURN = dict(smoothTime=0.1, maxSpeed=1)
# Tracks run at the agent's speed: one picture width per track length travelled.
TRACK_SPEED = -1
# Wheels: degrees of roll per unit of agent speed, and no steering lock of their own.
WHEEL_SPEED = 360
WHEEL_STEER = 0
# The helicopter's rotors and its hover.
ROTOR_SPEED = 900
HOVER = dict(roll=0, pitch=0, smoothTime=1, driftFrequency=2, driftHeight=0.05)
DIRECTION_PPU = 64
# Rocket racks follow the pitch of their shots at a steady pace.
LAUNCHER_DRIVER = dict(pitchSpeed=30, dampSpeed=0.2)


def _model(body, order, own, picture_children):
    """The turning model of a unit: "Model" in the agent's frame, the flat "Optical" picture (its
    own sprite `own`, children `picture_children`) under it, and the moving parts its art has."""
    parts = SPRITE_PARTS.get(body, {})
    components = [comp("Model3DToDirection", **TURN)]
    model_children = []
    picture_children = list(picture_children)
    prefix = "Model/"
    if "tracks" in parts:
        picture_children.append(obj("Tracks", [sprite("Sprites/" + parts["tracks"], order + 1)], rotation=[0, 0, 90]))
        components.append(comp("TrackAnimator", speed=TRACK_SPEED, trackSpeedMod=_r(1 / parts["trackLength"]),
                               wheels=[], tracks=prefix + "Optical/Tracks"))
    if "wheels" in parts:
        wheels = []
        for i, w in enumerate(parts["wheels"]):
            # In the model frame x is across, z along the path.
            model_children.append(obj(f"Wheel{i}", [sprite("Sprites/" + parts["wheel"], order - 1)],
                                      position=_v(w["x"], 0, w["y"]), rotation=PICTURE_FLAT))
            wheels.append(dict(transform=f"{prefix}Wheel{i}", front=w["front"], side=w["side"]))
        components.append(comp("WheelAnimator", speed=WHEEL_SPEED, steerAngle=WHEEL_STEER, allWheelSteering=False,
                               wheels=wheels))
    if "launcher" in parts:
        # The rocket rack tilts to the pitch of the unit's shots, lifting its front.
        picture_children.append(obj("Launcher", [sprite("Sprites/" + parts["launcher"], order + 2)],
                                    position=_v(0, parts["launcherY"], 0)))
        components.append(comp("SciFiArtillery", pitch=[prefix + "Optical/Launcher"], **LAUNCHER_DRIVER))
    if "rotors" in parts:
        picture_children += [obj(f"Rotor{i}", [sprite("Sprites/" + parts["rotor"], order + 1)],
                                 position=_v(r["x"], r["y"], 0)) for i, r in enumerate(parts["rotors"])]
        optical = obj("Optical", own, picture_children, rotation=PICTURE_FLAT)
        components.append(comp("FlightAnimation", propellerSpeed=ROTOR_SPEED, **HOVER,
                               propellers=[f"{prefix}Roll/Pitch/Optical/Rotor{i}" for i in range(len(parts["rotors"]))]))
        # The flight animation banks its first child and pitches that child's first child.
        return obj("Model", components, [obj("Roll", [], [obj("Pitch", [], [optical])])], rotation=AGENT_NORTH)
    optical = obj("Optical", own, picture_children, rotation=PICTURE_FLAT)
    return obj("Model", components, [optical] + model_children, rotation=AGENT_NORTH)


# Turret pictures turned by a gun driver. The driver turns its yaw part about the part's own z
# axis the way a model seen from below turns, so the part hangs under "Pivot", half round about
# the map's y axis; the picture under it is drawn flipped so that it shows as authored. The
# barrel is the driver's pitch part; it stays level, as a tilt would only squash a picture seen
# from above.
PIVOT_TURN = [0, 180, 0]
TURRET_DRIVER = dict(yawSpeed=150, pitchSpeed=10, dampSpeed=0.2, enablePitch=False, spinBarrels=False)


def gun_turret(path, order):
    head = obj("Head", [sprite(path, order, flipX=True)], [obj("Barrel")])
    return obj("Gun", [], [obj("Pivot", [], [head], rotation=PIVOT_TURN)])


# Secondary guns drawn over a unit's picture: a gun picture on the hull, turned towards
# the unit's target by its own driver, as fast as the unit is quick (the driver's yaw speed is
# per unit of the unit's speed). Places are in shares of the picture, y along the hull.
#   type: [(gun picture, scale, x, y)]
SECONDARY_GUNS = {
    "SHIP_BOSS_BOOMER": [("Sprites/Enemies/TURRET_DESTROYER.svg", 0.9, 0, -0.3)],
}
# The driver follows the target's bearing on the map (its up vector towards the camera) and turns
# its part about z; that bearing counts the other way round from a picture's turn, hence invert.
SECONDARY_DRIVER = dict(originRotateAxis="Z", targetRotateAxis="Z", forwardType=0, invert=True, addDegrees=0,
                        yawSpeed=20, dampSpeed=0.2)


def secondary_gun(gun, order, w, h):
    path, scale, x, y = gun
    _size(path)
    return obj("Secondary_Gun", [sprite(path, order + 2), comp("Model3DTurretToTarget", **SECONDARY_DRIVER)],
               position=_v(x * w, y * h, 0), scale=_v(scale, scale, 1))


def enemy(name, enemy_type, kind, body, weapons, turret, stealth):
    k = ENEMY_KINDS[kind]
    body = body if body.startswith("Sprites/") else f"Sprites/Enemies/{body}.svg"
    w, h = _size(body)
    across = max(w, h)
    order = k["order"]

    # "Optical" holds the picture. Its first child is special: a stealth unit shows it only while
    # a radar station stands (so the root picture is a faint shimmer), and for a unit with an
    # independent turret it is the hull that follows the direction of travel, one picture per
    # direction; the turret turns on its own on top.
    if turret:
        directions = SPRITE_PARTS.get(body, {}).get("directions")
        if not directions:
            raise SystemExit(f"units_fx: {name} has an independent turret but its art has no direction pictures")
        hull = obj("Hull", [sprite(body, order),
                            comp("SpriteToDirection", sprites=["Sprites/" + d for d in directions], ppu=DIRECTION_PPU)])
        picture = obj("Optical", [], [hull])
    else:
        if stealth:
            picture = _model(body, order, [sprite(body, order, color=[1, 1, 1, 0.2])],
                             [obj("Body", [sprite(body, order + 1)])])
        else:
            # Secondary guns ride the picture, so they stay where the art puts them as the hull turns.
            guns = [secondary_gun(gun, order, w, h) for gun in SECONDARY_GUNS.get(enemy_type, ())]
            picture = _model(body, order, [sprite(body, order)], guns)

    # "Aimer" snaps to the target and holds the fire spots, so it alone decides where shots start.
    # The turret picture of a unit with an independent turret is a part of its own, which the
    # gun driver turns smoothly after the same target.
    parts = []
    drivers = []
    if turret:
        tpath = f"Sprites/Enemies/{turret}.svg"
        tw, th = _size(tpath)
        aim_parts = _fire_spots(weapons, th * 0.45, tw * 0.15)
        parts.append(gun_turret(tpath, order + 1))
        drivers.append(comp("SciFiTurret", pivot="Gun/Pivot", yaw="Gun/Pivot/Head", pitch=["Gun/Pivot/Head/Barrel"],
                            **TURRET_DRIVER))
    else:
        aim_parts = _fire_spots(weapons, h * 0.45, w * 0.25)
        # A tank whose art draws its turret apart turns it on the hull the same way.
        own_turret = SPRITE_PARTS.get(body, {}).get("turret")
        if own_turret:
            parts.append(gun_turret("Sprites/" + own_turret, order + 2))
            drivers.append(comp("SciFiTurret", pivot="Gun/Pivot", yaw="Gun/Pivot/Head",
                                pitch=["Gun/Pivot/Head/Barrel"], **TURRET_DRIVER))

    agent = comp("NavMeshAgent", agentTypeID=k["agent"], radius=_r(max(0.1, across * k["radius"])),
                 height=1, speed=k["speed"], acceleration=k["accel"], angularSpeed=k["turn"],
                 stoppingDistance=0, obstacleAvoidanceType="Medium", updateRotation=True)
    return obj(name.upper(), [
        enemy_view(enemy_type),
        box(_v(w * k["box"], h * k["box"], ENEMY_BOX_DEPTH), center=_v(0, 0, ENEMY_BOX_CENTER_Z), trigger=True),
    ] + drivers, [
        # The agent rides a child so its heading can turn while the pictures stay flat; the body
        # follows it.
        obj("Agent", [agent, comp("MoveOnNavMeshView")], rotation=AGENT_NORTH),
        picture,
        obj("Aimer", [], aim_parts),
    ] + parts + [
        # Shown by the view once the unit is live.
        obj("Indicator", [], active=False),
    ])


def tagged_enemy(doc):
    """Every enemy is tagged as part of its map: building the next map ends the ones left over
    silently, so a lost mission's wave does not live on into the retry."""
    tagged = {"name": doc["name"], "tag": "Respawn"}
    tagged.update((k, v) for k, v in doc.items() if k != "name")
    return tagged


def enemy_base(kind):
    k = ENEMY_KINDS[kind]
    return enemy(k["base"], "NONE", kind, k["sprite"], 1, None, False)


def _check_enemies_against_design():
    """The table must match the design data: one fire spot per weapon, the turret flag, the sprite."""
    design = {}
    for path in glob.glob(os.path.join(ASSETS, "Design", "Enemies", "*.json")):
        with open(path, encoding="utf-8") as f:
            doc = json.load(f)
        if doc.get("class") == "EnemySO":
            design[doc.get("enemyType")] = doc
    problems = []
    for name, enemy_type, _kind, body, weapons, turret, stealth in ENEMIES:
        doc = design.get(enemy_type)
        if doc is None:
            problems.append(f"{name}: no EnemySO of type {enemy_type}")
            continue
        if len(doc.get("weapons", [])) != weapons:
            problems.append(f"{name}: {weapons} fire spot(s), the design data has {len(doc.get('weapons', []))} weapon(s)")
        if bool(doc.get("hasIndependentTurret")) != bool(turret):
            problems.append(f"{name}: independent turret {bool(turret)}, the design data says {bool(doc.get('hasIndependentTurret'))}")
        if bool(doc.get("isStealh")) != stealth:
            problems.append(f"{name}: stealth {stealth}, the design data says {bool(doc.get('isStealh'))}")
        if doc.get("sprite") not in (None, f"Sprites/Enemies/{body}.svg"):
            problems.append(f"{name}: sprite {body}, the design data has {doc.get('sprite')}")
    if problems:
        raise SystemExit("units_fx: enemy table out of step with assets/Design/Enemies:\n  " + "\n  ".join(problems))


# ---------------------------------------------------------------------------------------------
# Particle recipes.


def _range(v):
    return _v(*v) if isinstance(v, (tuple, list)) else _r(v)


def burst(count, life, speed, size, color, fade="#ffffff00", grow=None, radius=0.1, shape="Circle",
          angle=None, edge=False, gravity=0.0, order=ORDER_FX, emit=0.1, rate=0.0, loop=False,
          world=False, tint="#ffffff", sprite_path=None):
    """One particle system: a burst of `count` at once and/or `rate` a second for `emit` seconds.

    Colours run from `tint` to `fade` over each particle's life (times the start colour); `grow`
    is (start, end) size multipliers.
    """
    c = comp("ParticleSystem", sortingOrder=order, loop=loop, playOnAwake=True, duration=_r(emit),
             rateOverTime=_r(rate), startLifetime=_range(life), startSpeed=_range(speed),
             startSize=_range(size), startColor=color, shape=shape, radius=_r(radius))
    if count:
        c["bursts"] = [{"time": 0, "count": int(count)}]
    if angle is not None:
        c["angle"] = _r(angle)
    if edge:
        c["emitFromEdge"] = True
    if gravity:
        c["gravityModifier"] = _r(gravity)
    if world:
        c["simulationSpace"] = "World"
    c["colorOverLifetime"] = True
    c["colorStart"] = tint
    c["colorEnd"] = fade
    if grow is not None:
        c["sizeOverLifetime"] = True
        c["sizeStart"] = _r(grow[0])
        c["sizeEnd"] = _r(grow[1])
    if sprite_path:
        _size(sprite_path)
        c["sprite"] = sprite_path
        c["ppu"] = 64
    return c


def _max_life(layer):
    life = layer["startLifetime"]
    return max(life) if isinstance(life, list) else life


def effect(name, layers, children=(), extra=()):
    """A self-removing effect: every layer on the root, removed once the last particle is gone."""
    end = max(layer["duration"] + _max_life(layer) for layer in layers)
    return obj(name.upper(), list(layers) + [comp("DestroyByTime", time=_r(math.ceil((end + 0.2) * 10) / 10))]
               + list(extra), children)


# Palettes (base colours; fades go to transparent).
FIRE_CORE = "#fff3b0"
FIRE = "#ffb347"
FIRE_DEEP = "#ff6a1a"
SMOKE = "#3a3a40c0"
SMOKE_LIGHT = "#8a8a90a0"
SPARK = "#ffe27a"
DUST = "#b8a078a0"
WATER = "#cfefff"
WATER_DEEP = "#5aa8d8c0"
PLASMA_BLUE = "#6fd8ff"
PLASMA_RED = "#ff4a5a"
PLASMA_PURPLE = "#c07bff"
PLASMA_GREEN = "#8dff6a"
NAPALM = "#ff8a1a"
BLOOD = "#9e1b22"
EXOGAS = "#b58bff"
MATERIAL = "#c99a45"
REPAIR = "#5fe08a"


def explosion(s, smoke=True, debris=True):
    """A fireball of scale s (1 = medium): flash, fire, sparks, smoke and a few chunks."""
    layers = [
        burst(3, 0.15, 0, (1.2 * s, 1.6 * s), FIRE_CORE, grow=(0.6, 1.4), order=ORDER_FX_FLASH),
        burst(int(14 + 10 * s), (0.3, 0.6), (0.6 * s, 2.2 * s), (0.35 * s, 0.7 * s), FIRE, fade="#ff400000",
              grow=(1, 1.6), radius=0.2 * s),
        burst(int(10 + 8 * s), (0.2, 0.45), (2.5 * s, 6 * s), (0.05, 0.12), SPARK, radius=0.1 * s),
    ]
    if smoke:
        layers.append(burst(int(6 + 6 * s), (0.9, 1.6), (0.3 * s, 0.9 * s), (0.5 * s, 0.9 * s), SMOKE,
                            grow=(0.8, 2.0), radius=0.3 * s, gravity=-0.02, order=ORDER_FX_SMOKE))
    if debris:
        layers.append(burst(int(2 + 2 * s), (0.4, 0.7), (1.5 * s, 3.5 * s), (0.25 * s, 0.4 * s), "#ffffff",
                            fade="#ffffff00", sprite_path="Sprites/Debris/debris_1.svg", order=ORDER_FX))
    return layers


def plasma(color, s=1.0):
    return [
        burst(2, 0.15, 0, (1.0 * s, 1.4 * s), "#ffffff", tint="#ffffff", fade=color[:7] + "00",
              grow=(0.5, 1.5), order=ORDER_FX_FLASH),
        burst(int(18 * s) + 4, (0.25, 0.5), (1 * s, 3 * s), (0.2 * s, 0.45 * s), color, grow=(1, 0.3)),
        burst(10, (0.3, 0.6), (3 * s, 5 * s), 0.06, "#ffffff", tint=color, radius=0.05),
        burst(1, 0.35, 0, 2.0 * s, color[:7] + "80", grow=(0.3, 1.2), order=ORDER_FX_SMOKE),
    ]


def napalm(s=1.0, lasting=1.2):
    return [
        burst(2, 0.2, 0, (1.2 * s, 1.6 * s), FIRE_CORE, grow=(0.5, 1.3), order=ORDER_FX_FLASH),
        burst(int(20 * s) + 6, (0.4, 0.8), (0.5 * s, 2 * s), (0.4 * s, 0.8 * s), NAPALM, fade="#c0200000",
              grow=(1, 1.5), radius=0.5 * s),
        burst(0, (0.4, 0.8), (0.2, 0.8), (0.25 * s, 0.5 * s), FIRE, fade="#ff300000", radius=0.8 * s,
              rate=30 * s, emit=lasting, gravity=-0.03),
        burst(int(8 * s) + 2, (1.2, 2.0), (0.3, 0.8), (0.6 * s, 1.1 * s), SMOKE, grow=(0.8, 2.2),
              radius=0.6 * s, gravity=-0.02, order=ORDER_FX_SMOKE),
    ]


def splash_water(s=1.0):
    return [
        burst(int(20 * s) + 6, (0.4, 0.8), (1 * s, 3.5 * s), (0.2 * s, 0.45 * s), WATER, fade="#5aa8d800",
              grow=(1, 1.4), radius=0.3 * s),
        burst(int(6 * s) + 2, (0.8, 1.4), (0.2, 0.7), (0.8 * s, 1.4 * s), WATER_DEEP, grow=(0.6, 1.8),
              radius=0.5 * s, order=ORDER_FX_SMOKE),
        burst(3, 0.2, 0, (1.0 * s, 1.5 * s), FIRE_CORE, grow=(0.6, 1.3), order=ORDER_FX_FLASH),
    ]


def dust(color, s=1.0, chunks=None):
    layers = [
        burst(int(12 * s) + 4, (0.6, 1.1), (0.5 * s, 1.8 * s), (0.35 * s, 0.7 * s), color, grow=(0.8, 1.8),
              radius=0.3 * s, order=ORDER_FX_SMOKE),
        burst(8, (0.3, 0.5), (1.5 * s, 3 * s), (0.05, 0.1), "#ffffff", tint=color[:7]),
    ]
    if chunks:
        layers.append(burst(4, (0.4, 0.7), (1.2 * s, 2.5 * s), (0.2 * s, 0.35 * s), "#ffffff",
                            sprite_path=chunks))
    return layers


def muzzle(color, s=1.0, sparks=6, smoke=False):
    layers = [
        burst(2, 0.08, 0, (0.35 * s, 0.5 * s), "#ffffff", tint="#ffffff", fade=color[:7] + "00",
              order=ORDER_FX_FLASH),
        burst(sparks, (0.08, 0.18), (2 * s, 4 * s), (0.05, 0.1), color, radius=0.05),
    ]
    if smoke:
        layers.append(burst(3, (0.4, 0.7), (0.2, 0.5), (0.2 * s, 0.35 * s), SMOKE_LIGHT, grow=(0.8, 1.8),
                            order=ORDER_FX_SMOKE))
    return layers


# File name -> particle layers. Explosion sizes: S 0.6, M 1, XL 1.6, XXL 2.4, XXXL 3.4.
DESTFX_EXPLOSION = {
    "DestFX_Explo_S": explosion(0.6, debris=False),
    "DestFX_Explo_M": explosion(1.0),
    "DestFX_Explo_XL": explosion(1.6),
    "DestFX_Explo_XXL": explosion(2.4),
    "DestFX_Explo_XXXL": explosion(3.4),
}

DESTFX_MISC = {
    "DestFX_Bodysplat": [
        burst(14, (0.3, 0.6), (0.8, 2.2), (0.1, 0.25), BLOOD, fade="#5a0a0e00", radius=0.1),
        burst(1, 0.6, 0, 0.7, BLOOD + "c0", grow=(0.5, 1.2), order=ORDER_FX_SMOKE),
    ],
    # Small flames on a burning victim; the burn places and scales it on the victim.
    "DestFX_Burn": [
        burst(4, (0.3, 0.6), (0.3, 0.9), (0.15, 0.3), FIRE, fade="#ff300000", radius=0.15, gravity=-0.03),
        burst(0, (0.3, 0.6), (0.3, 0.9), (0.12, 0.25), FIRE_DEEP, fade="#c0200000", rate=16, emit=0.6,
              radius=0.2, gravity=-0.03),
        burst(2, (0.7, 1.1), (0.2, 0.5), (0.25, 0.4), SMOKE, grow=(0.8, 1.8), order=ORDER_FX_SMOKE,
              gravity=-0.02),
    ],
    "DestFX_Exobubble_Break": [
        burst(16, (0.3, 0.6), (1, 2.5), (0.08, 0.18), EXOGAS, radius=0.3, edge=True),
        burst(1, 0.3, 0, 1.2, EXOGAS + "a0", grow=(0.6, 1.4), order=ORDER_FX_FLASH),
    ],
    "DestFX_Machinegun": [
        burst(6, (0.08, 0.2), (2, 4), (0.04, 0.08), SPARK, radius=0.05),
        burst(2, (0.3, 0.5), (0.2, 0.5), (0.15, 0.25), SMOKE_LIGHT, grow=(0.8, 1.6), order=ORDER_FX_SMOKE),
    ],
}

# The smoulder stays on a badly damaged unit or building until it heals or dies; the owner then
# stops it and removes it, so it loops and carries no remover. Smoke and embers are one object so
# that stopping the first particle system stops both.
SMOLDER = [
    burst(0, (1.2, 2.0), (0.3, 0.7), (0.3, 0.6), SMOKE, grow=(0.7, 2.2), radius=0.25, rate=6, emit=1,
          loop=True, world=True, gravity=-0.03, order=ORDER_FX_SMOKE),
    burst(0, (0.4, 0.8), (0.3, 0.8), (0.04, 0.08), FIRE, fade="#ff300000", radius=0.2, rate=5, emit=1,
          loop=True, world=True, gravity=-0.02),
]

DESTFX_PROJECTILE = {
    "DestFX_Bigbomb_M": explosion(1.3),
    "DestFX_Bigcannon_S": explosion(0.7, debris=False),
    "DestFX_Blue_Plasma_01": plasma(PLASMA_BLUE, 1.4),
    "DestFX_Cluster_01": explosion(0.5, debris=False),
    "DestFX_Explo_Missile1": explosion(0.8, debris=False),
    "DestFX_Explo_Plasma1": plasma(PLASMA_GREEN, 0.8),
    "DestFX_Explo_Plasma2": plasma(PLASMA_BLUE, 1.1),
    "DestFX_Flak": [
        burst(2, 0.12, 0, (0.5, 0.7), FIRE_CORE, order=ORDER_FX_FLASH),
        burst(8, (0.5, 0.9), (0.4, 1.2), (0.2, 0.4), SMOKE, grow=(0.8, 1.6), radius=0.2, order=ORDER_FX_SMOKE),
        burst(10, (0.15, 0.3), (2, 4), 0.05, SPARK),
    ],
    "DestFX_Landmine": explosion(0.9) + dust(DUST, 0.8),
    "DestFX_Mine": explosion(0.7, debris=False) + dust(DUST, 0.6),
    "DestFX_Mortar": explosion(0.9, debris=False) + dust(DUST, 0.7),
    "DestFX_Napalm_01": napalm(1.0),
    "DestFX_Napalm_02": napalm(1.4, lasting=1.6),
    "DestFX_Napalm_Cluster_01": napalm(0.6, lasting=0.8),
    "DestFX_Nuclear_01": [
        burst(3, 0.4, 0, (5, 7), "#ffffff", tint="#ffffff", fade="#fff3b000", grow=(0.4, 1.6), order=ORDER_FX_FLASH),
        burst(60, (0.8, 1.6), (1, 5), (1.2, 2.4), FIRE, fade="#ff300000", grow=(1, 2), radius=1),
        burst(1, 1.0, 0, 10, "#ffe2b560", grow=(0.2, 1.5), order=ORDER_FX_FLASH),
        burst(40, (0.6, 1.2), (6, 12), (0.08, 0.18), SPARK, radius=0.5),
        burst(24, (2.5, 4.0), (0.5, 2.0), (2, 3.5), SMOKE, grow=(0.6, 2.4), radius=1.5, gravity=-0.02,
              order=ORDER_FX_SMOKE),
    ],
    "DestFX_Purple_Plasma_01": plasma(PLASMA_PURPLE, 1.0),
    "DestFX_Red_Plasma_01": plasma(PLASMA_RED, 1.2),
    "DestFX_Wall": dust(DUST, 0.9, chunks="Sprites/Debris/debris_2.svg"),
    "DestFX_Waterbigboom": splash_water(1.5) + explosion(0.8, smoke=False, debris=False),
}

DESTFX_RESOURCE = {
    "DestFX_Material": dust(MATERIAL + "c0", 1.0, chunks="Sprites/Debris/debris_3.svg"),
}

# Muzzle and launch effects, placed where a shot starts (no rotation: the flash is round).
SPAWNFX = {
    "FX_Electricmuzzle_01": [
        burst(2, 0.1, 0, (0.4, 0.6), "#ffffff", tint="#ffffff", fade="#6fd8ff00", order=ORDER_FX_FLASH),
        burst(12, (0.1, 0.25), (2, 5), (0.03, 0.07), PLASMA_BLUE, radius=0.15, edge=True),
    ],
    "FX_Energymuzzle_01": muzzle(PLASMA_GREEN, 1.0, sparks=8),
    "FX_Energymuzzle_02": muzzle(PLASMA_BLUE, 1.2, sparks=10),
    "FX_Muzzle_01": muzzle(SPARK, 0.8, sparks=4),
    "FX_Muzzle_02": muzzle(SPARK, 0.9, sparks=6),
    "FX_Muzzle_03": muzzle(FIRE, 1.1, sparks=6, smoke=True),
    "FX_Muzzle_04": muzzle(FIRE, 1.4, sparks=8, smoke=True),
    "FX_Muzzle_05": muzzle(FIRE_CORE, 1.0, sparks=8, smoke=True),
    "FX_Muzzle_06": muzzle(FIRE_DEEP, 1.2, sparks=4, smoke=True) + [
        burst(6, (0.6, 1.0), (0.5, 1.5), (0.3, 0.5), SMOKE_LIGHT, grow=(0.8, 2), order=ORDER_FX_SMOKE),
    ],
    "FX_Nuke_Launch": [
        burst(3, 0.3, 0, (2, 3), FIRE_CORE, grow=(0.5, 1.4), order=ORDER_FX_FLASH),
        burst(0, (0.6, 1.0), (1, 3), (0.6, 1.0), FIRE, fade="#ff300000", radius=0.5, rate=40, emit=1.0),
        burst(30, (2.0, 3.5), (0.5, 2.5), (1.2, 2.2), SMOKE_LIGHT, grow=(0.6, 2.2), radius=1.2,
              gravity=-0.01, order=ORDER_FX_SMOKE),
    ],
}


# ---------------------------------------------------------------------------------------------
# Misc effects.


def fx_crater():
    # A scorch mark left on the ground. The decal spawner adds its own timed fade-out (life and
    # fade from the shot's decal data), which removes it; a second remover here would cut it short.
    # The fade-out colours the sprite renderer of the root.
    return obj("FX_CRATER", [sprite("Sprites/Projectiles/BLASTRADIUS.svg", ORDER_DECAL, color="#2a2420c0")])


def fx_repair():
    # The repair sparkle with its pop-up "+amount". The pop-up view shows the text over its "Text"
    # child and removes the effect after 1 s.
    layers = [
        burst(12, (0.5, 0.9), (0.4, 1.2), (0.08, 0.16), REPAIR, radius=0.5, gravity=-0.05),
        burst(1, 0.5, 0, 1.4, REPAIR + "60", grow=(0.5, 1.2), order=ORDER_FX_SMOKE),
    ]
    return obj("FX_REPAIR", layers + [comp("RepairHarvestView", time=1.0)], [marker("Text", [0, 0.6, 0])])


# ---------------------------------------------------------------------------------------------
# Shots.


def shot_view(view="ProjectileView"):
    # Map-object view of a shot: the flying projectile, or one of the two blasts.
    return comp(view, objectType="WEAPON")


def trail(width, color, time=0.25):
    return comp("TrailRenderer", sortingOrder=ORDER_TRAIL, time=_r(time), startWidth=_r(width), endWidth=0,
                startColor=color, endColor=color[:7] + "00", minVertexDistance=0.05)


def exhaust(color, size, rate=40):
    return burst(0, (0.2, 0.4), (0.2, 0.6), (size * 0.6, size), color, fade="#30303000", grow=(1, 1.8),
                 radius=0.03, rate=rate, emit=1, loop=True, world=True, order=ORDER_TRAIL)


def glow(color, size, rate=30):
    return burst(0, (0.15, 0.3), (0.1, 0.4), (size * 0.5, size), color, grow=(1, 0.2), radius=0.05,
                 rate=rate, emit=1, loop=True, world=True, order=ORDER_TRAIL)


# One row per shot: file name, sprite (Sprites/Projectiles/<name>.svg), trail (width, colour,
# seconds) or None, looping particles while flying or None.
# Everything that outlives the shot sits under "Effects": when the shot vanishes, the child is
# parked with a 5 s remover and its particle systems stop, so trails and exhaust fade out and go.
SHOTS = [
    ("Projectile_Artillery", "ARTILLERY", (0.12, "#c8c0b0a0", 0.35), None),
    ("Projectile_Bomb_A", "BOMB_A", None, None),
    ("Projectile_Cannon", "CANNON", (0.06, "#ffd27ac0", 0.12), None),
    ("Projectile_Destroyer_Cannon", "DESTROYER_CANNON", (0.1, "#ffd27ac0", 0.2), None),
    ("Projectile_Energy", "ENERGY", None, glow(PLASMA_GREEN, 0.25)),
    ("Projectile_Enhanced_Cannon", "ENHANCED_CANNON", (0.08, "#ffb347c0", 0.15), None),
    ("Projectile_Flame_Small", "FLAME_SMALL", None,
     burst(0, (0.15, 0.3), (0.2, 0.6), (0.15, 0.3), FIRE, fade="#ff300000", grow=(1, 1.8), radius=0.08,
           rate=40, emit=1, loop=True, world=True, order=ORDER_TRAIL)),
    ("Projectile_Laser_Small", "LASER_SMALL", (0.05, "#ff4a5ae0", 0.1), None),
    ("Projectile_Light_Cannon", "LIGHT_CANNON", (0.05, "#ffe27ac0", 0.1), None),
    ("Projectile_Machinegun", "MACHINEGUN", (0.03, "#ffe27ab0", 0.06), None),
    ("Projectile_Mine", "MINE", None, None),
    ("Projectile_Mine_Cluster", "MINE_CLUSTER", None, None),
    ("Projectile_Mine_Nuclear", "MINE_NUCLEAR", None, None),
    ("Projectile_Missile_Fat", "MISSILE_FAT", (0.18, "#c8c8c8a0", 0.5), exhaust(FIRE, 0.25)),
    ("Projectile_Missile_Green", "MISSILE_GREEN", (0.12, "#c8c8c8a0", 0.4), exhaust(FIRE, 0.2)),
    ("Projectile_Missile_Grey", "MISSILE_GREY", (0.12, "#c8c8c8a0", 0.4), exhaust(FIRE, 0.2)),
    ("Projectile_Missile_Nuclear", "MISSILE_NUCLEAR", (0.25, "#d8d8d8a0", 0.6), exhaust(FIRE, 0.35)),
    ("Projectile_Nuclear", "NUCLEAR", (0.15, "#c8c0b0a0", 0.4), None),
    ("Projectile_Nuclear_Inv", "NUCLEAR_INV", None, glow(PLASMA_GREEN, 0.35)),
    ("Projectile_Pulselight", "PULSELIGHT", (0.06, "#6fd8ffe0", 0.12), None),
    ("Projectile_Railgun", "RAILGUN", (0.1, "#bfe8ffff", 0.3), glow(PLASMA_BLUE, 0.2, rate=50)),
    ("Projectile_Tesla", "TESLA", None,
     burst(0, (0.08, 0.18), (1, 3), (0.03, 0.07), PLASMA_BLUE, radius=0.12, rate=40, emit=1, loop=True,
           order=ORDER_TRAIL)),
]


def shot(name, art, trail_spec, particles):
    path = f"Sprites/Projectiles/{art}.svg"
    w, h = _size(path)
    side = max(0.3, 0.6 * max(w, h))
    children = [obj("Optical", [sprite(path, ORDER_SHOT)])]
    fx = []
    if particles is not None:
        fx.append(particles)
    if trail_spec is not None:
        fx.append(trail(*trail_spec))
    if fx:
        children.append(obj("Effects", fx))
    return obj(name.upper(), [shot_view(), box(_v(side, side, SHOT_BOX_DEPTH), trigger=True)], children)


def blast_radius():
    # The growing blast: every growth step adds 0.1 to the scale on each axis, `splash` units in
    # all. Starting at 0.1 with a column of radius 1, the reach ends at splash + 0.1. The column
    # meets victims at any depth.
    return obj("PROJECTILE_BLASTRADIUS", [
        shot_view("BlastRadiusView"),
        comp("CapsuleCollider", isTrigger=True, radius=1, height=COLUMN_HEIGHT, direction=2),
        sprite("Sprites/Projectiles/BLASTRADIUS.svg", ORDER_SHOT, color="#ffffff40"),
    ], scale=[0.1, 0.1, 0.1])


def performance_blast_radius():
    # The list-based blast measures its reach itself: no collider and nothing to draw (the shot's
    # destruction effect shows the explosion).
    return obj("PROJECTILE_PERFORMANCE_BLASTRADIUS", [shot_view("PerformanceBlastRadiusView")])


# ---------------------------------------------------------------------------------------------
# Superweapon flights.


def superweapon_view(view):
    return comp(view, objectType="SUPERWEAPON")


# One row per flight: file name, sprite, flight view, collider, turn of the picture (degrees
# about z), particles while flying, trail. The drop kinds come in from the north, so the ones with a nose
# face south; the nuclear missile climbs north and is turned about for its dive.
SUPERWEAPONS = [
    ("SuperWeapon_Cluster_Bomb_Strike", "CLUSTER_BOMB_STRIKE", "ProjectileClusterBombStrikeView", "click", 180, exhaust(FIRE, 0.2, rate=20), None),
    # The strike's capsule grows by its radius; a column so that depth never matters.
    ("SuperWeapon_EMP_Strike", "EMP_STRIKE", "ProjectileEmpStrikeView", "emp", 180,
     burst(0, (0.1, 0.25), (1, 3), (0.04, 0.08), PLASMA_BLUE, radius=0.6, edge=True, rate=40, emit=1,
           loop=True, order=ORDER_TRAIL), None),
    # The beam's light blasts draw nothing; the glow on the target is what shows it burning.
    ("SuperWeapon_Ion_Beam", "ION_BEAM", "ProjectileIonBeamView", "click", 180, glow(PLASMA_RED, 1.6, rate=70), (0.6, "#ff8a9ac0", 0.6)),
    # Lies where it landed until something touches its trigger.
    ("SuperWeapon_Napalm_Mine", "NAPALM_MINE", "ProjectileNapalmMineView", "mine", 0,
     burst(0, (0.3, 0.5), (0.2, 0.5), (0.1, 0.2), FIRE, fade="#ff300000", radius=0.1, rate=10, emit=1,
           loop=True, gravity=-0.03, order=ORDER_TRAIL), None),
    ("SuperWeapon_Napalm_Strike", "NAPALM_STRIKE", "ProjectileNapalmStrikeView", "click", 180, exhaust(FIRE, 0.2, rate=20), None),
    # Its first particle system is the trail that the impact detaches and lets run out.
    ("SuperWeapon_Nuclear_Missile", "NUCLEAR_MISSILE", "ProjectileNuclearMissileView", "click", 0,
     burst(0, (0.6, 1.2), (0.2, 0.6), (0.3, 0.5), SMOKE_LIGHT, grow=(1, 2.5), radius=0.05, rate=40, emit=1,
           loop=True, world=True, order=ORDER_TRAIL), (0.3, "#ffd27ac0", 0.4)),
]


SUPERWEAPON_LIFT = -5.0


def superweapon(name, art, view, collider, turn, particles, trail_spec):
    path = f"Sprites/SuperWeapons/{art}.svg"
    w, h = _size(path)
    if collider == "emp":
        col = comp("CapsuleCollider", isTrigger=True, radius=0.5, height=COLUMN_HEIGHT, direction=2)
    elif collider == "mine":
        col = comp("CapsuleCollider", isTrigger=True, radius=_r(0.35 * max(w, h)), height=COLUMN_HEIGHT,
                   direction=2)
    else:
        # Only for clicks: these flights ignore contacts.
        col = box(_v(0.7 * w, 0.7 * h, SHOT_BOX_DEPTH), trigger=True)
    # The flight comes down at building depth; its picture is lifted in front of the units so
    # that a strike on a tank is seen on top of it.
    lift = [0, 0, SUPERWEAPON_LIFT]
    optical = obj("Optical", [sprite(path, ORDER_SUPERWEAPON)], rotation=[0, 0, turn], position=lift) if turn else \
        obj("Optical", [sprite(path, ORDER_SUPERWEAPON)], position=lift)
    fx = [particles] if particles is not None else []
    if trail_spec is not None:
        fx.append(trail(*trail_spec))
    children = [optical]
    if fx:
        children.append(obj("Effects", fx, position=lift))
    return obj(name.upper(), [superweapon_view(view), col], children)


# ---------------------------------------------------------------------------------------------


def templates():
    _check_enemies_against_design()
    out = {}

    def put(folder, name, doc):
        out[f"Resources/{folder}/{name}.json"] = doc

    for row in ENEMIES:
        put("Enemy", row[0], tagged_enemy(enemy(*row)))
    for kind in ENEMY_KINDS:
        put("Enemy/Nested", ENEMY_KINDS[kind]["base"], tagged_enemy(enemy_base(kind)))

    for row in SHOTS:
        put("Projectile", row[0], shot(*row))
    put("Projectile", "Projectile_Blastradius", blast_radius())
    put("Projectile", "Projectile_Performance_Blastradius", performance_blast_radius())
    for row in SUPERWEAPONS:
        put("Projectile", row[0], superweapon(*row))

    for name, layers in DESTFX_EXPLOSION.items():
        put("DestFX/Explosion", name, effect(name, layers))
    for name, layers in DESTFX_MISC.items():
        put("DestFX/Misc", name, effect(name, layers))
    put("DestFX/Misc", "DestFX_Smolder", obj("DESTFX_SMOLDER", SMOLDER))
    for name, layers in DESTFX_PROJECTILE.items():
        put("DestFX/Projectile", name, effect(name, layers))
    for name, layers in DESTFX_RESOURCE.items():
        put("DestFX/Resource", name, effect(name, layers))
    for name, layers in SPAWNFX.items():
        put("SpawnFX", name, effect(name, layers))

    put("MiscFX", "FX_Crater", fx_crater())
    put("MiscFX", "FX_Repair", fx_repair())
    return out

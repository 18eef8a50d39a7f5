"""Small builders shared by the object-template tables.

Every builder returns plain dicts in the scene-file format the engine reads (see
engine/SceneLoader.h): an object is {"name", "components", "children", ...}; a component is
{"type": <registered name>, ...fields}.
"""


def obj(name, components=(), children=(), **settings):
    """An object. Settings are the object's own keys: position, rotation, scale, active, tag."""
    o = {"name": name}
    o.update(settings)
    o["components"] = list(components)
    if children:
        o["children"] = list(children)
    return o


def comp(type_name, **fields):
    c = {"type": type_name}
    c.update(fields)
    return c


def sprite(path, order=0, ppu=64, color=None, **fields):
    """A sprite renderer; path is relative to assets/ (e.g. "Sprites/Buildings/hq.svg")."""
    c = comp("SpriteRenderer", sprite=path, ppu=ppu, sortingOrder=order)
    if color is not None:
        c["color"] = color
    c.update(fields)
    return c


def box(size, center=(0, 0, 0), trigger=False):
    c = comp("BoxCollider", size=list(size), center=list(center))
    if trigger:
        c["isTrigger"] = True
    return c


def marker(name, position, components=()):
    """An empty child that only marks a place (cells, anchors, muzzles ...)."""
    return obj(name, components, position=list(position))

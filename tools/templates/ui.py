"""Canvas templates: inventory items, popups, the toast, tutorial markers and the help pages.

Every UI template is a canvas tree that a controller puts under a canvas of the scene (a tab
container of the HUD, the popup container, the toast container, the help menu's "Container").
Sizes are canvas pixels at the 1280 x 720 reference of the scene's canvas scaler, so phone and
desktop screens get the same proportions; elements that must follow their parent's size (the
help pages) are placed by anchors only.

Child names are the ones the views look up by name; a view component still to be written goes
into the "view" slot of its row.
"""
import json
import os

from templates.common import comp, obj, sprite

HERE = os.path.dirname(os.path.abspath(__file__))
HELP_PAGES = os.path.join(os.path.dirname(HERE), "help_pages.json")

UI = "Sprites/UI/"
ANIM = "Animations/UI/"

# Colours of the UI sprites, so labels and tints match the frames.
TEXT = "#e4ebf0"
TEXT_DIM = "#aebccb"
TEAL = "#2bb3a3"
TEAL_LIGHT = "#86e6da"

# Sliced frames: sprite and the edges that keep their size (left, bottom, right, top).
PANEL = (UI + "panel.svg", [20, 20, 20, 20])
BUTTON = (UI + "button_normal.svg", [14, 14, 14, 14])
# The right edge keeps the hatching of the header band, the top edge the band itself.
POPUP = (UI + "popup_frame.svg", [24, 24, 90, 46])
POPUP_BAND = 46
PROGRESS_BACK = (UI + "progress_back.svg", [8, 6, 8, 6])


# Builders of canvas pieces -------------------------------------------------------------------

def rect(size, pos=(0, 0), anchor=(0.5, 0.5), pivot=None):
    """A fixed-size element at one anchor point of its parent."""
    return comp("RectTransform", anchorMin=list(anchor), anchorMax=list(anchor),
                pivot=list(pivot if pivot is not None else anchor),
                anchoredPosition=list(pos), sizeDelta=list(size))


def stretch(amin=(0, 0), amax=(1, 1), inset=(0, 0, 0, 0), pivot=(0.5, 0.5)):
    """An element spanning an anchor box, with insets (left, bottom, right, top) from its edges."""
    left, bottom, right, top = inset
    return comp("RectTransform", anchorMin=list(amin), anchorMax=list(amax), pivot=list(pivot),
                offsetMin=[left, bottom], offsetMax=[-right, -top])


def band(top, height, left=0, right=0):
    """A strip across the parent's width, its top edge `top` pixels below the parent's top."""
    return comp("RectTransform", anchorMin=[0, 1], anchorMax=[1, 1], pivot=[0.5, 1],
                anchoredPosition=[(left - right) / 2, -top], sizeDelta=[-(left + right), height])


def image(path=None, sliced=None, color=None, hit=False, **fields):
    """An image; `sliced` takes the edge list of a frame sprite. Only `hit` images catch the pointer."""
    c = comp("Image")
    if path:
        c["sprite"] = path
    if sliced:
        c["imageType"] = "Sliced"
        c["border"] = list(sliced)
    if color:
        c["color"] = color
    c["raycastTarget"] = hit
    c.update(fields)
    return c


def frame_image(kind, color=None, hit=False, **fields):
    return image(kind[0], sliced=kind[1], color=color, hit=hit, **fields)


def label(size, align="MiddleCenter", color=TEXT, text=None, bold=False, **fields):
    c = comp("TextLabel", fontSize=size, color=color, alignment=align, raycastTarget=False)
    if text is not None:
        c["text"] = text
    if bold:
        c["bold"] = True
    c.update(fields)
    return c


def localize(term):
    return comp("Localize", term=term)


def button(name, transform, term=None, text=None, size=26):
    """A button with its label as first child; a term makes the label a localized one."""
    caption = [label(size, bold=True, text=text)]
    if term:
        caption.append(localize(term))
    return obj(name, [transform, frame_image(BUTTON, hit=True), comp("BaseButton")],
               [obj("Text", [stretch(inset=(8, 6, 8, 4)), *caption])])


def close_button():
    # The cross is a glyph, not a term: it reads the same in every language.
    return button("Button_Close", rect((44, 36), (-12, -5), anchor=(1, 1)), text="\u2715", size=24)


def with_view(root, view):
    """Appends the row's view component (None while that view is not written)."""
    if view:
        root["components"].append(view if isinstance(view, dict) else comp(view))
    return root


# Inventory items -----------------------------------------------------------------------------

ITEM_SIZE = 96
# Played each time an item is enabled: the picture brightens over the 1.8 s in which the item
# ignores double clicks, so the wait can be seen.
ITEM_ANIMATOR = ANIM + "InventoryItem.json"
CHECKMARK = "Sprites/Generic/generic_1.svg"  # stand-in: there is no check-mark sprite yet

# One row per item template. accent: colour of the strip that tells the kinds apart in the bar.
# picture: what the item shows until its model is set. type: the small type picture: "hidden"
# (the view shows it later), a path (shown; the view may replace it with the model's), or None
# (never used). view: the item view component.
ITEMS = {
    "Item_Building": dict(accent="#2bb3a3", picture="Sprites/Generic/generic_2.svg", type=None,
                          view="BuildingItemView"),
    "Item_Turret": dict(accent="#e0913a", picture="Sprites/Turrets/MACHINEGUN_base.svg", type=None,
                        view="TurretItemView"),
    "Item_Upgrade": dict(accent="#9b84e6", picture="Sprites/Buildings/RESEARCH_LAB.svg",
                         type="Sprites/Upgrades/FEATURE.svg", view="UpgradeSimpleItemView"),
    "Item_Lvlup": dict(accent="#7cc46a", picture="Sprites/Turrets/MACHINEGUN_base.svg",
                       type="Sprites/Upgrades/DAMAGE.svg", view="TurretLevelupItemView"),
    # Its type picture is the template's own research badge, not the model's.
    "Item_Research_SuperWeapon": dict(accent="#e6c440", picture="Sprites/SuperWeapons/NUCLEAR_MISSILE.svg",
                                      type="Sprites/Upgrades/FEATURE.svg",
                                      view=comp("ResearchSuperWeaponItemView",
                                                researchSprite="Sprites/Upgrades/FEATURE.svg")),
    "Item_SuperWeapon": dict(accent="#e05a4a", picture="Sprites/SuperWeapons/NUCLEAR_MISSILE.svg",
                             type="Sprites/SuperWeaponTypes/NONE.svg", hidden_type=True, view="SelectTargetItemView"),
}


def item(name, accent, picture, type, view, hidden_type=False):
    s = ITEM_SIZE
    type_image = image(type, preserveAspect=True)
    if type is None or hidden_type:
        type_image["enabled"] = False
    checkmark = image(CHECKMARK, preserveAspect=True, enabled=False)
    root = obj(name, [
        rect((s, s)),
        # The tabs hide items through this group and the layout element (alpha, rays, room).
        comp("CanvasGroup"),
        comp("LayoutElement", minWidth=s, minHeight=s, preferredWidth=s, preferredHeight=s),
        # The background catches the clicks for the item view on this object.
        frame_image(PANEL, hit=True),
        comp("Animator", controller=ITEM_ANIMATOR),
    ], [
        obj("Accent", [band(5, 4, left=12, right=12), image(color=accent)]),
        obj("Image_Item", [rect((s - 24, s - 24), (0, 6)), image(picture, preserveAspect=True)]),
        obj("Progress_Back", [rect((s - 16, 12), (0, 7), anchor=(0.5, 0)), frame_image(PROGRESS_BACK)]),
        obj("Image_Progress", [rect((s - 16, 12), (0, 7), anchor=(0.5, 0)),
                               image(UI + "progress_fill.svg", imageType="Filled", fillMethod="Horizontal",
                                     fillOrigin=0, fillAmount=0)]),
        obj("Image_Type", [rect((30, 30), (-5, -5), anchor=(1, 1)), type_image]),
        obj("Image_Checkmark", [rect((30, 30), (5, -5), anchor=(0, 1)), checkmark]),
    ])
    return with_view(root, view)


# Popups --------------------------------------------------------------------------------------

def popup_root(name, size, children, view=None):
    w, h = size
    root = obj(name, [
        rect(size),
        # Popups sit in the container's layout group, which reads their size from here.
        comp("LayoutElement", preferredWidth=w, preferredHeight=h),
        # The frame catches the pointer so nothing behind the popup is clicked through it.
        frame_image(POPUP, hit=True),
    ], children)
    return with_view(root, view)


def header_text(term=None, right=110):
    parts = [band(0, POPUP_BAND, left=24, right=right), label(28, "MiddleLeft", bold=True)]
    if term:
        parts.append(localize(term))
    return obj("Text_Header", parts)


def button_row(height, bottom, spacing, buttons):
    """Buttons side by side along the bottom edge; a button switched off leaves the others centred."""
    return obj("Buttons", [
        comp("RectTransform", anchorMin=[0, 0], anchorMax=[1, 0], pivot=[0.5, 0],
             anchoredPosition=[0, bottom], sizeDelta=[0, height]),
        comp("HorizontalLayoutGroup", spacing=spacing, childAlignment="MiddleCenter",
             childControlWidth=False, childControlHeight=False,
             childForceExpandWidth=False, childForceExpandHeight=False),
    ], buttons)


# Message popup: the general question and notice. The message view is added by code to each copy.
MESSAGE = dict(size=(760, 420), header="generic/placeholder", message="generic/placeholder",
               positive="generic/okay", negative="generic/no", view=None)


def message_popup(size, header, message, positive, negative, view):
    return popup_root("Popup_Message", size, [
        header_text(header),
        obj("Text_Message", [stretch(inset=(36, 104, 36, POPUP_BAND + 18)),
                             label(26, "MiddleCenter", richText=True), localize(message)]),
        button_row(64, 24, 48, [
            button("Button_Positive", rect((230, 64)), positive),
            button("Button_Negative", rect((230, 64)), negative),
        ]),
        close_button(),
    ], view)


# Placement answer on phones: small, so the map stays visible above it.
DECISION = dict(size=(600, 200), header="construction/headline_placement",
                message="construction/confirm_placement", positive="generic/yes", negative="generic/no", view=None)


def decision_popup(size, header, message, positive, negative, view):
    return popup_root("Popup_Decision", size, [
        header_text(header),
        obj("Text_Message", [band(POPUP_BAND + 8, 40, left=24, right=24), label(24, "MiddleCenter"),
                             localize(message)]),
        button_row(60, 16, 40, [
            button("Button_Positive", rect((200, 60)), positive),
            button("Button_Negative", rect((200, 60)), negative),
        ]),
    ], view)


# The selection panel as a popup for phones. Its texts are copied from the HUD as finished text,
# so only the button label is a term.
DISPLAY_MAIN = dict(size=(820, 450), positive="generic/okay", view="MainDisplayPopupView")


def text_box(name, label_name, pos, size):
    """A framed box holding one multi-line stat text."""
    return obj(name, [rect(size, pos, anchor=(0, 1)), frame_image(PANEL)], [
        obj(label_name, [stretch(inset=(14, 10, 10, 10)), label(22, "UpperLeft", richText=True)]),
    ])


def display_popup(size, positive, view):
    top = POPUP_BAND + 16
    return popup_root("Popup_Display_Main", size, [
        obj("Text_Name", [band(0, POPUP_BAND, left=24, right=110), label(28, "MiddleLeft", bold=True)]),
        # The picture keeps its aspect inside a fixed box, as sprites differ in size.
        obj("Image_Display", [rect((200, 200), (44, -top), anchor=(0, 1)), image(preserveAspect=True)]),
        obj("Text_HP", [rect((240, 32), (24, -(top + 208)), anchor=(0, 1)), label(24, "MiddleCenter", bold=True)]),
        obj("Text_Misc", [rect((240, 32), (24, -(top + 244)), anchor=(0, 1)), label(22, "MiddleCenter",
                                                                                      richText=True)]),
        obj("Text_Subline", [comp("RectTransform", anchorMin=[0, 1], anchorMax=[1, 1], pivot=[0, 1],
                                  anchoredPosition=[290, -top], sizeDelta=[-314, 70]),
                             label(22, "UpperLeft", color=TEXT_DIM, italic=True)]),
        text_box("BG_Cost", "Text_Cost", (290, -(top + 82)), (244, 160)),
        text_box("BG_Gain", "Text_Gain", (550, -(top + 82)), (246, 160)),
        button_row(64, 22, 0, [button("Button_Positive", rect((230, 64)), positive)]),
        close_button(),
    ], view)


# Toast ---------------------------------------------------------------------------------------

# Toasts never catch the pointer: they float over the map while it is played.
MINI_MESSAGE = dict(size=(640, 46), view="MiniMessageView")


def mini_message(size, view):
    w, h = size
    root = obj("Mini_Message", [
        rect(size),
        # Listed before the background so the fade-out drives the whole toast.
        comp("CanvasGroup", interactable=False, blocksRaycasts=False),
        comp("LayoutElement", preferredWidth=w, preferredHeight=h),
        frame_image(PANEL, color="#ffffffe0"),
        comp("Animator", controller=ANIM + "MiniMessage.json"),
    ], [
        obj("Text_Message", [stretch(inset=(18, 4, 18, 4)), label(22, "MiddleCenter", richText=True, text="")]),
    ])
    return with_view(root, view)


# Tutorial markers ----------------------------------------------------------------------------

# A solid ring with a centre dot: "press here". The dashed selection ring rasterises with stray
# spikes, so it is not used on canvases.
MARKER_SPRITE = "Sprites/Generic/generic_3.svg"
MARKER_ANIMATOR = ANIM + "TutorialTarget.json"
# The UI marker sits on an item or a HUD button; the world marker rides on a map object and,
# as the superweapon cursor, follows the pointer.
TUTORIAL_UI = dict(size=(120, 120), view="TutorialTargetView")
# Raised towards the camera so it draws over the object it marks; sized in world units.
TUTORIAL_WORLD = dict(lift=-2.0, order=90, size=2.4)


def tutorial_ui(size, view):
    root = obj("Tutorial_Target_UI", [
        rect(size),
        # Never moves the buttons of a layout group it is put into.
        comp("LayoutElement", ignoreLayout=True),
        # Catches the pointer: the marker goes when the pointer reaches it.
        image(MARKER_SPRITE, hit=True),
        comp("Animator", controller=MARKER_ANIMATOR),
    ])
    return with_view(root, view)


def tutorial_world(lift, order, size):
    # The pulse drives the scale of its own object, so the ring's size sits one level below it.
    return obj("Tutorial_Target_World", [], [
        obj("Pulse", [comp("Animator", controller=MARKER_ANIMATOR)], [
            obj("Ring", [sprite(MARKER_SPRITE, order=order)], scale=[size, size, 1]),
        ], position=[0, 0, lift]),
    ])


# Help pages ----------------------------------------------------------------------------------

# The page's picture, by page: one sprite, or base and head of a turret.
HELP_PICTURES = {
    "Help_Page": ["Sprites/Generic/generic_3.svg"],
    "Help_Page_01Welcome": ["Sprites/Buildings/HEADQUARTERS.svg"],
    "Help_Page_02Camera": ["Sprites/Generic/generic_3.svg"],
    "Help_Page_03Materials": ["Sprites/Resources/RESOURCE_MATERIAL.svg"],
    "Help_Page_04Energyfield": ["Sprites/Upgrades/ENERGY.svg"],
    "Help_Page_05Structures": ["Sprites/Buildings/POWER_PLANT.svg"],
    "Help_Page_06Structuretab": ["Sprites/Buildings/COLLECTOR.svg"],
    "Help_Page_07Structures": ["Sprites/Buildings/RESEARCH_LAB.svg"],
    "Help_Page_08Exogas": ["Sprites/Resources/RESOURCE_EXOGAS.svg"],
    "Help_Page_09Turrets": ["Sprites/Turrets/MACHINEGUN_base.svg", "Sprites/Turrets/MACHINEGUN_head.svg"],
    "Help_Page_10Turretstab": ["Sprites/Turrets/CANNON_base.svg", "Sprites/Turrets/CANNON_head.svg"],
    "Help_Page_11Missions": ["Sprites/Upgrades/RANGE.svg"],
    "Help_Page_12Swpns": ["Sprites/SuperWeapons/NUCLEAR_MISSILE.svg"],
    "Help_Page_13Swpnstab": ["Sprites/SuperWeaponTypes/NUCLEAR_MISSILE.svg"],
    "Help_Page_14Features": ["Sprites/Upgrades/FEATURE.svg"],
    "Help_Page_15Leveluptab": ["Sprites/Upgrades/DAMAGE.svg"],
    "Help_Page_16Enemies": ["Sprites/Enemies/TANK_RHINO.svg"],
    "Help_Page_17Upgrading": ["Sprites/Upgrades/DAMAGE_DEFENSE.svg"],
    "Help_Page_18Repairdepots": ["Sprites/Buildings/REPAIR_DEPOT.svg"],
    "Help_Page_19Wavedirection": ["Sprites/Upgrades/SPEED.svg"],
    "Help_Page_20Startwavebutton": ["Sprites/Upgrades/INTERVAL.svg"],
    "Help_Page_21Baseattackedbutton": ["Sprites/Upgrades/DEFENSE.svg"],
    "Help_Page_22Walls": ["Sprites/Buildings/WALL.svg"],
    "Help_Page_23Portals": ["Sprites/Buildings/PORTAL.svg"],
    "Help_Page_24Credits": ["Sprites/Generic/generic_1.svg"],
}
# The page without an entry of its own in the term map: a blank page for the menu to start from.
HELP_DEFAULT_TERMS = {"headline": "help/headline", "text": "generic/placeholder"}


def help_terms():
    with open(HELP_PAGES, encoding="utf-8") as f:
        return json.load(f)


def help_page(name, headline, text, pictures):
    # A page fills the help menu's container; everything is placed by anchors so it follows the
    # container's size on any screen.
    picture = obj("Image_Picture", [stretch((0.05, 0.1), (0.33, 0.76)), image(pictures[0], preserveAspect=True)],
                  [obj("Image_Picture_Top", [stretch(), image(p, preserveAspect=True)]) for p in pictures[1:]])
    return obj(name, [stretch(), frame_image(PANEL)], [
        obj("Text_Header", [stretch((0.05, 0.84), (0.95, 0.97)), label(38, "MiddleLeft", color=TEAL_LIGHT, bold=True),
                            localize(headline)]),
        obj("Divider", [stretch((0.05, 0.83), (0.95, 0.83), inset=(0, -2, 0, -1)), image(color=TEAL)]),
        picture,
        obj("Text_Message", [stretch((0.37, 0.08), (0.95, 0.79)), label(26, "UpperLeft", lineSpacing=1.15),
                             localize(text)]),
    ])


# The table -----------------------------------------------------------------------------------

def templates():
    out = {}
    for name, row in ITEMS.items():
        out[f"Resources/UI/{name}.json"] = item(name, **row)
    out["Resources/UI/Popup_Message.json"] = message_popup(**MESSAGE)
    out["Resources/UI/Popup_Decision.json"] = decision_popup(**DECISION)
    out["Resources/UI/Popup_Display_Main.json"] = display_popup(**DISPLAY_MAIN)
    out["Resources/UI/Mini_Message.json"] = mini_message(**MINI_MESSAGE)
    out["Resources/UI/Tutorial_Target_UI.json"] = tutorial_ui(**TUTORIAL_UI)
    out["Resources/UI/Tutorial_Target_World.json"] = tutorial_world(**TUTORIAL_WORLD)
    terms = help_terms()
    for name, pictures in HELP_PICTURES.items():
        t = terms.get(name.upper(), HELP_DEFAULT_TERMS)
        out[f"Resources/UI/Help/{name}.json"] = help_page(name, t["headline"], t["text"], pictures)
    return out

#!/usr/bin/python3
"""Draws the icons, textures and environment images under data/.

The results are committed, so this runs only when a picture changes. It needs the Debian packages
python3-numpy, python3-pil and librsvg2-bin.
"""
import io
import subprocess
from pathlib import Path

import numpy as np
from PIL import Image, ImageDraw, ImageFilter, ImageFont

DATA = Path(__file__).resolve().parent.parent / "data"
RANDOM = np.random.default_rng(7)


def save(image, path):
    if isinstance(image, np.ndarray):
        image = Image.fromarray((np.clip(image, 0, 1) * 255).round().astype(np.uint8))
    (DATA / path).parent.mkdir(exist_ok=True)
    image.save(DATA / path, **({"dpi": (96, 96)} if path.endswith(".png") else {}))


def mix(a, b, weight):
    weight = np.clip(weight, 0, 1)[..., None]
    return np.asarray(a) * (1 - weight) + np.asarray(b) * weight


# Icons: line drawings on a grid of 24, rendered larger than they are shown.

FACE = 'fill="#cfe0f5"'
CHAIN = '<rect x="8.5" y="{}" width="7" height="{h}" rx="3.5"/><rect x="8.5" y="{}" width="7" height="{h}" rx="3.5"/>'
LINKED = '<g stroke="#1f66c1">' + CHAIN.format(2, 13, h=9) + '<path d="M12 8v8"/></g>'
UNLINKED = '<g stroke="#8a919c">' + CHAIN.format(1.5, 15, h=7.5) + '<path d="M3 12h3M18 12h3"/></g>'
RESET = '<path d="M5 9a8 8 0 1 1-.6 5.5"/><path d="M4.5 3.5V9H10"/>'
BALL = '<circle cx="12" cy="12" r="9.5" fill="#d9532f" stroke="#8f3018"/><circle cx="8.5" cy="8.5" r="2.5" fill="#fff" stroke="none"/>'
PICTURE = f'<rect x="2.5" y="4" width="19" height="16" rx="2" {FACE}/><path d="M3 17l6-6 4 4 3-3 5 5"/><circle cx="16" cy="8.5" r="1"/>'
CUBE = f'<path d="M12 2.5l8.5 4.5v10L12 21.5 3.5 17V7z" {FACE}/><path d="M3.5 7l8.5 4.5L20.5 7M12 11.5v10"/>'
GEM = f'<path d="M7 3h10l5 9-5 9H7l-5-9z" {FACE}/>'
ICONS = {
    "VYRRscOKButton.png": '<path d="M4 13l5.5 5.5L20 6" stroke="#1d8a3c" stroke-width="3.2"/>',
    "VYRRdgResetButton.png": '<path d="M5.5 5.5l13 13M18.5 5.5l-13 13" stroke="#c0392b" stroke-width="3.2"/>',
    "I_RmaRenderingMaterial.png": BALL,
    "I_RenderingMat.bmp": BALL,
    "VYRRbaOpen.png": '<path d="M4 7h16M4 12h16M4 17h16"/><g fill="#fff"><circle cx="9" cy="7" r="2"/><circle cx="15" cy="12" r="2"/><circle cx="8" cy="17" r="2"/></g>',
    "VYRRbaReset.png": RESET,
    "I_RmaReset.png": f'<g stroke-width="2.8">{RESET}</g>',
    "VYRRbaImageChooser_20x20.png": PICTURE,
    "VYRRbaKeepRatioOn_16x16.png": LINKED,
    "VYRRbaKeepRatioOff_16x16.png": UNLINKED,
    "VYRRbaLink.png": LINKED,
    "VYRRbaUnLink.png": UNLINKED,
    "VYRRbaPlane.png": f'<path d="M7 6h15l-5 12H2z" {FACE}/>',
    "VYRRbaSphere.png": f'<circle cx="12" cy="12" r="9.5" {FACE}/><path d="M2.5 12a9.5 4 0 0 0 19 0"/>',
    "VYRRbaCylinder.png": f'<path d="M5 6v12a7 3 0 0 0 14 0V6" {FACE}/><ellipse cx="12" cy="6" rx="7" ry="3" {FACE}/>',
    "VYRRbaInfiniteCylinder.png": f'<path d="M5 6v10a7 3 0 0 0 14 0V6A7 3 0 0 1 5 6z" {FACE}/><path d="M5 1v22M19 1v22" stroke-dasharray="1 3"/>',
    "VYRRbaCube.png": CUBE,
    "I_RmaAutomatic.png": GEM + '<path d="M8.5 16.5l3.5-9 3.5 9M9.7 14h4.6"/>',
    "I_RmaManualMapping.png": GEM + '<path d="M8 16V8l4 5 4-5v8"/>',
    "VYRRbaUV.png": f'<rect x="3" y="3" width="18" height="18" {FACE}/><path d="M9 3v18M15 3v18M3 9h18M3 15h18" stroke-width="1"/>',
    "VYRRbaWarning_20x20.png": '<path d="M12 3l10 17.5H2z" fill="#ffd34d" stroke="#a87a00"/><path d="M12 9.5v5M12 17.4v.1"/>',
    "VYRRbaDelete_20x20.png": '<path d="M4 6.5h16M9.5 6.5v-3h5v3M6 6.5l1 14h10l1-14M10.3 10.5v6M13.7 10.5v6"/>',
    "I_MatTransparency3.png": '<rect x="3" y="3" width="12" height="12" fill="#8a919c"/><circle cx="14.5" cy="14.5" r="7" fill="#6fb1ff" fill-opacity=".55"/>',
    "I_MatRefraction3.png": f'<rect x="2" y="11" width="20" height="11" {FACE} stroke="none"/><path d="M2 11h20"/><path d="M3 2l9 9 3 11" stroke="#d9532f"/>',
}
LARGE_ICONS = {
    "icons/VYRRbaNoneTexture.png": ((64, 64), '<rect x="1" y="1" width="22" height="22" rx="1.5" fill="#f6f7f9" stroke="#a9b0ba" stroke-width=".5" stroke-dasharray="1.5 1.2"/><path d="M8.5 12h7M12 8.5v7" stroke="#b8bec7" stroke-width=".9"/>'),
    "icons/VYRRbaSelectHighlight.png": ((68, 68), '<rect x=".6" y=".6" width="22.8" height="22.8" rx="1.2" stroke="#ff9500" stroke-width="1.2"/>'),
    "icons/VYRRbaDropMessage.png": ((80, 87), '<g stroke="#8a919c" stroke-width="1"><path d="M12 2v13M7.5 10.5L12 15l4.5-4.5"/><path d="M3 14v7h18v-7"/></g>'),
    "icons/VYRRbaVerticalSeparator.png": ((28, 42), '<path d="M8 4l9 8-9 8" stroke="#8a919c" stroke-width="2"/>'),
    "graphics/I_RmaDiskMask.png": ((11, 11), '<rect x="1" y="1" width="22" height="22" rx="3" fill="#1f66c1" stroke="#fff"/><path d="M7 3h10v7H7zM6 15h12v7H6z" fill="#fff" stroke="none"/>'),
}


def draw_icon(body, size, path):
    svg = (f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 24 24" width="{size[0]}" height="{size[1]}" fill="none" '
           f'stroke="#3c4654" stroke-width="1.7" stroke-linecap="round" stroke-linejoin="round">{body}</svg>')
    png = subprocess.run(["rsvg-convert"], input=svg.encode(), capture_output=True, check=True).stdout
    image = Image.open(io.BytesIO(png)).convert("RGBA")
    if path.endswith(".bmp"):
        image = Image.alpha_composite(Image.new("RGBA", size, "white"), image).convert("RGB")
    save(image, path)


# Tooltips: four balls on which one value grows from left to right.

def checker(x, y):
    return (np.floor(x) + np.floor(y)) % 2


def ball(height, ambient=0.25, diffuse=0.7, specular=0.4, sharpness=40, mirror=0, clear=0, lens=0, pattern=None):
    y, x = (np.mgrid[0:height * 3, 0:225] - np.array([height * 1.5, 112.5])[:, None, None]) / 100
    z = np.sqrt(np.clip(1 - x * x - y * y, 0, 1))
    backdrop = lambda u, v: mix([0.96] * 3, [0.62 if clear else 0.96] * 3, checker(u * 3, v * 3))
    paint = mix([0.95, 0.9, 0.8], [0.2, 0.4, 0.75], pattern(x, y)) if pattern else np.array([0.2, 0.45, 0.85])
    color = paint * (ambient + diffuse * np.clip(-0.45 * x - 0.55 * y + 0.7 * z, 0, 1))[..., None]
    color = color * (1 - mirror) + mirror * mix([0.85, 0.92, 1], [0.25, 0.22, 0.2], y * z * 30)
    color = color * (1 - clear) + clear * backdrop(x * (1 - lens * z), y * (1 - lens * z))
    color += (specular * np.clip(-0.244 * x - 0.298 * y + 0.922 * z, 0, 1) ** sharpness)[..., None]
    return np.where((z > 0)[..., None], color, backdrop(x, y))


def turned(angle):
    return lambda x, y: np.floor(3 * (x * np.sin(angle) + y * np.cos(angle))) % 2


TOOLTIPS = {
    "Ambient": lambda t: dict(ambient=0.8 * t, diffuse=0.4),
    "Diffuse": lambda t: dict(diffuse=t),
    "Specular": lambda t: dict(specular=t),
    "Roughness": lambda t: dict(specular=0.8, sharpness=250 * 0.02 ** t),
    "Reflectivity": lambda t: dict(mirror=t),
    "Transparency": lambda t: dict(clear=0.01 + 0.85 * t),
    "Refraction": lambda t: dict(clear=0.8, lens=0.7 * t),
    "Scale": lambda t: dict(pattern=lambda x, y: checker(x * 6 / (1 + 3 * t), y * 6 / (1 + 3 * t))),
    "Ratio": lambda t: dict(pattern=lambda x, y: checker(x * 6 / (1 + 5 * t), y * 3)),
    "Orientation": lambda t: dict(pattern=turned(t * np.pi / 2)),
}


def draw_tooltip(name, settings):
    height = 80 if name == "Reflectivity" else 76
    strip = np.hstack([ball(height, **settings(t / 3)) for t in range(4)])
    image = Image.fromarray((np.clip(strip, 0, 1) * 255).astype(np.uint8))
    save(image.resize((300, height), Image.LANCZOS), f"icons/{name}.png")


# Textures: all of them tile.

def noise(size, grain_x, grain_y=None):
    fy, fx = np.meshgrid(np.fft.fftfreq(size), np.fft.fftfreq(size), indexing="ij")
    spectrum = np.fft.fft2(RANDOM.normal(size=(size, size)))
    field = np.fft.ifft2(spectrum * np.exp(-(fx * grain_x) ** 2 - (fy * (grain_y or grain_x)) ** 2)).real
    return field / field.std()


def normal_map(height, strength):
    slope = lambda axis: (np.roll(height, 1, axis) - np.roll(height, -1, axis)) * strength
    normal = np.dstack([slope(1), -slope(0), np.ones_like(height)])
    return normal / np.linalg.norm(normal, axis=2, keepdims=True) / 2 + 0.5


def draw_textures():
    y, x = np.mgrid[0:512, 0:512]
    row = y // 64
    shifted = (x + row % 2 * 64) % 512
    brick = mix([0.55, 0.2, 0.13], [0.78, 0.4, 0.25], RANDOM.random((8, 4))[row, shifted // 128])
    joint = np.minimum(np.minimum(y % 64, 63 - y % 64), np.minimum(shifted % 128, 127 - shifted % 128))
    save(mix([0.84, 0.81, 0.75], brick, joint - 3.0) * (1 + 0.04 * noise(512, 8))[..., None], "samples/bricks.png")

    u, v = np.abs(x % 128 - 63.5), np.abs(y % 128 - 63.5)
    tile = mix([0.05, 0.45, 0.55], [0.96, 0.94, 0.86], (np.abs(u + v - 48) < 8) * 1.0)
    save(mix(mix(tile, [0.9, 0.62, 0.15], 18 - np.hypot(u, v)), [0.3] * 3, np.maximum(u, v) - 60), "samples/tiles.png")

    rings = np.sin(y / 512 * np.pi * 2 * 9 + 1.8 * noise(512, 420, 120)) / 2 + 0.5
    grain = np.clip(0.75 * rings ** 3 + 0.1 * noise(512, 90, 4) + 0.12, 0, 1)
    save(mix([0.8, 0.58, 0.34], [0.42, 0.24, 0.11], grain), "samples/wood_diffuse_color.png")
    save(1 - grain, "samples/wood_height.png")
    save(normal_map(1 - grain, 1.5), "samples/wood_normal.png")

    save(np.dstack([RANDOM.random((128, 128)) ** 2] * 3), "graphics/VYRRmaCpt2DPaintMapNoise.dds")
    save(normal_map(noise(128, 14), 0.25), "graphics/VYRRmaCpt2DNormalMapOrangeSkin.dds")


# Environments: longitude across, from the zenith at the top to the nadir at the bottom.

def room(size, ceiling, wall, floor):
    v, u = np.mgrid[0:1:size[1] * 1j, 0:1:size[0] * 1j]
    image = mix(mix(ceiling, wall, v * 2), mix(np.array(floor) * 0.45, floor, v * 4 - 2), (v - 0.5) * 150)
    for centre, width in ((0.12, 0.05), (0.4, 0.07), (0.62, 0.04), (0.86, 0.06)):
        pane = np.minimum(width - np.abs(u - centre), 0.1 - np.abs(v - 0.3))
        bars = np.minimum(np.abs(u - centre), np.abs(v - 0.3)) - 0.003
        image = mix(image, [1, 1, 1], np.minimum(pane, bars) * 500)
    return Image.fromarray((image * 255).astype(np.uint8))


def draw_environments():
    save(room((1024, 1024), [0.3, 0.42, 0.62], [0.8, 0.84, 0.9], [0.5, 0.44, 0.38]),
         "graphics/ZEPLA_EnvironmentMap_MaterialEditor_1024x1024.jpg")
    save(room((1024, 512), [0.35, 0.2, 0.45], [1, 0.66, 0.35], [0.35, 0.25, 0.2]), "samples/evening_room.jpg")
    studio = room((256, 128), [0.6] * 3, [0.85] * 3, [0.7] * 3)
    save(studio, "graphics/studio_white_design_Specular_Map.dds")
    save(studio.filter(ImageFilter.GaussianBlur(24)).resize((32, 16)), "graphics/studio_white_design_Diffuse_Map.dds")
    for kind in ("HDR", "EXR"):
        image = room((256, 256), [0.15] * 3, [0.4] * 3, [0.3] * 3).filter(ImageFilter.GaussianBlur(5))
        ImageDraw.Draw(image).text((128, 175), kind, "white", ImageFont.truetype("DejaVuSans-Bold.ttf", 64), "mm")
        save(image, f"graphics/Environment_{kind}.jpg")


for name, body in ICONS.items():
    draw_icon(body, (48, 48), f"icons/{name}")
for path, (size, body) in LARGE_ICONS.items():
    draw_icon(body, size, path)
for name, settings in TOOLTIPS.items():
    draw_tooltip(name, settings)
draw_textures()
draw_environments()

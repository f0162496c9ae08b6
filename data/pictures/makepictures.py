#!/usr/bin/env python3
"""Draws the pictures that the screens read from the program folder, and the pictures and the
chime of each sample course, with ImageMagick's convert; makes the few short sounds of the
program folder and the courses (start, wrong answer, pop-up chime, presentation feedback).

One calm palette runs through all of them: light sky and sea-green gradients, soft round
highlights, white paper panels and a warm orange accent.

  makepictures.py --app <program folder> --courses <data/courses> [--icons <folder>] [--stamp <file>]

--icons also draws the desktop icon, the logo's mark, as <folder>/hicolor/<n>x<n>/apps/skolitor.png.
"""
import argparse
import concurrent.futures
import math
import os
import random
import shutil
import struct
import subprocess
import sys
import wave

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import bonus_scenes  # noqa: E402

SKY = ("#eaf3fb", "#c9def1")
SEA = ("#e6f5f2", "#bfe1da")
DUSK = ("#f3eef8", "#d9cdea")
SAND = ("#fbf4e8", "#eedcbf")
# Backgrounds under white text (the arranging exercise) and under white headers and black
# lines (tables, definitions, matching): deep and middle tones of the same hues.
DEEP = (("#2f6690", "#1f4e79"), ("#2a8177", "#1d5f58"), ("#5d4f8f", "#3f3370"))
MIDDLE = (("#8fb5d3", "#6b97bd"), ("#88c2b8", "#5f9f95"), ("#a79ccc", "#8173b0"), ("#d9b48a", "#bf935f"))
INK = "#1f4e79"
ACCENT = "#f4a261"
FONT = "DejaVu-Sans"
FONT_BOLD = "DejaVu-Sans-Bold"


def run(args):
    # 8-bit channels and old-style BMP headers: what every picture reader takes.
    out = args[-1]
    if out.lower().endswith(".bmp"):
        args = args[:-1] + ["-type", "TrueColor", "BMP3:" + out]
    subprocess.run(["convert"] + args[:-1] + ["-depth", "8", args[-1]], check=True,
                   stdout=subprocess.DEVNULL)


def glow_layer(w, h, seed, count=7, alpha=0.28):
    """Soft blurred circles, drawn small and scaled up: cheap and smooth."""
    rnd = random.Random(seed)
    sw, sh = max(w // 8, 8), max(h // 8, 8)
    draw = []
    for _ in range(count):
        x, y = rnd.randint(0, sw), rnd.randint(0, sh)
        r = rnd.randint(sw // 12 + 2, sw // 4 + 3)
        draw += ["-fill", f"rgba(255,255,255,{alpha:.2f})", "-draw", f"circle {x},{y} {x + r},{y}"]
    return ["(", "-size", f"{sw}x{sh}", "xc:none"] + draw + ["-blur", "0x3", "-resize", f"{w}x{h}!", ")"]


def background(path, w, h, colours, seed, extra=None):
    top, bottom = colours
    # Text is written straight onto the deep and middle tones: keep their highlights faint.
    alpha = 0.08 if colours in DEEP or colours in MIDDLE else 0.28
    args = ["-size", f"{w}x{h}", f"gradient:{top}-{bottom}"] + glow_layer(w, h, seed, alpha=alpha) + ["-composite"]
    if extra:
        args += extra
    os.makedirs(os.path.dirname(path), exist_ok=True)
    run(args + ["-strip", path])


def panel(x0, y0, x1, y1, alpha=0.55, radius=18):
    return ["-fill", f"rgba(255,255,255,{alpha})", "-stroke", "rgba(31,78,121,0.18)",
            "-draw", f"roundrectangle {x0},{y0} {x1},{y1} {radius},{radius}", "-stroke", "none"]


def wave_band(w, h, y, colour, seed):
    """A gentle wave along the bottom of a background."""
    rnd = random.Random(seed)
    pts = []
    phase = rnd.random() * math.pi * 2
    for x in range(0, w + 33, 32):
        pts.append(f"{x},{y + 14 * math.sin(x / 130 + phase):.0f}")
    pts += [f"{w},{h}", f"0,{h}"]
    return ["-fill", colour, "-draw", "polygon " + " ".join(pts)]


def notebook(path, tint, seed):
    """The small notebook behind the figures of the exercise window (155 x 200). Its rules run
    under the rows the panel writes (the figures from y 33, 62 and 91, the repetitions from 140
    and from 163 to 190) and its margin stays left of the text, which starts at x 14."""
    w, h = 155, 200
    lines = []
    for y in (58, 87, 116, 158, 193):
        lines += ["-draw", f"line 12,{y} {w - 10},{y}"]
    args = (["-size", f"{w}x{h}", "xc:none", "-fill", tint, "-stroke", "#b9c9d8",
             "-draw", f"roundrectangle 2,2 {w - 3},{h - 3} 10,10", "-stroke", "#d6e2ec"] + lines +
            ["-stroke", "#f2b48a", "-draw", f"line 9,24 9,{h - 6}", "-stroke", "none"])
    run(args + ["-strip", path])


def logo(path):
    args = ["-size", "280x72", "xc:none",
            "-fill", INK, "-draw", "roundrectangle 4,8 60,64 14,14",
            "-fill", ACCENT, "-draw", "circle 46,22 52,22",
            "-fill", "white", "-font", FONT_BOLD, "-pointsize", "36", "-draw", "text 17,50 'S'",
            "-fill", INK, "-font", FONT_BOLD, "-pointsize", "34", "-draw", "text 72,48 'Skolitor'",
            "-fill", "#4f7fa8", "-font", FONT, "-pointsize", "12", "-draw", "text 74,64 'słówka bez tajemnic'"]
    run(args + ["-strip", path])


def icon(path, size):
    """The logo's mark alone, drawn at 256 pixels and scaled down, for the desktop's menus."""
    args = ["-size", "256x256", "xc:none",
            "-fill", INK, "-draw", "roundrectangle 8,8 247,247 52,52",
            "-fill", ACCENT, "-draw", "circle 188,68 188,94",
            "-fill", "white", "-font", FONT_BOLD, "-pointsize", "172", "-gravity", "center",
            "-annotate", "+0+6", "S", "-gravity", "northwest"]
    if size != 256:
        args += ["-filter", "Lanczos", "-resize", f"{size}x{size}"]
    run(args + ["-strip", path])


ICON_SIZES = (32, 48, 64, 128, 256)


# --- pictures of the picture pop-ups (800 x 600 JPEG) -------------------------------------
def drawing(name):
    sky = ["-size", "800x600", "gradient:#dff0fb-#f7fbff"]
    if name == "apple":
        return sky + ["-fill", "#d64545", "-draw", "circle 360,330 360,180", "-draw", "circle 450,330 450,185",
                      "-fill", "rgba(255,255,255,0.35)", "-draw", "ellipse 330,260 30,50 0,360",
                      "-fill", "#7a4a24", "-draw", "roundrectangle 396,130 410,200 5,5",
                      "-fill", "#4caf50", "-draw", "ellipse 450,150 50,22 0,360"]
    if name == "house":
        return sky + ["-fill", "#8fd18f", "-draw", "rectangle 0,470 800,600",
                      "-fill", "#f6e7c8", "-draw", "rectangle 250,280 550,480",
                      "-fill", "#c0504d", "-draw", "polygon 220,290 400,150 580,290",
                      "-fill", "#6b4f3a", "-draw", "roundrectangle 370,370 430,480 6,6",
                      "-fill", "#9fd3f5", "-draw", "rectangle 280,320 340,370", "-draw", "rectangle 460,320 520,370"]
    if name == "tree":
        return sky + ["-fill", "#8fd18f", "-draw", "rectangle 0,480 800,600",
                      "-fill", "#7a5230", "-draw", "rectangle 380,330 420,500",
                      "-fill", "#3f9b4f", "-draw", "circle 400,250 400,120", "-draw", "circle 320,300 320,210",
                      "-draw", "circle 480,300 480,210"]
    if name == "sunsea":
        return ["-size", "800x600", "gradient:#ffe9c7-#bfe3f5",
                "-fill", "#ffb347", "-draw", "circle 400,300 400,220",
                "-fill", "#2f7fb5", "-draw", "rectangle 0,330 800,600",
                "-fill", "rgba(255,255,255,0.45)", "-draw", "rectangle 330,360 470,366",
                "-draw", "rectangle 350,400 450,405", "-draw", "rectangle 370,440 430,444"]
    if name == "circle":
        return sky + ["-fill", "#d64545", "-draw", "circle 400,300 400,130"]
    if name == "square":
        return sky + ["-fill", "#3a78c2", "-draw", "rectangle 250,150 550,450"]
    if name == "triangle":
        return sky + ["-fill", "#3f9b4f", "-draw", "polygon 400,120 590,460 210,460"]
    if name == "face":
        return sky + ["-fill", "#ffd166", "-draw", "circle 400,300 400,120",
                      "-fill", "#1f4e79", "-draw", "circle 340,250 340,228", "-draw", "circle 460,250 460,228",
                      "-fill", "none", "-stroke", "#1f4e79", "-strokewidth", "14",
                      "-draw", "arc 300,260 500,400 20,160"]
    if name == "scene_house":
        # 640 x 480; the word areas of bonus/prezentacje/dom.pre.txt follow these shapes.
        return ["-size", "640x480", "gradient:#cfe8fa-#f3f9ff",
                "-fill", "#ffd166", "-draw", "circle 90,80 126,80",
                "-fill", "#8fd18f", "-draw", "rectangle 0,384 640,480",
                "-fill", "#7a5230", "-draw", "rectangle 530,270 550,384",
                "-fill", "#3f9b4f", "-draw", "circle 540,215 540,160", "-draw", "circle 505,250 505,205",
                "-draw", "circle 575,250 575,205",
                "-fill", "#f6e7c8", "-draw", "rectangle 224,230 416,384",
                "-fill", "#c0504d", "-draw", "polygon 200,236 320,140 440,236",
                "-fill", "#6b4f3a", "-draw", "roundrectangle 296,300 344,384 5,5",
                "-fill", "#9fd3f5", "-stroke", "#ffffff", "-strokewidth", "3",
                "-draw", "rectangle 240,260 280,300", "-draw", "rectangle 360,260 400,300"]
    if name in bonus_scenes.DRAWINGS:
        return bonus_scenes.DRAWINGS[name]()
    raise ValueError(f"unknown drawing '{name}'")


def scene(path, w, h, seed):
    """A friendly landscape under the memory cards."""
    rnd = random.Random(seed)
    hills = []
    for i in range(3):
        cx = rnd.randint(0, w)
        hills += ["-fill", ["#9ad0a0", "#7fbf8a", "#b5dcb0"][i],
                  "-draw", f"ellipse {cx},{h} {w // 2},{h // 3 + rnd.randint(0, h // 6)} 180,360"]
    args = (["-size", f"{w}x{h}", f"gradient:{['#cfe8fa', '#fde6cf', '#e3dcf5'][seed % 3]}-#f7fbff",
             "-fill", "#ffd166", "-draw", f"circle {w * 4 // 5},{h // 5} {w * 4 // 5 + h // 10},{h // 5}"]
            + hills + ["-quality", "88"])
    run(args + ["-strip", path])


def tone(path, notes, volume=0.3):
    """A short WAV of decaying sine notes: (frequency, start, length) in seconds."""
    rate = 22050
    total = int(rate * max(start + length for _, start, length in notes))
    samples = [0.0] * total
    for freq, start, length in notes:
        s0 = int(start * rate)
        for i in range(int(length * rate)):
            if s0 + i < total:
                t = i / rate
                samples[s0 + i] += volume * math.sin(2 * math.pi * freq * t) * math.exp(-6 * t)
    frames = b"".join(struct.pack("<h", int(max(-1.0, min(1.0, v)) * 32767)) for v in samples)
    with wave.open(path, "wb") as f:
        f.setnchannels(1)
        f.setsampwidth(2)
        f.setframerate(rate)
        f.writeframes(frames)


def chime(path):
    """The short two-note chime of the pop-ups (b2.wav)."""
    rate = 22050
    frames = bytearray()
    total = int(rate * 0.65)
    samples = [0.0] * total
    for freq, start, length in ((880.0, 0.0, 0.45), (1318.5, 0.12, 0.5)):
        s0 = int(start * rate)
        for i in range(int(length * rate)):
            if s0 + i < total:
                t = i / rate
                samples[s0 + i] += 0.3 * math.sin(2 * math.pi * freq * t) * math.exp(-6 * t)
    for v in samples:
        frames += struct.pack("<h", int(max(-1.0, min(1.0, v)) * 32767))
    with wave.open(path, "wb") as f:
        f.setnchannels(1)
        f.setsampwidth(2)
        f.setframerate(rate)
        f.writeframes(bytes(frames))


def jobs_for(app, courses):
    j = []
    gfx = os.path.join(app, "gfx")
    W, H = 1024, 768
    full = {
        "bg.png": (SKY, 1, None),
        "postepy_tlo.png": (SEA, 2, panel(40, 110, 984, 730)),
        "wyborcwiczenia_tlo.png": (SKY, 3, None),
        "krzyzowka_tlo.png": (SAND, 4, panel(30, 90, 994, 740, 0.35)),
        "Memory1_tlo.png": (SEA, 5, None),
        "Memory2_tlo.png": (DUSK, 6, None),
        "przegladaj_tlo.png": (SKY, 7, None),
        "wprowadzenie_tlo.png": (SEA, 8, panel(112, 200, 912, 560, 0.5, 24)),
        "prezentacja_tlo.png": (SAND, 9, None),
        "0.png": (DEEP[0], 10, None),
        "1.png": (DEEP[1], 11, None),
        "2.png": (DEEP[2], 12, None),
    }
    for name, (colours, seed, extra) in full.items():
        j.append((background, os.path.join(gfx, name), W, H, colours, seed, extra))
    j.append((background, os.path.join(gfx, "start_bg.png"), W, 718, SKY, 20,
              wave_band(W, 718, 610, "rgba(42,157,143,0.18)", 1) + wave_band(W, 718, 650, "rgba(31,78,121,0.12)", 2)))
    for i, colours in enumerate(MIDDLE, 1):
        j.append((background, os.path.join(gfx, "cw_bg", f"tlo{i}.png"), W, H, colours, 30 + i, None))
    for i, colours in enumerate((SKY, SEA, DUSK, SAND), 1):
        j.append((background, os.path.join(gfx, "nauka_bg", f"nauka{i}.png"), W, H, colours, 40 + i,
                  wave_band(W, H, 700, "rgba(255,255,255,0.35)", i)))
    j.append((background, os.path.join(gfx, "nauka_bg", "k_spokoj.png"), W, H, SEA, 49, None))
    j.append((background, os.path.join(app, "cw_tla_s", "c0.bmp"), W, H, SKY, 50, None))
    gfx_s = os.path.join(app, "Lang_s", "0", "Gfx_s")
    for name, colours, seed in (("menu_nauka.bmp", SKY, 60), ("prezentacja1.bmp", SEA, 61),
                                ("prezentacja2.bmp", SAND, 62), ("wybor_cw_a.bmp", SKY, 63),
                                ("wybor_cw_2.bmp", SEA, 64)):
        j.append((background, os.path.join(gfx_s, name), W, H, colours, seed, None))
    # The chooser names its two backgrounds "gfx_s\\..." without saying under which folder:
    # they are made under the program folder as well.
    for name, colours, seed in (("wybor_cw_a.bmp", SKY, 63), ("wybor_cw_2.bmp", SEA, 64)):
        j.append((background, os.path.join(app, "gfx_s", name), W, H, colours, seed, None))
    j.append((notebook, os.path.join(gfx, "bg_zeszyt1.png"), "#fffdf6", 1))
    j.append((notebook, os.path.join(gfx, "bg_zeszyt2.png"), "#f1f8ff", 2))
    j.append((logo, os.path.join(gfx, "logo.png")))
    # Sounds of the program folder: a soft greeting at start and a short low tone after a
    # wrong answer (the exercise waits for it, so it stays brief).
    j.append((tone, os.path.join(app, "start.wav"), [(523.3, 0.0, 0.5), (659.3, 0.15, 0.5), (784.0, 0.3, 0.7)], 0.22))
    j.append((tone, os.path.join(app, "zla.wav"), [(196.0, 0.0, 0.3), (185.0, 0.05, 0.25)], 0.25))
    for course in courses:
        base = os.path.join(app, "db", course)
        src = os.path.join(COURSES, course, "obrazki.txt")
        if os.path.exists(src):
            for line in open(src, encoding="utf-8"):
                if not line.strip() or line.startswith("#"):
                    continue
                pid, _, name = [p.strip() for p in line.split("|")]
                target = os.path.join(base, pid[0:2], pid[2:4], pid[2:6] + ".jpg")
                j.append((picture, target, name))
        mem = os.path.join(base, "bonus", "memory")
        for n in range(1, 6):
            j.append((scene, os.path.join(mem, f"small_{n}.jpg"), 472, 328, n))
            j.append((scene, os.path.join(mem, f"big_{n}.jpg"), 708, 410, n + 5))
        j.append((chime, os.path.join(base, "b2.wav")))
        # Feedback sounds of the picture presentations and their scene pictures.
        j.append((tone, os.path.join(base, "bonus", "wav", "Ok.wav"), [(660.0, 0.0, 0.25), (990.0, 0.1, 0.3)]))
        j.append((tone, os.path.join(base, "bonus", "wav", "No.wav"), [(220.0, 0.0, 0.35), (207.7, 0.0, 0.35)], 0.2))
        pre = os.path.join(COURSES, course, "bonus", "prezentacje")
        if os.path.isdir(pre):
            for name in sorted(os.listdir(pre)):
                if name.endswith(".pre.txt"):
                    scene_file = open(os.path.join(pre, name), encoding="utf-8").read().splitlines()[3][8:].strip()
                    j.append((picture, os.path.join(base, "bonus", "prezentacje", scene_file),
                              PRESENTATION_SCENES[scene_file]))
    return j


def picture(path, name):
    run(drawing(name) + ["-quality", "88", "-strip", path])


def do(job):
    fn, path, *rest = job
    os.makedirs(os.path.dirname(path), exist_ok=True)
    fn(path, *rest)
    return path


COURSES = ""
# Scene picture of each presentation file -> its drawing.
PRESENTATION_SCENES = {"dom.jpg": "scene_house", **bonus_scenes.PRESENTATION_SCENES}


def main():
    global COURSES
    ap = argparse.ArgumentParser()
    ap.add_argument("--app", required=True)
    ap.add_argument("--courses", required=True)
    ap.add_argument("--icons")
    ap.add_argument("--stamp")
    a = ap.parse_args()
    COURSES = a.courses
    if not shutil.which("convert"):
        print("makepictures: ImageMagick's convert not found, the pictures are left out", file=sys.stderr)
        return 0
    courses = sorted(d for d in os.listdir(a.courses)
                     if os.path.exists(os.path.join(a.courses, d, "course.txt")))
    jobs = jobs_for(a.app, courses)
    if a.icons:
        jobs += [(icon, os.path.join(a.icons, "hicolor", f"{n}x{n}", "apps", "skolitor.png"), n)
                 for n in ICON_SIZES]
    with concurrent.futures.ThreadPoolExecutor(max_workers=os.cpu_count() or 2) as pool:
        list(pool.map(do, jobs))
    if a.stamp:
        open(a.stamp, "w").close()
    return 0


if __name__ == "__main__":
    sys.exit(main())

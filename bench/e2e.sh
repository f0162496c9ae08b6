#!/bin/bash
# End-to-end timings of the real program, the way a learner meets them: the built program on a
# private X server (Xvfb) with the full base of tools/basegen and its learner, driven through
# libxdo (the library of xdotool), with the screen watched through Xlib. Prints the median and
# the 90th percentile of each step over the runs.
#   bench/e2e.sh [build folder (default build-rel)] [runs (default 5)]
# The default build-rel is an optimised build without tests that the script configures and
# brings up to date itself; another folder given here is only brought up to date.
# Needs: xvfb, xdotool (libxdo3), python3, imagemagick, which scripts/deps.sh installs first. The
# program folder is copied into a temporary folder as an installation, and the learner's folder
# (SKOLITOR_HOME) is another one beside it, so neither the build nor a real home is touched.
# After the lesson it opens, from the main menu, the progress screen, its repetition calendar,
# "Ćwiczenia dodatkowe", the word-base browser with a search, and the preview of 1,000 flashcards.
set -eu
here=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$here/build-rel}
runs=${2:-5}
bash "$here/scripts/deps.sh"
if [[ ! -f $build/CMakeCache.txt ]]; then
  if [[ -n ${1:-} ]]; then
    echo "e2e: $build is not a build folder; run bench/e2e.sh without arguments to use build-rel," \
         "which it makes itself" >&2
    exit 2
  fi
  echo "e2e: configuring an optimised build in $build"
  launcher=()
  if command -v ccache >/dev/null 2>&1; then
    launcher=(-DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
  fi
  cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DSKOLITOR_TESTS=OFF -DSKOLITOR_BENCH=ON \
    "${launcher[@]}" >/dev/null
fi
# The program folder with its pictures, as installed: the screens decode their backgrounds.
echo "e2e: bringing the program, its folder and pictures, basegen and bare_window up to date in $build"
NINJA_STATUS="[%f/%t %p, %es] " cmake --build "$build" -j "$(nproc)" \
  --target skolitor app_folder app_pictures skin_pack basegen bare_window
[[ -x $build/app/skolitor && -f $build/app/resource.dll && -f $build/app/gfx/postepy_tlo.png \
   && -x $build/tools/basegen/basegen && -x $build/bench/bare_window ]] || {
  echo "e2e: $build lacks the program, its skin pack, its pictures, basegen or bare_window; build them with" \
       "cmake --build $build --target skolitor app_folder app_pictures skin_pack basegen bare_window" \
       "(bare_window needs the benchmarks: -DSKOLITOR_BENCH=ON and Google Benchmark)" >&2; exit 2; }
work=$(mktemp -d /tmp/skolitor-e2e.XXXXXX)
# Xvfb picks a free display itself and writes its number once it takes connections (no guessed
# number, no fixed wait); -noreset keeps it from resetting when its last client goes.
mkfifo "$work/displayfd"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3>"$work/displayfd" >/dev/null 2>&1 & xpid=$!
trap 'kill $xpid 2>/dev/null; wait $xpid 2>/dev/null; rm -rf "$work"' EXIT
number=""
read -r number <"$work/displayfd" || true
[[ -n $number ]] || { echo "e2e: Xvfb did not start" >&2; exit 1; }
disp=:$number
DISPLAY=$disp python3 - "$build" "$work" "$runs" <<'PY'
import ctypes, ctypes.util, os, shutil, signal, statistics, subprocess, sys, time
from ctypes import (CFUNCTYPE, POINTER, Structure, c_char, c_char_p, c_int, c_long, c_uint, c_ulong, c_void_p)

build, work, runs = sys.argv[1], sys.argv[2], int(sys.argv[3])

class XImage(Structure):
    pass
class XImageFuncs(Structure):
    _fields_ = [("create_image", c_void_p), ("destroy_image", CFUNCTYPE(c_int, POINTER(XImage))),
                ("get_pixel", c_void_p), ("put_pixel", c_void_p), ("sub_image", c_void_p), ("add_pixel", c_void_p)]
XImage._fields_ = [("width", c_int), ("height", c_int), ("xoffset", c_int), ("format", c_int),
                   ("data", POINTER(c_char)), ("byte_order", c_int), ("bitmap_unit", c_int),
                   ("bitmap_bit_order", c_int), ("bitmap_pad", c_int), ("depth", c_int),
                   ("bytes_per_line", c_int), ("bits_per_pixel", c_int), ("red_mask", c_ulong),
                   ("green_mask", c_ulong), ("blue_mask", c_ulong), ("obdata", c_char_p), ("f", XImageFuncs)]
class XWindowAttributes(Structure):
    _fields_ = [("x", c_int), ("y", c_int), ("width", c_int), ("height", c_int), ("border_width", c_int),
                ("depth", c_int), ("visual", c_void_p), ("root", c_ulong), ("class_", c_int),
                ("bit_gravity", c_int), ("win_gravity", c_int), ("backing_store", c_int),
                ("backing_planes", c_ulong), ("backing_pixel", c_ulong), ("save_under", c_int),
                ("colormap", c_ulong), ("map_installed", c_int), ("map_state", c_int),
                ("all_event_masks", c_long), ("your_event_mask", c_long),
                ("do_not_propagate_mask", c_long), ("override_redirect", c_int), ("screen", c_void_p)]
x11 = ctypes.CDLL("libX11.so.6")
x11.XQueryTree.argtypes = [c_void_p, c_ulong, POINTER(c_ulong), POINTER(c_ulong), POINTER(POINTER(c_ulong)),
                           POINTER(c_uint)]
x11.XGetWindowAttributes.argtypes = [c_void_p, c_ulong, POINTER(XWindowAttributes)]
x11.XFree.argtypes = [c_void_p]
# A window that goes away while it is being looked at is simply not counted.
X_ERROR_HANDLER = CFUNCTYPE(c_int, c_void_p, c_void_p)(lambda display, event: 0)
x11.XSetErrorHandler(X_ERROR_HANDLER)
x11.XOpenDisplay.restype = c_void_p
x11.XOpenDisplay.argtypes = [c_char_p]
x11.XDefaultRootWindow.restype = c_ulong
x11.XDefaultRootWindow.argtypes = [c_void_p]
x11.XGetImage.restype = POINTER(XImage)
x11.XGetImage.argtypes = [c_void_p, c_ulong, c_int, c_int, c_uint, c_uint, c_ulong, c_int]
dpy = x11.XOpenDisplay(None)
root = x11.XDefaultRootWindow(dpy)
xdo_lib = ctypes.CDLL("libxdo.so.3")
xdo_lib.xdo_new.restype = c_void_p
xdo_lib.xdo_new.argtypes = [c_char_p]
xdo_lib.xdo_move_mouse.argtypes = [c_void_p, c_int, c_int, c_int]
xdo_lib.xdo_click_window.argtypes = [c_void_p, c_ulong, c_int]
xdo_lib.xdo_send_keysequence_window.argtypes = [c_void_p, c_ulong, c_char_p, c_uint]
xdo_lib.xdo_enter_text_window.argtypes = [c_void_p, c_ulong, c_char_p, c_uint]
xdo = xdo_lib.xdo_new(None)

def grab(r):
    x, y, w, h = r
    img = x11.XGetImage(dpy, root, x, y, w, h, 0xFFFFFFFF, 2)
    data = ctypes.string_at(img.contents.data, img.contents.bytes_per_line * h)
    img.contents.f.destroy_image(img)
    return data

def wait_until(r, test, timeout=30.0):
    end = time.monotonic() + timeout
    while time.monotonic() < end:
        if test(grab(r)):
            return time.monotonic()
        time.sleep(0.0003)
    raise RuntimeError("the screen did not change at %s" % (r,))

def changed(r, before, timeout=30.0):
    return wait_until(r, lambda now: now != before, timeout)

def settle(r, quiet=0.25, timeout=30.0):
    # Until the region stays the same for `quiet` seconds.
    end = time.monotonic() + timeout
    last, since = grab(r), time.monotonic()
    while time.monotonic() < end:
        time.sleep(0.01)
        now = grab(r)
        if now != last:
            last, since = now, time.monotonic()
        elif time.monotonic() - since >= quiet:
            return
    raise RuntimeError("the screen does not settle at %s" % (r,))

def move(x, y):
    xdo_lib.xdo_move_mouse(xdo, x, y, 0)
def click(x, y):
    move(x, y)
    time.sleep(0.15)
    xdo_lib.xdo_click_window(xdo, 0, 1)
def key(seq):
    xdo_lib.xdo_send_keysequence_window(xdo, 0, seq.encode(), 0)
def type_text(t):
    xdo_lib.xdo_enter_text_window(xdo, 0, t.encode(), 3000)

def timed(action, region, before=None):
    before = grab(region) if before is None else before
    t0 = time.monotonic()
    action()
    return (changed(region, before) - t0) * 1000.0

# Screens that pass through the black backdrop (the login hides before the main menu shows,
# and the other way round) are recognised by their own pixels, taken in a first run that is
# not counted.
reference = {}
def timed_until(action, region, name, quiet_region=None):
    t0 = time.monotonic()
    action()
    if name not in reference:
        settle(quiet_region or SCREEN, 0.5)
        reference[name] = grab(region)
        return None
    return (wait_until(region, lambda now: now == reference[name]) - t0) * 1000.0

SCREEN = (0, 0, 1024, 768)
LOGIN_TILES = (300, 400, 400, 8)      # the learners' panel of the login screen
MENU_STRIP = (40, 545, 240, 12)       # "Flashcards" of the main menu
VERDICT = (260, 70, 260, 24)          # the instruction line that becomes the verdict

# The layout of an installed program: the installed files in one folder, the learner's own
# program folder elsewhere (SKOLITOR_HOME), showing them through links. Each run starts on a
# fresh copy of a user's folder as a later start finds it: the base and the learner of basegen,
# and the links that a first start made.
runtime = os.path.join(work, "run")
os.makedirs(runtime, mode=0o700, exist_ok=True)
installed = os.path.join(work, "installed")
template = os.path.join(work, "home-template")

def environment(home):
    # A runtime folder of our own: the single-instance lock of a program started elsewhere on
    # the machine must not end this one.
    return dict(os.environ, QT_QPA_PLATFORM="xcb", SKOLITOR_HOME=home, XDG_RUNTIME_DIR=runtime)

def install():
    shutil.copytree(os.path.join(build, "app"), installed, symlinks=True)
    shutil.rmtree(os.path.join(installed, "db"))  # only the generated base is offered
    subprocess.run([os.path.join(build, "tools/basegen/basegen"), "--out", template], check=True,
                   stdout=subprocess.DEVNULL)
    before = grab(LOGIN_TILES)
    first = subprocess.Popen([os.path.join(installed, "skolitor")], env=environment(template),
                             stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        changed(LOGIN_TILES, before)
        settle(SCREEN, 0.5)
    finally:
        first.send_signal(signal.SIGTERM)
        first.wait(5)
    settle(SCREEN, 0.3)

def prepare():
    home = os.path.join(work, "home")
    shutil.rmtree(home, ignore_errors=True)
    shutil.copytree(template, home, symlinks=True)
    return home

def shown_windows():
    # The windows on the screen: with no window manager, the viewable children of the root.
    root_ret, parent_ret, children, count = c_ulong(), c_ulong(), POINTER(c_ulong)(), c_uint()
    x11.XQueryTree(dpy, root, ctypes.byref(root_ret), ctypes.byref(parent_ret), ctypes.byref(children),
                   ctypes.byref(count))
    shown = 0
    attributes = XWindowAttributes()
    for i in range(count.value):
        if x11.XGetWindowAttributes(dpy, children[i], ctypes.byref(attributes)) and attributes.map_state == 2:
            shown += 1
    if children:
        x11.XFree(children)
    return shown

def answer_typed():
    # The first wrong typed answer of a learner brings the one-time box "Klawisz F5 wyświetli
    # Twoją odpowiedź." (a window of its own) before its verdict, after however long a loaded
    # machine takes. Whichever comes first is waited for; an answer that met the box is closed
    # with it and not counted.
    before = grab(VERDICT)
    windows = shown_windows()
    t0 = time.monotonic()
    key("Return")
    end = time.monotonic() + 30.0
    looked = t0
    while time.monotonic() < end:
        if grab(VERDICT) != before:
            return (time.monotonic() - t0) * 1000.0
        # Asking for the windows takes a round trip per window: now and then is enough.
        if time.monotonic() - looked < 0.005:
            time.sleep(0.0003)
            continue
        looked = time.monotonic()
        if shown_windows() > windows:
            settle(SCREEN, 0.3)
            key("Return")
            changed(VERDICT, before)
            return None
        time.sleep(0.0003)
    raise RuntimeError("neither the verdict nor the hint came at %s" % (VERDICT,))

def exercise(row, typed, items, answers, nexts):
    # From the lesson plan: the kind in `row` of its list, then `items` items.
    click(400, row)
    time.sleep(0.2)
    click(611, 519)
    settle(SCREEN, 0.4)
    for _ in range(items):
        if typed:
            type_text("abc")
            time.sleep(0.2)
            took = answer_typed()
            if took is not None:
                answers.append(took)
        else:
            move(200, 273)
            time.sleep(0.2)
            answers.append(timed(lambda: xdo_lib.xdo_click_window(xdo, 0, 1), VERDICT))
        settle(SCREEN, 0.3)
        nexts.append(timed(lambda: key("Return"), VERDICT))
        settle(SCREEN, 0.3)
    click(914, 706)          # "Przerwij ćwiczenie": the result
    settle(SCREEN, 0.4)
    click(634, 696)          # OK: back to the lesson plan
    settle(SCREEN, 0.4)

# The screens a learner opens from the main menu, each timed from the click (or key) that opens
# it until a strip of it is drawn as a first, uncounted run saw it. The strips hold no figures:
# the lesson before them changes a few of those from run to run.
PROGRESS_ROWS = (372, 204, 180, 8)    # "Wszystkie", the first row of "Postępy w nauce"
CALENDAR_DAYS = (252, 279, 300, 8)    # the names of the days of the repetition calendar
EXERCISE_ROWS = (190, 176, 200, 8)    # the title of the first exercise of "Ćwiczenia dodatkowe"
BROWSER_ROWS = (90, 204, 150, 8)      # the first unit of the word-base browser
BROWSER_LIST = (40, 196, 560, 440)    # the whole list of the browser
PREVIEW_MARGIN = (24, 300, 60, 8)     # beside the page of the flashcard preview

def click_timed(x, y, region, name):
    move(x, y)
    time.sleep(0.3)
    settle(SCREEN, 0.2)
    return timed_until(lambda: xdo_lib.xdo_click_window(xdo, 0, 1), region, name)

def newer_screens(keep):
    keep("progress screen opened, drawn", click_timed(629, 547, PROGRESS_ROWS, "progress"))
    settle(SCREEN, 0.4)
    keep("repetition calendar opened, drawn", click_timed(180, 190, CALENDAR_DAYS, "calendar"))
    settle(SCREEN, 0.4)
    click(710, 536)          # "Zamknij"
    settle(SCREEN, 0.4)
    click(180, 660)          # "Wróć": the main menu
    settle(SCREEN, 0.4)
    keep("exercise list opened, drawn", click_timed(629, 305, EXERCISE_ROWS, "exercises"))
    settle(SCREEN, 0.4)
    click(854, 25)           # "Wróć"
    settle(SCREEN, 0.4)
    keep("word-base browser opened, drawn", click_timed(863, 547, BROWSER_ROWS, "browser"))
    settle(SCREEN, 0.4)
    # The search field's caret blinks: from here on only the list is watched to settle.
    click(348, 89)           # the "Szukaj" tab, its field focused
    settle(BROWSER_LIST, 0.3)
    type_text("garden")
    time.sleep(0.2)
    settle(BROWSER_LIST, 0.3)
    keep("browser search to list drawn",
         timed_until(lambda: key("Return"), BROWSER_ROWS, "search", BROWSER_LIST))
    settle(BROWSER_LIST, 0.4)
    click(808, 703)          # "Wróć"
    settle(SCREEN, 0.4)
    click(161, 547)          # "Flashcards"
    settle(SCREEN, 0.4)
    click(400, 333)          # "o co najmniej 10 powtórkach", the fourth pool: 1,239 units
    settle(SCREEN, 0.3)
    click(646, 516)          # "Akceptuję": the settings
    settle(SCREEN, 0.4)
    click(467, 533)          # "Podgląd": the box about keeping 1,000 of them
    settle(SCREEN, 0.4)
    keep("flashcard preview (1,000) drawn", click_timed(511, 447, PREVIEW_MARGIN, "preview"))
    settle(SCREEN, 0.4)
    click(930, 718)          # "Wróć": the settings
    settle(SCREEN, 0.4)
    click(661, 533)          # "Anuluj": the choice
    settle(SCREEN, 0.4)
    click(686, 238)          # its close button: the main menu
    settle(SCREEN, 0.5)

results = {k: [] for k in ["bare Qt window drawn", "start to login screen drawn", "login click to main menu drawn",
                           "answer to verdict drawn (choice)", "confirm to next item drawn (choice)",
                           "answer to verdict drawn (typed)", "confirm to next item drawn (typed)",
                           "progress screen opened, drawn", "repetition calendar opened, drawn",
                           "exercise list opened, drawn", "word-base browser opened, drawn",
                           "browser search to list drawn", "flashcard preview (1,000) drawn",
                           "log-out click to login screen drawn"]}
memory = []
def keep(name, value):
    if counted and value is not None:
        results[name].append(value)

print("e2e: laying out the installation and generating the full base", flush=True)
install()
for run in range(runs + 1):
    counted = run > 0
    print("e2e: run %d of %d" % (run, runs) if counted else "e2e: a first run, not counted", flush=True)
    env = environment(prepare())
    started = []
    def start():
        started.append(subprocess.Popen([os.path.join(installed, "skolitor")], env=env, stdout=subprocess.DEVNULL,
                                        stderr=subprocess.DEVNULL))
    try:
        keep("start to login screen drawn", timed_until(start, LOGIN_TILES, "login"))
        p = started[0]
        settle(SCREEN, 0.3)
        move(382, 281)                     # the learner's tile
        time.sleep(0.3)
        settle(SCREEN, 0.2)
        keep("login click to main menu drawn",
             timed_until(lambda: xdo_lib.xdo_click_window(xdo, 0, 1), MENU_STRIP, "menu"))
        settle(SCREEN, 0.5)
        with open("/proc/%d/status" % p.pid) as f:
            rss = [l for l in f if l.startswith("VmRSS")][0].split()[1]
        if counted:
            memory.append(int(rss) / 1024.0)
        click(395, 300)                    # "Nowy materiał"
        settle(SCREEN, 0.4)
        click(160, 356)                    # "Nauka słówek": the lesson plan
        settle(SCREEN, 0.4)
        sink = results if counted else {k: [] for k in results}
        # The plan's rows, 18 pixels apart from 273: "Wybór tłumaczenia" is the fourth, and
        # "Wpisywanie tłumaczenia" the sixth.
        exercise(327, False, 6, sink["answer to verdict drawn (choice)"], sink["confirm to next item drawn (choice)"])
        exercise(363, True, 6, sink["answer to verdict drawn (typed)"], sink["confirm to next item drawn (typed)"])
        click(697, 232)                    # close the lesson plan
        settle(SCREEN, 0.5)
        click(904, 702)                    # "Wróć": the main menu
        settle(SCREEN, 0.5)
        newer_screens(keep)
        move(868, 26)                      # "Wyloguj"
        time.sleep(0.3)
        settle(SCREEN, 0.2)
        keep("log-out click to login screen drawn",
             timed_until(lambda: xdo_lib.xdo_click_window(xdo, 0, 1), LOGIN_TILES, "login"))
        settle(SCREEN, 0.3)
    except Exception:
        # What the screen showed, for whoever looks into it.
        shot = os.path.join(os.environ.get("TMPDIR", "/tmp"), "skolitor-e2e-failure.png")
        if shutil.which("import"):
            subprocess.run(["import", "-window", "root", shot], check=False)
            print("e2e: the screen at the failure is in %s" % shot, file=sys.stderr)
        raise
    finally:
        for p in started:
            p.send_signal(signal.SIGTERM)
            try:
                p.wait(5)
            except subprocess.TimeoutExpired:
                p.kill()
                p.wait()
    # The floor of the start on this host right now: a plain Qt window, started the same way once
    # the program has ended, so that the program itself starts as it did before this was added.
    bare = []
    try:
        keep("bare Qt window drawn", timed_until(
            lambda: bare.append(subprocess.Popen([os.path.join(build, "bench/bare_window")], env=env,
                                                 stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)),
            LOGIN_TILES, "bare"))
    finally:
        for p in bare:
            p.kill()
            p.wait()
    settle(SCREEN, 0.3)

def row(name, values, unit):
    values = sorted(values)
    p90 = values[min(len(values) - 1, int(round(0.9 * (len(values) - 1))))]
    print("%-40s %9.1f %s  (p90 %.1f, n=%d)" % (name, statistics.median(values), unit, p90, len(values)))

print("Skolitor end to end, %d runs, 27,000 units, 27,000 repetition records, 7,000 results" % runs)
for name, values in results.items():
    row(name, values, "ms")
row("memory after login (VmRSS)", memory, "MB")
# The start measured against the plain window of the same run.
row("start beyond the bare Qt window", [a - b for a, b in zip(results["start to login screen drawn"],
                                                             results["bare Qt window drawn"])], "ms")
PY

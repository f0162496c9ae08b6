# gdb script for tools/start_under_load.sh: runs the program once and tells what its threads do
# before the application object exists. Helper threads of the start may read files then, but
# nothing of what the application object sets up while it is made: Qt's plugins and their
# search paths, image readers, fonts, the C library's locale, the default locale, the
# environment. Prints one line per thread started and per such call, then a verdict line.
#   gdb -q -batch -x tools/start_threads.py --args PROGRAM
import time

import gdb

phase = "before the application object"
threads_started = []
hits = []

# Calls no helper thread may make before the application object is made, and where they sit.
WATCHED = [
    "QCoreApplication::libraryPaths",
    "QFactoryLoader::update",
    "QImageReader::read",
    "QImage::load",
    "QFontDatabase::families",
    "FcInit",
    "FcConfigGetCurrent",
    "FT_Init_FreeType",
    "setlocale",
    "setenv",
    "unsetenv",
    "putenv",
]
# Calls that change what helper threads may be reading: none may come once the first runs.
CHANGES_SHARED = ["QLocale::setDefault"]


def thread_num():
    return gdb.selected_thread().num


def caller(depth=6):
    frame, names = gdb.newest_frame(), []
    while frame is not None and len(names) < depth:
        name = frame.name()
        if name and not name.startswith("__") and name not in ("start_thread", "clone3"):
            names.append(name.split("(")[0])
        frame = frame.older()
    return " < ".join(names)


class Phase(gdb.Breakpoint):
    def __init__(self, spec, name, hold=False):
        super().__init__(spec, internal=True)
        self.name = name
        self.hold = hold

    def stop(self):
        global phase
        if thread_num() != 1 or phase == self.name:
            return False
        phase = self.name
        # Stopped here, the main thread is held back below while the others run on.
        return self.hold


# The application object is made once its constructor returns: the pack's pictures may be
# decoded from then on, before the start sequence itself begins.
class Made(gdb.FinishBreakpoint):
    def stop(self):
        global phase
        if thread_num() == 1:
            phase = "after it"
        return False


class ThreadStart(gdb.Breakpoint):
    def stop(self):
        threads_started.append((phase, thread_num(), caller()))
        return False


class Watch(gdb.Breakpoint):
    def __init__(self, spec, helpers_only):
        super().__init__(spec, internal=True)
        self.spec = spec
        self.helpers_only = helpers_only

    def stop(self):
        num = thread_num()
        if self.helpers_only and (phase == "after it" or num == 1):
            return False
        if not self.helpers_only and not threads_started:
            return False
        hits.append((phase, num, self.spec, caller()))
        return False


def report(event):
    for when, num, where in threads_started:
        print("start-threads: thread started by thread %d %s: %s" % (num, when, where))
    for when, num, spec, where in hits:
        print("start-threads: %s on thread %d %s: %s" % (spec, num, when, where))
    print("start-threads: verdict: %d threads started before the application object was made; "
          "%d calls that must not meet them" % (
              sum(1 for t in threads_started if t[0] == "before the application object"), len(hits)))


gdb.execute("set non-stop on")
gdb.execute("set pagination off")
gdb.execute("set breakpoint pending on")
gdb.execute("set print thread-events off")
gdb.execute("set confirm off")
Phase("QApplication::QApplication", "while the application object is made", hold=True)
Phase("shell::RunStartSequence", "after it")
ThreadStart("pthread_create", internal=True)
for spec in WATCHED:
    Watch(spec, True)
for spec in CHANGES_SHARED:
    Watch(spec, False)
gdb.events.exited.connect(report)
gdb.execute("run")
# The application object is about to be made. Whatever the helper threads would do while it is
# made, they are given two seconds to do now, the main thread sleeping before it: a call that
# must not meet the making shows whatever the timing of a real start.
if phase == "while the application object is made":
    time.sleep(2)
    gdb.execute("thread 1")
    Made(gdb.newest_frame(), internal=True)
    gdb.execute("continue")

#!/usr/bin/env python3
"""Builds the sample word bases of the installation from the course sources.

The sources under data/courses/<base id>/ are plain "|"-separated text that is easy to read
and review; this tool turns them into the exact files the program reads:

  db/<id>/skol_s.txt      base parameters              (code page 1250, CR LF)
  db/<id>/gt_s.txt        thematic groups              (code page 1250, CR LF)
  db/<id>/b_sba_50.txt    words and question-answer items (UTF-16LE with BOM, CR LF)
  db/<id>/b_zda_50.txt    example sentences            (UTF-16LE with BOM, CR LF)
  db/<id>/con_a.txt       word -> sentence connections (code page 1250, CR LF)
  db/<id>/cwa_s.txt       course exercise list         (code page 1250, CR LF)
  db/<id>/b<k>.txt + data pop-up descriptors and data  (code page 1250, CR LF)
  sv60.ini, ss_<n>        install marker, answer variants

Commands:
  build  --src data/courses --out data/app      write the files
  check  --src data/courses --out data/app      fail when the committed files are stale
  recordings --src data/courses --app build/app synthesise the recordings (espeak-ng + oggenc)
"""
import argparse
import concurrent.futures
import filecmp
import hashlib
import os
import re
import shutil
import subprocess
import sys
import tempfile

POS = {"n": 1, "adj": 2, "v": 3, "o": 4, "ph": 5, "adv": 6}
SOUND_KIND = 4          # numbered course recording, always Ogg Vorbis
QA_BASE = 20000         # codes of question-answer items: 20000 + group * 100 + n
SENTENCE_BASE = 60000   # sentence codes: 60000 + group * 100 + n (words stay below 60000)


class SourceError(Exception):
    pass


def read_source(path):
    """Lines of a source file without comments and blank lines, with their line numbers."""
    if not os.path.exists(path):
        return []
    out = []
    with open(path, encoding="utf-8") as f:
        for no, line in enumerate(f, 1):
            line = line.rstrip("\n").rstrip("\r")
            if not line.strip() or line.lstrip().startswith("#"):
                continue
            out.append((no, line))
    return out


def split_fields(line, count, where):
    parts = [p.strip() for p in line.split("|")]
    if len(parts) > count:
        raise SourceError(f"{where}: {len(parts)} fields, at most {count} expected")
    parts += [""] * (count - len(parts))
    for p in parts:
        if "=" in p:
            raise SourceError(f"{where}: '=' is the field separator of the base files")
    return parts


def grouped(path, count):
    """Yields (group, fields, where) for the lines of a grouped source file."""
    group = None
    for no, line in read_source(path):
        where = f"{path}:{no}"
        if line.startswith("@"):
            group = int(line[1:].strip())
            if not 1 <= group <= 99:
                raise SourceError(f"{where}: group code out of range")
            continue
        if group is None:
            raise SourceError(f"{where}: line before the first '@ <group>'")
        yield group, split_fields(line, count, where), where


def level_of(text, where):
    if text not in ("1", "2", "3", "4"):
        raise SourceError(f"{where}: level must be 1..4")
    return int(text)


class Item:
    def __init__(self, **kw):
        self.__dict__.update(kw)

    def header(self):
        return f"{self.group:02d} {SOUND_KIND}{self.code:05d} {self.level}{self.pos}"

    def line(self):
        # Field layout and blanks exactly as the program's own writers put them.
        h = self.header()
        snd = f"{self.code:05d}"
        if self.type == 1:
            return (f"{h} {self.text} = {self.meaning} ={self.plural}= {self.synonyms}= "
                    f"{self.comment} ={snd} = ={self.hint}= n = = =")
        if self.type == 2:
            return (f"{h} {self.text} = {self.meaning} ={self.translation}= = "
                    f"{self.comment} ={snd} = ={self.choices}= z =  ==")
        # Other accepted answers go with the synonyms; field 2 stays empty.
        return (f"{h} {self.text} = {self.meaning} == {self.alternatives}= "
                f"{self.comment} ={snd} ={self.sound2} == q ={self.meaning2} ==")


def speakable(text):
    return re.sub(r"\s+", " ", text.replace("<", "").replace(">", "")).strip()


class Course:
    def __init__(self, folder):
        self.folder = folder
        self.id = os.path.basename(folder.rstrip("/"))
        if not re.fullmatch(r"[A-Za-z0-9]{4,15}", self.id):
            raise SourceError(f"{folder}: a base id is 4 to 15 letters or digits")
        self.params = self._params()
        self.groups = self._groups()
        self.words = []
        self.qa = []
        self.sentences = []
        self.connections = []
        self._words()
        self._qa()
        self._sentences()
        codes = [i.code for i in self.words + self.qa + self.sentences]
        if len(codes) != len(set(codes)):
            raise SourceError(f"{self.id}: duplicate item codes")

    def path(self, name):
        return os.path.join(self.folder, name)

    def _params(self):
        p = {}
        for no, line in read_source(self.path("course.txt")):
            key, _, value = line.partition("=")
            p[key.strip()] = value.strip()
        for key in ("name", "language", "plural", "case_sensitive", "author", "native",
                    "mode2", "user_codes", "script", "keyboard", "voice"):
            if key not in p:
                raise SourceError(f"{self.id}/course.txt: '{key}' missing")
        return p

    def _groups(self):
        groups = []
        for no, line in read_source(self.path("groups.txt")):
            code, alt, name = split_fields(line, 3, f"{self.id}/groups.txt:{no}")
            groups.append((int(code), alt, name))
        return groups

    def _check_group(self, group, where):
        if group not in [g[0] for g in self.groups]:
            raise SourceError(f"{where}: group {group} is not in groups.txt")

    def _next_code(self, counters, base, group, where):
        counters[group] = counters.get(group, 0) + 1
        if counters[group] > 99:
            raise SourceError(f"{where}: more than 99 items in group {group}")
        return base + group * 100 + counters[group]

    def _words(self):
        counters = {}
        for group, f, where in grouped(self.path("words.txt"), 7):
            self._check_group(group, where)
            level, pos, text, meaning, plural, synonyms, comment = f
            if pos not in POS:
                raise SourceError(f"{where}: unknown part of speech '{pos}'")
            if not text or not meaning:
                raise SourceError(f"{where}: text and meaning are required")
            if text[-1] in ".?!":
                # A phrase typed without its final mark is accepted too.
                alts = [a.strip() for a in synonyms.split("/") if a.strip()]
                bare = text[:-1].rstrip()
                if bare not in alts:
                    synonyms = " / ".join(alts + [bare])
            self.words.append(Item(type=1, group=group, level=level_of(level, where),
                                   pos=POS[pos], code=self._next_code(counters, 0, group, where),
                                   text=text, meaning=meaning, plural=plural,
                                   synonyms=synonyms, comment=comment, hint=""))

    def _qa(self):
        counters = {}
        for group, f, where in grouped(self.path("qa.txt"), 6):
            self._check_group(group, where)
            level, question, answer, alternatives, polish, comment = f
            if not question or not answer:
                raise SourceError(f"{where}: question and answer are required")
            code = self._next_code(counters, QA_BASE, group, where)
            self.qa.append(Item(type=3, group=group, level=level_of(level, where), pos=5,
                                code=code, text=question, meaning=answer,
                                alternatives=alternatives, comment=comment,
                                sound2=f"q{code:05d}.ogg", meaning2=polish))

    def _find_word(self, ref, where):
        text, _, grp = ref.partition("@")
        text = text.strip()
        found = [w for w in self.words if w.text == text and (not grp or w.group == int(grp))]
        if len(found) != 1:
            what = "not found" if not found else "ambiguous (add @<group>)"
            raise SourceError(f"{where}: connected word '{ref}' {what}")
        return found[0]

    def _sentences(self):
        counters = {}
        for group, f, where in grouped(self.path("sentences.txt"), 7):
            self._check_group(group, where)
            level, refs, text, meaning, translation, choices, comment = f
            if text.count("<") != 1 or text.count(">") != 1 or text.index("<") > text.index(">"):
                raise SourceError(f"{where}: a sentence holds exactly one gap '<...>'")
            if not meaning or not translation:
                raise SourceError(f"{where}: gap meaning and translation are required")
            opts = [c.strip() for c in choices.split("/") if c.strip()]
            if len(opts) != 3:
                raise SourceError(f"{where}: three wrong choices expected")
            gap = text[text.index("<") + 1:text.index(">")]
            if gap in opts:
                raise SourceError(f"{where}: a wrong choice equals the gap")
            code = self._next_code(counters, SENTENCE_BASE, group, where)
            self.sentences.append(Item(type=2, group=group, level=level_of(level, where), pos=5,
                                       code=code, text=text, meaning=meaning,
                                       translation=translation, choices="/".join(opts),
                                       comment=comment))
            for ref in [r for r in refs.split(";") if r.strip()]:
                self.connections.append((self._find_word(ref, where).code, code))
        if self.sentences and not self.connections:
            raise SourceError(f"{self.id}: sentences without connections")

    # --- pop-ups -------------------------------------------------------------------------
    def sayings(self):
        out = []
        for no, line in read_source(self.path("sentencje.txt")):
            saying, translation, description = split_fields(line, 3, f"{self.id}/sentencje.txt:{no}")
            out.append((saying, f"s{len(out) + 1:02d}.ogg", translation, description))
        return out

    def facts(self):
        return [line.strip() for _, line in read_source(self.path("czywiesz.txt"))]

    def pictures(self):
        out = []
        for no, line in read_source(self.path("obrazki.txt")):
            pid, caption, drawing = split_fields(line, 3, f"{self.id}/obrazki.txt:{no}")
            if not re.fullmatch(r"[a-z]{2}\d{4}", pid):
                raise SourceError(f"{self.id}/obrazki.txt:{no}: picture id is two letters and four digits")
            out.append((pid, caption, drawing))
        return out

    # --- bonus exercises -----------------------------------------------------------------
    BONUS = {"tabele": "tab", "definicje": "def", "ustaw": "ust", "prezentacje": "pre"}

    def bonus_sources(self):
        """(folder, file name, lines) of every bonus exercise source, checked."""
        out = []
        for folder, ext in self.BONUS.items():
            d = self.path(os.path.join("bonus", folder))
            if not os.path.isdir(d):
                continue
            for name in sorted(os.listdir(d)):
                if not name.endswith(f".{ext}.txt"):
                    continue
                lines = [l.rstrip("\r\n") for l in open(os.path.join(d, name), encoding="utf-8")]
                target = name[:-4]
                self._check_bonus(ext, lines, f"{self.id}/bonus/{folder}/{name}")
                out.append((folder, target, lines))
        return out

    def _check_bonus(self, ext, lines, where):
        if len(lines) < 4:
            raise SourceError(f"{where}: the three header lines and the exercise are required")
        group, level = lines[1][6:].strip(), lines[2][7:].strip()
        if not group.isdigit() or int(group) not in [g[0] for g in self.groups]:
            raise SourceError(f"{where}: line 2 holds the group code behind a 6-character label")
        if level not in ("1", "2", "3", "4"):
            raise SourceError(f"{where}: line 3 holds the level behind a 7-character label")
        if ext == "tab":
            cols = int(lines[4].split("=")[1])
            rows = int(lines[5].split("=")[1]) + 1
            heads = [h for h in lines[6].split("=")[1:] if h]
            words = [w for w in lines[7].split("=")[1:] if w]
            if len(heads) != cols or not lines[6].endswith("=") or not lines[7].endswith("="):
                raise SourceError(f"{where}: column headers do not match the column count")
            for c in range(1, cols + 1):
                n = sum(1 for w in words if int(w.split("*")[1]) == c)
                if n > rows:
                    raise SourceError(f"{where}: column {c} has {n} words and {rows} rows")
        elif ext == "def":
            items = [i for i in lines[4][7:].split("=") if i]
            if not 2 <= len(items) <= 12 or any(i.count("*") != 2 for i in items):
                raise SourceError(f"{where}: 2 to 12 items 'word*definition*hint'")
        elif ext == "ust":
            pairs = lines[4:]
            if not 2 <= len(pairs) <= 13:
                raise SourceError(f"{where}: 2 to 13 pairs")
            for k, pair in enumerate(pairs, 1):
                f = pair.split("=")
                if len(f) < 4 or not f[2].isdigit() or not 1 <= int(f[2]) <= len(pairs):
                    raise SourceError(f"{where}: pair {k} is 'left=right=number='")
        elif ext == "pre":
            words = lines[10:]
            if not 1 <= len(words) <= 15:
                raise SourceError(f"{where}: 1 to 15 words")
            for w in words:
                f = w.split("=")
                if len(f) != 9 or not all(x.strip().lstrip("-").isdigit() for x in f[3:]):
                    raise SourceError(f"{where}: a word line has nine fields, the last six numbers")

    def presentation_words(self):
        """(sound file name, word) of the words of the picture presentations."""
        out = []
        for folder, _, lines in self.bonus_sources():
            if folder == "prezentacje":
                for w in lines[10:]:
                    f = [x.strip() for x in w.split("=")]
                    out.append((f[0][1:], f[1]))
        return out

    # --- recordings ----------------------------------------------------------------------
    def recordings(self):
        """(path relative to the base folder, text to speak) of every recording."""
        out = []
        for item in self.words + self.qa + self.sentences:
            d = f"{item.code:05d}"
            out.append((f"bonus/wav/D_{d[:2]}/dd_{d[:3]}/{d}.ogg", speakable(item.text)))
        for item in self.qa:
            out.append((f"wav/{item.sound2}", speakable(item.meaning)))
        for saying, name, _, _ in self.sayings():
            out.append((f"bssent/d_roz.cdr/{name}", speakable(saying)))
        for name, word in self.presentation_words():
            out.append((f"bonus/wav/{name}.ogg", speakable(word)))
        return out


# --- writers -------------------------------------------------------------------------------
def ansi(lines):
    for l in lines:
        try:
            l.encode("cp1250")
        except UnicodeEncodeError:
            raise SourceError(f"not in code page 1250: {l}")
    return "".join(l + "\r\n" for l in lines).encode("cp1250")


def utf16(lines):
    return b"\xff\xfe" + "".join(l + "\r\n" for l in lines).encode("utf-16-le")


def base_files(c):
    p = c.params
    lo, hi = p["user_codes"].split()
    skol = [p["name"], p["language"], p["plural"], p.get("extra", ""), p["case_sensitive"], "1",
            "", c.id, f"db\\{c.id}\\bonus\\wav", p["author"], "", p["native"], p["mode2"],
            lo, hi, p["script"], "0", "0", p["keyboard"]]
    files = {
        "skol_s.txt": ansi(skol),
        "gt_s.txt": ansi([f"{code}= 1 ={alt}={name}=" for code, alt, name in c.groups]),
        "b_sba_50.txt": utf16([i.line() for i in c.words + c.qa]),
        "b_zda_50.txt": utf16([i.line() for i in c.sentences]),
        "con_a.txt": ansi([f"{w:05d}={s:05d}=1" for w, s in c.connections]),
    }
    # Course exercise list: one package per group, kind of unit and level. A name is the
    # category ("0" words, "1" sentences), the group as two digits, "_", the level, "_", a word.
    # Behind the title the package's units, as the learner's own exercises hold them:
    # "=" and the five-digit code of each, at most 300 (a lesson's capacity).
    names = {g[0]: g[2] for g in c.groups}
    lst = []
    for kind, items, word, label in (("7", c.words, "slowka", "słówka"),
                                     ("8", c.sentences, "zdania", "zdania")):
        seen = sorted({(i.group, i.level) for i in items})
        for group, level in seen:
            cat = "0" if kind == "7" else "1"
            codes = [i.code for i in items if (i.group, i.level) == (group, level)]
            if len(codes) > 300:
                raise SourceError(f"group {group} level {level}: {len(codes)} {word}, at most 300 make a package")
            pieces = "".join(f"={code:05d}" for code in codes)
            lst.append(f"{kind}={cat}{group:02d}_{level}_{word}={names[group]}: {label}, poziom {level}{pieces}")
    files["cwa_s.txt"] = ansi(lst)
    settings = initial_settings(c)
    if settings is not None:
        files[f"{c.id}.ustaw"] = settings
    # Pop-ups: Sentencje, Czy wiesz, pictures.
    k = 0
    sayings, facts, pics = c.sayings(), c.facts(), c.pictures()
    if sayings:
        k += 1
        files[f"b{k}.txt"] = ansi(["Sentencje", "sent1", "sentencje.txt", "1"])
        files["sentencje.txt"] = ansi([f"{a}={b}={t}={d}" for a, b, t, d in sayings])
    if facts:
        k += 1
        files[f"b{k}.txt"] = ansi(["Czy wiesz", "wiesz", "czywiesz.txt", "1"])
        files["czywiesz.txt"] = ansi([f"{f}=" for f in facts])
    if pics:
        k += 1
        files[f"b{k}.txt"] = ansi(["Obrazki", "zd1", "obrazki.txt", "1"])
        files["obrazki.txt"] = ansi([f"{pid}==={caption}=" for pid, caption, _ in pics])
    for folder, name, lines in c.bonus_sources():
        rel = f"bonus/{folder}/{name}"
        # Presentations of an English base are read as ANSI text, every other bonus file as UTF-16.
        files[rel] = ansi(lines) if name.endswith(".pre") and int(c.params["language"]) < 2 else utf16(lines)
        if name.endswith(".ust"):
            files[rel[:-4] + ".xml"] = matching_xml(lines)
    return files


def initial_settings(c):
    """<id>.ustaw: the settings a new learner of this base starts with (the login reads the
    base's file when the learner has none yet), or None where the program's own defaults
    serve. Only a German course with plurals needs its own: its new words also practise
    articles (kind 7) and plurals (kind 8). Everything else is the learner's to change in the
    settings dialog."""
    if not (c.params["language"] == "2" and c.params["plural"] == "1"):
        return None
    lines = ["6"] + ["0"] * 20 + ["1", "0"]              # 1 deciding kind, 2-21 filters, 22, 23
    lines += ["1", "0"] * 7                              # 24-37 pop-ups on
    lines += ["0", "12", "1", "0", "2", "2", "1.30", "1.30"]   # 38-45
    lines += ["1", "1", "0", "1", "0", "0", "0", "1", "6", "0"]  # 46-55 (50 F1 hint, 52 F5 hint)
    lines += ["0", "0", "100", "0"]                      # 56 logins, 57, 58, 59
    kinds = [[False] * 21 for _ in range(5)]
    new_word_kinds = [1, 2, 3, 4, 5, 6, 7, 8]
    for k in new_word_kinds:
        kinds[1][k] = True
    for k in range(10, 16):
        kinds[2][k] = True
    kinds[3][17] = True
    for row in range(1, 5):                              # 60-139
        lines += ["1" if kinds[row][k] else "0" for k in range(1, 21)]
    lines += ["0"] * 6 + ["1", "0", "0", "1"]            # 140-149
    assert len(lines) == 149
    return ansi(lines)


def matching_xml(lines):
    """The matching exercise of an arranging file: same pairs, same instruction."""
    from xml.sax.saxutils import escape
    instruction = lines[3][10:].split("=")[0].strip()
    pairs = []
    for k, pair in enumerate(lines[4:], 1):
        f = pair.split("=")
        left, right = f[0].strip(), f[1].strip()
        if right.startswith("<pl>"):
            right = right[4:]
        pairs.append(f'      <para id="{k}">{escape(left)}={escape(right)}</para>')
    doc = ['<?xml version="1.0" encoding="UTF-8"?>', "<cwiczenie>", "  <config>", "    <ID>1</ID>",
           "    <multimedia></multimedia>", f"    <nazwa id=\"0\">{escape(lines[0][5:].strip())}</nazwa>",
           f"    <grupa>{lines[1][6:].strip()}</grupa>", f"    <poziom>{lines[2][7:].strip()}</poziom>",
           "    <typ_cw>99</typ_cw>", "    <param1></param1>", "    <param2></param2>", "  </config>",
           "  <body>", "    <html></html>", f'    <polecenie id="0">{escape(instruction)}</polecenie>',
           "    <pary>"] + pairs + ["    </pary>", "  </body>", "</cwiczenie>"]
    return "".join(l + "\r\n" for l in doc).encode("utf-8")


def courses(src):
    out = []
    for name in sorted(os.listdir(src)):
        folder = os.path.join(src, name)
        if os.path.isdir(folder) and os.path.exists(os.path.join(folder, "course.txt")):
            out.append(Course(folder))
    return out


def install_files(src):
    files = {}
    inst = os.path.join(src, "install")
    for name in sorted(os.listdir(inst)):
        lines = [l.rstrip("\r\n") for l in open(os.path.join(inst, name), encoding="utf-8")]
        target = name[:-4] if name.startswith("ss_") and name.endswith(".txt") else name
        if target == "ss_0":
            raise SourceError("ss_0 marks a damaged installation and must never be shipped")
        files[target] = ansi(lines)
    return files


def all_files(src):
    files = install_files(src)
    for c in courses(src):
        for name, data in base_files(c).items():
            files[f"db/{c.id}/{name}"] = data
    return files


def write_files(files, out):
    for rel, data in files.items():
        path = os.path.join(out, rel)
        os.makedirs(os.path.dirname(path) or ".", exist_ok=True)
        if os.path.exists(path) and open(path, "rb").read() == data:
            continue
        with open(path + ".tmp", "wb") as f:
            f.write(data)
        os.replace(path + ".tmp", path)


def cmd_build(a):
    write_files(all_files(a.src), a.out)
    for c in courses(a.src):
        print(f"{c.id}: {len(c.words)} words, {len(c.sentences)} sentences, "
              f"{len(c.qa)} question-answer items, {len(c.connections)} connections, "
              f"{len(c.groups)} groups")


def cmd_check(a):
    stale = [rel for rel, data in all_files(a.src).items()
             if not os.path.exists(os.path.join(a.out, rel))
             or open(os.path.join(a.out, rel), "rb").read() != data]
    if stale:
        print("The course files under data/app are out of date; run\n"
              "  python3 tools/coursegen/coursegen.py build --src data/courses --out data/app\n"
              "stale: " + ", ".join(stale), file=sys.stderr)
        return 1
    return 0


class Progress:
    """One line that tells what is being made and how far it is: rewritten in place on a
    terminal, a new line every tenth of the way otherwise (build logs)."""

    def __init__(self, what, total):
        self.what, self.total, self.done, self.shown = what, total, 0, -1
        self.tty = sys.stdout.isatty()
        self.show()

    def show(self):
        percent = self.done * 100 // self.total
        if self.tty:
            end = "\n" if self.done == self.total else ""
            print(f"\r{self.what}: {self.done}/{self.total} ({percent}%)", end=end, flush=True)
        elif percent // 10 != self.shown:
            self.shown = percent // 10
            print(f"{self.what}: {self.done}/{self.total} ({percent}%)", flush=True)

    def step(self):
        self.done += 1
        self.show()


def synthesise(job):
    target, text, voice = job
    os.makedirs(os.path.dirname(target), exist_ok=True)
    with tempfile.TemporaryDirectory() as tmp:
        wav = os.path.join(tmp, "r.wav")
        subprocess.run(["espeak-ng", "-v", voice, "-s", "150", "-w", wav, "--", text],
                       check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        subprocess.run(["oggenc", "-Q", "-q", "3", "-o", target + ".part", wav],
                       check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.replace(target + ".part", target)
    return target


def cmd_recordings(a):
    for tool in ("espeak-ng", "oggenc"):
        if not shutil.which(tool):
            print(f"coursegen: {tool} not found, the courses are installed without recordings",
                  file=sys.stderr)
            return 0
    jobs, manifests = [], []
    for c in courses(a.src):
        voice = c.params["voice"]
        base = os.path.join(a.app, "db", c.id)
        # A manifest beside the recordings remembers which text each file was made from,
        # so a later build only speaks what is new or changed.
        manifest_path = os.path.join(base, "bonus", "wav", "recordings.lst")
        old = {}
        if os.path.exists(manifest_path):
            for line in open(manifest_path, encoding="utf-8"):
                rel, _, digest = line.rstrip("\n").partition("\t")
                old[rel] = digest
        new = {}
        for rel, text in c.recordings():
            digest = hashlib.sha1(f"{voice}\t{text}".encode()).hexdigest()
            new[rel] = digest
            target = os.path.join(base, rel)
            if old.get(rel) != digest or not os.path.exists(target):
                jobs.append((target, text, voice))
        manifests.append((manifest_path, new))
    if jobs:
        progress = Progress("Recordings of the sample courses", len(jobs))
        with concurrent.futures.ThreadPoolExecutor(max_workers=a.jobs) as pool:
            for done in concurrent.futures.as_completed([pool.submit(synthesise, j) for j in jobs]):
                done.result()  # a failed synthesis fails the build
                progress.step()
    for path, entries in manifests:
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path + ".tmp", "w", encoding="utf-8") as f:
            f.writelines(f"{rel}\t{digest}\n" for rel, digest in sorted(entries.items()))
        os.replace(path + ".tmp", path)
    return 0


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    sub = ap.add_subparsers(dest="cmd", required=True)
    for name in ("build", "check"):
        p = sub.add_parser(name)
        p.add_argument("--src", required=True)
        p.add_argument("--out", required=True)
    p = sub.add_parser("recordings")
    p.add_argument("--src", required=True)
    p.add_argument("--app", required=True)
    p.add_argument("--jobs", type=int, default=os.cpu_count() or 2)
    p.add_argument("--stamp")
    a = ap.parse_args()
    try:
        if a.cmd == "build":
            return cmd_build(a) or 0
        if a.cmd == "check":
            return cmd_check(a)
        rc = cmd_recordings(a)
        if rc == 0 and a.stamp:
            open(a.stamp, "w").close()
        return rc
    except SourceError as e:
        print(f"coursegen: {e}", file=sys.stderr)
        return 1


if __name__ == "__main__":
    sys.exit(main())

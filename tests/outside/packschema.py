#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The instrument-quiz developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The schema a teacher's editor checks quiz.json with (docs/quiz.schema.json),
held against the program that reads the file: it is a valid draft-07 schema;
it accepts the example pack, the full-form pack and the built-in quiz; it
refuses each spoilt copy of the example below exactly where the built
program's --check-pack reports an error or a warning, and accepts each copy
the program accepts without a word; and each of its objects knows the same
keys as one of the key lists of the loader, src/pack/keys.h.

Usage: packschema.py PROGRAM SOURCE_DIR"""

import copy
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile

import jsonschema

program, source = sys.argv[1], sys.argv[2]
failures = []


def read_json(*path):
    with open(os.path.join(source, *path), encoding="utf-8") as f:
        return json.load(f)


schema = read_json("docs", "quiz.schema.json")
try:
    jsonschema.Draft7Validator.check_schema(schema)
except jsonschema.SchemaError as e:
    sys.exit(f"FAIL: docs/quiz.schema.json is not a valid draft-07 schema: {e.message}")
validator = jsonschema.Draft7Validator(schema)


def place_of(path):
    """A path of the schema's errors as the program names places: tasks[0].names."""
    out = ""
    for step in path:
        out += f"[{step}]" if isinstance(step, int) else (f".{step}" if out else step)
    return out


def within(place, prefix):
    return place == prefix or not prefix or place.startswith(prefix) and place[len(prefix)] in ".["


# The files the schema must accept.
for good in (("examples", "electric-meters", "quiz.json"), ("tests", "packs", "full-form.json"),
             ("data", "builtin", "quiz.json")):
    for e in validator.iter_errors(read_json(*good)):
        failures.append(f"{'/'.join(good)}: the schema refuses {place_of(e.absolute_path) or 'the file'}: "
                        f"{e.message[:200]}")

example = read_json("examples", "electric-meters", "quiz.json")


def steps(place):
    return [int(s) if s.isdigit() else s for s in re.findall(r"[^.\[\]]+", place)]


def put(place, value):
    """A change of the example: the value at place set, or left out if value is None."""
    def change(q):
        *up, last = steps(place)
        for s in up:
            q = q[s]
        if value is None:
            del q[last]
        else:
            q[last] = value
    return change


def answers(*given):
    """A change of the example: its first final item takes the answers given in place of its one answer."""
    def change(q):
        item = q["final"]["items"][0]
        del item["answer"]
        item["answers"] = list(given)
    return change


def labels(n, **given):
    return put("tasks[0].labels", [{"name": f"Note{i}", "rect": [0, 0, 3000, 2000], "text": "x",
                                    "font": {"face": "sans", "px": 12}, **given} for i in range(n)])


def label(**given):
    return labels(1, **given)


def names(n):
    return put("tasks[0].names", ["Амперметр"] + [f"прибор {i}" for i in range(1, n)])


def fragments(n):
    return put("tasks[0].fragments", [{"region": [i % 5 * 60, i // 5 * 60, i % 5 * 60 + 39, i // 5 * 60 + 39]}
                                      for i in range(n)])


def items(n):
    return put("final.items", [{"picture": "ammeter.svg", "answer": "прибор " + "абвгдежзиклмн"[i]}
                               for i in range(n)])


def picture(w, h):
    return put("results.picture", {"file": "ammeter.svg", "width": w, "height": h})


def tasks(n):
    return put("tasks", [copy.deepcopy(example["tasks"][0]) for _ in range(n)])


# What a copy of the example is changed by, whether the schema refuses it,
# and what --check-pack says of it: its place and "error" or "warning", or
# None for nothing at all. The schema refuses only what the program refuses
# or warns of; limits are tried on both sides.
cases = [
    ("format 3", put("format", 3), True, ("format", "error")),
    ("format as a text", put("format", "2"), True, ("format", "error")),
    ("no format", put("format", None), True, ("format", "error")),
    ("format 1", put("format", 1), False, None),
    ("no tasks", put("tasks", []), True, ("tasks", "error")),
    ("20 tasks", tasks(20), False, None),
    ("21 tasks", tasks(21), True, ("tasks", "error")),
    ("a task without its answer", put("tasks[0].answer", None), True, ("tasks[0].answer", "error")),
    ("a task without its photograph", put("tasks[0].photo", None), True, ("tasks[0].photo", "error")),
    ("a photograph as a number", put("tasks[0].photo", 7), True, ("tasks[0].photo", "error")),
    ("a photograph object without its file", put("tasks[0].photo", {"width": 300, "height": 300}), True,
     ("tasks[0].photo.file", "error")),
    ("a photograph's width without its height", put("tasks[0].photo", {"file": "ammeter.svg", "width": 300}),
     True, ("tasks[0].photo.height", "error")),
    ("a picture 2000 pixels wide", picture(2000, 2000), False, None),
    ("a picture 2001 pixels wide", picture(2001, 2001), True, ("results.picture.width", "error")),
    ("transparent as a text", put("results.picture", {"file": "ammeter.svg", "transparent": "yes"}), True,
     ("results.picture.transparent", "error")),
    ("the review asked for", put("results.review", True), False, None),
    ("the review as a text", put("results.review", "true"), True, ("results.review", "error")),
    ("the review as a number", put("results.review", 1), True, ("results.review", "error")),
    ("a file outside the pack", put("tasks[0].photo", "../ammeter.svg"), True, ("tasks[0].photo", "error")),
    ("a file by an absolute path", put("tasks[0].photo", "/ammeter.svg"), True, ("tasks[0].photo", "error")),
    ("a file with a backslash", put("tasks[0].photo", "pictures\\ammeter.svg"), True, ("tasks[0].photo", "error")),
    ("a GIF file", put("tasks[0].photo", "ammeter.gif"), True, ("tasks[0].photo", "error")),
    ("a file named in capitals", put("tasks[1].photo", "VOLTMETER.SVG"), False, ("tasks[1].photo", "error")),
    ("no fragments", put("tasks[0].fragments", []), True, ("tasks[0].fragments", "error")),
    ("ten fragments", fragments(10), False, None),
    ("eleven fragments", fragments(11), True, ("tasks[0].fragments", "error")),
    ("a region of three numbers", put("tasks[0].fragments[0].region", [110, 125, 194]), True,
     ("tasks[0].fragments[0].region", "error")),
    ("a region from 0", put("tasks[0].fragments[0].region", [0, 0, 29, 29]), False, None),
    ("a negative region number", put("tasks[0].fragments[0].region", [-1, 0, 29, 29]), True,
     ("tasks[0].fragments[0].region[0]", "error")),
    ("a fraction in a region", put("tasks[0].fragments[0].region", [110.5, 125, 194, 194]), True,
     ("tasks[0].fragments[0].region[0]", "error")),
    ("whole numbers written with .0", put("tasks[0].fragments[0].region", [110.0, 125.0, 194.0, 194.0]), False,
     None),
    ("a button of no width", put("tasks[0].fragments[0].button", [2400, 3345, 0, 1050]), True,
     ("tasks[0].fragments[0].button", "error")),
    ("a button past the window's right edge", put("tasks[0].fragments[0].button", [11310, 3345, 1275, 1050]),
     True, ("tasks[0].fragments[0].button", "error")),
    ("tab index 99", put("tasks[0].list", {"tabIndex": 99}), False, None),
    ("tab index 100", put("tasks[0].list", {"tabIndex": 100}), True, ("tasks[0].list.tabIndex", "error")),
    ("the clock at the right edge", put("tasks[0].clockLeft", 8535), False, None),
    ("the clock past the right edge", put("tasks[0].clockLeft", 8536), True, ("tasks[0].clockLeft", "error")),
    ("the task line at the right edge", put("tasks[0].taskLineLeft", 495), False, None),
    ("the task line past the right edge", put("tasks[0].taskLineLeft", 496), True, ("tasks[0].taskLineLeft", "error")),
    ("the arrow at the right edge", put("tasks[0].arrowLeft", 10815), False, None),
    ("the arrow past the right edge", put("tasks[0].arrowLeft", 10816), True, ("tasks[0].arrowLeft", "error")),
    ("the list at the bottom right", put("tasks[0].list", {"place": [8175, 8040]}), False, None),
    ("the list past the right edge", put("tasks[0].list", {"place": [8176, 8040]}), True,
     ("tasks[0].list.place", "error")),
    ("a light at the bottom right", put("tasks[0].checkLight", [10755, 7830]), False, None),
    ("a light past the right edge", put("tasks[0].checkLight", [10756, 7830]), True, ("tasks[0].checkLight", "error")),
    ("a light past the bottom", put("tasks[0].checkLight", [10755, 7831]), True, ("tasks[0].checkLight", "error")),
    ("no names", put("tasks[0].names", []), True, ("tasks[0].names", "error")),
    ("30 names", names(30), False, None),
    ("31 names", names(31), True, ("tasks[0].names", "error")),
    ("a name twice", put("tasks[0].names", ["Амперметр", "Омметр", "Омметр"]), True, ("tasks[0].names[2]", "error")),
    ("a name of 100 letters, cut off in the list", put("tasks[0].names[4]", "ш" * 100), False,
     ("tasks[0].names[4]", "warning")),
    ("a name of 101 letters", put("tasks[0].names[4]", "ш" * 101), True, ("tasks[0].names[4]", "error")),
    ("a text of 500 letters", put("title", "я" * 500), False, None),
    ("a text of 501 letters", put("title", "я" * 501), True, ("title", "error")),
    ("a blank text", put("tasks[0].caption", "  "), True, ("tasks[0].caption", "error")),
    ("a control character in a text", put("tasks[0].caption", "Задание\x07"), True, ("tasks[0].caption", "error")),
    ("a line break in a text", put("results.title", "Викторина\nпройдена!"), False, None),
    ("a misspelt key", put("tasks[0].answr", "Амперметр"), True, ("tasks[0].answr", "warning")),
    ("an unknown key at the top", put("author", "Иванова"), True, ("author", "warning")),
    ("a label", label(), False, None),
    ("a label without its font", label(font=None), True, ("tasks[0].labels[0].font", "error")),
    ("a label of no height", label(rect=[0, 0, 3000, 0]), True, ("tasks[0].labels[0].rect", "error")),
    ("a font of 6 pixels", label(font={"face": "sans", "px": 6}), False, None),
    ("a font of 5 pixels", label(font={"face": "sans", "px": 5}), True, ("tasks[0].labels[0].font.px", "error")),
    ("a font of 96 pixels", label(font={"face": "comic", "px": 96, "bold": True}), False, None),
    ("a font of 97 pixels", label(font={"face": "sans", "px": 97}), True, ("tasks[0].labels[0].font.px", "error")),
    ("a font face of its own", label(font={"face": "serif", "px": 12}), True,
     ("tasks[0].labels[0].font.face", "error")),
    ("a misspelt font key", label(font={"face": "sans", "px": 12, "blod": True}), True,
     ("tasks[0].labels[0].font.blod", "warning")),
    ("a colour", label(colour="#C00000", background="#ffffc0", align="centre"), False, None),
    ("a colour of five digits", label(colour="#c0000"), True, ("tasks[0].labels[0].colour", "error")),
    ("align center", label(align="center"), True, ("tasks[0].labels[0].align", "error")),
    ("20 labels", labels(20), False, None),
    ("21 labels", labels(21), True, ("tasks[0].labels", "error")),
    ("twelve final items", items(12), False, None),
    ("thirteen final items", items(13), True, ("final.items", "error")),
    ("a final answer with a capital", put("final.items[0].answer", "Вольтметр"), True,
     ("final.items[0].answer", "error")),
    ("a final answer with a Latin capital", put("final.items[0].answer", "Ammeter"), True,
     ("final.items[0].answer", "error")),
    ("a final answer ending in a space", put("final.items[0].answer", "вольтметр "), True,
     ("final.items[0].answer", "error")),
    ("a final answer ending in a line break", put("final.items[0].answer", "вольтметр\n"), True,
     ("final.items[0].answer", "error")),
    ("case and spaces forgiven", put("final.forgive", {"case": True, "spaces": True}), False, None),
    ("forgiving by a word", put("final.forgive", {"case": "yes"}), True, ("final.forgive.case", "error")),
    ("forgiving what it cannot", put("final.forgive", {"yo": True}), True, ("final.forgive.yo", "warning")),
    ("two right answers", answers("вольтметр", "измеритель напряжения"), False, None),
    ("ten right answers", answers(*(f"вольтметр {n}" for n in range(10))), False, None),
    ("eleven right answers", answers(*(f"вольтметр {n}" for n in range(11))), True, ("final.items[0].answers", "error")),
    ("a second answer with a capital", answers("вольтметр", "Вольтметр"), True,
     ("final.items[0].answers[1]", "error")),
    ("an answer given twice", answers("вольтметр", "вольтметр"), True, ("final.items[0].answers[1]", "error")),
    ("a field with room for its hint", put("final.items[0].fieldRect", [840, 360, 3735, 495]), False, None),
    ("a field with no room for its hint", put("final.items[0].fieldRect", [840, 359, 3735, 495]), True,
     ("final.items[0].fieldRect", "error")),
]

# Every name the schema keeps for the screens' own elements is refused by the program too.
definitions = schema["definitions"]
for name in definitions["taskName"]["allOf"][1]["not"]["enum"]:
    cases.append((f"a label named {name}", label(name=name), True, ("tasks[0].labels[0].name", "error")))
for name in definitions["finalName"]["allOf"][1]["not"]["enum"]:
    cases.append((f"a final picture named {name}", put("final.items[0].photo", name), True,
                  ("final.items[0].photo", "error")))

line_form = re.compile(r"^quiz\.json: (?:(\S+)(?: \([^)]*\))?: )?(error|warning): ", re.M)
env = dict(os.environ, QT_QPA_PLATFORM="offscreen")
top = tempfile.mkdtemp(prefix="packschema-")
pack = os.path.join(top, "pack")
shutil.copytree(os.path.join(source, "examples", "electric-meters"), pack)
for what, change, refused, says in cases:
    quiz = copy.deepcopy(example)
    change(quiz)
    with open(os.path.join(pack, "quiz.json"), "w", encoding="utf-8") as f:
        json.dump(quiz, f, ensure_ascii=False)
    run = subprocess.run([program, "--check-pack", pack], capture_output=True, text=True, env=env, timeout=120)
    said = [(m.group(1) or "", m.group(2)) for m in line_form.finditer(run.stdout)]
    if says is None and (said or run.returncode != 0):
        failures.append(f"{what}: the program did not accept it without a word:\n{run.stdout}")
    if says is not None and (says not in said or run.returncode != (1 if says[1] == "error" else 0)):
        failures.append(f"{what}: the program did not say {says[1]} at {says[0]}:\n{run.stdout}")
    errors = list(validator.iter_errors(quiz))
    if refused and says is None:
        failures.append(f"{what}: the table has the schema refuse what the program accepts")
    if refused and not errors:
        failures.append(f"{what}: the schema accepts it")
    if not refused and errors:
        failures.append(f"{what}: the schema refuses it at {place_of(errors[0].absolute_path)}: "
                        f"{errors[0].message[:200]}")
    for e in errors:
        at = place_of(e.absolute_path)
        if not any(within(place, at) or within(at, place) for place, _ in said):
            failures.append(f"{what}: the schema refuses it at {at or 'the top'}, "
                            f"where the program says nothing: {e.message[:200]}")
shutil.rmtree(top, ignore_errors=True)


# Every object of the schema knows the keys of one of the loader's key lists, and every list is one object's.
def objects(node):
    if isinstance(node, dict):
        if node.get("additionalProperties") is False:
            yield node.get("description", "")[:40], frozenset(node["properties"])
        for v in node.values():
            yield from objects(v)
    elif isinstance(node, list):
        for v in node:
            yield from objects(v)


with open(os.path.join(source, "src", "pack", "keys.h"), encoding="utf-8") as f:
    header = f.read()
# The full form's lists: the short form's, which the quiz maker keeps, are each within one of them.
full_form = re.sub(r"namespace shortForm \{.*?\} // namespace shortForm", "", header, flags=re.S)
lists = re.findall(r"std::array k\w+\{([^}]*)\}", full_form)
loader_keys = {frozenset(re.findall(r'"([^"]*)"', keys)) for keys in lists}
schema_keys = list(objects(schema))
if len(loader_keys) < 10:
    failures.append(f"only {len(loader_keys)} key lists were found in src/pack/keys.h; has its form changed?")
for what, keys in schema_keys:
    if keys not in loader_keys:
        failures.append(f"the schema's object \"{what}\" knows {sorted(keys)}, which no key list of the loader is")
for keys in loader_keys - {keys for _, keys in schema_keys}:
    failures.append(f"the loader's key list {sorted(keys)} is no object's of the schema")

for f in failures:
    print("FAIL:", f)
print("FAIL" if failures else "PASS")
sys.exit(1 if failures else 0)

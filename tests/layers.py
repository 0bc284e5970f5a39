# SPDX-FileCopyrightText: 2026 The instrument-quiz developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Holds every #include of the program's sources (src/ and tools/) to the
# table of layers in tests/layers.txt: a file includes only its own folder,
# the layers its folder may include, and headers outside the program.
# Names each include that goes elsewhere by file and line.
# Usage: layers.py SOURCE_DIR
import os
import re
import sys

top = sys.argv[1]
allowed = {}
with open(os.path.join(top, "tests", "layers.txt"), encoding="utf-8") as f:
    for line in f:
        line = line.split("#", 1)[0].strip()
        if line:
            layer, _, below = line.partition(":")
            allowed[layer.strip()] = set(below.split())
layers = {name for name in os.listdir(os.path.join(top, "src")) if os.path.isdir(os.path.join(top, "src", name))}
unknown = sorted(layers - set(allowed))
faults = ["src/%s/ is no layer of tests/layers.txt" % name for name in unknown]

include = re.compile(r'^\s*#\s*include\s*"([^"]+)"')
checked = 0
for root in ("src", "tools"):
    for folder, _, files in os.walk(os.path.join(top, root)):
        for name in sorted(files):
            if not name.endswith((".cpp", ".h")):
                continue
            path = os.path.join(folder, name)
            relative = os.path.relpath(path, top)
            parts = relative.split(os.sep)
            layer = "tools" if parts[0] == "tools" else parts[1]
            with open(path, encoding="utf-8") as f:
                for number, text in enumerate(f, start=1):
                    m = include.match(text)
                    if not m:
                        continue
                    checked += 1
                    target = m.group(1).split("/", 1)[0] if "/" in m.group(1) else None
                    if target is None or target not in layers or target == layer:
                        continue
                    if target not in allowed.get(layer, set()):
                        faults.append('%s:%d: includes "%s": %s may include %s' % (
                            relative, number, m.group(1), layer,
                            " ".join(sorted(allowed.get(layer, set()))) or "nothing of the program but itself"))
if checked == 0:
    faults.append("no #include was found under src/: has the tree moved?")
for fault in faults:
    print("FAIL: " + fault)
if faults:
    sys.exit(1)
print("PASS: %d includes follow the layers" % checked)

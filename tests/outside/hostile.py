#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The instrument-quiz developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Packs made to hurt the computer they are opened on, tried as an attacker
would, on the built program: --check-pack and --pack each refuse every one
with its reason, end by themselves (no crash, no hang), print no raw control
character, and, watched by strace, never open a path outside the pack.

Usage: hostile.py PROGRAM EXAMPLE_PACK"""

import base64
import json
import os
import shutil
import signal
import struct
import subprocess
import sys
import tempfile

program, example = sys.argv[1], sys.argv[2]
top = tempfile.mkdtemp(prefix="hostile-")
failures = []

# The outside: a folder of someone's files beside the pack, which no pack may reach.
outside = os.path.join(top, "outside")
private = os.path.join(top, "pack-private")  # a name the pack's own folder name begins
svg_ns = 'xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink"'


def png(width, height):
    """A small valid PNG of one grey row repeated, built by hand."""
    import zlib

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xffffffff)

    rows = b"".join(b"\0" + b"\x80" * width for _ in range(height))
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 0, 0, 0, 0))
            + chunk(b"IDAT", zlib.compress(rows)) + chunk(b"IEND", b""))


def fresh_pack():
    shutil.rmtree(top, ignore_errors=True)
    os.makedirs(outside)
    os.makedirs(private)
    with open(os.path.join(outside, "photo.png"), "wb") as f:
        f.write(png(300, 300))
    with open(os.path.join(outside, "X.png"), "wb") as f:
        f.write(png(300, 300))
    with open(os.path.join(private, "x.svg"), "w") as f:
        f.write(f'<svg {svg_ns} width="300" height="300"><rect width="300" height="300"/></svg>')
    pack = os.path.join(top, "pack")
    shutil.copytree(example, pack)
    return pack


def edit(pack, change):
    path = os.path.join(pack, "quiz.json")
    with open(path, encoding="utf-8") as f:
        quiz = json.load(f)
    change(quiz)
    with open(path, "w", encoding="utf-8") as f:
        json.dump(quiz, f, ensure_ascii=False)


def photo(pack, name, data):
    """The first task's photograph replaced by a file of the given bytes."""
    if data is not None:
        with open(os.path.join(pack, name), "wb") as f:
            f.write(data)
    edit(pack, lambda q: q["tasks"][0].update(photo=name))


def image_svg(href):
    return f'<svg {svg_ns} width="300" height="300"><image xlink:href="{href}" width="300" height="300"/></svg>'


# Each case: what it is, how it spoils the pack, and a part of the reason given.
def self_including(pack):
    photo(pack, "#a.svg", image_svg("#a.svg").encode())


def fifo_beside(pack):
    os.mkfifo(os.path.join(pack, "#f"))
    photo(pack, "a.svg", image_svg("#f").encode())


def fifo_as_picture(pack):
    os.mkfifo(os.path.join(pack, "f.svg"))
    photo(pack, "f.svg", None)


def fifo_as_quiz(pack):
    os.remove(os.path.join(pack, "quiz.json"))
    os.mkfifo(os.path.join(pack, "quiz.json"))


def fifo_in_a_folder(pack):
    os.makedirs(os.path.join(pack, "deep", "er"))
    os.mkfifo(os.path.join(pack, "deep", "er", "p.png"))
    photo(pack, "deep/er/p.png", None)


def hash_folder(pack):
    os.mkdir(os.path.join(pack, "#"))
    photo(pack, "a.svg", image_svg("#/../../../../../../.." + os.path.join(outside, "photo.png")).encode())


def nested_data_svg(pack):
    inner = image_svg(os.path.join(outside, "photo.png")).encode()
    photo(pack, "a.svg", image_svg("data:image/svg+xml;base64," + base64.b64encode(inner).decode()).encode())


def utf16(pack):
    os.mkdir(os.path.join(pack, "#"))
    text = image_svg("#/../../../../../../.." + os.path.join(outside, "photo.png"))
    photo(pack, "a.svg", text.encode("utf-16"))


def dashes(pack):
    # One long path of tiny dashes: cheap to write, ruinous to draw, shown by eight tasks.
    import random
    rnd = random.Random(6)
    points = " ".join(f"L{rnd.uniform(0, 300):.1f} {rnd.uniform(0, 300):.1f}" for _ in range(20000))
    art = (f'<svg {svg_ns} width="300" height="300"><rect width="300" height="300" fill="#fff"/>'
           f'<path d="M0 0 {points}" stroke="#000" fill="none" stroke-width="3" stroke-dasharray="0.3 0.3"/></svg>')
    with open(os.path.join(pack, "dash.svg"), "w") as f:
        f.write(art)

    def eight(q):
        while len(q["tasks"]) < 8:
            q["tasks"].append(json.loads(json.dumps(q["tasks"][len(q["tasks"]) % 2])))
        for t in q["tasks"]:
            t["photo"] = "dash.svg"
    edit(pack, eight)


def terminal_codes(pack):
    edit(pack, lambda q: q["tasks"][0].update({"\x1b]0;owned\x07\x1b[8m": 1}))


def gif_named_png(pack):
    header = b"GIF89a" + struct.pack("<HH", 4100, 4000) + b"\x80\0\0" + b"\0\0\0\xff\xff\xff"
    body = b",\0\0\0\0" + struct.pack("<HH", 4100, 4000) + b"\0\2\2\x44\x01\0;"
    photo(pack, "a.png", header + body)


def pattern_through_link(pack):
    os.symlink(outside, os.path.join(pack, "sub"))
    photo(pack, "sub/*.png", None)


def truncated_png(pack):
    data = png(300, 300)
    photo(pack, "cut.png", data[: len(data) // 2])


def jpeg_header(width, height):
    """A JPEG as far as its first scan, built by hand: its header claims any size."""
    def segment(marker, body):
        return b"\xff" + marker + struct.pack(">H", len(body) + 2) + body
    table = b"\1" + b"\0" * 15 + b"\0"  # one code of one bit, for the symbol 0
    return (b"\xff\xd8" + segment(b"\xdb", b"\0" + b"\1" * 64)
            + segment(b"\xc0", struct.pack(">BHHB", 8, height, width, 1) + b"\1\x11\0")
            + segment(b"\xc4", b"\x00" + table) + segment(b"\xc4", b"\x10" + table)
            + segment(b"\xda", b"\1\1\0\0\x3f\0") + b"\0" * 64 + b"\xff\xd9")


def huge_jpeg(pack):
    photo(pack, "huge.jpg", jpeg_header(65500, 65500))


def large_png_cut_short(pack):
    # Past what the program decodes itself: a child decodes it, and fails.
    data = png(10000, 5000)
    photo(pack, "cut.png", data[: len(data) // 2])

    def shown_small(q):
        task = q["tasks"][0]
        task.update(photo={"file": "cut.png", "width": 300, "height": 290})
        # Regions count the file's pixels: the example's, drawn on a photograph of 300 x 300, as large on this one.
        for fragment in task["fragments"]:
            x0, y0, x1, y1 = fragment["region"]
            fragment["region"] = [x0 * 10000 // 300, y0 * 5000 // 300, (x1 + 1) * 10000 // 300 - 1,
                                  (y1 + 1) * 5000 // 300 - 1]

    edit(pack, shown_small)


def many_scans(pack):
    # The decoder goes through the whole picture once a scan: the scans are counted before any decoding.
    head = jpeg_header(40, 30)
    scan = head[head.index(b"\xff\xda"):-2]
    photo(pack, "scans.jpg", head[:-2] + scan * 100 + b"\xff\xd9")


def jpeg_cut_short(pack):
    photo(pack, "cut.jpg", jpeg_header(40, 30)[:-2])


def svg_of_attributes(pack):
    attributes = " ".join('a%d="1"' % i for i in range(1001))
    photo(pack, "a.svg", ('<svg %s width="4" height="4"><rect %s/></svg>' % (svg_ns, attributes)).encode())


def svg_of_elements(pack):
    photo(pack, "a.svg", ('<svg %s width="4" height="4">%s</svg>' % (svg_ns, "<g/>" * 200000)).encode())


def link_beside(pack):
    os.symlink(os.path.join("..", "pack-private", "x.svg"), os.path.join(pack, "x.svg"))
    photo(pack, "x.svg", None)


cases = [
    ("SVG including itself", self_including, 'refers to "#a.svg"'),
    ("SVG naming a pipe", fifo_beside, 'refers to "#f"'),
    ("pipe as a picture", fifo_as_picture, '"f.svg" is not a readable file'),
    ("pipe as quiz.json", fifo_as_quiz, "no readable quiz.json"),
    ("pipe deep in folders", fifo_in_a_folder, '"deep/er/p.png" is not a readable file'),
    ("folder named #", hash_folder, 'refers to "#/../'),
    ("SVG inside a data address", nested_data_svg, 'holds a picture of type "image/svg+xml"'),
    ("UTF-16 SVG", utf16, "is saved as UTF-16 text"),
    ("tiny dashes shown eight times", dashes, '"dash.svg" '),
    ("terminal codes in a key", terminal_codes, "unknown key \"\\u001b]0;owned\\u0007\\u001b[8m\""),
    ("GIF named PNG", gif_named_png, '"a.png" is a GIF picture'),
    ("pattern through a link", pattern_through_link, '"sub/*.png" leads outside'),
    ("PNG cut short", truncated_png, '"cut.png" is a PNG picture that cannot be decoded whole'),
    ("link to a folder of a like name", link_beside, '"x.svg" leads outside'),
    ("JPEG claiming 65500 x 65500 pixels", huge_jpeg,
     '"huge.jpg" is 65500 x 65500 pixels (4290 megapixels); allowed: up to 50 megapixels'),
    ("large PNG cut short", large_png_cut_short, '"cut.png" is a PNG picture that cannot be decoded whole'),
    ("JPEG of 101 scans", many_scans, '"scans.jpg" is a JPEG picture of more than 100 scans'),
    ("JPEG cut short", jpeg_cut_short, '"cut.jpg" is a JPEG picture cut short'),
    ("SVG element of 1001 attributes", svg_of_attributes, '"a.svg" has an element of more than 1000 attributes'),
    ("SVG of 200001 elements", svg_of_elements, '"a.svg" has more than 200000 elements'),
]

strace = shutil.which("strace")
env = dict(os.environ, QT_QPA_PLATFORM="offscreen")
# The leak checker stops the world with ptrace, which strace already holds.
env["ASAN_OPTIONS"] = env.get("ASAN_OPTIONS", "") + ":detect_leaks=0"


def run(name, args, expected, warning_only):
    log = os.path.join(tempfile.gettempdir(), f"hostile-{os.getpid()}.strace")
    command = ([strace, "-f", "-qq", "-e", "trace=open,openat,openat2,creat,execve", "-o", log] if strace else [])
    # In a session of its own, so that a run that hangs is ended with all it started.
    process = subprocess.Popen(command + [program] + args, env=env, stdout=subprocess.PIPE,
                               stderr=subprocess.STDOUT, start_new_session=True)
    try:
        out, _ = process.communicate(timeout=60)
    except subprocess.TimeoutExpired:
        os.killpg(process.pid, signal.SIGKILL)
        process.communicate()
        failures.append(f"{name}: {args[0]} did not end within 60 s")
        return
    text = out.decode("utf-8", "replace")
    if process.returncode < 0 or process.returncode > 1:
        failures.append(f"{name}: {args[0]} ended with {process.returncode}:\n{text}")
    elif process.returncode != (0 if warning_only else 1):
        failures.append(f"{name}: {args[0]} was not refused:\n{text}")
    if expected not in text:
        failures.append(f"{name}: {args[0]} did not say {expected!r}:\n{text}")
    if any(b in out for b in (b"\x1b", b"\x07", b"\0")):
        failures.append(f"{name}: {args[0]} printed a raw control character: {out!r}")
    if "X.png" in text:
        failures.append(f"{name}: {args[0]} named a file outside the pack:\n{text}")
    if strace:
        with open(log, encoding="utf-8", errors="replace") as f:
            opened = [line.strip() for line in f if outside in line or private in line]
        os.remove(log)
        if opened:
            failures.append(f"{name}: {args[0]} opened paths outside the pack:\n" + "\n".join(opened[:5]))


for name, spoil, expected in cases:
    pack = fresh_pack()
    spoil(pack)
    warning_only = name == "terminal codes in a key"
    run(name, ["--check-pack", pack], expected, warning_only)
    if not warning_only:
        run(name, ["--pack", pack], expected, False)
    print(f"{name}: done", flush=True)

shutil.rmtree(top, ignore_errors=True)
if not strace:
    failures.append("strace is missing: what was opened could not be watched")
for f in failures:
    print("FAIL:", f)
print("FAIL" if failures else "PASS")
sys.exit(1 if failures else 0)

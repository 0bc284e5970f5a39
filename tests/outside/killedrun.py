# SPDX-FileCopyrightText: 2026 The instrument-quiz developers
# SPDX-License-Identifier: GPL-3.0-or-later
# A kept run stopped hard: the pupil is named, takes the tasks before task N,
# and the program is killed (SIGKILL, as a computer switched off stops it) on
# task N. The run's one file stays, unfinished, with the tasks done.
import json
import os
import signal
import sys

from quizdriver import elements, fail, press, solve_task, wait_for, window

n = int(sys.argv[1])
folder = os.environ["RESULTS_DIR"]


def the_run(done):
    """The run's one file, once it holds done tasks; None before."""
    names = [f for f in os.listdir(folder) if not f.startswith(".")]
    if len(names) != 1:
        return None
    try:
        with open(os.path.join(folder, names[0]), encoding="utf-8") as f:
            run = json.load(f)
    except (OSError, ValueError):
        fail("the run's file %s is not whole" % names[0])
    return run if len(run["tasks"]) == done else None


question = window("Before the quiz")
for name, text in (("Name and surname", "Сидоров <b>=1+1</b>"), ("Class", "7Б")):
    elements(question)[name].queryEditableText().setTextContents(text)
press(question, "Begin")
kept = wait_for("run file on the first task", lambda: the_run(0))
if kept["finished"]:
    fail("a run just begun is kept finished")
for task in range(1, n):
    solve_task(task)
window("Задание № %d" % n)
wait_for("run file with %d tasks done" % (n - 1), lambda: the_run(n - 1))
os.kill(int(os.environ["QUIZ_PID"]), signal.SIGKILL)
run = the_run(n - 1)
if run is None or run["finished"] or run["pupil"]["name"] != "Сидоров <b>=1+1</b>":
    fail("the killed run is not kept as it stopped: %s" % run)
print("PASS: killed on task %d, kept unfinished with %d tasks done" % (n, n - 1))

#!/usr/bin/env python3
"""Drives every stage with the game's development pilot and stores its clean driving times.

Run by hand after generate.py, with a built game:
    python3 tools/coursegen/measure.py [path/to/zorvik] [STG101 ...]
(default: build/dev/app/zorvik, every stage). Each stage runs headless with a fixed frame step
(`zorvik --headless --stage STGxxx --drive --fixed-step --frames N`) in its own empty data
folder, so nothing of a player's progress is touched. A run counts when the log reports the
finish with a final time no longer than the raw driving time (no penalty). The raw time is
written to pilot_times.json with the digest of the layout it was driven on; generate.py then
sets the required times from it. Stages that did not finish cleanly are listed and keep their
old entry out of the file, and the script ends with status 1.
"""

from __future__ import annotations

import concurrent.futures
import json
import os
import pathlib
import re
import subprocess
import sys
import tempfile

HERE = pathlib.Path(__file__).resolve().parent
ROOT = HERE.parents[1]
sys.path.insert(0, str(HERE))
import generate  # noqa: E402

FRAMES = 60 * 240  # four simulated minutes
FINISH = re.compile(r"Finish: final (\d+):(\d+(?:\.\d+)?), raw (\d+):(\d+(?:\.\d+)?)")


def drive(game: pathlib.Path, stage: str) -> tuple[str, float | None, float | None, str]:
    with tempfile.TemporaryDirectory(prefix="zorvik-measure-") as data:
        env = dict(os.environ, ZORVIK_DATA_DIR=data, ZORVIK_CACHE_DIR=data, ZORVIK_HEADLESS="1",
                   ZORVIK_ASSETS=str(ROOT / "assets"))
        done = subprocess.run([str(game), "--headless", "--stage", stage, "--drive", "--fixed-step",
                               "--frames", str(FRAMES)], env=env, capture_output=True, text=True, timeout=600)
    found = FINISH.search(done.stdout + done.stderr)
    if not found:
        return stage, None, None, f"no finish (status {done.returncode})"
    final = int(found.group(1)) * 60 + float(found.group(2))
    raw = int(found.group(3)) * 60 + float(found.group(4))
    return stage, final, raw, ""


def main() -> int:
    args = sys.argv[1:]
    game = ROOT / "build" / "dev" / "app" / "zorvik"
    if args and not args[0].startswith("STG"):
        game = pathlib.Path(args.pop(0)).resolve()
    if not game.exists():
        print(f"no game at {game}: build it first or give its path", file=sys.stderr)
        return 2
    digests = {}
    for plan in generate.stage_plans():
        definition = json.loads((generate.STAGE_DIR / f"{plan.name}.json").read_text(encoding="utf-8"))
        digests[plan.name] = generate.course_digest(definition)
    stages = args or list(digests)
    times = json.loads(generate.PILOT_TIMES.read_text()) if generate.PILOT_TIMES.exists() else {}
    failed = []
    with concurrent.futures.ThreadPoolExecutor(max_workers=4) as pool:
        for stage, final, raw, why in pool.map(lambda s: drive(game, s), stages):
            if raw is None or final > raw + 0.01:
                failed.append(stage)
                times.pop(stage, None)
                print(f"{stage:8} {why or f'penalties: final {final:.3f} s, raw {raw:.3f} s'}")
                continue
            times[stage] = {"seconds": round(raw, 3), "layout": digests[stage]}
            print(f"{stage:8} {raw:7.3f} s (final {final:.3f} s)")
    generate.PILOT_TIMES.write_text(json.dumps(dict(sorted(times.items())), indent=2) + "\n", encoding="utf-8")
    if failed:
        print("not finished cleanly: " + " ".join(failed), file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())

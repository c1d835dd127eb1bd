#!/usr/bin/env python3
"""Writes content/Prefabs/World/RaceLanes.json: the six lanes of the race track with their numbered
waypoints, laid along the oval of the racecourse (docs/racecourse.md).

A lane's running order is its start waypoint on the gate line, then one lap of the oval that begins
three waypoints past its point on the finish line and ends just before the gate. The home straight
between the gate and the finish needs no waypoints: it is straight.

The waypoints of all six lanes stand abreast: the n-th of each lies at the same height of a straight,
or at the same angle of a turn. The pacing of the computer horses compares the waypoints that two
horses run towards, so the same number must mean the same place round the oval in every lane.

Run it from the repository's root after a change to the course's shape."""

import json
import math

GATE_Z = 360.0
FINISH_Z = -360.0
STRAIGHT_END = 400.0  # The straights run from z = 400 to z = -400.
LANE_RADII = [253.0, 256.2, 259.4, 262.6, 265.8, 269.0]
MIDDLE = sum(LANE_RADII) / len(LANE_RADII)
PREFIX = "wp"
START_POS = 332
FINISH_SPOT = 62
# The four runs of waypoint numbers, in running order.
RUNS = [(65, 135), (229, 160), (428, 497), (403, 333)]


def running_numbers():
    numbers = []
    for first, last in RUNS:
        step = 1 if last >= first else -1
        numbers.extend(range(first, last + step, step))
    return numbers


def point_at(radius, s):
    """The point at a distance s along the lane, from the top of the home straight."""
    straight = 2 * STRAIGHT_END
    turn = math.pi * radius
    lap = 2 * straight + 2 * turn
    s %= lap
    if s < straight:  # The home straight, towards -z at x = -r.
        return -radius, STRAIGHT_END - s, 180.0
    s -= straight
    if s < turn:  # The first turn, round (0, -400), to the left into the infield.
        a = s / radius
        return -radius * math.cos(a), -STRAIGHT_END - radius * math.sin(a), 180.0 - math.degrees(a)
    s -= turn
    if s < straight:  # The back straight, towards +z.
        return radius, -STRAIGHT_END + s, 0.0
    s -= straight
    a = s / radius  # The final turn, round (0, 400).
    return radius * math.cos(a), STRAIGHT_END + radius * math.sin(a), -math.degrees(a)


def abreast(radius, s):
    """The distance along the lane of that radius that stands abreast of the distance s along the
    middle of the track: the same on a straight, in proportion to the radius on a turn."""
    straight = 2 * STRAIGHT_END
    pieces = [(straight, 1.0), (math.pi * MIDDLE, radius / MIDDLE)] * 2
    s %= sum(length for length, _ in pieces)
    along = 0.0
    for length, scale in pieces:
        if s < length:
            return along + s * scale
        s -= length
        along += length * scale
    return along


def lane(radius):
    lap = 4 * STRAIGHT_END + 2 * math.pi * MIDDLE
    numbers = running_numbers()
    start_s = STRAIGHT_END - GATE_Z
    finish_s = STRAIGHT_END - FINISH_Z
    # Even spacing along the middle of the track, from three steps past the finish round to one
    # step before the gate.
    spacing = (lap + start_s - finish_s) / (len(numbers) + 3)
    children = {}

    def put(number, s):
        x, z, yaw = point_at(radius, abreast(radius, s))
        children[f"{PREFIX}{number}"] = {"position": [round(x, 3), 0, round(z, 3)],
                                         "rotation": [0, round(yaw, 3), 0]}

    put(START_POS, start_s)
    put(FINISH_SPOT, finish_s)
    for i, number in enumerate(numbers):
        put(number, finish_s + (i + 3) * spacing)
    transforms = [f"./{PREFIX}{START_POS}"] + [f"./{PREFIX}{n}" for n in numbers]
    return {
        # The authoring tool that made the list below, kept with its settings.
        "LaneDataCreator": {"prefix": PREFIX},
        "LaneData": {"FINISH_SPOT": f"./{PREFIX}{FINISH_SPOT}", "LaneTransforms": transforms},
        "children": children,
    }


def main():
    lanes = {f"Lane{i + 1}": lane(r) for i, r in enumerate(LANE_RADII)}
    prefab = {"children": lanes}
    with open("content/Prefabs/World/RaceLanes.json", "w") as out:
        out.write("// Made by tools/scenes/race_track.py: the lanes of the race track.\n")
        json.dump(prefab, out, separators=(",", ":"))
        out.write("\n")


if __name__ == "__main__":
    main()

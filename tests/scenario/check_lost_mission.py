"""Reads an event trace of a headless mission run and checks that the enemies took the base:
units spawned, attacks on buildings, the headquarters destroyed and then the mission failed."""
import json
import sys


def main(path):
    events = []
    with open(path, encoding="utf-8") as f:
        for line in f:
            events.append(json.loads(line))

    def first(pred):
        return next((i for i, e in enumerate(events) if pred(e)), None)

    def model(e):
        args = e.get("args") or [{}]
        return args[0] if isinstance(args[0], dict) else {}

    spawn = first(lambda e: e["event"] == "UnitEvent.UNIT_ADDED" and model(e).get("type") == "EnemyModel")
    attack = first(lambda e: e["event"] == "BattleEvents.BUILDING_UNDER_ATTACK")
    destroyed = first(lambda e: e["event"] == "BattleEvents.BUILDING_DESTROYED"
                      and model(e).get("buildingType") == "HEADQUARTERS")
    failed = first(lambda e: e["event"] == "MissionEvent.MISSION_FAILED")
    steps = [("an enemy spawned", spawn), ("a building attacked", attack),
             ("the headquarters destroyed", destroyed), ("the mission failed", failed)]
    last = -1
    for what, index in steps:
        if index is None:
            sys.exit(f"{path}: never {what}")
        if index < last:
            sys.exit(f"{path}: {what} came too early (event {index})")
        last = index
        print(f"{what}: frame {events[index]['frame']}")
    if first(lambda e: e["event"] == "MissionEvent.MISSION_COMPLETE") is not None:
        sys.exit(f"{path}: the mission was also completed")


if __name__ == "__main__":
    main(sys.argv[1])

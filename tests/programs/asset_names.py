"""Every picture, sound and caption that the sources spell out has been baked: asset_names.py SOURCES ASSETS"""

import json
import pathlib
import re
import sys

sources, assets = map(pathlib.Path, sys.argv[1:])


def read(path):
    return json.loads(path.read_text(encoding="utf-8"))


names = set(read(assets / "sound/sounds.json"))
for atlas in (assets / "art").glob("*.json"):
    names.update(read(atlas).get("sprites", ()))
folders = {name.partition("/")[0] for name in names}
codes = {entry["descriptionCode"] for entry in read(assets / "text/Langbase.json")["descriptions"]}

ASSET = re.compile(r'"(\w+)/([\w/]+)"')
CODE = re.compile(r'\b(?:Tr|GetDescription|Caption|UpperCaption|Dialog)\(\s*"([^"]+)"\s*[,)]')

missing = []
for file in sorted([*sources.rglob("*.cpp"), *sources.rglob("*.h")]):
    if "database" in file.parts or "cloud" in file.parts:
        continue
    text = re.sub(r"//.*", "", file.read_text(encoding="utf-8"))
    for folder, rest in ASSET.findall(text):
        # A family of sounds, or a name that the code completes, is the beginning of a baked name; a name within
        # an atlas that the code names apart ("city/block" of "outdoors") is a later part of one.
        wanted = f"{folder}/{rest}"
        if folder in folders and not any(name.startswith(wanted) or f"/{wanted}" in name for name in names):
            missing.append(f"{file}: no picture or sound {folder}/{rest}")
    missing += [f"{file}: no text {code}" for code in CODE.findall(text) if code not in codes]
sys.exit("\n".join(missing) or None)

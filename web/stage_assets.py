#!/usr/bin/python3
"""Stages what the browser build preloads: the game's assets and its fonts.

    web/stage_assets.py BUILD_ASSETS SOURCE_ASSETS STAGE [SOURCE_TREE]

STAGE/files/assets      the source assets overlaid by the build's (the build's win,
                        as in the engine's lookup), sounds as Ogg Vorbis, without the
                        review pictures that only people look at
STAGE/files/usr/share/fonts/...
                        the fallback fonts at the paths engine/render/FontLibrary.cpp
                        looks in, cut down to the scripts the game writes in and the
                        characters its texts use, in the text assets and in the
                        game's code (the full CJK collection is 40 MB)
STAGE/icon-*.png        the app icon for the manifest
STAGE/stamp             touched whenever anything staged changed

Work already done (same inputs) is kept, so a second run takes a moment.
"""
import hashlib
import json
import logging
import os
import shutil
import subprocess
import sys

from fontTools import subset
from fontTools.ttLib import TTCollection, TTFont

LEFT_OUT = {"contact_sheet.png", "review"}  # pictures for people reviewing the art
# Code whose texts are never drawn by the game: tests, the art generators, this folder.
CODE_LEFT_OUT = {"tests", "tools", "bench", "web", "docs", "java", "scripts", "cmake"}

# Ranges every Latin-script font keeps: Latin with its extensions and Vietnamese,
# Greek, Cyrillic, punctuation, currency, arrows, shapes and the card suits.
LATIN_GREEK_CYRILLIC = [(0x20, 0x7E), (0xA0, 0x24F), (0x259, 0x259), (0x2B0, 0x36F), (0x370, 0x3FF),
                        (0x400, 0x52F), (0x1E00, 0x1EFF), (0x2000, 0x206F), (0x20A0, 0x20CF),
                        (0x2100, 0x214F), (0x2190, 0x21FF), (0x2212, 0x2212), (0x25A0, 0x25FF),
                        (0x2600, 0x26FF), (0x2713, 0x2718), (0xFFFD, 0xFFFD)]
BASIC = [(0x20, 0x7E), (0xA0, 0xFF), (0x2000, 0x206F)]
FONTS = [  # (path, ranges kept whole; None: only the characters the texts use)
    ("truetype/dejavu/DejaVuSans.ttf", LATIN_GREEK_CYRILLIC),
    ("truetype/dejavu/DejaVuSans-Bold.ttf", LATIN_GREEK_CYRILLIC),
    ("truetype/noto/NotoSans-Regular.ttf", LATIN_GREEK_CYRILLIC),
    ("truetype/noto/NotoSans-Bold.ttf", LATIN_GREEK_CYRILLIC),
    ("truetype/noto/NotoSansArabic-Regular.ttf", BASIC + [(0x600, 0x6FF), (0x750, 0x77F), (0xFB50, 0xFDFF), (0xFE70, 0xFEFF)]),
    ("truetype/noto/NotoSansArabic-Bold.ttf", BASIC + [(0x600, 0x6FF), (0x750, 0x77F), (0xFB50, 0xFDFF), (0xFE70, 0xFEFF)]),
    ("truetype/noto/NotoSansHebrew-Regular.ttf", BASIC + [(0x590, 0x5FF), (0xFB1D, 0xFB4F)]),
    ("truetype/noto/NotoSansHebrew-Bold.ttf", BASIC + [(0x590, 0x5FF), (0xFB1D, 0xFB4F)]),
    ("truetype/noto/NotoSansThai-Regular.ttf", BASIC + [(0xE00, 0xE7F)]),
    ("truetype/noto/NotoSansThai-Bold.ttf", BASIC + [(0xE00, 0xE7F)]),
    # Han and Hangul are tens of thousands of glyphs: only those the texts use,
    # with the CJK punctuation, kana and full-width forms.
    ("opentype/noto/NotoSansCJK-Regular.ttc", [(0x3000, 0x30FF), (0xFF00, 0xFFEF)]),
    ("opentype/noto/NotoSansCJK-Bold.ttc", [(0x3000, 0x30FF), (0xFF00, 0xFFEF)]),
]
SYSTEM_FONTS = "/usr/share/fonts"
logging.getLogger("fontTools").setLevel(logging.ERROR)  # it lists every table it drops


def main():
    build_assets, source_assets, stage = sys.argv[1:4]
    tree = sys.argv[4] if len(sys.argv) > 4 else None
    changed = False
    files = os.path.join(stage, "files")
    changed |= stage_assets([source_assets, build_assets], os.path.join(files, "assets"))
    characters = text_characters([source_assets, build_assets], (".json", ".txt"))
    if tree:
        characters |= text_characters([tree], (".cpp", ".h"), skip=CODE_LEFT_OUT)
    changed |= stage_fonts(characters, os.path.join(files, "usr/share/fonts"),
                           os.path.join(stage, "font-keys"))
    changed |= stage_icons(os.path.join(os.path.dirname(os.path.abspath(__file__)), "icon.svg"), stage)
    stamp = os.path.join(stage, "stamp")
    if changed or not os.path.exists(stamp):
        with open(stamp, "w") as f:
            f.write("staged\n")


def newer(source, target):
    return not os.path.exists(target) or os.path.getmtime(source) > os.path.getmtime(target)


def stage_assets(roots, out):
    """Copies (sounds: encodes) every asset; removes staged files no longer wanted."""
    wanted = {}
    for root in roots:  # later roots win
        for folder, dirs, names in os.walk(root):
            rel = os.path.relpath(folder, root)
            dirs[:] = [d for d in dirs if not (rel == "." and d in LEFT_OUT)]
            for name in names:
                if rel == "." and name in LEFT_OUT:
                    continue
                path = os.path.normpath(os.path.join(rel, name))
                if name.endswith(".wav") and path.startswith("Audio" + os.sep):
                    path = path[:-4] + ".ogg"
                    # A sound the generator already wrote as Ogg is taken as it is.
                    if os.path.exists(os.path.join(folder, name[:-4] + ".ogg")):
                        continue
                wanted[path] = os.path.join(folder, name)
    changed = False
    for path, source in sorted(wanted.items()):
        target = os.path.join(out, path)
        if not newer(source, target):
            continue
        os.makedirs(os.path.dirname(target), exist_ok=True)
        if source.endswith(".wav"):
            # Quality 4 (about 128 kbit/s): a fifth of the wave file, and the mixer's own format.
            subprocess.run(["sox", "-q", source, "-C", "4", target + ".part.ogg"], check=True)
            os.replace(target + ".part.ogg", target)
        else:
            shutil.copy2(source, target)
        changed = True
    for folder, _, names in os.walk(out, topdown=False):
        for name in names:
            path = os.path.relpath(os.path.join(folder, name), out)
            if path not in wanted:
                os.remove(os.path.join(folder, name))
                changed = True
        if folder != out and not os.listdir(folder):
            os.rmdir(folder)
    return changed


def text_characters(roots, endings, skip=()):
    """Every character in the files with these endings (text assets, or code with texts in it)."""
    found = set()
    for root in roots:
        for folder, dirs, names in os.walk(root):
            if folder == root:
                dirs[:] = [d for d in dirs if d not in skip and not d.startswith((".", "build"))]
            for name in names:
                if name.endswith(endings):
                    with open(os.path.join(folder, name), encoding="utf-8", errors="ignore") as f:
                        found.update(ord(c) for c in f.read() if ord(c) >= 0x20)
    return found


def stage_fonts(characters, out, keys):
    """Subsets each font; a key file beside the stage (not preloaded) names the inputs of each."""
    changed = False
    for path, ranges in FONTS:
        source = os.path.join(SYSTEM_FONTS, path)
        if not os.path.exists(source):
            continue  # the engine skips a missing font too
        keep = set(characters)
        for first, last in ranges:
            keep.update(range(first, last + 1))
        target = os.path.join(out, path)
        key_file = os.path.join(keys, path + ".key")
        key = hashlib.sha256((source + str(os.path.getmtime(source)) + json.dumps(sorted(keep))).encode()).hexdigest()
        if os.path.exists(target) and os.path.exists(key_file) and open(key_file).read() == key:
            continue
        os.makedirs(os.path.dirname(target), exist_ok=True)
        options = subset.Options()
        options.layout_features = ["*"]  # shaping (Arabic joining, Thai marks) needs them all
        options.name_IDs = ["*"]
        options.hinting = False  # FreeType's own hinter draws them as well
        options.notdef_outline = True
        subsetter = subset.Subsetter(options)
        subsetter.populate(unicodes=keep)
        if path.endswith(".ttc"):
            # The engine opens face 0 of the collection; the staged file is a collection of that one.
            font = TTFont(source, fontNumber=0, lazy=False)
            subsetter.subset(font)
            collection = TTCollection()
            collection.fonts = [font]
            collection.save(target + ".part")
        else:
            font = TTFont(source, lazy=False)
            subsetter.subset(font)
            font.save(target + ".part")
        os.replace(target + ".part", target)
        os.makedirs(os.path.dirname(key_file), exist_ok=True)
        with open(key_file, "w") as f:
            f.write(key)
        changed = True
    return changed


def stage_icons(svg, stage):
    changed = False
    for size in (192, 512):
        target = os.path.join(stage, f"icon-{size}.png")
        if newer(svg, target):
            subprocess.run(["rsvg-convert", "-w", str(size), "-h", str(size), svg, "-o", target], check=True)
            changed = True
    return changed


if __name__ == "__main__":
    main()

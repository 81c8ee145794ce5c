#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2012-2027 Corvane Software
# SPDX-License-Identifier: GPL-3.0-or-later

"""Writes N font families for start-up timing: copies of Wine's small symbol.ttf,
each renamed in place to a family of its own ("S00001", ..., "T00000", ...), and a fontconfig
configuration that lists only them and the desktop's own interface faces
(DejaVu, and Liberation for the window's design faces).

    bench/startup/make-font-set.py 1600 /tmp/typeloom-fonts
    FONTCONFIG_FILE=/tmp/typeloom-fonts/fonts.conf ...
"""
import os
import sys

SOURCE = "/usr/share/wine/fonts/symbol.ttf"
DESKTOP_FACES = ["/usr/share/fonts/truetype/dejavu", "/usr/share/fonts/truetype/liberation2"]
OLD = "Symbol"


def renamed(data: bytes, name: str) -> bytes:
    # The name table holds the family in single-byte and UTF-16BE forms; the new
    # name has the old one's length, so no offsets move.
    data = data.replace(OLD.encode("latin-1"), name.encode("latin-1"))
    return data.replace(OLD.encode("utf-16-be"), name.encode("utf-16-be"))


def family_name(i: int) -> str:
    # Six characters, as long as "Symbol": S00001 to S99999, then T00000 on
    # for each further hundred thousand, so no offset in the file moves.
    name = chr(ord("S") + i // 100000) + "%05d" % (i % 100000)
    assert len(name) == len(OLD) and name[0] <= "Z", name
    return name


def main() -> None:
    count, folder = int(sys.argv[1]), sys.argv[2]
    fonts = os.path.join(folder, "fonts")
    os.makedirs(fonts, exist_ok=True)
    with open(SOURCE, "rb") as source:
        data = source.read()
    for i in range(1, count + 1):
        name = family_name(i)
        with open(os.path.join(fonts, name + ".ttf"), "wb") as out:
            out.write(renamed(data, name))
    dirs = "".join("  <dir>%s</dir>\n" % d for d in [fonts] + DESKTOP_FACES)
    with open(os.path.join(folder, "fonts.conf"), "w") as conf:
        conf.write('<?xml version="1.0"?>\n<!DOCTYPE fontconfig SYSTEM "fonts.dtd">\n'
                   "<fontconfig>\n%s  <cachedir>%s</cachedir>\n"
                   "  <alias><family>sans-serif</family><prefer><family>DejaVu Sans</family>"
                   "</prefer></alias>\n"
                   "</fontconfig>\n" % (dirs, os.path.join(folder, "cache")))


if __name__ == "__main__":
    main()

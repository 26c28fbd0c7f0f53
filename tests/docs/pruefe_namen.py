#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Every objectName the program gives (windows, controls, menu actions) stands in the name table docs/namen.md.

    pruefe_namen.py <source folder>
"""
import pathlib
import re
import sys

quelle = pathlib.Path(sys.argv[1])
tabelle = (quelle / 'docs' / 'namen.md').read_text(encoding='utf-8')
# `Edit1` … `Edit5` stands for the whole run of names.
genannt = set(re.findall(r'`(\w+)`', tabelle))
for anfang, ende in re.findall(r'`([A-Za-z]+\d+)` … `[A-Za-z]+?(\d+)`', tabelle):
    stamm, von = re.match(r'([A-Za-z]+)(\d+)', anfang).groups()
    genannt.update('%s%d' % (stamm, i) for i in range(int(von), int(ende) + 1))

namen = set()
for datei in (quelle / 'src').rglob('*.cpp'):
    text = datei.read_text(encoding='utf-8')
    namen.update(re.findall(r'setObjectName\(QStringLiteral\("(\w+)"\)', text))
    # Controls made by the toolkit's factories and labels: (parent, "Name", ...
    namen.update(re.findall(r'(?:tk::\w+|new tk::Label)\(\s*[\w>\-\[\]]+,\s*"(\w+)"', text))
    # Registry lines and menu entries: {A::Eintrag, "menu", "Name", ...} and eintragIn(menu, "Name", ...
    namen.update(re.findall(r'\{A::\w+, "\w*", "(\w+)"', text))
    namen.update(re.findall(r'(?:eintragIn|geplant|untermenue)\(\w+, "(\w+)"', text))
    for liste in re.findall(r"static const char \*const \w*(?:Namen|Ids)\[\w+\] = \{([^}]*)\}", text):
        namen.update(re.findall(r'"(\w+)"', liste))

fehlt = sorted(n for n in namen if n not in genannt)
if fehlt:
    print('objectNames missing in docs/namen.md: ' + ', '.join(fehlt))
    sys.exit(1)
print('%d objectNames, all in docs/namen.md' % len(namen))

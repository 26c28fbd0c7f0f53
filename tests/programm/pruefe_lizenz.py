#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Every source file of the project names its licence in an SPDX line, and the licence text is at the root.

    pruefe_lizenz.py <source folder>
"""
import pathlib
import sys

wurzel = pathlib.Path(sys.argv[1])
if 'GNU GENERAL PUBLIC LICENSE' not in (wurzel / 'LICENSE').read_text(encoding='utf-8'):
    print('LICENSE does not hold the GPL')
    sys.exit(1)
endungen = {'.cpp', '.h', '.cmake', '.py', '.sh'}
fehlt = []
for ordner in ('src', 'tests', 'bench', 'fuzz', 'scripts', 'packaging', '.ci'):
    for datei in sorted((wurzel / ordner).rglob('*')):
        if not datei.is_file() or 'corpus' in datei.parts:
            continue
        if datei.suffix in endungen or datei.name in ('CMakeLists.txt', 'run'):
            kopf = datei.read_text(encoding='utf-8').splitlines()[:3]
            if not any('SPDX-License-Identifier: GPL-3.0-or-later' in zeile for zeile in kopf):
                fehlt.append(str(datei.relative_to(wurzel)))
if 'SPDX-License-Identifier: GPL-3.0-or-later' not in (wurzel / 'CMakeLists.txt').read_text(encoding='utf-8'):
    fehlt.append('CMakeLists.txt')
if fehlt:
    print('no SPDX line: ' + ', '.join(fehlt))
    sys.exit(1)
print('every source file names its licence')

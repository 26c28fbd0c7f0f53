#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""One click of the left mouse button at a point of the screen of $DISPLAY, through the X server's test extension:
real input, which the window manager sees and answers as it answers a pupil's click.

    klick.py <x> <y>
"""
import os
import sys

from xsitzung import Sonde


def main(argumente):
    if len(argumente) != 2 or 'DISPLAY' not in os.environ:
        print(__doc__)
        return 2
    sonde = Sonde(os.environ['DISPLAY'])
    sonde.klick(int(argumente[0]), int(argumente[1]))
    # Returns once the X server has taken the click in, so that the caller's next look sees what it caused.
    sonde.d.sync()
    return 0


if __name__ == '__main__':
    sys.exit(main(sys.argv[1:]))

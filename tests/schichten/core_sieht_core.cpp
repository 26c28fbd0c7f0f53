// Must compile: a layer sees its own headers (the probe itself works).
#include "bruch.h"

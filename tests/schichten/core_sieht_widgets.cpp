// Must not compile: the maths core cannot see the widget layer.
#include "toolkit.h"

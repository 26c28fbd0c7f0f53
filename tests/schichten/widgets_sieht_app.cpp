// Must not compile: the widget layer cannot see the application.
#include "anwendung.h"

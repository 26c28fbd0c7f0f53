// Must not compile: the maths core links QtCore alone.
#include <QImage>

// The one window file that starts the Qt front: check-includes must let it.
#include "platform/qt/qt_front.h"

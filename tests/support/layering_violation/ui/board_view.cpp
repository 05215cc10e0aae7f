// A window file other than main.cpp that reaches into the Qt front: check-includes must refuse it.
#include "platform/qt/qt_front.h"

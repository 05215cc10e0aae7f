// A game file that reaches up for resource ids and a Qt header: check-includes must refuse it.
#include <QWidget>

#include "resources/ids.h"

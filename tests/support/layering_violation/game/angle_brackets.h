// A game file that reaches the layer's core in angle brackets: check-includes must refuse it.
#include <platform/core/core.h>
#include <string>

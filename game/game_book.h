#pragma once
// The opening book that the computer plays from when the settings say so.

#include "engine/opening_book.h"

// The book installed with the program, read on first use; empty when its file is missing or
// damaged, so that every position is then out of the book and the computer searches.
const OpeningBook& GameBook();

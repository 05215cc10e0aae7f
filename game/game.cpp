#include "game/game.h"

Position g_game{};
std::mutex g_gameMutex;

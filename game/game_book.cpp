#include "game/game_book.h"

const OpeningBook& GameBook()
{
    static const OpeningBook book = [] {
        OpeningBook b;
        b.Load(BookPath());
        return b;
    }();
    return book;
}

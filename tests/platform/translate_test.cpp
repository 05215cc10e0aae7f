// The lookup without a translator: the English texts as the code writes them, their arguments,
// their plurals, and a template's paragraphs, each looked up on its own.

#include "platform/translate.h"

#include <gtest/gtest.h>

#include <string>

TEST(Translate, ArgumentsAndPluralsWithoutATranslator)
{
    struct Case {
        std::string got, want;
    };
    const Case cases[] = {
        {Tr("StatusLine", "Black to move (you)"), "Black to move (you)"},
        {TrArg("%2 to %1.", {"20", "44"}), "44 to 20."},
        {TrArg("%1 and %10", {"a", "b", "c", "d", "e", "f", "g", "h", "i", "j"}), "a and j"},
        {TrArg("%1 stays %1", {"%2", "x"}), "%2 stays %2"},  // an argument is never read as a mark
        {TrArg("Move %1 '%2'", {"3", "%1"}), "Move 3 '%1'"},
        {TrArg("100%, %1%", {"5"}), "100%, 5%"},
        {TrArg("%10", {"a"}), "a0"},
        {Tr("Review", "%n mistake(s)", nullptr, 1), "1 mistake"},
        {Tr("Review", "%n mistake(s)", nullptr, 0), "0 mistakes"},
        {Tr("Review", "%n mistake(s), %n move(s)", nullptr, 12), "12 mistakes, 12 moves"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.got, c.want);
}

TEST(Translate, ATemplateIsLookedUpParagraphByParagraph)
{
    static std::string seen;
    seen.clear();
    SetTranslateFunction([](const char*, const char* text, int) {
        seen += std::string("[") + text + "]";
        return std::string(text) == "Two\nlines" ? std::string("Zwei\nZeilen") : std::string(text);
    });
    EXPECT_EQ(TrTemplate("Dialog", "One\n\nTwo\nlines\n\nThree"), "One\n\nZwei\nZeilen\n\nThree");
    EXPECT_EQ(seen, "[One][Two\nlines][Three]");
    EXPECT_EQ(TrTemplate("Dialog", nullptr), "");
    SetTranslateFunction(nullptr);
}

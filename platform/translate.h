// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Every text the user reads goes through Tr, so that the Qt front can show it in the user's
// language. Without a translator installed (the tests, the engine tool) Tr gives the English text
// back unchanged, which is the text the program was written with.
//
// Whole sentences with numbered arguments ("Black wins %1 to %2."), never sentences pieced
// together from parts; the context names the part of the program the text belongs to
// ("StatusLine", "Menu", "MoveList", ...) so that a translator sees where it is shown.

#include <initializer_list>
#include <string>

// Marks a text in a constant table (a menu or dialog template) for the translation tools; the
// table keeps the English text, and whoever shows it passes it through Tr with the same context.
#define TR_NOOP(context, text) text

std::string Tr(const char* context, const char* text);
// The same with a count: "%n" in the text is replaced by n, and a translation may have one form
// per plural case. The English text writes its plural as "(s)", "%n mistake(s)": without a
// translation it reads "1 mistake" and "2 mistakes". The comment (or nullptr) tells the translator what the text is
// about; it is the third argument because that is where the translation tools look for it.
std::string Tr(const char* context, const char* text, const char* comment, int n);

// A template's text (a menu item, a dialog's title or control): a long text such as the help is
// marked paragraph by paragraph, so each paragraph separated by a blank line is looked up on its
// own and a change to one leaves the others' translations standing.
std::string TrTemplate(const char* context, const char* text);

// Replaces %1, %2, ... in the pattern by the arguments in order.
std::string TrArg(std::string pattern, std::initializer_list<std::string> args);

// "(s)" in an English text with a count: "" for 1, "s" otherwise.
std::string EnglishPlural(std::string text, int n);

// Installed once by the front before the first window exists.
using TranslateFunction = std::string (*)(const char* context, const char* text, int n);
void SetTranslateFunction(TranslateFunction translate);

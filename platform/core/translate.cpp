/*
 * Turns source text into displayed text through one process-wide function pointer, and falls back
 * to the text itself while none is set. A count of -1 tells that function that the text carries no
 * number. In the fallback, a counted text first gets its English ending and then its number.
 * TrTemplate sends a long text through Tr one paragraph at a time, and TrArg fills the numbered
 * marks of a pattern.
 */
#include "platform/translate.h"

#include <atomic>
#include <string_view>

namespace {

std::atomic<TranslateFunction> g_translate{nullptr};

std::string ReplaceCount(std::string text, int n)
{
    const std::string count = std::to_string(n);
    // The search resumes behind the inserted digits, so they are not scanned again.
    for (size_t at = text.find("%n"); at != std::string::npos; at = text.find("%n", at + count.size()))
        text.replace(at, 2, count);
    return text;
}

}  // namespace

std::string EnglishPlural(std::string text, int n)
{
    const std::string ending = n == 1 ? "" : "s";
    for (size_t at = text.find("(s)"); at != std::string::npos; at = text.find("(s)", at + ending.size()))
        text.replace(at, 3, ending);
    return text;
}

void SetTranslateFunction(TranslateFunction translate) { g_translate.store(translate); }

std::string Tr(const char* context, const char* text)
{
    const TranslateFunction translate = g_translate.load();
    return translate ? translate(context, text, -1) : std::string(text);
}

std::string Tr(const char* context, const char* text, const char* /*comment*/, int n)
{
    const TranslateFunction translate = g_translate.load();
    return translate ? translate(context, text, n) : ReplaceCount(EnglishPlural(text, n), n);
}

std::string TrTemplate(const char* context, const char* text)
{
    if (!text)
        return {};
    const std::string_view all = text;
    std::string result;
    // The <= matters: a text ending in a blank line has one more, empty paragraph, and its
    // separator is kept.
    for (size_t start = 0; start <= all.size();) {
        size_t end = all.find("\n\n", start);
        if (end == std::string_view::npos)
            end = all.size();
        if (start > 0)
            result += "\n\n";
        result += Tr(context, std::string(all.substr(start, end - start)).c_str());
        start = end + 2;
    }
    return result;
}

std::string TrArg(std::string pattern, std::initializer_list<std::string> args)
{
    // One pass into a new string, so that an argument is never read as a mark itself; "%10" is
    // the tenth argument when there are ten, else "%1" followed by a 0.
    std::string out;
    out.reserve(pattern.size());
    for (size_t i = 0; i < pattern.size(); ++i) {
        size_t number = 0, length = 0;
        // With three arguments "%10" stops at 1, because 10 exceeds the count, and the 0 stays as
        // text. "%0" matches nothing and is copied unchanged.
        for (size_t k = i + 1; k < pattern.size() && k <= i + 2 && pattern[k] >= '0' && pattern[k] <= '9'; ++k) {
            const size_t longer = number * 10 + static_cast<size_t>(pattern[k] - '0');
            if (longer < 1 || longer > args.size())
                break;
            number = longer;
            length = k - i;
        }
        if (pattern[i] != '%' || length == 0) {
            out += pattern[i];
            continue;
        }
        out += *(args.begin() + (number - 1));
        i += length;
    }
    return out;
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/core/profile_text.h"

namespace platform {

namespace {

constexpr std::string_view kTrailer = "end";

constexpr char kHexDigits[] = "0123456789abcdef";

int HexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

std::string EncodeName(const std::string& name)
{
    std::string out;
    for (const char ch : name) {
        const auto c = static_cast<unsigned char>(ch);
        if (c > ' ' && c <= '~' && c != '%') {
            out += ch;
        } else {
            out += '%';
            out += kHexDigits[c >> 4];
            out += kHexDigits[c & 15];
        }
    }
    return out;
}

std::optional<std::string> DecodeName(std::string_view text)
{
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c == '%') {
            if (i + 2 >= text.size())
                return std::nullopt;
            const int hi = HexValue(text[i + 1]), lo = HexValue(text[i + 2]);
            if (hi < 0 || lo < 0)
                return std::nullopt;
            out += static_cast<char>(hi << 4 | lo);
            i += 2;
        } else if (c > ' ' && c <= '~') {
            out += static_cast<char>(c);
        } else {
            return std::nullopt;
        }
    }
    return out;
}

std::string EncodeValue(const std::string& value)
{
    std::string out = "x";
    for (const char ch : value) {
        const auto c = static_cast<unsigned char>(ch);
        out += kHexDigits[c >> 4];
        out += kHexDigits[c & 15];
    }
    return out;
}

std::optional<std::string> DecodeValue(std::string_view text)
{
    if (text.empty() || text[0] != 'x' || text.size() % 2 != 1)
        return std::nullopt;
    std::string out;
    for (size_t i = 1; i < text.size(); i += 2) {
        const int hi = HexValue(text[i]), lo = HexValue(text[i + 1]);
        if (hi < 0 || lo < 0)
            return std::nullopt;
        out += static_cast<char>(hi << 4 | lo);
    }
    return out;
}

}  // namespace

std::string SerialiseProfile(const ProfileEntries& entries)
{
    std::string out(kProfileHeader);
    for (const auto& [name, value] : entries)
        out += EncodeName(name.first) + " " + EncodeName(name.second) + " " + EncodeValue(value) + "\n";
    out += kTrailer;
    out += '\n';
    return out;
}

std::optional<ProfileEntries> ParseProfile(std::string_view text)
{
    ProfileEntries entries;
    size_t pos = 0;
    bool first = true;
    bool ended = false;
    while (pos < text.size()) {
        const size_t end = text.find('\n', pos);
        if (end == std::string::npos)
            return std::nullopt;  // every line, the last one too, ends with a newline
        const std::string_view line(text.data() + pos, end - pos);
        pos = end + 1;
        if (ended)
            return std::nullopt;  // nothing may follow the trailer
        if (first) {
            if (line != kProfileHeader.substr(0, kProfileHeader.size() - 1))
                return std::nullopt;
            first = false;
            continue;
        }
        if (line == kTrailer) {
            ended = true;
            continue;
        }
        const size_t s1 = line.find(' ');
        const size_t s2 = s1 == std::string_view::npos ? s1 : line.find(' ', s1 + 1);
        if (s2 == std::string_view::npos || line.find(' ', s2 + 1) != std::string_view::npos)
            return std::nullopt;
        auto app = DecodeName(line.substr(0, s1));
        auto key = DecodeName(line.substr(s1 + 1, s2 - s1 - 1));
        auto value = DecodeValue(line.substr(s2 + 1));
        if (!app || !key || !value || app->empty() || key->empty())
            return std::nullopt;
        if (!entries.emplace(std::pair(std::move(*app), std::move(*key)), std::move(*value)).second)
            return std::nullopt;  // the same entry twice: which one was meant is unknown
    }
    if (!ended)
        return std::nullopt;
    return entries;
}

}  // namespace platform

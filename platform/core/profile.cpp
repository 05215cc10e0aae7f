// The user profile: PrfQueryProfileData, PrfWriteProfileData on HINI_USERPROFILE.
//
// One per-user file, $XDG_CONFIG_HOME/vantrel/profile (else ~/.config/vantrel/profile), holds byte
// strings by application name and key. It is plain text so that a person can read it:
//
//     vantrel-profile 1
//     Vantrel SETTINGS x01000000020000000200000001000000090000000100000000000000
//     end
//
// Names are written with every byte outside '!'..'~' and '%' itself as %XX; values are hex after an
// 'x'. The closing "end" line tells a complete file from a cut one.
//
// A write never leaves a half-written profile behind: the whole new file is written beside the old
// one, flushed to the disk and renamed over it, so a crash at any moment leaves either the old or
// the new file. A file that cannot be parsed reads as holding no entries; before the first write
// over it, it is kept as profile.damaged so that nothing in it is lost. A file that exists but
// cannot be read at all (permissions, I/O error) is never replaced: the write fails instead.
//
// The file is read on every call, so two programs sharing it see each other's writes; one mutex
// keeps the read-modify-write of this process's threads from interleaving.

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "platform/core/profile_testing.h"
#include "platform/pm.h"

namespace {

using Entries = std::map<std::pair<std::string, std::string>, std::string>;

constexpr const char* kHeader = "vantrel-profile 1";
constexpr const char* kTrailer = "end";

std::mutex g_profileMutex;
void (*g_midWriteHook)() = nullptr;  // guarded by g_profileMutex

// The directory of the profile, or empty when neither variable gives an absolute path.
std::string ProfileDirectory()
{
    // Relative paths in these variables are to be ignored, as the XDG base directory rules say.
    const char* config = std::getenv("XDG_CONFIG_HOME");
    if (config && config[0] == '/')
        return std::string(config) + "/vantrel";
    const char* home = std::getenv("HOME");
    if (home && home[0] == '/')
        return std::string(home) + "/.config/vantrel";
    if (const passwd* pw = getpwuid(getuid()); pw && pw->pw_dir && pw->pw_dir[0] == '/')
        return std::string(pw->pw_dir) + "/.config/vantrel";
    return {};
}

// ---- text form ---------------------------------------------------------------------------------------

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

std::string Serialise(const Entries& entries)
{
    std::string out = std::string(kHeader) + "\n";
    for (const auto& [name, value] : entries)
        out += EncodeName(name.first) + " " + EncodeName(name.second) + " " + EncodeValue(value) + "\n";
    out += std::string(kTrailer) + "\n";
    return out;
}

// nullopt when the text is not a whole profile.
std::optional<Entries> Parse(const std::string& text)
{
    Entries entries;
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
            if (line != kHeader)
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

// ---- the file ----------------------------------------------------------------------------------------

enum class FileState { Missing, Good, Damaged, Unreadable };

struct Profile {
    FileState state = FileState::Missing;
    Entries entries;  // empty unless Good
};

Profile ReadProfile(const std::string& path)
{
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return {errno == ENOENT ? FileState::Missing : FileState::Unreadable, {}};
    std::string text;
    char buffer[65536];
    for (;;) {
        const ssize_t n = read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            close(fd);
            return {FileState::Unreadable, {}};
        }
        if (n == 0)
            break;
        text.append(buffer, static_cast<size_t>(n));
    }
    close(fd);
    auto entries = Parse(text);
    if (!entries)
        return {FileState::Damaged, {}};
    return {FileState::Good, std::move(*entries)};
}

bool WriteAll(int fd, const char* data, size_t size)
{
    while (size > 0) {
        const ssize_t n = write(fd, data, size);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        data += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

bool MakeDirectories(const std::string& dir)
{
    for (size_t slash = dir.find('/', 1);; slash = dir.find('/', slash + 1)) {
        const std::string prefix = dir.substr(0, slash);
        if (mkdir(prefix.c_str(), 0700) != 0 && errno != EEXIST)
            return false;
        if (slash == std::string::npos)
            return true;
    }
}

// Replaces the file at path by text: a new file in the same directory, flushed, then renamed.
bool ReplaceFile(const std::string& dir, const std::string& path, const std::string& text)
{
    std::string temp = dir + "/profile.XXXXXX";
    const int fd = mkostemp(temp.data(), O_CLOEXEC);
    if (fd < 0)
        return false;
    const size_t half = text.size() / 2;
    bool ok = WriteAll(fd, text.data(), half);
    if (ok && g_midWriteHook)
        g_midWriteHook();
    ok = ok && WriteAll(fd, text.data() + half, text.size() - half);
    ok = ok && fsync(fd) == 0;
    ok = close(fd) == 0 && ok;
    ok = ok && rename(temp.c_str(), path.c_str()) == 0;
    if (!ok) {
        unlink(temp.c_str());
        return false;
    }
    // The rename itself reaches the disk with the directory.
    if (const int dirFd = open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); dirFd >= 0) {
        fsync(dirFd);
        close(dirFd);
    }
    return true;
}

bool ValidName(const char* name) { return name != nullptr && name[0] != '\0'; }

}  // namespace

BOOL PrfQueryProfileData(HINI ini, const char* app, const char* key, void* buffer, ULONG* length)
{
    if (length == nullptr)
        return FALSE;
    const ULONG room = *length;
    *length = 0;
    if (ini != HINI_USERPROFILE || !ValidName(app) || !ValidName(key) || (buffer == nullptr && room > 0))
        return FALSE;
    const std::string dir = ProfileDirectory();
    if (dir.empty())
        return FALSE;

    std::lock_guard lock(g_profileMutex);
    const Profile profile = ReadProfile(dir + "/profile");
    const auto it = profile.entries.find({app, key});
    if (it == profile.entries.end())
        return FALSE;
    const size_t given = std::min<size_t>(room, it->second.size());
    if (given > 0)
        std::memcpy(buffer, it->second.data(), given);
    *length = static_cast<ULONG>(given);
    return TRUE;
}

BOOL PrfWriteProfileData(HINI ini, const char* app, const char* key, const void* data, ULONG length)
{
    if (ini != HINI_USERPROFILE || !ValidName(app) || !ValidName(key) || (data == nullptr && length > 0))
        return FALSE;
    const std::string dir = ProfileDirectory();
    if (dir.empty() || !MakeDirectories(dir))
        return FALSE;
    const std::string path = dir + "/profile";

    std::lock_guard lock(g_profileMutex);
    Profile profile = ReadProfile(path);
    if (profile.state == FileState::Unreadable)
        return FALSE;  // what it holds is unknown, so it must not be replaced
    if (profile.state == FileState::Damaged && rename(path.c_str(), (dir + "/profile.damaged").c_str()) != 0)
        return FALSE;
    profile.entries[{app, key}] = length ? std::string(static_cast<const char*>(data), length) : std::string();
    return ReplaceFile(dir, path, Serialise(profile.entries)) ? TRUE : FALSE;
}

namespace platform {

void SetProfileMidWriteHook(void (*hook)())
{
    std::lock_guard lock(g_profileMutex);
    g_midWriteHook = hook;
}

}  // namespace platform

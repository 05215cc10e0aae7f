// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Points XDG_CONFIG_HOME at a fresh temporary directory for the lifetime of one test, so that tests
// never see or touch the user's real profile.

#include <cstdlib>
#include <filesystem>
#include <string>

class TempConfigHome {
public:
    TempConfigHome()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "vantrel-test-XXXXXX").string();
        root_ = mkdtemp(pattern.data());
        setenv("XDG_CONFIG_HOME", root_.c_str(), 1);
    }
    ~TempConfigHome()
    {
        unsetenv("XDG_CONFIG_HOME");
        std::error_code ignored;
        std::filesystem::remove_all(root_, ignored);
    }
    TempConfigHome(const TempConfigHome&) = delete;
    TempConfigHome& operator=(const TempConfigHome&) = delete;

    const std::filesystem::path& Root() const { return root_; }
    std::filesystem::path Dir() const { return root_ / "vantrel"; }
    std::filesystem::path ProfilePath() const { return Dir() / "profile"; }

private:
    std::filesystem::path root_;
};

#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace launcher::testing {

// A new empty folder for one test, removed with everything in it at the end.
class ScratchFolder {
public:
    // Makes the folder; its path holds no full stop, which would change how a launcher
    // candidate in it is tried.
    ScratchFolder();
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    // The folder's absolute path, symbolic links resolved.
    const std::filesystem::path& path() const { return path_; }

    // Writes a file at `relative` (making its folders) with the given text and mode bits.
    std::filesystem::path write(const std::string& relative, const std::string& text,
                                std::filesystem::perms mode) const;

private:
    std::filesystem::path path_;
};

// The lines of a text file; none when it does not exist.
std::vector<std::string> readLines(const std::filesystem::path& file);

// The whole content of a file; empty when it does not exist.
std::string readFile(const std::filesystem::path& file);

}  // namespace launcher::testing

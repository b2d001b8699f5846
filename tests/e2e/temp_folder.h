#pragma once

#include <string>

namespace e2e {

// A fresh folder under the system's temporary folder, removed with everything in it when
// the object goes away.
class TempFolder {
public:
    // Creates the folder; the prefix starts its name.
    explicit TempFolder(const std::string& prefix = "e2e");
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    // The folder's absolute path.
    const std::string& path() const { return path_; }
    // The path of a name inside the folder.
    std::string operator/(const std::string& name) const { return path_ + "/" + name; }

private:
    std::string path_;
};

// The whole content of a file; empty when it cannot be read.
std::string fileContent(const std::string& path);
// True when the path names an existing file or folder.
bool exists(const std::string& path);
// Writes the file with the given permission bits, replacing it.
void writeFile(const std::string& path, const std::string& content, unsigned mode = 0644);

}  // namespace e2e

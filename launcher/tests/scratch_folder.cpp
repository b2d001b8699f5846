#include "scratch_folder.h"

#include <stdlib.h>

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace launcher::testing {

namespace fs = std::filesystem;

ScratchFolder::ScratchFolder() {
    fs::path base = fs::temp_directory_path();
    if (base.string().find('.') != std::string::npos) base = "/tmp";
    std::string pattern = (base / "launcherXXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot make " + pattern);
    path_ = fs::canonical(pattern);
    if (path_.string().find('.') != std::string::npos) {
        fs::remove_all(path_);
        throw std::runtime_error("scratch folder path holds a full stop: " + path_.string());
    }
}

ScratchFolder::~ScratchFolder() {
    std::error_code ignored;
    fs::remove_all(path_, ignored);
}

fs::path ScratchFolder::write(const std::string& relative, const std::string& text,
                              fs::perms mode) const {
    const fs::path file = path_ / relative;
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
    fs::permissions(file, mode);
    return file;
}

std::vector<std::string> readLines(const fs::path& file) {
    std::vector<std::string> lines;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

std::string readFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream content;
    content << in.rdbuf();
    return content.str();
}

}  // namespace launcher::testing

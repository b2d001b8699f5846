/*
 * Passes the copy-file half of PrinterPlatform on to the platform library, so that a derived
 * printer has to supply only spool and may still override the rest.
 */
#include "printer_platform.h"

namespace quiz {

std::optional<FileProblem> PrinterPlatform::save(const std::string& file, const std::string& job) {
    // The empty header means that a copy file gets nothing but jobs.
    return platform::appendWhole(file, job, {.header = "", .newFileMode = 0644, .lockPatience = copyFilePatience});
}

std::string PrinterPlatform::pathIn(const std::string& folder, const std::string& name) const {
    return platform::pathIn(folder, name);
}

std::string PrinterPlatform::fullPath(const std::string& file) const { return platform::fullPath(file); }

bool PrinterPlatform::isCurrentFolder(const std::string& folder) const { return platform::sameFile(folder, "."); }

}  // namespace quiz

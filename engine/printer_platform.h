#pragma once

#include <chrono>
#include <optional>
#include <string>

#include "whole_append.h"

namespace quiz {

// Why a copy file did not take a copy.
using FileProblem = platform::AppendProblem;

// Why the system's spooler did not take a job.
struct SpoolProblem {
    std::string reason;   // as the student's notice says it
    std::string message;  // the spooler's own words (lp's error output, the Windows spooler's
                          // error text); empty when it said nothing
};

// What a platform's printer does beneath PrinterChannel: it hands a job to the system's
// spooler and appends it to a copy file. Gathering the job, the fallback to the copy files
// and every text the student reads are the channel's.
class PrinterPlatform {
public:
    // How long another program may hold a copy file's lock before the copy is not kept there.
    static constexpr std::chrono::milliseconds copyFilePatience{2000};

    virtual ~PrinterPlatform() = default;

    // Hands the job to the system's spooler under the title; why it did not take it,
    // nothing when it did.
    virtual std::optional<SpoolProblem> spool(const std::string& title, const std::string& job) = 0;
    // Appends the job whole to the file (a path as pathIn gives it), on a line of its own,
    // under the file's lock; writes only to a regular file, never through a symbolic link
    // and never blocking. What stood in the way, nothing when every byte was written.
    virtual std::optional<FileProblem> save(const std::string& file, const std::string& job);
    // The copy file's name in the folder (empty: the current one), as the system opens it.
    virtual std::string pathIn(const std::string& folder, const std::string& name) const;
    // The file's full path, as the user would type it.
    virtual std::string fullPath(const std::string& file) const;
    // Whether the folder is the current folder, however it is spelled.
    virtual bool isCurrentFolder(const std::string& folder) const;
};

}  // namespace quiz

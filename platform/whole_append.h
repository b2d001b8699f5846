#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// What goes with a record appended to a file of records.
struct AppendRules {
    std::string_view header;  // written first when the file is new or empty; nothing when empty
    unsigned newFileMode = 0644;  // POSIX permission bits of a new file, less the umask (see appendWhole)
    std::chrono::milliseconds lockPatience{2000};  // how long another writer may hold the lock
};

// The earlier form of a file's records: a file begun with the earlier header keeps getting
// records of that form, so that what reads it goes on working.
struct EarlierForm {
    std::string_view header;  // the first line of a file begun in that form; empty: there is none
    std::string_view record;  // the record in that form
};

// Why a file did not take a record.
struct AppendProblem {
    // What stood in the way.
    enum class Kind {
        SymbolicLink,    // the name is a symbolic link (on Windows any reparse point): not followed
        NotRegularFile,  // a FIFO, a device or a folder: not written to
        Locked,          // another writer held the lock longer than the rules allow
        System,          // the system refused; `systemText` says why
    };

    Kind kind = Kind::System;  // what stood in the way
    std::string systemText;    // the system's own words, without a full stop, for System
    bool partLeft = false;     // System: a part of the record stays in the file, which could not be cut back
};

// Why the file did not take the record, as the student's notice and the lines on standard
// error say it: the system's own words, or ours.
std::string fileProblemText(const AppendProblem& problem);

// Paths are UTF-8 (on Windows, opened and named through the wide-character functions).

// Appends the record at the end of the file, on a line of its own, in one write under an
// exclusive lock on the file (flock on POSIX, LockFileEx on Windows), so that records of
// many processes appending at once are neither torn nor interleaved. A new file is made;
// only a regular file is written to, never through a symbolic link and never blocking on a
// FIFO or device. A file whose last byte cannot be read (one the user may append to but not
// read) takes the record all the same. A record that cannot be written whole leaves the
// file at the length it had. A new file in a folder with the set-group-ID bit (a group's
// shared folder) may be read and written by the group whatever the umask, so that every
// account of the group can append to it; elsewhere it gets the rules' mode less the umask.
// A file that exists keeps its mode. A file that begins with the earlier form's header, or
// whose beginning cannot be read, takes the record of that form instead. What stood in the
// way, nothing when every byte was written.
std::optional<AppendProblem> appendWhole(const std::string& file, std::string_view record, const AppendRules& rules,
                                         const EarlierForm& earlier = {});

// How a file ends, for what goes before a record appended to it.
enum class FileEnd {
    Empty,           // nothing in it
    LineEnd,         // a line feed
    CarriageReturn,  // a bare carriage return: the start of a line end
    Text,            // anything else
    Unknown,         // something that could not be read
};

// The bytes to append to a file that ends so: in an empty file the header, then the record;
// elsewhere first what ends the last line (the line feed alone after a bare carriage return,
// carriage return and line feed after text or an unread end), then the record.
std::string appendedBytes(FileEnd end, std::string_view header, std::string_view record);

// The record for a file that begins with `start` (its first bytes, as many as the earlier
// header has; nothing when they could not be read): the earlier record for a file begun
// with the earlier header or whose beginning could not be read, else the record itself.
// An empty file takes the record itself.
std::string_view recordForStart(std::optional<std::string_view> start, bool empty, std::string_view record,
                                const EarlierForm& earlier);

// The name in the folder as the system opens it; the name alone when the folder is empty
// (the current one). No separator is doubled.
std::string pathIn(const std::string& folder, const std::string& name);

// The path in full, as the user would type it: from the root (on Windows, the drive), with
// no separator doubled.
std::string fullPath(const std::string& path);

// Whether both paths name one existing file or folder, however each is spelled (".",
// "../here", a symbolic link): the same file on the same device (on Windows, volume).
bool sameFile(const std::string& first, const std::string& second);

}  // namespace platform

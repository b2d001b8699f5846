#pragma once

#include <string>
#include <vector>

namespace quiz {

// One copy file that was offered a copy the printer did not take.
struct CopyFileTry {
    std::string file;     // its full path
    std::string problem;  // why it did not take the copy, as the notice says it; empty when it did
};

// How a print job ended, as the printer reports it to the runner.
struct PrintOutcome {
    // Where the copy went.
    enum class Kind {
        Printed,  // the printer (or spooler) took it
        Saved,    // the printer did not take it; it was kept in a file
        Lost,     // it could be neither printed nor kept
    };

    Kind kind = Kind::Printed;      // where the copy went
    std::string printerProblem;     // why the printer did not take it (Saved and Lost)
    std::vector<CopyFileTry> files;  // the copy files offered it, in order; when Saved the last took it
    std::string errorLine;          // Lost: the line for standard error, with its line end
    std::string spoolerMessage;     // what the spooler itself said of it, when it said anything
};

}  // namespace quiz

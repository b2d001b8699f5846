#pragma once

#include <string>

namespace quiz {

// How a print job ended, as the printer reports it to the runner.
struct PrintOutcome {
    // Where the copy went.
    enum class Kind {
        Printed,  // the printer (or spooler) took it
        Saved,    // the printer did not take it; it was kept in a file
        Lost,     // it could be neither printed nor kept
    };

    Kind kind = Kind::Printed;   // where the copy went
    std::string file;            // the full path of the file it was or would have been kept in
    std::string printerProblem;  // why the printer did not take it (Saved and Lost)
    std::string fileProblem;     // why the file did not take it (Lost)
};

}  // namespace quiz

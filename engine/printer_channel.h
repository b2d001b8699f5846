#pragma once

#include "line_column.h"
#include "print_outcome.h"

namespace quiz {

// The line printer: 80-column lines ended by carriage return and line feed, no page
// control. The printed line stays open until a line end is sent, so a line can be built
// by several prints.
class PrinterChannel : public LineColumn {
public:
    // The copy is complete: hands everything printed since the last job over as one job,
    // and says where it went.
    virtual PrintOutcome finishJob() = 0;
};

}  // namespace quiz

#pragma once

#include "line_column.h"
#include "output_step.h"

namespace quiz {

// The line printer: 80-column lines ended by carriage return and line feed, no page
// control. The printed line stays open across statements until a line end is sent.
class PrinterChannel : public LineColumn {
public:
    // Carries out one printer step whose value is already literal.
    void perform(const OutputStep& step);
    // The copy is complete: hands everything printed since the last job over as one job.
    virtual void finishJob() = 0;
};

}  // namespace quiz

#pragma once

#include <string_view>
#include <vector>

#include "output_step.h"
#include "printer_channel.h"
#include "score_tally.h"
#include "text_screen.h"

namespace quiz {

// The values a pass gives to steps whose source is not literal.
struct PassValues {
    std::string_view studentName;  // the name read at the greeting
    const ScoreTally* tally = nullptr;  // the counts of the pass
    float questionNumber = 0.0f;   // the number being listed
};

// The step with its value taken from the pass: the name as text, a count or number as value.
OutputStep resolved(const OutputStep& step, const PassValues& values);

// The screen and the printer of one program, each step sent to its own channel.
struct Channels {
    TextScreen& screen;       // the console
    PrinterChannel& printer;  // the line printer

    // Carries out one step on its channel, its value taken from the pass.
    void perform(const OutputStep& step, const PassValues& values = {});
    // Carries out the steps in order.
    void perform(const std::vector<OutputStep>& steps, const PassValues& values = {});
};

}  // namespace quiz

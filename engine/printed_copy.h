#pragma once

#include <string_view>

#include "printer_channel.h"
#include "score_tally.h"
#include "section_bank.h"
#include "text_screen.h"

namespace quiz {

// Prints the record of the pass as one print job: the missed numbers, the name with both
// counts and every question with its key line. The screen gets only blank lines. Returns
// where the job went.
PrintOutcome printCopy(TextScreen& screen, PrinterChannel& printer, const SectionBank& bank, const ScoreTally& tally,
               std::string_view studentName);

}  // namespace quiz

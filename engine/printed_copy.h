#pragma once

#include <string>

#include "channels.h"
#include "score_tally.h"
#include "section_bank.h"

namespace quiz {

// Prints the record of the pass as one print job: the missed numbers, the name with both
// counts and every question with its key line. The screen gets only blank lines.
void printCopy(Channels& channels, const SectionBank& bank, const ScoreTally& tally,
               const std::string& studentName);

}  // namespace quiz

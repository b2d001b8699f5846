#pragma once

#include "section_bank.h"

namespace aidexam2 {
// The nurse-aide series two bank: its screens, settings and questions 21 to 40.
const quiz::SectionBank& bank();
}  // namespace aidexam2

#pragma once

#include "section_bank.h"

namespace aidexam1 {
// The nurse-aide series one bank: its screens, settings and questions 1 to 20.
const quiz::SectionBank& bank();
}  // namespace aidexam1

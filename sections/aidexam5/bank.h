#pragma once

#include "section_bank.h"

namespace aidexam5 {
// The nurse-aide series five bank: questions 81 to 100 with their screens and copy.
const quiz::SectionBank& bank();
}  // namespace aidexam5

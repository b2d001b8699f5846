#pragma once

#include "section_bank.h"

namespace aidexam4 {
// The nurse-aide series four bank: questions 61 to 80 with their screens and copy.
const quiz::SectionBank& bank();
}  // namespace aidexam4

#pragma once

#include "section_bank.h"

namespace aidexam3 {
// The nurse-aide series three bank: questions 41 to 60 with their screens and copy.
const quiz::SectionBank& bank();
}  // namespace aidexam3

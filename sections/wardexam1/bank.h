#pragma once

#include "section_bank.h"

namespace wardexam1 {
// The vocational-nurse section 1 bank: its screens, settings and questions 1 to 20.
const quiz::SectionBank& bank();
}  // namespace wardexam1

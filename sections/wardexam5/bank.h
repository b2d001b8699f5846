#pragma once

#include "section_bank.h"

namespace wardexam5 {
// The vocational-nurse section V bank: its screens, settings and questions 81 to 100.
const quiz::SectionBank& bank();
}  // namespace wardexam5

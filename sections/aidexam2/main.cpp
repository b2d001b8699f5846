#include "bank.h"
#include "console_main.h"

int main() { return quiz::runOnConsole(aidexam2::bank(), "aidexam2"); }

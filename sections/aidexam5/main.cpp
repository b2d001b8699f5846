#include "bank.h"
#include "console_main.h"

int main() { return quiz::runOnConsole(aidexam5::bank(), "aidexam5"); }

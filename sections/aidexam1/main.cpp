#include "bank.h"
#include "console_main.h"

int main() { return quiz::runOnConsole(aidexam1::bank(), "aidexam1"); }

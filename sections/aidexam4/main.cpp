#include "bank.h"
#include "console_main.h"

int main() { return quiz::runOnConsole(aidexam4::bank(), "aidexam4"); }

#include "bank.h"
#include "console_main.h"

int main() { return quiz::runOnConsole(aidexam3::bank(), "aidexam3"); }

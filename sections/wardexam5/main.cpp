#include "bank.h"
#include "console_main.h"

int main() { return quiz::runOnConsole(wardexam5::bank(), "wardexam5"); }

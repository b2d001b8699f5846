#include "bank.h"
#include "console_main.h"

int main() { return quiz::runOnConsole(wardexam1::bank(), "wardexam1"); }

#include "bank.h"
#include "console_main.h"

int main(int argc, char** argv) { return quiz::runOnConsole(wardexam5::bank(), "wardexam5", argc, argv); }

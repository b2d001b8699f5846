#include "bank.h"
#include "console_main.h"

int main(int argc, char** argv) { return quiz::runOnConsole(aidexam1::bank(), "aidexam1", argc, argv); }

#include "bank.h"
#include "console_main.h"

int main(int argc, char** argv) { return quiz::runOnConsole(aidexam4::bank(), "aidexam4", argc, argv); }

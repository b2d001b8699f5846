#include "bank.h"
#include "console_main.h"

int main(int argc, char** argv) { return quiz::runOnConsole(aidexam2::bank(), "aidexam2", argc, argv); }

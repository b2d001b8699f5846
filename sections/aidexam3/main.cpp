#include "bank.h"
#include "console_main.h"

int main(int argc, char** argv) { return quiz::runOnConsole(aidexam3::bank(), "aidexam3", argc, argv); }

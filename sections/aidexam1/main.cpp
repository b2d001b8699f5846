#include "bank.h"
#include "quiz_runner.h"

int main(int argc, char** argv) { return quiz::runOnConsole(aidexam1::bank(), "aidexam1", argc, argv); }

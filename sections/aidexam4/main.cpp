#include "bank.h"
#include "quiz_runner.h"

int main(int argc, char** argv) { return quiz::runOnConsole(aidexam4::bank(), "aidexam4", argc, argv); }

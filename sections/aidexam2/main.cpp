#include "bank.h"
#include "quiz_runner.h"

int main(int argc, char** argv) { return quiz::runOnConsole(aidexam2::bank(), "aidexam2", argc, argv); }

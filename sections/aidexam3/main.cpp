#include "bank.h"
#include "quiz_runner.h"

int main(int argc, char** argv) { return quiz::runOnConsole(aidexam3::bank(), "aidexam3", argc, argv); }

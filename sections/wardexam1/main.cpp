#include "bank.h"
#include "quiz_runner.h"

int main(int argc, char** argv) { return quiz::runOnConsole(wardexam1::bank(), "wardexam1", argc, argv); }

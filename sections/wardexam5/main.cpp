#include "bank.h"
#include "quiz_runner.h"

int main(int argc, char** argv) { return quiz::runOnConsole(wardexam5::bank(), "wardexam5", argc, argv); }

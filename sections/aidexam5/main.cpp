/*
 * Runs the aidexam5 bank as a console program, returning the runner's status.
 */
#include "bank.h"
#include "quiz_runner.h"

int main(int argc, char** argv) { return quiz::runOnConsole(aidexam5::bank(), "aidexam5", argc, argv); }

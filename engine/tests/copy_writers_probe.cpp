// A program that saves copies, for the tests of many programs saving to one copy file:
// "FILE WRITER COUNT" appends COUNT copies of a hundred 80-column lines, each line naming
// the writer and the copy, through the platform's printer. Ends with status 0 when every
// copy was saved, 1 (and the reason on standard error) when one was not.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "printer_channel.h"

int main(int argc, char** argv) {
    if (argc != 4) return 2;
    const std::string file = argv[1];
    const std::string writer = argv[2];
    const int count = std::atoi(argv[3]);
    quiz::SystemPrinter printer;
    int lost = 0;
    for (int copy = 0; copy < count; ++copy) {
        std::string job;
        for (int line = 0; line < 100; ++line) {
            std::string text = "writer " + writer + " copy " + std::to_string(copy) + " ";
            text.resize(80, '.');
            job += text + "\r\n";
        }
        if (const auto problem = printer.save(file, job)) {
            std::fprintf(stderr, "copy %d: %s\n", copy, problem->systemText.c_str());
            ++lost;
        }
    }
    return lost == 0 ? 0 : 1;
}

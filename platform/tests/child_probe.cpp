// A child for the platform tests: "line TEXT NAME VALUE" ends with status 0 when its first
// input line is TEXT and its environment holds NAME=VALUE, 3 otherwise; "wait" waits a
// minute.
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <string>
#include <thread>

int main(int argc, char** argv) {
    if (argc == 2 && std::strcmp(argv[1], "wait") == 0) {
        std::this_thread::sleep_for(std::chrono::minutes(1));
        return 0;
    }
    if (argc != 5 || std::strcmp(argv[1], "line") != 0) return 2;
    std::string line;
    std::getline(std::cin, line);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    const char* value = std::getenv(argv[3]);
    return line == argv[2] && value != nullptr && std::strcmp(value, argv[4]) == 0 ? 0 : 3;
}

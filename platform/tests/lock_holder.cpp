// Holds a file's lock, for the tests of a writer that must wait for it: "FILE MARKER
// MILLISECONDS" takes the exclusive lock on FILE as the appending writers take it, then
// makes MARKER, holds the lock so long and ends.
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <thread>

#ifdef _WIN32
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/file.h>
#endif

int main(int argc, char** argv) {
    if (argc != 4) return 2;
#ifdef _WIN32
    HANDLE file = CreateFileA(argv[1], GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                              nullptr, OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    OVERLAPPED whole{};
    if (file == INVALID_HANDLE_VALUE || !LockFileEx(file, LOCKFILE_EXCLUSIVE_LOCK, 0, MAXDWORD, MAXDWORD, &whole)) return 1;
#else
    const int file = ::open(argv[1], O_RDWR | O_CREAT, 0644);
    if (file < 0 || ::flock(file, LOCK_EX) != 0) return 1;
#endif
    std::ofstream(argv[2]) << "locked\n";
    std::this_thread::sleep_for(std::chrono::milliseconds(std::atoi(argv[3])));
    return 0;
}

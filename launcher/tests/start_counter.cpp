// Loaded into the launcher with LD_PRELOAD: writes one line to the file named by
// START_COUNT_FILE for every process the launcher starts ("fork", "vfork", "posix_spawn NAME",
// "posix_spawnp NAME") and for every program a child of it executes ("execve NAME"), then
// does what was asked. At load it takes itself and the file's name out of the launcher's
// environment, so that what the launcher starts is neither counted nor given them.
#include <dlfcn.h>
#include <fcntl.h>
#include <spawn.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <initializer_list>

namespace {

char recordFile[4096];

// Appends one line in one write; only calls that may be made between fork and exec.
void record(const char* what, const char* name) {
    if (recordFile[0] == '\0') return;
    char line[4200];
    std::size_t length = 0;
    for (const char* part : {what, name == nullptr ? "" : " ", name == nullptr ? "" : name, "\n"}) {
        const std::size_t size = std::strlen(part);
        if (length + size > sizeof line) return;
        std::memcpy(line + length, part, size);
        length += size;
    }
    const int fd = ::open(recordFile, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (fd < 0) return;
    ssize_t ignored = ::write(fd, line, length);
    (void)ignored;
    ::close(fd);
}

template <typename Function>
Function next(const char* symbol) {
    return reinterpret_cast<Function>(::dlsym(RTLD_NEXT, symbol));
}

__attribute__((constructor)) void takeOverTheRecordFile() {
    if (const char* file = std::getenv("START_COUNT_FILE")) {
        std::strncpy(recordFile, file, sizeof recordFile - 1);
    }
    ::unsetenv("START_COUNT_FILE");
    ::unsetenv("LD_PRELOAD");
}

}  // namespace

extern "C" {

pid_t fork() {
    record("fork", nullptr);
    return next<pid_t (*)()>("fork")();
}

// A wrapper cannot return into a vfork child's borrowed stack, so the counted vfork is a fork.
pid_t vfork() {
    record("vfork", nullptr);
    return next<pid_t (*)()>("fork")();
}

int execve(const char* path, char* const argv[], char* const envp[]) {
    record("execve", path);
    return next<int (*)(const char*, char* const[], char* const[])>("execve")(path, argv, envp);
}

int posix_spawn(pid_t* pid, const char* path, const posix_spawn_file_actions_t* actions,
                const posix_spawnattr_t* attributes, char* const argv[], char* const envp[]) {
    record("posix_spawn", path);
    using Spawn = int (*)(pid_t*, const char*, const posix_spawn_file_actions_t*, const posix_spawnattr_t*,
                          char* const[], char* const[]);
    return next<Spawn>("posix_spawn")(pid, path, actions, attributes, argv, envp);
}

int posix_spawnp(pid_t* pid, const char* file, const posix_spawn_file_actions_t* actions,
                 const posix_spawnattr_t* attributes, char* const argv[], char* const envp[]) {
    record("posix_spawnp", file);
    using Spawn = int (*)(pid_t*, const char*, const posix_spawn_file_actions_t*, const posix_spawnattr_t*,
                          char* const[], char* const[]);
    return next<Spawn>("posix_spawnp")(pid, file, actions, attributes, argv, envp);
}

}  // extern "C"

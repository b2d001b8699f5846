#include "process_start.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <vector>

#include "write_all.h"

namespace launcher {

namespace {

std::vector<char*> pointersTo(std::vector<std::string>& texts) {
    std::vector<char*> pointers;
    for (std::string& text : texts) pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
}

void setDisposition(int signal, void (*handler)(int), struct sigaction* previous) {
    struct sigaction action {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    sigaction(signal, &action, previous);
}

// Runs in the child: returns only when the program could not be executed.
void execute(char* const* argv, char* const* envp, int reportFd) {
    setDisposition(SIGINT, SIG_DFL, nullptr);
    setDisposition(SIGQUIT, SIG_DFL, nullptr);
    execve(argv[0], argv, envp);
    const int error = errno;
    writeAll(reportFd, std::string_view(reinterpret_cast<const char*>(&error), sizeof error));
}

}  // namespace

bool startProcess(const StartRequest& request) {
    std::vector<std::string> argumentTexts{request.program};
    argumentTexts.insert(argumentTexts.end(), request.arguments.begin(), request.arguments.end());
    std::vector<std::string> environmentTexts;
    if (request.environment != nullptr) environmentTexts = *request.environment;
    const std::vector<char*> argv = pointersTo(argumentTexts);
    const std::vector<char*> envp = pointersTo(environmentTexts);

    // The child writes the error of a failed exec into this pipe; a successful exec closes
    // it without a word, so the parent can tell "not started" from a program's own failure.
    int report[2];
    if (pipe(report) != 0) return false;
    fcntl(report[0], F_SETFD, FD_CLOEXEC);
    fcntl(report[1], F_SETFD, FD_CLOEXEC);

    struct sigaction previousInterrupt {};
    struct sigaction previousQuit {};
    setDisposition(SIGINT, SIG_IGN, &previousInterrupt);
    setDisposition(SIGQUIT, SIG_IGN, &previousQuit);

    const pid_t child = fork();
    if (child == 0) {
        execute(argv.data(), envp.data(), report[1]);
        _exit(127);
    }
    close(report[1]);

    bool started = false;
    if (child > 0) {
        int error = 0;
        ssize_t got;
        do {
            got = read(report[0], &error, sizeof error);
        } while (got < 0 && errno == EINTR);
        started = got == 0;
        int status = 0;
        while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
        }
    }
    close(report[0]);

    sigaction(SIGINT, &previousInterrupt, nullptr);
    sigaction(SIGQUIT, &previousQuit, nullptr);
    return started;
}

}  // namespace launcher

#include "program_run.h"

#include <fcntl.h>
#include <pty.h>
#include <termios.h>
#include <sys/socket.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>

#include "scratch_folder.h"

namespace launcher::testing {

ProgramRun runLauncherProgram(const std::filesystem::path& folder,
                              const std::vector<std::string>& environment,
                              const std::filesystem::path& captures, bool interruptsIgnored,
                              Screen screen) {
    const std::string errFile = (captures / "launcher.err").string();
    std::vector<std::string> texts = environment;
    std::vector<char*> envp;
    for (std::string& text : texts) envp.push_back(text.data());
    envp.push_back(nullptr);
    std::string binary = LAUNCHER_BINARY;
    char* argv[] = {binary.data(), nullptr};

    // outPair[0] is read here, outPair[1] is the launcher's standard output.
    int outPair[2];
    if (screen == Screen::Terminal) {
        if (openpty(&outPair[0], &outPair[1], nullptr, nullptr, nullptr) != 0) throw std::runtime_error("openpty failed");
        termios raw{};
        tcgetattr(outPair[1], &raw);
        cfmakeraw(&raw);
        tcsetattr(outPair[1], TCSANOW, &raw);
        fcntl(outPair[0], F_SETFD, FD_CLOEXEC);
        fcntl(outPair[1], F_SETFD, FD_CLOEXEC);
    } else if (socketpair(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0, outPair) != 0) {
        throw std::runtime_error("socketpair failed");
    }
    const pid_t child = fork();
    if (child < 0) throw std::runtime_error("fork failed");
    if (child == 0) {
        const int in = open("/dev/null", O_RDONLY);
        const int out = outPair[1];
        const int err = open(errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (in < 0 || out < 0 || err < 0 || chdir(folder.c_str()) != 0) _exit(200);
        dup2(in, STDIN_FILENO);
        dup2(out, STDOUT_FILENO);
        dup2(err, STDERR_FILENO);
        signal(SIGINT, interruptsIgnored ? SIG_IGN : SIG_DFL);
        signal(SIGQUIT, interruptsIgnored ? SIG_IGN : SIG_DFL);
        execve(argv[0], argv, envp.data());
        _exit(201);
    }
    close(outPair[1]);
    ProgramRun run;
    // Read while the launcher runs, so that a full socket buffer never holds it up.
    char record[65536];
    // The terminal reports an error once no program holds it any more.
    for (;;) {
        const ssize_t got = screen == Screen::Terminal ? read(outPair[0], record, sizeof record)
                                                       : recv(outPair[0], record, sizeof record, 0);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) break;
        if (screen == Screen::Socket) run.outWrites.emplace_back(record, static_cast<std::size_t>(got));
        run.out.append(record, static_cast<std::size_t>(got));
    }
    close(outPair[0]);
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }

    run.exited = WIFEXITED(status);
    run.status = run.exited ? WEXITSTATUS(status) : WTERMSIG(status);
    run.err = readFile(errFile);
    return run;
}

}  // namespace launcher::testing

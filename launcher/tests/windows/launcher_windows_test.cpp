// The built Windows launcher run as a program, with stand-ins for KESTO in fresh folders:
// a small test program copied as KESTO.com, KESTO.exe or a file of another name, and a
// KESTO.bat for the interpreter.
#include <gtest/gtest.h>
#include <windows.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "search_cases.h"

namespace launcher::testing {
namespace {

namespace fs = std::filesystem;

using Lines = std::vector<std::string>;

// The launcher's output goes to a file here: plain text with the Windows line end, no colour.
const std::string waitScreen = "   Loading Files please wait ...............\r\n";
const std::string notStarted = "launcher: KESTO could not be started\n";

fs::path testFolder() {
    char module[MAX_PATH];
    GetModuleFileNameA(nullptr, module, MAX_PATH);
    return fs::path(module).parent_path();
}

std::string readFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream content;
    content << in.rdbuf();
    return content.str();
}

Lines readLines(const fs::path& file) {
    Lines lines;
    std::istringstream in(readFile(file));
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

// What one run of the launcher did.
struct LauncherRun {
    DWORD status = 0;  // its exit code
    std::string out;   // its standard output
    std::string err;   // its standard error
};

HANDLE inheritable(const fs::path& file, DWORD access, DWORD disposition) {
    SECURITY_ATTRIBUTES attributes{sizeof attributes, nullptr, TRUE};
    return CreateFileA(file.string().c_str(), access, FILE_SHARE_READ | FILE_SHARE_WRITE, &attributes,
                       disposition, FILE_ATTRIBUTE_NORMAL, nullptr);
}

// Each test runs the launcher in cwd\ of a fresh folder under the temporary folder; the
// folder's name holds no full stop, which would change how a candidate in it is tried.
class LauncherProgram : public ::testing::Test {
protected:
    void SetUp() override {
        static int serial = 0;
        root_ = fs::temp_directory_path() /
                ("launcher" + std::to_string(GetCurrentProcessId()) + "x" + std::to_string(++serial));
        ASSERT_EQ(root_.string().find('.'), std::string::npos) << root_;
        fs::remove_all(root_);
        fs::create_directories(cwd());
    }
    void TearDown() override {
        std::error_code ignored;
        fs::remove_all(root_, ignored);
    }

    fs::path cwd() const { return root_ / "cwd"; }
    fs::path record() const { return root_ / "record"; }
    std::string root() const { return root_.string(); }

    // Copies the test program to `relative` (a name of any extension).
    void probe(const std::string& relative) const {
        fs::create_directories((root_ / relative).parent_path());
        fs::copy_file(testFolder() / "kesto_probe.exe", root_ / relative, fs::copy_options::overwrite_existing);
    }
    void write(const std::string& relative, const std::string& text) const {
        fs::create_directories((root_ / relative).parent_path());
        std::ofstream(root_ / relative, std::ios::binary) << text;
    }

    // What the test program writes when started from `relative` with `command` as its
    // command line.
    Lines recordOf(const std::string& relative, const std::string& command) const {
        return {"module:" + (root_ / relative).string(), "command:" + command, "cwd:" + cwd().string(),
                "env:passed"};
    }

    // `text` with every {T} replaced by the folder's path.
    std::string rooted(std::string text) const {
        for (std::size_t at; (at = text.find("{T}")) != std::string::npos;) text.replace(at, 3, root());
        return text;
    }

    // Runs the built launcher with exactly these variables and the test's own three; with
    // `ownConsole` on a console of its own, as when started from a console window.
    LauncherRun run(const Lines& variables, bool ownConsole = false) const {
        Lines environment = variables;
        environment.push_back("LAUNCHER_TEST_VALUE=passed");
        environment.push_back("LAUNCHER_TEST_RECORD=" + record().string());
        environment.push_back("SystemRoot=" + systemRoot());
        std::string block;
        for (const std::string& entry : environment) block += entry + '\0';
        block += '\0';

        const fs::path outFile = root_ / "launcher.out";
        const fs::path errFile = root_ / "launcher.err";
        STARTUPINFOA startup{};
        startup.cb = sizeof startup;
        startup.dwFlags = STARTF_USESTDHANDLES;
        startup.hStdInput = inheritable("NUL", GENERIC_READ, OPEN_EXISTING);
        startup.hStdOutput = inheritable(outFile, GENERIC_WRITE, CREATE_ALWAYS);
        startup.hStdError = inheritable(errFile, GENERIC_WRITE, CREATE_ALWAYS);

        const std::string launcher = (testFolder().parent_path() / "launcher.exe").string();
        std::string line = "\"" + launcher + "\"";
        PROCESS_INFORMATION process{};
        LauncherRun result;
        if (CreateProcessA(launcher.c_str(), line.data(), nullptr, nullptr, TRUE,
                           ownConsole ? CREATE_NEW_CONSOLE : 0, block.data(),
                           cwd().string().c_str(), &startup, &process)) {
            WaitForSingleObject(process.hProcess, 60000);
            GetExitCodeProcess(process.hProcess, &result.status);
            CloseHandle(process.hThread);
            CloseHandle(process.hProcess);
        } else {
            ADD_FAILURE() << "the launcher did not start: " << launcher << " (Windows error " << GetLastError() << ")";
        }
        for (HANDLE handle : {startup.hStdInput, startup.hStdOutput, startup.hStdError}) CloseHandle(handle);
        result.out = readFile(outFile);
        result.err = readFile(errFile);
        return result;
    }

    static std::string systemRoot() {
        char folder[MAX_PATH];
        GetWindowsDirectoryA(folder, MAX_PATH);
        return folder;
    }
    static std::string commandInterpreter() {
        char name[MAX_PATH];
        GetSystemDirectoryA(name, MAX_PATH);
        return std::string(name) + "\\cmd.exe";
    }

private:
    fs::path root_;
};

// The search cases as Windows spells them, but for a file without permission to run,
// which Windows does not know apart from a file that cannot be read.
std::vector<SearchCase> windowsCases() {
    std::vector<SearchCase> cases;
    for (SearchCase search : searchCases()) {
        bool runnable = true;
        for (auto& [relative, kind] : search.files) {
            runnable = runnable && kind != FileKind::NotExecutable;
            relative = spelled(relative, ';', '\\');
        }
        if (!runnable) continue;
        search.path = spelled(search.path, ';', '\\');
        search.started = spelled(search.started, ';', '\\');
        search.startedAs = spelled(search.startedAs, ';', '\\');
        cases.push_back(search);
    }
    return cases;
}

class LauncherSearch : public LauncherProgram, public ::testing::WithParamInterface<SearchCase> {};

TEST_P(LauncherSearch, StartsTheFirstCandidateThatLoads) {
    for (const auto& [relative, kind] : GetParam().files) {
        if (kind == FileKind::Program) probe(relative);
        if (kind == FileKind::NotLoadable) write(relative, "no program here\r\n");
    }
    const LauncherRun result = run({"PATH=" + rooted(GetParam().path), "COMSPEC=" + commandInterpreter()});
    EXPECT_EQ(result.status, 0u);
    EXPECT_EQ(result.out, waitScreen);
    EXPECT_EQ(result.err, "");
    EXPECT_EQ(readLines(record()),
              recordOf(GetParam().started, "\"" + rooted(GetParam().startedAs) + "\" AIDEXAM /L"));
}

INSTANTIATE_TEST_SUITE_P(Order, LauncherSearch, ::testing::ValuesIn(windowsCases()), searchCaseName);

// Each name is looked at before it is started: a folder under a program's name, and a long
// PATH of folders that are not there, are passed over; the file after them starts.
TEST_F(LauncherProgram, StartsTheFileBehindNamesThatAreNoFile) {
    fs::create_directories(cwd() / "KESTO.com");
    probe("cwd\\KESTO.exe");
    LauncherRun result = run({});
    EXPECT_EQ(result.status, 0u);
    EXPECT_EQ(readLines(record()), recordOf("cwd\\KESTO.exe", "\"KESTO.exe\" AIDEXAM /L"));

    fs::remove(cwd() / "KESTO.exe");
    fs::remove(record());
    probe("last\\KESTO.com");
    std::string path;
    for (int i = 0; i < 9999; ++i) path += "g;";
    result = run({"PATH=" + path + root() + "\\last"});
    EXPECT_EQ(result.status, 0u);
    EXPECT_EQ(result.err, "");
    EXPECT_EQ(readLines(record()), recordOf("last\\KESTO.com", "\"" + root() + "\\last\\KESTO.com\" AIDEXAM /L"));
}

TEST_F(LauncherProgram, InterpreterRunsABatchFileWithTheWholeCommand) {
    write("bin\\KESTO.bat", "@>>\"%LAUNCHER_TEST_RECORD%\" echo bat:%*\r\n");
    for (const std::string& comspec : {commandInterpreter(), commandInterpreter() + " /Q",
                                       commandInterpreter() + "/Q"}) {
        std::error_code ignored;
        fs::remove(record(), ignored);
        const LauncherRun result = run({"PATH=" + root() + "\\bin", "COMSPEC=" + comspec});
        EXPECT_EQ(result.status, 0u) << comspec;
        EXPECT_EQ(result.out, waitScreen) << comspec;
        EXPECT_EQ(readLines(record()), Lines{"bat:AIDEXAM /L"}) << comspec;
    }
}

TEST_F(LauncherProgram, EndsWithZeroWhateverTheProgramReturned) {
    probe("cwd\\KESTO.exe");
    const LauncherRun result = run({"LAUNCHER_TEST_EXIT=7"});
    EXPECT_EQ(result.status, 0u);
    EXPECT_EQ(result.err, "");
    EXPECT_EQ(readLines(record()), recordOf("cwd\\KESTO.exe", "\"KESTO.exe\" AIDEXAM /L"));
}

TEST_F(LauncherProgram, EndsWithZeroWhenTheInterpreterFindsNothing) {
    const LauncherRun result = run({"PATH=" + root() + "\\a", "COMSPEC=" + commandInterpreter()});
    EXPECT_EQ(result.status, 0u);
    EXPECT_EQ(result.out.substr(0, waitScreen.size()), waitScreen);
    EXPECT_EQ(result.err.find(notStarted), std::string::npos);
}

TEST_F(LauncherProgram, SaysSoAndEndsWith127WhenNothingStarts) {
    probe("a\\KESTO");
    for (const Lines& variables : {Lines{}, Lines{"PATH=" + root() + "\\a"},
                                   Lines{"COMSPEC=" + root() + "\\none\\cmd.exe"},
                                   Lines{"COMSPEC=" + root() + "\\a\\KESTO.txt"}}) {
        const LauncherRun result = run(variables);
        EXPECT_EQ(result.status, 127u);
        EXPECT_EQ(result.out, waitScreen);
        EXPECT_EQ(result.err, notStarted);
    }
    EXPECT_TRUE(readLines(record()).empty());
}

// The program sends Ctrl-C to its console and must receive it with its own handler, which a
// launcher that ignored Ctrl-C outright would pass on disabled. (Under wine the event does
// not reach the launcher's own process, so that the launcher outlives it is not seen here.)
TEST_F(LauncherProgram, CtrlCReachesTheProgram) {
    probe("cwd\\KESTO.com");
    const LauncherRun result = run({"LAUNCHER_TEST_CTRL_C=1"}, true);
    EXPECT_EQ(result.status, 0u);
    Lines expected = recordOf("cwd\\KESTO.com", "\"KESTO.com\" AIDEXAM /L");
    expected.push_back("interrupted:1");
    EXPECT_EQ(readLines(record()), expected);
}

}  // namespace
}  // namespace launcher::testing

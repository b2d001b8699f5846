// The Windows programs run under wine, in a private prefix that this test program makes for
// itself with tools/wine-prefix and removes at the end: ctest runs each test as a program of
// its own, so each test has its own prefix, and with it its own wine server and printers,
// and the tests run side by side. ./dev test makes one template for the run
// (WINE_PREFIX_TEMPLATE), which tools/wine-prefix copies in a fraction of a second. The
// user's own prefix is never used. Without wine or the Windows build the tests are skipped
// with the reason, or fail when CI is "true".
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "print_scheduler.h"
#include "tested_program.h"

namespace e2e {
namespace {

class WinePrefix : public ::testing::Environment {
public:
    void SetUp() override {
        std::string missing;
        if (std::system("PATH=$PATH:/usr/bin:/bin command -v wine >/dev/null 2>&1") != 0)
            missing = "wine is not installed (Debian packages wine and wine64; ./dev installs them)";
        for (const TestedProgram* program : testedPrograms())
            if (missing.empty() && !std::filesystem::exists(program->path))
                missing = program->path + " is not built (./dev windows builds it)";
        if (!missing.empty()) {
            if (printingRequired()) {
                std::fprintf(stderr, "CI is \"true\", so the Windows tests must run: %s\n", missing.c_str());
                std::exit(1);
            }
            GTEST_SKIP() << missing;
        }
        own_ = madePrefix();
        if (own_.empty()) {
            std::fprintf(stderr, "%s make gave no prefix\n", E2E_WINE_PREFIX);
            std::exit(1);
        }
        ::setenv("WINEPREFIX", own_.c_str(), 1);
    }
    void TearDown() override {
        if (own_.empty()) return;
        const std::string remove = std::string(E2E_WINE_PREFIX) + " remove '" + own_ + "'";
        [[maybe_unused]] const int removed = std::system(remove.c_str());
        ::unsetenv("WINEPREFIX");
    }

private:
    // A prefix made by the project's one prefix script, which prints its path.
    static std::string madePrefix() {
        const std::string make = std::string(E2E_WINE_PREFIX) + " make";
        FILE* made = ::popen(make.c_str(), "r");
        if (made == nullptr) return {};
        std::string path;
        char buffer[4096];
        while (std::fgets(buffer, sizeof buffer, made) != nullptr) path += buffer;
        ::pclose(made);
        while (!path.empty() && path.back() == '\n') path.pop_back();
        return path;
    }

    std::string own_;  // the prefix this test program made
};

[[maybe_unused]] ::testing::Environment* const winePrefix = ::testing::AddGlobalTestEnvironment(new WinePrefix);

}  // namespace
}  // namespace e2e

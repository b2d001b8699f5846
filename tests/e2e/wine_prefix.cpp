// The Windows programs run under wine. ./dev test gives the whole run one private prefix
// (WINEPREFIX); run on its own, this test program makes one for itself in a temporary
// folder and removes it at the end. The user's own prefix is never used. Without wine or
// the Windows build the tests are skipped with the reason, or fail when CI is "true".
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "print_scheduler.h"
#include "temp_folder.h"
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
        if (std::getenv("WINEPREFIX") != nullptr) return;
        own_ = std::make_unique<TempFolder>("e2e-wine");
        ::setenv("WINEPREFIX", own_->path().c_str(), 1);
        ::setenv("WINEDEBUG", "-all", 1);
        ::setenv("WINEDLLOVERRIDES", "mscoree,mshtml=", 1);
        // A server that stays keeps wine's background programs alive for the whole run, so
        // that no test program starts them and has its terminal held open by them.
        [[maybe_unused]] const int server = std::system("wineserver -p >/dev/null 2>&1 </dev/null");
        if (std::system("timeout 300 wineboot -i >/dev/null 2>&1 </dev/null") != 0)
            std::fprintf(stderr, "wineboot did not finish; the Windows tests may fail\n");
    }
    void TearDown() override {
        if (!own_) return;
        [[maybe_unused]] const int stopped = std::system("wineserver -k >/dev/null 2>&1");
        own_.reset();
        ::unsetenv("WINEPREFIX");
    }

private:
    std::unique_ptr<TempFolder> own_;
};

[[maybe_unused]] ::testing::Environment* const winePrefix = ::testing::AddGlobalTestEnvironment(new WinePrefix);

}  // namespace
}  // namespace e2e

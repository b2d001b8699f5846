// Many programs saving copies to one copy file at the same moment, as the programs of a
// lab do in a shared folder: every copy is kept, whole, and none is lost.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "child_process.h"

namespace fs = std::filesystem;

namespace {

constexpr int writers = 16;
constexpr int copiesEach = 20;

TEST(CopyFileWriters, EveryCopyOfManyProgramsSavingAtOnceIsKeptWhole) {
    const fs::path folder = fs::temp_directory_path() / ("copy-writers-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    const std::string file = (folder / "wardexam1.prn").string();

    std::vector<platform::Child> children;
    for (int w = 0; w < writers; ++w) {
        platform::ChildProgram probe;
        probe.program = COPY_WRITERS_PROBE;
        probe.arguments = {file, std::to_string(w), std::to_string(copiesEach)};
        probe.quiet = true;
        const platform::ChildStart start = platform::startChild(probe);
        ASSERT_TRUE(start.child) << "the probe could not be started";
        children.push_back(*start.child);
    }
    for (const platform::Child& child : children)
        EXPECT_EQ(platform::waitForChild(child), platform::ChildEnd::Succeeded) << "a writer lost a copy";

    // Each copy is a hundred lines naming its writer and copy, one after the other.
    std::ifstream in(file, std::ios::binary);
    std::stringstream all;
    all << in.rdbuf();
    const std::string text = all.str();
    std::map<std::string, int> linesOfCopy;
    std::string previous;
    int runs = 0;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2) {
        const std::string line = text.substr(start, end - start);
        ASSERT_EQ(line.size(), 80u) << "a torn line at byte " << start;
        const std::string copy = line.substr(0, line.find(" ."));
        if (copy != previous) ++runs;
        previous = copy;
        ++linesOfCopy[copy];
    }
    EXPECT_EQ(start, text.size()) << "the file ends in the middle of a line";
    EXPECT_EQ(linesOfCopy.size(), static_cast<std::size_t>(writers * copiesEach)) << "copies were lost";
    EXPECT_EQ(runs, writers * copiesEach) << "copies were interleaved";
    for (const auto& [copy, lines] : linesOfCopy) EXPECT_EQ(lines, 100) << copy;
    std::error_code ignored;
    fs::remove_all(folder, ignored);
}

}  // namespace

#include "installed_files.h"

#include <algorithm>
#include <cstdlib>

#include "command_run.h"
#include "section_programs.h"

namespace packaging {

namespace {

InstalledProgram sectionProgram(const std::string& name) {
    return {name, "bin/" + name, "share/man/man1/" + name + ".1.gz",
            "share/applications/" + packageName + "-" + name + ".desktop"};
}

}  // namespace

const std::vector<InstalledProgram>& installedPrograms() {
#define SECTION_PROGRAM(name) sectionProgram(#name),
    static const std::vector<InstalledProgram> programs{
        SECTION_PROGRAMS(SECTION_PROGRAM)
        {"launcher", "libexec/" + packageName + "/launcher", "share/man/man1/launcher.1nursing.gz", ""},
    };
#undef SECTION_PROGRAM
    return programs;
}

const InstalledProgram& reportProgram() {
    static const InstalledProgram report{"nursing-exams-report", "bin/nursing-exams-report",
                                         "share/man/man1/nursing-exams-report.1.gz", ""};
    return report;
}

void PrintTo(const InstalledProgram& program, std::ostream* out) { *out << program.name; }

std::string programName(const ::testing::TestParamInfo<InstalledProgram>& info) { return info.param.name; }

std::vector<std::string> expectedFiles() {
    const std::string doc = "share/doc/" + packageName + "/";
    std::vector<std::string> files{doc + "README.md", doc + "copyright", doc + "changelog.gz", labSettingsExample,
                                   reportProgram().path, reportProgram().manualPage};
    // The overview page, the menu folder and the icon.
    for (const std::string& file : {overviewPage, menuFile, menuDirectory, iconFile}) files.push_back(file);
    for (const InstalledProgram& program : installedPrograms()) {
        files.push_back(program.path);
        files.push_back(program.manualPage);
        if (!program.desktopEntry.empty()) files.push_back(program.desktopEntry);
    }
    std::sort(files.begin(), files.end());
    return files;
}

std::optional<std::string> missingTool(const std::string& tool, const std::string& debianPackage) {
    if (onPath(tool)) return std::nullopt;
    return tool + " is not installed (Debian package " + debianPackage + "; ./dev installs it)";
}

bool everyToolRequired() {
    const char* ci = std::getenv("CI");
    return ci != nullptr && std::string(ci) == "true";
}

}  // namespace packaging

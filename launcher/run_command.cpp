#include "run_command.h"

#include <string>
#include <utility>
#include <vector>

namespace launcher {

namespace {

// The character with the letters a to z made upper case; every other character unchanged.
char upperLetter(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

// Whether the character is one of the letters A to Z or a to z.
bool isLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

bool isDriveName(std::string_view name) {
    return name.size() == 2 && isLetter(name[0]) && name[1] == ':';
}

bool marksBatchFile(std::string_view afterFullStop) {
    return afterFullStop.size() >= 3 && upperLetter(afterFullStop[0]) == 'B' &&
           upperLetter(afterFullStop[1]) == 'A' && upperLetter(afterFullStop[2]) == 'T';
}

std::vector<std::string> wordsOf(std::string_view text) {
    std::vector<std::string> words;
    std::size_t pos = 0;
    while ((pos = text.find_first_not_of(' ', pos)) != std::string_view::npos) {
        const std::size_t end = std::min(text.find(' ', pos), text.size());
        words.emplace_back(text.substr(pos, end - pos));
        pos = end;
    }
    return words;
}

}  // namespace

std::string findEnvironmentValue(const Environment& environment, std::string_view name) {
    for (const std::string& entry : environment) {
        if (entry.size() <= name.size() || entry[name.size()] != '=') continue;
        bool same = true;
        for (std::size_t i = 0; i < name.size() && same; ++i) {
            same = upperLetter(entry[i]) == upperLetter(name[i]);
        }
        if (same) return entry.substr(name.size() + 1);
    }
    return {};
}

bool tryStart(std::string_view candidate, StartRequest& request, const LookFunction& look,
              const StartFunction& start) {
    const auto startIfThere = [&](std::string program) {
        request.program = std::move(program);
        return look(request.program) && start(request);
    };
    // The extension is in the file's own name: a full stop in a folder's name (~/.local/bin,
    // /opt/tool-1.2/bin) marks none. Both separators count, as Windows takes either.
    const std::size_t nameStart = candidate.find_last_of("/\\") + 1;
    const std::size_t fullStop = candidate.find('.', nameStart);
    if (fullStop == std::string_view::npos) {
        for (const char* extension : {".com", ".exe"}) {
            if (startIfThere(std::string(candidate) + extension)) return true;
        }
        return false;
    }
    if (marksBatchFile(candidate.substr(fullStop + 1))) return false;
    return startIfThere(std::string(candidate));
}

RunOutcome runCommand(std::string_view programName, std::string_view tail,
                      const Environment& environment, const PathSyntax& paths,
                      const LookFunction& look, const StartFunction& start,
                      const DriveFunction& selectDrive) {
    if (isDriveName(programName)) {
        if (selectDrive) selectDrive(upperLetter(programName[0]));
        return RunOutcome::DriveOnly;
    }

    StartRequest request;
    request.arguments = wordsOf(tail);
    request.environment = &environment;

    if (tryStart(programName, request, look, start)) return RunOutcome::Started;

    // A separator at the very end leaves nothing to read, so it adds no empty entry.
    const std::string path = findEnvironmentValue(environment, "PATH");
    std::size_t pos = 0;
    while (pos < path.size()) {
        std::size_t end = path.find(paths.listSeparator, pos);
        if (end == std::string::npos) end = path.size();
        std::string candidate = path.substr(pos, end - pos);
        if (candidate.empty() || candidate.back() != paths.directorySeparator) {
            candidate.push_back(paths.directorySeparator);
        }
        candidate.append(programName);
        if (tryStart(candidate, request, look, start)) return RunOutcome::Started;
        pos = end < path.size() ? end + 1 : end;
    }

    const std::string comspec = findEnvironmentValue(environment, "COMSPEC");
    const std::string interpreter = comspec.substr(0, comspec.find_first_of(paths.interpreterNameEnd));
    if (interpreter.empty()) return RunOutcome::NothingStarted;

    request.program = interpreter;
    request.arguments = {std::string(paths.commandSwitch), std::string(programName) + " " + std::string(tail)};
    return look(request.program) && start(request) ? RunOutcome::Started : RunOutcome::NothingStarted;
}

}  // namespace launcher

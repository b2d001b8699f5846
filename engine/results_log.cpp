#include "results_log.h"

#include <chrono>
#include <cstdio>
#include <utility>

#include "text_width.h"
#include "whole_append.h"

namespace quiz {

ResultsLog::ResultsLog(std::string path, std::string program) : path_(std::move(path)), program_(std::move(program)) {}

std::optional<std::string> ResultsLog::record(std::string_view name, const ScoreTally& tally, int firstNumber,
                                              int lastNumber) const {
    const std::string line = resultsLine({isoTime(std::time(nullptr)), program_, name, tally, firstNumber, lastNumber});
    const platform::AppendRules rules{.header = resultsHeader,
                                      .newFileMode = 0660,
                                      .lockPatience = std::chrono::milliseconds(patienceMilliseconds)};
    const std::optional<platform::AppendProblem> problem = platform::appendWhole(path_, line, rules);
    if (!problem) return std::nullopt;
    return program_ + ": the result was not written to the results log " + visibleText(path_) + ": " +
           visibleText(fileProblemText(*problem)) + "\n";
}

std::string resultsLine(const PassResult& pass) {
    std::string missed;
    for (int n = pass.firstNumber; n <= pass.lastNumber; ++n) {
        if (!pass.tally.missed(n)) continue;
        if (!missed.empty()) missed += ' ';
        missed += std::to_string(n);
    }
    return pass.ended + "," + std::string(pass.program) + "," + csvText(pass.name) + "," +
           std::to_string(pass.tally.right()) + "," + std::to_string(pass.tally.wrong()) + "," +
           (pass.tally.failed() ? "FAILED" : "PASSED") + "," + missed + "\r\n";
}

std::string csvText(std::string_view text) {
    std::string field = "\"";
    if (!text.empty() && std::string_view("=+-@\t\r").find(text.front()) != std::string_view::npos) field += '\'';
    for (const char c : text) {
        if (c == '"') field += '"';
        field += c;
    }
    return field + "\"";
}

std::string isoTime(const std::tm& local, const std::tm& utc) {
    // The offset from the two broken-down times of one moment: they are at most a day apart.
    int days = local.tm_yday - utc.tm_yday;
    if (local.tm_year != utc.tm_year) days = local.tm_year > utc.tm_year ? 1 : -1;
    const int minutes = (days * 24 + local.tm_hour - utc.tm_hour) * 60 + local.tm_min - utc.tm_min;
    const int away = minutes < 0 ? -minutes : minutes;
    char text[64];
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d%c%02d:%02d", local.tm_year + 1900,
                  local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec, minutes < 0 ? '-' : '+',
                  away / 60, away % 60);
    return text;
}

std::string isoTime(std::time_t moment) {
    std::tm local{};
    std::tm utc{};
    localtime_r(&moment, &local);
    gmtime_r(&moment, &utc);
    return isoTime(local, utc);
}

}  // namespace quiz

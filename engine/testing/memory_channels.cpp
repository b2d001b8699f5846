#include "memory_channels.h"

#include <utility>

namespace quiz::testing {

MemoryScreen::MemoryScreen() = default;

MemoryScreen::MemoryScreen(std::vector<std::string> typed) : typed_(typed.begin(), typed.end()) {}

void MemoryScreen::type(std::initializer_list<std::string> typed) {
    typed_.insert(typed_.end(), typed.begin(), typed.end());
}

void MemoryScreen::setColours(ScreenColours colours) {
    events_.push_back("Colours " + std::to_string(static_cast<int>(colours.foreground)) + " on " +
                      std::to_string(static_cast<int>(colours.background)));
}

void MemoryScreen::showPrintNotice(const PrintOutcome& outcome) {
    const char* kind = outcome.kind == PrintOutcome::Kind::Saved ? "Saved" : "Lost";
    events_.push_back(std::string("notice ") + kind + " " + outcome.file);
    readLine();
}

void MemoryScreen::emitText(std::string_view text) { screens_.back().back() += text; }

void MemoryScreen::emitLineEnd() { screens_.back().emplace_back(); }

void MemoryScreen::emitClear() {
    events_.emplace_back("Clear");
    screens_.push_back({""});
}

std::optional<std::string> MemoryScreen::readEntry() {
    if (typed_.empty()) return std::nullopt;
    std::string entry = std::move(typed_.front());
    typed_.pop_front();
    ++reads_;
    screens_.back().back() += entry;
    screens_.back().emplace_back();
    return entry;
}

std::tm MemoryScreen::now() const {
    std::tm fixed{};
    fixed.tm_year = 2026 - 1900;
    fixed.tm_mon = 2;
    fixed.tm_mday = 7;
    fixed.tm_hour = 14;
    fixed.tm_min = 5;
    fixed.tm_sec = 9;
    return fixed;
}

std::vector<std::string> MemoryPrinter::linesOf(const std::string& job) {
    std::vector<std::string> result;
    std::size_t start = 0;
    for (std::size_t end; (end = job.find("\r\n", start)) != std::string::npos; start = end + 2)
        result.push_back(job.substr(start, end - start));
    if (start < job.size()) result.push_back(job.substr(start));
    return result;
}

PrintOutcome MemoryPrinter::finishJob() {
    jobs_.push_back(std::move(pending_));
    pending_.clear();
    return outcome_;
}

void MemoryPrinter::emitText(std::string_view text) { pending_ += text; }

void MemoryPrinter::emitLineEnd() { pending_ += "\r\n"; }

}  // namespace quiz::testing

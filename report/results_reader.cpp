/*
 * Reads results logs of two column layouts and hands on the passes that agree with the question
 * bank of their program. readLog cuts the file into lines and numbers them; readLine splits a line
 * into fields, checks them from left to right and fills the pass; instantOf turns the times into
 * seconds. One pass object and one set of field strings serve line after line, which saves
 * allocations but means a callback must copy what it wants to keep. A malformed line is reported
 * and the reading goes on; a failed read of the file ends it.
 */
#include "results_reader.h"

#include <cerrno>
#include <charconv>
#include <cstring>

#include "results_log.h"

namespace report {

namespace {

// The header of either form, without its line end.
constexpr std::string_view withoutLineEnd(std::string_view header) { return header.substr(0, header.size() - 2); }
// The line ends are cut off because readLog has already removed them from the lines compared with
// these.
constexpr std::string_view presentHeader = withoutLineEnd(quiz::resultsHeader);
constexpr std::string_view earlierHeader = withoutLineEnd(quiz::earlierResultsHeader);

// The columns of either form: the earlier seven, then the present form's four more.
constexpr std::size_t earlierColumns = 7;
constexpr std::size_t presentColumns = 11;

// The longest line taken: far more than any program writes (a name and twenty entries of a
// few hundred bytes each), little enough to hold.
constexpr std::size_t longestLine = 64 * 1024;

// Splits a CSV line (RFC 4180, no line break inside a field) into its fields, quotes undone;
// false when a quoted field is not closed or stands beside other text.
bool splitFields(std::string_view line, std::vector<std::string>& fields, std::size_t& count) {
    // The vector may hold more strings than this line has fields, left from a longer line, so
    // callers must go by `count` and not by its size.
    count = 0;
    std::size_t at = 0;
    for (;;) {
        if (count == fields.size()) fields.emplace_back();
        std::string& field = fields[count++];
        field.clear();
        if (at < line.size() && line[at] == '"') {
            ++at;
            for (;;) {
                const std::size_t quote = line.find('"', at);
                if (quote == std::string_view::npos) return false;
                field.append(line.substr(at, quote - at));
                at = quote + 1;
                // A doubled quote stands for one quote inside the field: "a ""b""" gives a "b". A
                // single one closes the field, and then only a comma or the end of the line may
                // follow.
                if (at < line.size() && line[at] == '"') {
                    field += '"';
                    ++at;
                    continue;
                }
                break;
            }
            if (at == line.size()) return true;
            if (line[at] != ',') return false;
            ++at;
        } else {
            const std::size_t comma = line.find(',', at);
            const std::string_view text = line.substr(at, comma == std::string_view::npos ? line.npos : comma - at);
            if (text.find('"') != std::string_view::npos) return false;
            field.assign(text);
            // After a final comma `at` equals the line's length, so one more, empty field is added
            // before returning. A perfect pass of the earlier form depends on this, as its missed
            // column is empty and last.
            if (comma == std::string_view::npos) return true;
            at = comma + 1;
        }
    }
}

// A whole number of digits alone, from 0 to `most`.
std::optional<int> countOf(std::string_view text, int most) {
    int value = 0;
    // Three digits at most, so the value stays far from overflow.
    if (text.empty() || text.size() > 3) return std::nullopt;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < 0 || value > most) return std::nullopt;
    return value;
}

// Days from 1970-01-01 to the date of the proleptic Gregorian calendar.
long long daysFromCivil(long long year, int month, int day) {
    // The year is counted from March, which puts the leap day at its end. For 1970-01-01 the year
    // becomes 1969: era 4, year 369 of the era, day 306 of the year, day 135080 of the era, and 4
    // * 146097 + 135080 - 719468 = 0.
    year -= month <= 2;
    // Division rounds toward zero, so years below zero are shifted first to land in the era
    // before.
    const long long era = (year >= 0 ? year : year - 399) / 400;
    const long long yearOfEra = year - era * 400;
    const long long dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const long long dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + dayOfEra - 719468;
}

int daysInMonth(int year, int month) {
    // `month` must be from 1 to 12, as it indexes the table.
    static constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : days[month - 1];
}

// The question numbers of the missed column into `numbers`: ascending, within the section.
bool readMissed(std::string_view text, int first, int last, std::vector<int>& numbers) {
    numbers.clear();
    // An empty column means no wrong answers and is valid.
    if (text.empty()) return true;
    for (;;) {
        const std::size_t blank = text.find(' ');
        const std::optional<int> number = countOf(text.substr(0, blank), last);
        // Demanding a larger number each time also refuses duplicates. A doubled or trailing blank
        // leaves an empty piece, which countOf refuses.
        if (!number || *number < first || (!numbers.empty() && *number <= numbers.back())) return false;
        numbers.push_back(*number);
        if (blank == std::string_view::npos) return true;
        text.remove_prefix(blank + 1);
    }
}

}  // namespace

std::optional<long long> instantOf(std::string_view text) {
    // YYYY-MM-DDTHH:MM:SS+HH:MM
    if (text.size() != 25) return std::nullopt;
    static constexpr std::string_view shape = "dddd-dd-ddTdd:dd:dd+dd:dd";
    for (std::size_t i = 0; i < shape.size(); ++i) {
        const char c = text[i];
        // The sign of the offset is the one place where two characters fit; digits are compared by
        // range, so the locale plays no part.
        const bool fits = shape[i] == 'd' ? c >= '0' && c <= '9' : shape[i] == '+' ? c == '+' || c == '-' : c == shape[i];
        if (!fits) return std::nullopt;
    }
    const auto number = [text](std::size_t at, std::size_t length) {
        int value = 0;
        for (std::size_t i = at; i < at + length; ++i) value = value * 10 + (text[i] - '0');
        return value;
    };
    const int year = number(0, 4), month = number(5, 2), day = number(8, 2);
    const int hour = number(11, 2), minute = number(14, 2), second = number(17, 2);
    const int offset = (number(20, 2) * 60 + number(23, 2)) * (text[19] == '-' ? -1 : 1);
    // The month is tested before daysInMonth is called, since the conditions are evaluated in
    // order and the month indexes its table. Second 60 is let through for leap seconds and counts
    // as the first second of the next minute.
    if (month < 1 || month > 12 || day < 1 || day > daysInMonth(year, month) || hour > 23 || minute > 59 ||
        second > 60 || number(20, 2) > 23 || number(23, 2) > 59)
        return std::nullopt;
    // The offset is taken away to reach UTC: 14:05:09+01:00 becomes 13:05:09. A minute count below
    // zero simply borrows from the hours and days.
    return ((daysFromCivil(year, month, day) * 24 + hour) * 60 + minute - offset) * 60 + second;
}

LineKind readLine(std::string_view line, std::span<const ProgramBank> programs, LoggedPass& pass, std::string& reason) {
    // A header is accepted at any place in a log, so logs joined end to end can be read.
    if (line == presentHeader || line == earlierHeader) return LineKind::Header;
    // The fields of the line before, reused: a log's lines are read by the million.
    static thread_local std::vector<std::string> fields;
    std::size_t count = 0;
    const auto malformed = [&reason](const char* why) {
        reason = why;
        return LineKind::Malformed;
    };
    if (!splitFields(line, fields, count)) return malformed("a quoted field is not closed, or stands beside other text");
    if (count != earlierColumns && count != presentColumns) {
        reason = std::to_string(count) + (count == 1 ? " field" : " fields") + ", not 7 or 11";
        return LineKind::Malformed;
    }
    if (fields[0] == "ended") return malformed("a header of another form");
    const std::optional<long long> ended = instantOf(fields[0]);
    if (!ended) return malformed("the time it ended is not an ISO 8601 time with its offset");
    // From here on `pass` is being overwritten, so after a malformed line its contents are a
    // mixture and must not be used.
    pass.program = programNamed(fields[1], programs);
    if (pass.program == nullptr) return malformed("not a program of this package");
    const quiz::SectionBank& bank = pass.program->bank();
    const int questions = static_cast<int>(bank.questions.size());
    const std::optional<int> right = countOf(fields[3], questions);
    const std::optional<int> wrong = countOf(fields[4], questions);
    // Right and wrong must add up to the bank's number of questions, which refuses a pass broken
    // off early: with 20 questions, 14 and 6 fit, 14 and 5 do not.
    if (!right || !wrong || *right + *wrong != questions) return malformed("the counts are not those of a whole pass");
    // The limit of six must agree with LoggedPass::passed.
    if (fields[5] != (*wrong > 6 ? "FAILED" : "PASSED")) return malformed("the result does not fit the counts");
    if (!readMissed(fields[6], bank.firstNumber, bank.lastNumber, pass.missed) ||
        pass.missed.size() != static_cast<std::size_t>(*wrong))
        return malformed("the missed numbers do not fit the section or the wrong count");
    pass.full = count == presentColumns;
    if (pass.full) {
        const std::optional<long long> started = instantOf(fields[9]);
        if (!started) return malformed("the time it started is not an ISO 8601 time with its offset");
        if (!quiz::readAnswers(quiz::unguardedText(fields[10]), pass.answers) ||
            pass.answers.size() != static_cast<std::size_t>(questions))
            return malformed("the answers are not one entry for each question");
        pass.startedInstant = *started;
        pass.account.assign(quiz::unguardedText(fields[7]));
        pass.host.assign(quiz::unguardedText(fields[8]));
    } else {
        // The pass is reused, so the details of an earlier line would otherwise remain in one that
        // has none.
        pass.answers.clear();
        pass.account.clear();
        pass.host.clear();
        pass.startedInstant = 0;
    }
    pass.ended = fields[0];
    pass.endedInstant = *ended;
    pass.name.assign(quiz::unguardedText(fields[2]));
    pass.right = *right;
    pass.wrong = *wrong;
    return LineKind::Pass;
}

bool readLog(std::FILE* file, std::span<const ProgramBank> programs, const std::function<void(const LoggedPass&)>& onPass,
             const std::function<void(long line, const std::string& reason)>& onMalformed, std::string& error) {
    std::vector<char> buffer(1 << 20);
    std::size_t held = 0;  // bytes of a line begun in the buffer before
    long number = 0;
    bool tooLong = false;  // the line being read is past the longest taken
    LoggedPass pass;
    std::string reason;
    const auto take = [&](std::string_view line) {
        // Headers and malformed lines are counted too, so the number is the line's place in the
        // file.
        ++number;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (tooLong || line.size() > longestLine) {
            tooLong = false;
            onMalformed(number, "longer than any line a program writes");
            return;
        }
        // A log ends with a line end; nothing follows the last one.
        if (line.empty()) {
            onMalformed(number, "an empty line");
            return;
        }
        switch (readLine(line, programs, pass, reason)) {
        case LineKind::Pass: onPass(pass); break;
        case LineKind::Header: break;
        case LineKind::Malformed: onMalformed(number, reason); break;
        }
    };
    for (;;) {
        // At most 64 KiB are held over from the last round, so there is room in the 1 MiB buffer
        // and a result of 0 means the end or an error.
        const std::size_t got = std::fread(buffer.data() + held, 1, buffer.size() - held, file);
        const std::size_t end = held + got;
        std::size_t start = 0;
        for (;;) {
            const void* found = std::memchr(buffer.data() + start, '\n', end - start);
            if (found == nullptr) break;
            const std::size_t lineEnd = static_cast<std::size_t>(static_cast<const char*>(found) - buffer.data());
            take(std::string_view(buffer.data() + start, lineEnd - start));
            start = lineEnd + 1;
        }
        held = end - start;
        if (held > longestLine) {
            // The rest of the line is skipped up to its end.
            tooLong = true;
            // Dropping the bytes frees the buffer. The flag lets `take` report the whole line
            // once, under one number, when its end is found, even if it spans several buffers.
            held = 0;
        } else if (held > 0 && start > 0) {
            // The unfinished line moves to the front so that the next read continues it; the
            // ranges can overlap, hence memmove. With `start` at 0 it is there already.
            std::memmove(buffer.data(), buffer.data() + start, held);
        }
        if (got == 0) break;
    }
    // Tested before the last piece is taken, so a line cut short by a read error is not judged.
    // Passes handed on earlier stay with the caller.
    if (std::ferror(file)) {
        error = std::strerror(errno);
        return false;
    }
    // A last line without its line end is read as any other.
    if (held > 0 || tooLong) take(std::string_view(buffer.data(), held));
    return true;
}

}  // namespace report

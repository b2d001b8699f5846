#include "printer_channel.h"

#include <windows.h>

#include <cstring>
#include <string>

#include "wide_text.h"

namespace quiz {

namespace {

// The driver that takes plain text as it is; every other driver needs the page drawn.
constexpr std::string_view textOnlyDriver = "Generic / Text Only";

// Why a copy was not printed or not kept, as the student's notice says it.
constexpr const char* noSpoolerText = "the print spooler could not be reached";
constexpr const char* noDefaultPrinterText = "there is no default printer";
constexpr const char* printerNotOpenedText = "the default printer could not be opened";
constexpr const char* spoolerRefusedText = "the print spooler refused it";

// The spooler's own words for an error, without the line end; empty for no error.
std::string spoolerText(DWORD error) { return error == ERROR_SUCCESS ? "" : platform::systemWords(error); }

template <typename Function>
Function lookUp(HMODULE module, const char* name) {
    // Through the one pointer type that converts to every function pointer without warning.
    return reinterpret_cast<Function>(reinterpret_cast<void (*)()>(GetProcAddress(module, name)));
}

// The spooler's functions, looked up only when a copy is printed: once loaded, the spooler
// goes through the system's printers, which a program that prints nothing need not wait for.
struct Spooler {
    HMODULE module = LoadLibraryA("winspool.drv");
    decltype(&GetDefaultPrinterA) getDefaultPrinter = lookUp<decltype(&GetDefaultPrinterA)>(module, "GetDefaultPrinterA");
    decltype(&OpenPrinterA) openPrinter = lookUp<decltype(&OpenPrinterA)>(module, "OpenPrinterA");
    decltype(&ClosePrinter) closePrinter = lookUp<decltype(&ClosePrinter)>(module, "ClosePrinter");
    decltype(&GetPrinterDriverA) getPrinterDriver = lookUp<decltype(&GetPrinterDriverA)>(module, "GetPrinterDriverA");
    decltype(&StartDocPrinterA) startDocPrinter = lookUp<decltype(&StartDocPrinterA)>(module, "StartDocPrinterA");
    decltype(&StartPagePrinter) startPagePrinter = lookUp<decltype(&StartPagePrinter)>(module, "StartPagePrinter");
    decltype(&WritePrinter) writePrinter = lookUp<decltype(&WritePrinter)>(module, "WritePrinter");
    decltype(&EndPagePrinter) endPagePrinter = lookUp<decltype(&EndPagePrinter)>(module, "EndPagePrinter");
    decltype(&EndDocPrinter) endDocPrinter = lookUp<decltype(&EndDocPrinter)>(module, "EndDocPrinter");
    decltype(&AbortPrinter) abortPrinter = lookUp<decltype(&AbortPrinter)>(module, "AbortPrinter");

    Spooler() = default;
    Spooler(const Spooler&) = delete;
    Spooler& operator=(const Spooler&) = delete;
    ~Spooler() {
        if (module != nullptr) FreeLibrary(module);
    }

    // True when the spooler and every function were found.
    bool present() const {
        return module != nullptr && getDefaultPrinter && openPrinter && closePrinter && getPrinterDriver &&
               startDocPrinter && startPagePrinter && writePrinter && endPagePrinter && endDocPrinter &&
               abortPrinter;
    }
};

std::string defaultPrinter(const Spooler& spooler) {
    DWORD size = 0;
    spooler.getDefaultPrinter(nullptr, &size);
    if (size == 0) return {};
    std::string name(size, '\0');
    if (!spooler.getDefaultPrinter(name.data(), &size)) return {};
    name.resize(std::strlen(name.c_str()));
    return name;
}

bool takesPlainText(const Spooler& spooler, HANDLE printer) {
    DWORD needed = 0;
    spooler.getPrinterDriver(printer, nullptr, 1, nullptr, 0, &needed);
    if (needed == 0) return false;
    std::string buffer(needed, '\0');
    auto* info = reinterpret_cast<DRIVER_INFO_1A*>(buffer.data());
    if (!spooler.getPrinterDriver(printer, nullptr, 1, reinterpret_cast<BYTE*>(buffer.data()), needed, &needed)) {
        return false;
    }
    return info->pName != nullptr && textOnlyDriver == info->pName;
}

// The error that stopped the job, ERROR_SUCCESS when it was sent (as later ones).
DWORD sendPlainText(const Spooler& spooler, HANDLE printer, std::string title, const std::string& job) {
    char datatype[] = "RAW";
    DOC_INFO_1A document{title.data(), nullptr, datatype};
    if (spooler.startDocPrinter(printer, 1, reinterpret_cast<BYTE*>(&document)) == 0) return GetLastError();
    DWORD written = 0;
    const bool sent = spooler.startPagePrinter(printer) &&
                      spooler.writePrinter(printer, const_cast<char*>(job.data()),
                                           static_cast<DWORD>(job.size()), &written) &&
                      written == job.size() && spooler.endPagePrinter(printer);
    if (!sent) {
        const DWORD error = GetLastError();
        spooler.abortPrinter(printer);
        return error != ERROR_SUCCESS ? error : ERROR_WRITE_FAULT;
    }
    if (spooler.endDocPrinter(printer) == FALSE) return GetLastError() != ERROR_SUCCESS ? GetLastError() : ERROR_WRITE_FAULT;
    return ERROR_SUCCESS;
}

// The lines of a job, each without its carriage return and line feed.
std::vector<std::string> jobLines(std::string_view job) {
    std::vector<std::string> lines;
    while (!job.empty()) {
        const std::size_t end = job.find("\r\n");
        lines.emplace_back(job.substr(0, end));
        job.remove_prefix(end == std::string_view::npos ? job.size() : end + 2);
    }
    return lines;
}

// Draws the lines top-down in a fixed-pitch font whose 80 characters fill the printable
// width, as many lines to a page as its printable height holds. The error that stopped the
// drawing, ERROR_SUCCESS when every page was drawn.
DWORD drawPages(const std::string& printerName, const std::string& title, const std::string& job) {
    HDC dc = CreateDCA("WINSPOOL", printerName.c_str(), nullptr, nullptr);
    if (dc == nullptr) return GetLastError() != ERROR_SUCCESS ? GetLastError() : ERROR_INVALID_PRINTER_NAME;
    const int pageWidth = GetDeviceCaps(dc, HORZRES);
    const int pageHeight = GetDeviceCaps(dc, VERTRES);
    const int characterWidth = pageWidth / 80;
    // A fixed-pitch character is about three fifths as wide as the font is high.
    HFONT font = CreateFontA(-(characterWidth * 5 / 3), characterWidth, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE,
                             ANSI_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                             FIXED_PITCH | FF_MODERN, "Courier New");
    DOCINFOA document{};
    document.cbSize = sizeof document;
    document.lpszDocName = title.c_str();
    bool drawn = characterWidth > 0 && font != nullptr && StartDocA(dc, &document) > 0;
    DWORD error = drawn ? ERROR_SUCCESS : GetLastError();
    if (drawn) {
        const std::vector<std::string> lines = jobLines(job);
        int lineHeight = 0;
        int linesPerPage = 1;
        for (std::size_t i = 0; i < lines.size() && drawn; ++i) {
            if (i % static_cast<std::size_t>(linesPerPage) == 0) {
                if (i > 0) drawn = EndPage(dc) > 0;
                drawn = drawn && StartPage(dc) > 0;
                // A page starts with the device's own font: the copy's font is chosen anew,
                // and the letters are drawn without boxes behind them.
                SelectObject(dc, font);
                SetBkMode(dc, TRANSPARENT);
                TEXTMETRICA metrics{};
                GetTextMetricsA(dc, &metrics);
                lineHeight = metrics.tmHeight + metrics.tmExternalLeading;
                if (lineHeight <= 0) lineHeight = characterWidth * 2;
                if (i == 0) linesPerPage = pageHeight / lineHeight > 0 ? pageHeight / lineHeight : 1;
            }
            const int row = static_cast<int>(i % static_cast<std::size_t>(linesPerPage));
            // Drawn as wide characters, so that a name beyond ASCII shows as it was typed
            // and not as bytes of the ANSI code page.
            const std::wstring line = platform::wideFromUtf8(lines[i]);
            drawn = drawn && TextOutW(dc, 0, row * lineHeight, line.data(), static_cast<int>(line.size()));
        }
        drawn = drawn && EndPage(dc) > 0 && EndDoc(dc) > 0;
        if (!drawn) {
            error = GetLastError();
            AbortDoc(dc);
        }
    }
    if (font != nullptr) DeleteObject(font);
    DeleteDC(dc);
    // A failure the system gave no number for is still a failure.
    return drawn ? ERROR_SUCCESS : error != ERROR_SUCCESS ? error : ERROR_WRITE_FAULT;
}

}  // namespace

std::optional<SpoolProblem> SystemPrinter::spool(const std::string& title, const std::string& job) {
    const Spooler spooler;
    if (!spooler.present()) return SpoolProblem{noSpoolerText, ""};
    std::string name = defaultPrinter(spooler);
    if (name.empty()) return SpoolProblem{noDefaultPrinterText, ""};
    HANDLE printer = nullptr;
    if (!spooler.openPrinter(name.data(), &printer, nullptr))
        return SpoolProblem{printerNotOpenedText, spoolerText(GetLastError())};
    const bool plain = takesPlainText(spooler, printer);
    const DWORD error = plain ? sendPlainText(spooler, printer, title, job) : drawPages(name, title, job);
    spooler.closePrinter(printer);
    if (error != ERROR_SUCCESS) return SpoolProblem{spoolerRefusedText, spoolerText(error)};
    return std::nullopt;
}

}  // namespace quiz

/*
 * Runs the classroom-client double as a child process and reads what it writes to client.log in
 * the given folder. Start writes the scenario file, launches the executable with the log path, the
 * scenario path and an optional lifetime, waits for a "ready" line, and then finds the double's
 * message-only control window by its process id. Command and Sync go through that window. The log
 * is parsed line by line into a time in milliseconds and an event text, and Events, the wait
 * helpers and the URL helpers all filter that parse by its leading words.
 */
#include "tests/support/client_double.h"

#include "tests/doubles/classroom_client/protocol.h"
#include "tests/support/scratch_folder.h"
#include "tests/support/test_paths.h"
#include "tests/support/wait_for.h"

namespace {

constexpr DWORD kStartTimeoutMs = 20000;

// Matches whole leading words: "url" matches "url x" and "url" but not "urls x".
bool EventIs(const std::string& event, const std::string& words) {
    return event.compare(0, words.size(), words) == 0 &&
           (event.size() == words.size() || event[words.size()] == ' ');
}

}  // namespace

int64_t ClientClockMs() { return client_double::ClockMs(); }

ClientDouble::ClientDouble(const std::string& folder)
    : folder_(folder), logPath_(folder + "\\client.log") {}

bool ClientDouble::Start(const std::string& scenario, unsigned lifetimeSeconds) {
    Stop();
    const std::string scenarioPath = folder_ + "\\client-scenario.txt";
    // The old log is deleted so lines from an earlier run cannot satisfy the wait for "ready".
    DeleteFileA(logPath_.c_str());
    if (!WriteTestFile(scenarioPath, scenario)) return false;
    std::string command = "\"" + TestBinary("TXEDU.exe") + "\" --log \"" + logPath_ +
                          "\" --scenario \"" + scenarioPath + "\"";
    if (lifetimeSeconds > 0) command += " --lifetime " + std::to_string(lifetimeSeconds);
    if (!process_.Start(command)) return false;

    bool ready = false;
    // Stops when a ready line appears or the process has exited. ready records which one happened,
    // so an early exit returns false instead of waiting out the 20 s.
    WaitFor([&] { return (ready = !Events("ready").empty()) || !process_.running(); },
            kStartTimeoutMs);
    if (!ready) return false;
    control_ = FindWindowExA(HWND_MESSAGE, nullptr, client_double::kControlClass,
                             std::to_string(process_.id()).c_str());
    return control_ != nullptr;
}

void ClientDouble::Stop() {
    process_.Stop();
    control_ = nullptr;
}

LRESULT ClientDouble::Command(const std::string& command) {
    LRESULT reply = 0;
    // Gives 0 when there is no control window or the send fails, which a caller cannot tell apart
    // from a reply of 0.
    if (!control_ || !client_double::SendCommand(control_, command, reply)) return 0;
    return reply;
}

HWND ClientDouble::Window(const std::string& name) {
    // The double replies with the window handle as the command's result, which is turned back into
    // an HWND here.
    return reinterpret_cast<HWND>(static_cast<UINT_PTR>(Command("handle " + name)));
}

bool ClientDouble::Sync() {
    // Each sync gets a new number, so the wait matches only the log line for this request and not
    // an earlier sync.
    const unsigned number = ++syncs_;
    if (!control_ || !PostMessageA(control_, client_double::kSyncMessage, number, 0)) return false;
    const std::string words = "sync " + std::to_string(number);
    return WaitForEvent(words, 10000).has_value();
}

std::vector<ClientLogLine> ClientDouble::Lines() const {
    const std::string text = ReadTestFile(logPath_);
    std::vector<ClientLogLine> lines;
    size_t start = 0;
    // Only lines that end in a newline are taken, so a half-written last line waits for a later
    // read. For example, "1500 url x\n" gives ms 1500 and event "url x".
    for (size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1) {
        const std::string line = text.substr(start, end - start);
        const size_t blank = line.find(' ');
        ClientLogLine entry;
        entry.ms = std::strtoll(line.substr(0, blank).c_str(), nullptr, 10);
        // A line with no space gets an empty event, and its whole text is parsed as the time.
        entry.event = blank == std::string::npos ? "" : line.substr(blank + 1);
        lines.push_back(std::move(entry));
    }
    return lines;
}

std::vector<ClientLogLine> ClientDouble::Events(const std::string& words) const {
    std::vector<ClientLogLine> found;
    for (ClientLogLine& line : Lines()) {
        if (EventIs(line.event, words)) found.push_back(std::move(line));
    }
    return found;
}

std::vector<ClientLogLine> ClientDouble::WaitForEvents(const std::string& words, size_t count,
                                                       DWORD timeoutMs) const {
    std::vector<ClientLogLine> found;
    WaitFor([&] { return (found = Events(words)).size() >= count; }, timeoutMs);
    return found;
}

namespace {

std::vector<std::string> TextsAfter(const std::vector<ClientLogLine>& lines, size_t words) {
    std::vector<std::string> texts;
    for (const ClientLogLine& line : lines) texts.push_back(line.event.substr(words));
    return texts;
}

}  // namespace

std::vector<std::string> ClientDouble::EventTexts(const std::string& words) const {
    return TextsAfter(Events(words), 0);
}

// A URL's line is "url " and the URL.
std::vector<std::string> ClientDouble::Urls() const { return TextsAfter(Events("url"), 4); }

std::vector<std::string> ClientDouble::WaitForUrls(size_t count, DWORD timeoutMs) const {
    // Skips the four characters of "url " in each matched line.
    return TextsAfter(WaitForEvents("url", count, timeoutMs), 4);
}

std::optional<ClientLogLine> ClientDouble::WaitForEvent(const std::string& words,
                                                        DWORD timeoutMs) const {
    std::vector<ClientLogLine> found = WaitForEvents(words, 1, timeoutMs);
    if (found.empty()) return std::nullopt;
    // The first matching line in log order, which for Sync is the one with its own number.
    return found.front();
}

std::string ClientDouble::LogText() const { return ReadTestFile(logPath_); }

std::string ClientUrlCommand() { return "\"" + TestBinary("TXEDU.exe") + "\" --url \"%1\""; }

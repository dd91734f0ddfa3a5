// What loading today's schedule costs in the real main window: the whole
// load (file read, parsing, the course list filled and marked, one class
// tick) of a 10,000-line file, and of the two largest files worth trying,
// 10 MB of course lines and 10 MB of random bytes; the parsing alone is timed
// too, to show how much of the load is the list, and so is a class tick that
// finds nothing new late in the day, when it reads every record's start.
//
//   schedule_load_benchmark.exe [lines] [rounds]
#include <windows.h>
#include <objbase.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "app/globals.h"
#include "app/main_window.h"
#include "app/resources/main_window_layout.h"
#include "app/schedule.h"
#include "app/schedule_file.h"
#include "framework/ui/list_box.h"
#include "framework/ui/load_window.h"
#include "framework/whole_file.h"
#include "tests/benchmarks/benchmark_tree.h"
#include "tests/support/fixed_clock.h"
#include "tests/support/program_folder.h"
#include "tests/support/scratch_folder.h"

namespace {

void NoEntry(std::string) {}

// Courses through the day, one a minute from 0:00, then the end line.
std::string CourseLines(size_t lines, size_t bytes = 0) {
    std::string text;
    for (size_t i = 0; (lines && i < lines) || (bytes && text.size() < bytes); ++i) {
        const size_t minute = i % (24 * 60);
        text += std::to_string(minute / 60) + ":" + std::to_string(minute % 60) + "|第" +
                std::to_string(i + 1) + "节 王老师的课堂|" + std::to_string(10000000 + i) + "\r\n";
    }
    return text + "23:59|结束\r\n";
}

std::string RandomBytes(size_t size) {
    std::mt19937 random(20261214);
    std::string bytes(size, '\0');
    for (char& byte : bytes) byte = static_cast<char>(random() & 0xFF);
    return bytes;
}

struct Figures {
    double loadMs;   // median of the rounds
    double parseMs;  // median of the rounds
    double tickMs;   // median of the rounds
    size_t records;
    int listed;
};

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// The clock is on a Monday: at 12:00 the first half of a day's courses has
// started, at 23:59 all of them.
Figures Measure(FixedClock& clock, const std::string& bytes, int rounds) {
    WriteFileBytes(ScheduleFilePath(1), bytes);
    std::vector<double> loads, parses, ticks;
    for (int round = 0; round < rounds; ++round) {
        clock.SetTime(12, 0);
        double start = NowMs();
        LoadTodaySchedule();
        loads.push_back(NowMs() - start);
        clock.SetTime(23, 59);
        OnClassTimer();  // the badges move on
        start = NowMs();
        OnClassTimer();
        ticks.push_back(NowMs() - start);
        start = NowMs();
        const std::vector<ScheduleRecord> records =
            ParseScheduleText(ReadFileBytes(ScheduleFilePath(1)));
        parses.push_back(NowMs() - start);
    }
    return Figures{Median(loads), Median(parses), Median(ticks), schedule.size(),
                   CourseList()->ItemCount()};
}

void Print(const char* what, size_t bytes, const Figures& f) {
    std::printf(
        "%-24s %9zu bytes %7zu records %7d items   load %7.1f ms   parse %7.1f ms   tick %6.1f "
        "ms\n",
        what, bytes, f.records, f.listed, f.loadMs, f.parseMs, f.tickMs);
}

}  // namespace

int main(int argc, char** argv) {
    const size_t lines = argc > 1 ? std::strtoul(argv[1], nullptr, 10) : 10000;
    const int rounds = argc > 2 ? std::atoi(argv[2]) : 15;
    std::setvbuf(stdout, nullptr, _IONBF, 0);
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    ScratchFolder folder("schedule-benchmark");
    ProgramFolder programFolder(folder.path());
    FixedClock clock(2026, 12, 14, 12, 0);  // Monday 14 December 2026
    schedule_detail::enterClass = NoEntry;
    trayIcon = std::make_unique<TrayIcon>();
    badgeGroup = std::make_unique<PictureGroup>();
    CreateDirectoryA(folder.file("lesson").c_str(), nullptr);
    // No tray icon is added: a real one costs seconds to remove under Wine.
    Form* window = LoadWindow(MainWindowLayout());
    trayIcon->RemoveIcon();
    if (!window) return 1;

    const std::string tenThousand = CourseLines(lines);
    Print((std::to_string(lines) + " course lines").c_str(), tenThousand.size(),
          Measure(clock, tenThousand, rounds));
    const std::string tenMegabytes = CourseLines(0, 10 * 1000 * 1000);
    Print("10 MB of course lines", tenMegabytes.size(), Measure(clock, tenMegabytes, 3));
    const std::string random = RandomBytes(10 * 1000 * 1000);
    Print("10 MB of random bytes", random.size(), Measure(clock, random, 3));

    window->Destroy();
    trayIcon.reset();
    badgeGroup.reset();
    schedule.clear();
    CoUninitialize();
    return 0;
}

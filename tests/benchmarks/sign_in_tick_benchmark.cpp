// What one sign-in tick costs with a classroom-sized tree: the classroom
// client double shows a window whose tree holds 2,000 elements, the prompt
// "签到" the last of them in list order, so that the tick walks the whole
// tree before it clicks. The tick is timed against the double in its own
// process and against the same tree served in-process; the calls it makes
// are counted by the tree, and one cross-process call is timed in the same
// run, to show what the tick adds on top of its calls. The cheap ticks (no
// classroom window; the mark set) are timed too.
//
//   sign_in_tick_benchmark.exe [elements]
#include <windows.h>
#include <objbase.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "app/globals.h"
#include "app/main_window.h"
#include "app/resources/main_window_layout.h"
#include "app/sign_in.h"
#include "framework/events.h"
#include "framework/ui/form.h"
#include "framework/ui/load_window.h"
#include "framework/ui/timer.h"
#include "tests/benchmarks/benchmark_tree.h"
#include "tests/doubles/accessible_tree.h"
#include "tests/support/client_double.h"
#include "tests/support/notify_icon_recorder.h"
#include "tests/support/program_folder.h"
#include "tests/support/scratch_folder.h"
#include "tests/support/test_window.h"

namespace {

constexpr int kSingleCalls = 300;
constexpr int kCheapTicks = 1000;

// The tree below the window, with the prompt as its last element.
std::string ClassroomTree(int elements) {
    int objects = 0, deepest = 0;
    std::string text = BenchmarkTreeDescription(elements - 1, objects, deepest);
    text += "> simple name=签到 role=43 box=600,400,80,31\n";
    std::printf("tree: %d elements below the window, %d of them full objects, %d levels deep\n",
                elements, objects, deepest);
    return text;
}

// The description on one line, as the double's tree command takes it.
std::string OneLine(std::string text) {
    for (size_t at = 0; (at = text.find('\n', at)) != std::string::npos;) text.replace(at, 1, "; ");
    return text;
}

struct Tick {
    double ms = 0;
    long calls = 0;    // every call the tree received but QueryInterface
    long queries = 0;  // QueryInterface
};

double TimeOneTick() {
    const double start = NowMs();
    OnSignInTimer();
    return NowMs() - start;
}

// The mean of many ticks that list nothing.
double TimeCheapTicks() {
    const double start = NowMs();
    for (int i = 0; i < kCheapTicks; ++i) OnSignInTimer();
    return (NowMs() - start) / kCheapTicks;
}

void PrintTick(const char* where, const Tick& tick, int elements, size_t balloons) {
    std::printf(
        "%s tick: %.0f ms, %ld calls (%.2f per element) and %ld QueryInterface, %zu "
        "balloon(s)\n",
        where, tick.ms, tick.calls, static_cast<double>(tick.calls) / elements, tick.queries,
        balloons);
}

}  // namespace

int main(int argc, char** argv) {
    const int elements = argc > 1 ? std::max(2, std::atoi(argv[1])) : 2000;
    if (FAILED(CoInitialize(nullptr))) return 1;
    const std::string tree = ClassroomTree(elements);

    // The program's state as its start makes it, with its own folder and
    // the balloons recorded rather than shown.
    ScratchFolder folder("benchmark");
    ProgramFolder programFolder(folder.path());
    NotifyIconRecorder tray;
    trayIcon = std::make_unique<TrayIcon>();
    trayIcon->Init();
    Form* window = LoadWindow(MainWindowLayout());
    if (!window || !AutoSignInChecked()) {
        std::printf("no main window with the switch on\n");
        return 1;
    }
    // Every tick here is the benchmark's own.
    if (Timer* timer = window->Find<Timer>(kSignInTimer)) timer->SetPeriod(60 * 60 * 1000);

    signedIn = 0;
    classroomWindow = nullptr;
    const double noWindowMs = TimeCheapTicks();
    std::printf("tick without a classroom window (a lookup only): %.3f ms\n", noWindowMs);

    Tick crossProcess;
    double directMs = 0, lateBoundMs = 0;
    {
        ClientDouble client(folder.path());
        if (!client.Start("window room classroom 0 0 1280 800\ntree room " + OneLine(tree) +
                          "\nshow room\n")) {
            std::printf("the client double did not start\n%s\n", client.LogText().c_str());
            return 1;
        }
        const HWND room = client.Window("room");
        TimeSingleCalls(room, kSingleCalls, directMs, lateBoundMs);
        std::printf("one cross-process call: %.3f ms directly, %.3f ms late-bound by name\n",
                    directMs, lateBoundMs);

        tray.Clear();
        SendMessageA(room, kAccTreeResetMessage, 0, 0);
        crossProcess.ms = TimeOneTick();
        crossProcess.calls = QueryAccessibleTree(room, AccTreeValue::kTotalCalls);
        crossProcess.queries = QueryAccessibleTree(room, AccMember::kQueryInterface);
        client.Sync();
        PrintTick("cross-process", crossProcess, elements, tray.CallsOf(NIM_MODIFY).size());
        std::printf("  signed in: %s\n", client.Events("signed-in").empty() ? "no" : "yes");
        std::printf("  tick / (calls x one direct call) = %.2f\n",
                    crossProcess.ms / (static_cast<double>(crossProcess.calls) * directMs));
        std::printf("  tick with the mark set (a visibility test only): %.4f ms\n",
                    TimeCheapTicks());
        client.Stop();
    }

    {
        AccessibleTree served;
        std::string error;
        if (!served.Load(tree, &error)) {
            std::printf("%s\n", error.c_str());
            return 1;
        }
        TestWindow::Options options;
        options.className = "TXGuiFoundation";
        options.style = WS_POPUP;
        options.visible = true;
        options.left = options.top = 0;
        options.width = 1280;
        options.height = 800;
        TestWindow room(options);
        const HWND handle = room.handle();
        room.SetHandler(served.HandlerFor(handle));
        signedIn = 0;
        tray.Clear();
        Tick inProcess;
        inProcess.ms = TimeOneTick();
        inProcess.calls = served.TotalCalls();
        inProcess.queries = served.Calls(AccMember::kQueryInterface);
        PrintTick("in-process", inProcess, elements, tray.CallsOf(NIM_MODIFY).size());
        std::printf("  cross-process / in-process time: %.0f\n", crossProcess.ms / inProcess.ms);
        ProcessEvents();
    }

    window->Destroy();
    trayIcon.reset();
    CoUninitialize();
    return 0;
}

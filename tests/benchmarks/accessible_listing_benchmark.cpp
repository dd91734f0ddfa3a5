// What listing a classroom-sized accessibility tree costs: a tree of 2,000
// elements (simple children and full objects, six levels deep) is listed
// from another process and in-process, and one cross-process call is timed
// both directly and late-bound by name, to show how much of the listing is
// the calls themselves.
//
//   accessible_listing_benchmark.exe [elements]
#include <windows.h>
#include <objbase.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "tests/benchmarks/benchmark_tree.h"
#include "tests/doubles/accessible_tree.h"
#include "tests/support/test_window.h"
#include "tests/toolkit/accessibility/served_tree.h"
#include "toolkit/accessibility/element_listing.h"

namespace {

constexpr int kSingleCalls = 300;

struct Listing {
    size_t listed = 0;
    double ms = 0;
};

Listing ListOnce(HWND window) {
    std::vector<ElementInfo> list;
    const double start = NowMs();
    ListAccessibleElements(window, list);
    Listing result;
    result.ms = NowMs() - start;
    result.listed = list.size();
    return result;
}

void PrintListing(const char* where, const Listing& listing, long calls, long queries) {
    const double perElement = static_cast<double>(calls) / static_cast<double>(listing.listed);
    std::printf("%s: %zu elements listed in %.0f ms, %.1f ms per 1,000 elements\n", where,
                listing.listed, listing.ms,
                listing.ms * 1000.0 / static_cast<double>(listing.listed));
    std::printf(
        "  calls received: %ld (%.2f per listed element), QueryInterface: %ld (%.2f per element)\n",
        calls, perElement, queries,
        static_cast<double>(queries) / static_cast<double>(listing.listed));
}

}  // namespace

int main(int argc, char** argv) {
    const int elements = argc > 1 ? std::atoi(argv[1]) : 2000;
    if (FAILED(CoInitialize(nullptr))) return 1;
    int objects = 0, deepest = 0;
    const std::string description = BenchmarkTreeDescription(elements, objects, deepest);
    std::printf("tree: %d elements below the window, %d of them full objects, %d levels deep\n",
                elements, objects, deepest);

    RemoteTree server;
    if (!server.Start(description)) {
        std::printf("the server did not start or shows no window\n");
        return 1;
    }
    const HWND remote = server.window();

    double directMs = 0, lateBoundMs = 0;
    TimeSingleCalls(remote, kSingleCalls, directMs, lateBoundMs);
    std::printf(
        "one cross-process call: %.3f ms directly through IAccessible, %.3f ms late-bound by "
        "name\n",
        directMs, lateBoundMs);

    SendMessageA(remote, kAccTreeResetMessage, 0, 0);
    const Listing crossProcess = ListOnce(remote);
    const long calls = QueryAccessibleTree(remote, AccTreeValue::kTotalCalls);
    PrintListing("cross-process listing", crossProcess, calls,
                 QueryAccessibleTree(remote, AccMember::kQueryInterface));
    std::printf("  per member:");
    const char* names[] = {"QI",       "TypeInfoCount", "TypeInfo",      "IDsOfNames",
                           "Invoke",   "Parent",        "ChildCount",    "Child",
                           "Name",     "Value",         "Description",   "Role",
                           "State",    "Help",          "HelpTopic",     "Shortcut",
                           "Focus",    "Selection",     "DefaultAction", "Select",
                           "Location", "Navigate",      "HitTest",       "DoDefaultAction",
                           "putName",  "putValue",      "Next",          "Skip",
                           "Reset",    "Clone",         "OleWindow"};
    for (int m = 1; m < static_cast<int>(AccMember::kCount); ++m) {
        const long count = QueryAccessibleTree(remote, static_cast<AccMember>(m));
        if (count) std::printf(" %s %ld", names[m], count);
    }
    std::printf("\n");
    std::printf("  listing time / (calls x one direct call) = %.2f\n",
                crossProcess.ms / (static_cast<double>(calls) * directMs));
    std::printf("  references still held by the lister: %ld\n",
                QueryAccessibleTree(remote, AccTreeValue::kOutstandingReferences));
    server.Stop();

    {
        AccessibleTree tree;
        std::string error;
        if (!tree.Load(description, &error)) {
            std::printf("%s\n", error.c_str());
            return 1;
        }
        TestWindow window;
        const HWND handle = window.handle();
        window.SetHandler(tree.HandlerFor(handle));
        const Listing inProcess = ListOnce(handle);
        PrintListing("in-process listing", inProcess, tree.TotalCalls(),
                     tree.Calls(AccMember::kQueryInterface));
        std::printf("  cross-process / in-process time: %.0f\n", crossProcess.ms / inProcess.ms);
    }
    CoUninitialize();
    return 0;
}

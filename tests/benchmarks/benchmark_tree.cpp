#include "tests/benchmarks/benchmark_tree.h"

#include <oleacc.h>

#include <algorithm>
#include <deque>
#include <vector>

#include "framework/automation.h"
#include "toolkit/accessibility/acc_object.h"

namespace {

constexpr int kDepth = 6;
constexpr int kObjectsPerContainer = 3;
constexpr int kSimplePerContainer = 5;

}  // namespace

double NowMs() {
    LARGE_INTEGER counter, frequency;
    QueryPerformanceCounter(&counter);
    QueryPerformanceFrequency(&frequency);
    return 1000.0 * static_cast<double>(counter.QuadPart) / static_cast<double>(frequency.QuadPart);
}

std::string BenchmarkTreeDescription(int elements, int& objects, int& deepest) {
    // Written depth-first, as the format wants, from a breadth-first plan.
    struct Planned {
        bool object;
        int depth;
        std::vector<int> children;
    };
    std::vector<Planned> plan{{true, 0, {}}};
    std::deque<int> open{0};
    int placed = 0;
    objects = 0;
    deepest = 0;
    while (!open.empty() && placed < elements) {
        const int container = open.front();
        open.pop_front();
        if (plan[container].depth >= kDepth) continue;
        for (int i = 0; i < kObjectsPerContainer + kSimplePerContainer && placed < elements; ++i) {
            const bool object = i < kObjectsPerContainer;
            plan.push_back({object, plan[container].depth + 1, {}});
            const int node = static_cast<int>(plan.size()) - 1;
            plan[container].children.push_back(node);
            if (object) {
                open.push_back(node);
                ++objects;
            }
            deepest = std::max(deepest, plan[node].depth);
            ++placed;
        }
    }
    std::string text = "object name=课堂 role=9 box=0,0,1280,800\n";
    std::vector<int> stack(plan[0].children.rbegin(), plan[0].children.rend());
    while (!stack.empty()) {
        const int node = stack.back();
        stack.pop_back();
        const Planned& p = plan[node];
        text += std::string(static_cast<size_t>(p.depth), '>');
        text += p.object ? " object role=20" : " simple role=43";
        text += " name=元素" + std::to_string(node) +
                " state=" + std::to_string(node % 3 ? 0 : 0x100000);
        text += " box=" + std::to_string(node % 1280) + "," + std::to_string(node % 800) + ",80,31";
        text += " action=按下 value=v" + std::to_string(node) + "\n";
        stack.insert(stack.end(), p.children.rbegin(), p.children.rend());
    }
    return text;
}

void TimeSingleCalls(HWND window, int calls, double& directMs, double& lateBoundMs) {
    AccObject root;
    root.FromWindow(window);
    AccHolder parent, own;
    root.RawObjects(parent, own);
    IAccessible* accessible = own.accessible();
    VARIANT self;
    self.vt = VT_I4;
    self.lVal = CHILDID_SELF;
    double start = NowMs();
    for (int i = 0; i < calls; ++i) {
        BSTR name = nullptr;
        accessible->get_accName(self, &name);
        SysFreeString(name);
    }
    directMs = (NowMs() - start) / calls;
    start = NowMs();
    for (int i = 0; i < calls; ++i) {
        Variant answer;
        InvokeByName(accessible, L"accName", DISPATCH_PROPERTYGET, {Variant::Int(CHILDID_SELF)},
                     &answer);
    }
    lateBoundMs = (NowMs() - start) / calls;
}

// Serves a described accessible tree from a window of its own, for tests
// that reach it from another process:
//
//   accessible_tree_server.exe [--tree TEXT | --file PATH] [--class NAME]
//       [--title TEXT] [--box L,T,W,H] [--visible] [--fail] [--odd] [--fresh]
//
// --tree takes the description itself (";" between elements), --file a file
// holding one; the format is in accessible_tree.h. The window has the class
// (default MorvaneAccessibleTree) and title given and the box in screen
// pixels (default 100,100,400,300). --fail, --odd and --fresh switch on the
// misbehaviours of the same names. The window answers the tree's control
// messages; the process ends when the window is closed, or after ten minutes
// so that a forgotten server does not stay.
#include <windows.h>
#include <objbase.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>

#include "framework/text.h"
#include "tests/doubles/accessible_tree.h"

namespace {

constexpr UINT_PTR kLifetimeTimer = 1;
constexpr UINT kLifetimeMs = 10 * 60 * 1000;

LRESULT CALLBACK ServerProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        auto* create = reinterpret_cast<CREATESTRUCTA*>(lParam);
        SetWindowLongPtrA(window, GWLP_USERDATA,
                          reinterpret_cast<LONG_PTR>(create->lpCreateParams));
    }
    auto* tree = reinterpret_cast<AccessibleTree*>(GetWindowLongPtrA(window, GWLP_USERDATA));
    LRESULT result = 0;
    if (tree && tree->HandleMessage(window, message, wParam, lParam, &result)) return result;
    switch (message) {
        case WM_TIMER:
            if (wParam == kLifetimeTimer) DestroyWindow(window);
            return 0;
        case WM_DESTROY: PostQuitMessage(0); return 0;
        default: return DefWindowProcA(window, message, wParam, lParam);
    }
}

bool ReadFileBytes(const std::string& path, std::string& bytes) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    std::string description = "object", className = "MorvaneAccessibleTree", title;
    int box[4] = {100, 100, 400, 300};
    bool visible = false;
    unsigned misbehaviour = kAccBehaveWell;
    for (int i = 1; i < argc; ++i) {
        const std::string option = argv[i];
        const bool hasValue = i + 1 < argc;
        if (option == "--tree" && hasValue) {
            description = argv[++i];
        } else if (option == "--file" && hasValue) {
            if (!ReadFileBytes(argv[++i], description)) {
                std::fprintf(stderr, "cannot read %s\n", argv[i]);
                return 2;
            }
        } else if (option == "--class" && hasValue) {
            className = argv[++i];
        } else if (option == "--title" && hasValue) {
            title = argv[++i];
        } else if (option == "--box" && hasValue) {
            const auto parts = SplitText(argv[++i], ",");
            for (size_t k = 0; k < 4 && k < parts.size(); ++k) box[k] = ToInteger(parts[k]);
        } else if (option == "--visible") {
            visible = true;
        } else if (option == "--fail") {
            misbehaviour |= kAccFailEveryCall;
        } else if (option == "--odd") {
            misbehaviour |= kAccOddAnswerTypes;
        } else if (option == "--fresh") {
            misbehaviour |= kAccFreshObjects;
        } else {
            std::fprintf(stderr, "unknown option %s\n", option.c_str());
            return 2;
        }
    }

    if (FAILED(CoInitialize(nullptr))) return 3;
    int exitCode = 0;
    {
        AccessibleTree tree;
        std::string error;
        if (!tree.Load(description, &error)) {
            std::fprintf(stderr, "%s\n", error.c_str());
            exitCode = 2;
        } else {
            tree.SetMisbehaviour(misbehaviour);
            WNDCLASSA windowClass{};
            windowClass.lpfnWndProc = ServerProcedure;
            windowClass.hInstance = GetModuleHandleA(nullptr);
            windowClass.lpszClassName = className.c_str();
            RegisterClassA(&windowClass);
            HWND window = CreateWindowExA(
                0, className.c_str(), title.c_str(), WS_POPUP | (visible ? WS_VISIBLE : 0), box[0],
                box[1], box[2], box[3], nullptr, nullptr, GetModuleHandleA(nullptr), &tree);
            if (!window) {
                exitCode = 4;
            } else {
                SetTimer(window, kLifetimeTimer, kLifetimeMs, nullptr);
                MSG msg;
                while (GetMessageA(&msg, nullptr, 0, 0) > 0) DispatchMessageA(&msg);
            }
        }
    }
    CoUninitialize();
    return exitCode;
}

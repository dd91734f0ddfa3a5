#include "framework/ui/message_loop.h"

#include <windows.h>

#include <algorithm>
#include <vector>

#include "framework/message_dispatch.h"
#include "framework/ui/form.h"
#include "framework/ui/form_registry.h"

namespace {

std::vector<Form*>& LiveForms() {
    static std::vector<Form*> forms;
    return forms;
}

bool loopRunning = false;
bool ending = false;
bool quitPosted = false;

}  // namespace

void RegisterForm(Form* form) { LiveForms().push_back(form); }

void UnregisterForm(Form* form) {
    std::vector<Form*>& forms = LiveForms();
    const auto found = std::find(forms.begin(), forms.end(), form);
    if (found == forms.end()) return;
    forms.erase(found);
    // Only the running loop ends with the last window: message windows shown
    // and closed before it started must not end the program.
    if (forms.empty() && loopRunning && !quitPosted) {
        ending = true;
        quitPosted = true;
        PostQuitMessage(0);
    }
}

int LoadedWindowCount() { return static_cast<int>(LiveForms().size()); }

bool ProgramIsEnding() { return ending; }

void EndProgram() { ending = true; }

int RunMessageLoop() {
    if (LiveForms().empty()) {
        ending = true;
        return 0;
    }
    ending = false;
    quitPosted = false;
    loopRunning = true;
    MSG msg{};
    int exitCode = 0;
    for (;;) {
        const BOOL got = GetMessageA(&msg, nullptr, 0, 0);
        if (got == 0) {
            exitCode = static_cast<int>(msg.wParam);
            break;
        }
        if (got == -1) break;
        DispatchQueuedMessage(msg);
    }
    loopRunning = false;
    ending = true;
    return exitCode;
}

void DestroyEveryForm() {
    // A window's handlers may destroy others; look again after each.
    while (!LiveForms().empty()) {
        Form* newest = LiveForms().back();
        const size_t before = LiveForms().size();
        newest->Destroy();
        if (LiveForms().size() == before) UnregisterForm(newest);  // not destroyable
    }
}

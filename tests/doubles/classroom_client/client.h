// The double's state: its named top-level windows, what each does with a
// close request, their accessible trees, and the commands that change them.
#pragma once

#include <windows.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "tests/doubles/accessible_tree.h"
#include "tests/doubles/classroom_client/command_words.h"

enum class CloseAction { Hide, Destroy, Ignore };

struct ClientWindow {
    std::string name;
    HWND handle = nullptr;
    CloseAction onClose = CloseAction::Hide;
    int giveInAt = 0;  // 0: every request; n: requests before the n-th are ignored
    int closeRequests = 0;
    // What the window serves through WM_GETOBJECT: its accessible elements,
    // with their boxes in screen pixels.
    std::unique_ptr<AccessibleTree> tree = std::make_unique<AccessibleTree>();
    bool pressed = false;  // a left button went down, and not up yet
    LPARAM pressedAt = 0;
};

class Client {
public:
    Client() = default;
    Client(const Client&) = delete;
    Client& operator=(const Client&) = delete;
    // Destroys the windows before their trees go.
    ~Client();

    // Registers the window classes and makes the control window.
    bool Start();
    // Runs one command; 0 when it failed, otherwise 1 or the asked-for value.
    // A failure is logged as "error <reason>: <command>".
    LRESULT Execute(const std::string& command);

private:
    static LRESULT CALLBACK WindowProcedure(HWND window, UINT message, WPARAM wParam,
                                            LPARAM lParam);
    static LRESULT CALLBACK ControlProcedure(HWND window, UINT message, WPARAM wParam,
                                             LPARAM lParam);

    LRESULT Fail(const std::string& reason, const CommandWords& words);
    ClientWindow* Named(const std::string& name);
    LRESULT MakeWindow(const CommandWords& words);
    LRESULT Defer(const CommandWords& words);
    // Runs a command that "after" or "after-calls" put aside; once.
    void RunDeferred(UINT_PTR id);

    std::map<std::string, std::unique_ptr<ClientWindow>> windows_;
    std::map<UINT_PTR, std::string> deferred_;
    std::vector<std::string> onUrl_;  // run, in order, whenever a URL arrives
    UINT_PTR nextTimer_ = 100;
    HWND control_ = nullptr;
};

// What a window of the double does with one message; the window procedure's
// body. Returns true when the message was answered with result.
bool HandleClientMessage(ClientWindow& window, UINT message, WPARAM wParam, LPARAM lParam,
                         LRESULT& result);

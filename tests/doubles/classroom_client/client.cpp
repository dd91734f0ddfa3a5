/*
 * Runs the double's command language: Execute splits a line into words, dispatches on the first,
 * and either makes or changes a named top-level window or sets a command aside for later. Commands
 * come from a scenario or from WM_COPYDATA sent to the message-only control window that Start
 * makes, titled with the process id. Set-aside commands wait in deferred_ under an id from
 * nextTimer_. RunDeferred runs each one once, when the control window's timer of that id fires or
 * when a tree's call hook posts kRunDeferredMessage. Each window's messages reach
 * HandleClientMessage through the ClientWindow pointer it was created with.
 */
#include "tests/doubles/classroom_client/client.h"

#include <oleacc.h>

#include <cstdio>

#include "tests/doubles/classroom_client/event_log.h"
#include "tests/doubles/classroom_client/protocol.h"

namespace {

constexpr char kWindowClass[] = "TXGuiFoundation";
// Posted to the control window to run the deferred command numbered wParam.
constexpr UINT kRunDeferredMessage = WM_APP + 0x60;

struct KindName {
    const char* word;
    const char* title;
};

const KindName kKinds[] = {
    {"login", "登录 - 腾讯课堂"},
    {"main", "腾讯课堂"},
    {"classroom", ""},
};

const KindName* FindKind(const std::string& word) {
    for (const KindName& k : kKinds) {
        if (word == k.word) return &k;
    }
    return nullptr;
}

// Reads words first..first+3 as left, top, width and height, so the caller must have checked that
// the line holds them. Left and top may be negative, but a negative width or height fails. On
// failure box may be partly overwritten.
bool ReadBox(const CommandWords& words, size_t first, int box[4]) {
    for (size_t i = 0; i < 4; ++i) {
        int32_t value = 0;
        if (!ReadNumber(words[first + i], value)) return false;
        box[i] = value;
    }
    return box[2] >= 0 && box[3] >= 0;
}

// The object a window was made for: it arrives with WM_NCCREATE, is kept in
// the window's user data and let go at WM_NCDESTROY.
template <typename T>
T* WindowObject(HWND window, UINT message, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        auto* create = reinterpret_cast<CREATESTRUCTA*>(lParam);
        SetWindowLongPtrA(window, GWLP_USERDATA,
                          reinterpret_cast<LONG_PTR>(create->lpCreateParams));
    }
    auto* object = reinterpret_cast<T*>(GetWindowLongPtrA(window, GWLP_USERDATA));
    // The pointer is still returned for WM_NCDESTROY itself; any later message finds zero and
    // falls through to DefWindowProcA.
    if (message == WM_NCDESTROY) SetWindowLongPtrA(window, GWLP_USERDATA, 0);
    return object;
}

std::string HandleText(HWND window) {
    // Formats the handle in hex with a 0x prefix, for the "created" log line.
    char text[32];
    std::snprintf(text, sizeof text, "0x%llx",
                  static_cast<unsigned long long>(reinterpret_cast<UINT_PTR>(window)));
    return text;
}

}  // namespace

Client::~Client() {
    // A window may already be gone through "destroy" or a close action, so only live handles are
    // destroyed.
    for (auto& named : windows_) {
        if (IsWindow(named.second->handle)) DestroyWindow(named.second->handle);
    }
    if (control_) DestroyWindow(control_);
}

bool Client::Start() {
    const HINSTANCE instance = GetModuleHandleA(nullptr);
    WNDCLASSA windowClass{};
    windowClass.style = CS_DBLCLKS;
    windowClass.lpfnWndProc = WindowProcedure;
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursor(nullptr, IDC_ARROW);
    windowClass.lpszClassName = kWindowClass;
    // Fails if the class is already registered, so Start succeeds once per process.
    if (!RegisterClassA(&windowClass)) return false;

    WNDCLASSA controlClass{};
    controlClass.lpfnWndProc = ControlProcedure;
    controlClass.hInstance = instance;
    controlClass.lpszClassName = client_double::kControlClass;
    if (!RegisterClassA(&controlClass)) return false;

    const std::string title = std::to_string(GetCurrentProcessId());
    // The Client pointer travels as the create parameter, so ControlProcedure finds it from
    // WM_NCCREATE on.
    control_ = CreateWindowExA(0, client_double::kControlClass, title.c_str(), 0, 0, 0, 0, 0,
                               HWND_MESSAGE, nullptr, instance, this);
    return control_ != nullptr;
}

LRESULT Client::Fail(const std::string& reason, const CommandWords& words) {
    // Returns 0 so that every caller can return Fail(...) as its result.
    Log().Write("error " + reason + ": " + words.line);
    return 0;
}

ClientWindow* Client::Named(const std::string& name) {
    auto found = windows_.find(name);
    // A name whose window has been destroyed counts as free, so MakeWindow may reuse it; the map
    // entry is then replaced and the old ClientWindow freed.
    if (found == windows_.end() || !IsWindow(found->second->handle)) return nullptr;
    return found->second.get();
}

LRESULT Client::MakeWindow(const CommandWords& words) {
    // window NAME KIND [LEFT TOP WIDTH HEIGHT]
    if (words.size() != 3 && words.size() != 7) return Fail("usage", words);
    const KindName* kind = FindKind(words[2]);
    if (!kind) return Fail("unknown kind", words);
    if (Named(words[1])) return Fail("window exists", words);
    int box[4] = {100, 100, 400, 300};
    if (words.size() == 7 && !ReadBox(words, 3, box)) return Fail("bad box", words);

    auto window = std::make_unique<ClientWindow>();
    window->name = words[1];
    // Frameless, as the client's own windows are: the window rectangle and
    // the client area coincide.
    window->handle =
        CreateWindowExA(0, kWindowClass, kind->title, WS_POPUP, box[0], box[1], box[2], box[3],
                        nullptr, nullptr, GetModuleHandleA(nullptr), window.get());
    if (!window->handle) return Fail("CreateWindowExA failed", words);
    Log().Write("created " + window->name + " " + kind->word + " " + HandleText(window->handle));
    windows_[words[1]] = std::move(window);
    return 1;
}

LRESULT Client::Defer(const CommandWords& words) {
    // after MILLISECONDS COMMAND...
    int32_t ms = 0;
    // Zero milliseconds is allowed; "after 500 show room" waits 500 ms and then runs "show room".
    if (words.size() < 3 || !ReadNumber(words[1], ms) || ms < 0) return Fail("usage", words);
    // Ids start at 100 and are shared with after-calls, so a timer id and a posted id never
    // collide.
    const UINT_PTR id = nextTimer_++;
    if (!SetTimer(control_, id, static_cast<UINT>(ms), nullptr)) return Fail("SetTimer", words);
    deferred_[id] = words.RestAfter(2);
    return 1;
}

void Client::RunDeferred(UINT_PTR id) {
    auto found = deferred_.find(id);
    if (found == deferred_.end()) return;
    // The entry is copied and erased before running, so the command runs once even if it defers
    // further commands into deferred_; an unknown id is ignored.
    const std::string command = found->second;
    deferred_.erase(found);
    Execute(command);
}

LRESULT Client::Execute(const std::string& command) {
    const CommandWords words = SplitCommand(command);
    // A blank command succeeds and does nothing.
    if (words.size() == 0) return 1;
    const std::string& verb = words[0];

    if (verb == "window") return MakeWindow(words);
    if (verb == "after") return Defer(words);
    if (verb == "url") {
        // As the client opens the course: the scenario's reactions follow.
        Log().Write("url " + words.RestAfter(1));
        // Iterates over a copy, so a reaction that is itself "on-url" only adds to later URLs and
        // cannot invalidate this loop.
        for (const std::string& reaction : std::vector<std::string>(onUrl_)) Execute(reaction);
        return 1;
    }
    if (verb == "url-argument") {
        Log().Write("url-argument " + words.RestAfter(1));
        return 1;
    }
    if (verb == "on-url") {
        if (words.size() < 2) return Fail("usage", words);
        onUrl_.push_back(words.RestAfter(1));
        return 1;
    }
    if (verb == "quit") {
        PostQuitMessage(0);
        return 1;
    }

    // The rest act on one window: VERB NAME ...
    if (words.size() < 2) return Fail("usage", words);
    ClientWindow* window = Named(words[1]);
    if (!window) return Fail("no such window", words);

    if (verb == "handle" && words.size() == 2) {
        // The handle is the reply itself; it cannot be null here because Named has checked
        // IsWindow.
        return static_cast<LRESULT>(reinterpret_cast<UINT_PTR>(window->handle));
    }
    if (verb == "show" && words.size() == 2) {
        ShowWindow(window->handle, SW_SHOWNA);
        return 1;
    }
    if (verb == "hide" && words.size() == 2) {
        ShowWindow(window->handle, SW_HIDE);
        return 1;
    }
    if (verb == "destroy" && words.size() == 2) {
        DestroyWindow(window->handle);
        return 1;
    }
    if (verb == "move" && words.size() == 6) {
        int box[4];
        if (!ReadBox(words, 2, box)) return Fail("bad box", words);
        MoveWindow(window->handle, box[0], box[1], box[2], box[3], TRUE);
        return 1;
    }
    if (verb == "close" && (words.size() == 3 || words.size() == 5)) {
        // close NAME hide|destroy|ignore [at N]
        CloseAction action;
        if (words[2] == "hide") {
            action = CloseAction::Hide;
        } else if (words[2] == "destroy") {
            action = CloseAction::Destroy;
        } else if (words[2] == "ignore") {
            action = CloseAction::Ignore;
        } else {
            return Fail("unknown close action", words);
        }
        int32_t at = 0;
        // Without "at N", at stays 0: every request takes the action. N must be 1 or more.
        if (words.size() == 5 && (words[3] != "at" || !ReadNumber(words[4], at) || at < 1)) {
            return Fail("usage", words);
        }
        window->onClose = action;
        window->giveInAt = at;
        // A new close setting restarts the count of requests.
        window->closeRequests = 0;
        return 1;
    }
    if (verb == "element" && words.size() >= 6) {
        // element NAME LEFT TOP WIDTH HEIGHT [TEXT]: a push button below the root
        int box[4];
        if (!ReadBox(words, 2, box)) return Fail("bad box", words);
        AccNodeSpec spec;
        spec.kind = AccNodeSpec::Kind::kSimple;
        // With exactly six words the button's name is empty.
        spec.name = words.RestAfter(6);
        spec.role = ROLE_SYSTEM_PUSHBUTTON;
        spec.left = box[0];
        spec.top = box[1];
        spec.width = box[2];
        spec.height = box[3];
        // Element 0 is the root; Add reports a negative index when the loaded root takes no
        // children.
        if (window->tree->Add(0, spec) < 0) return Fail("the root takes no children", words);
        InvalidateRect(window->handle, nullptr, TRUE);
        return 1;
    }
    if (verb == "tree" && words.size() >= 3) {
        // tree NAME DESCRIPTION: the whole tree, elements separated by ";"
        std::string error;
        if (!window->tree->Load(words.RestAfter(2), &error)) return Fail(error, words);
        InvalidateRect(window->handle, nullptr, TRUE);
        return 1;
    }
    if (verb == "after-calls" && words.size() >= 4) {
        // after-calls NAME N COMMAND...: once the tree has had N more calls.
        // The command runs from the message loop, between two calls.
        int32_t calls = 0;
        if (!ReadNumber(words[2], calls) || calls < 1) return Fail("usage", words);
        const UINT_PTR id = nextTimer_++;
        // No timer is set for this id; the hook below posts it instead, so the command runs from
        // the message loop rather than inside the tree's call.
        deferred_[id] = words.RestAfter(3);
        // Counts from the calls so far: with 12 made and N 5, the command runs when the total
        // reaches 17, and the equality test makes it fire once.
        const long due = window->tree->TotalCalls() + calls;
        const HWND control = control_;
        window->tree->SetCallHook([control, id, due](long total) {
            if (total == due) PostMessageA(control, kRunDeferredMessage, id, 0);
        });
        return 1;
    }
    if (verb == "clear-elements" && words.size() == 2) {
        // "object" is the bare root every window starts with.
        window->tree->Load("object");
        InvalidateRect(window->handle, nullptr, TRUE);
        return 1;
    }
    // Known verbs given the wrong number of words also end here.
    return Fail("unknown command", words);
}

LRESULT CALLBACK Client::WindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    // Messages that arrive before WM_NCCREATE find no ClientWindow and go to DefWindowProcA.
    auto* self = WindowObject<ClientWindow>(window, message, lParam);
    LRESULT result = 0;
    if (self && HandleClientMessage(*self, message, wParam, lParam, result)) return result;
    return DefWindowProcA(window, message, wParam, lParam);
}

LRESULT CALLBACK Client::ControlProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* self = WindowObject<Client>(window, message, lParam);
    if (!self) return DefWindowProcA(window, message, wParam, lParam);
    switch (message) {
        case WM_COPYDATA: {
            const auto* data = reinterpret_cast<const COPYDATASTRUCT*>(lParam);
            // Data with another dwData is refused with reply 0.
            if (data->dwData != client_double::kCommandData) return 0;
            const std::string command(static_cast<const char*>(data->lpData), data->cbData);
            // The text is cut at the first NUL, so a sender may include a terminator or not;
            // Execute's result becomes the SendMessage reply.
            return self->Execute(command.substr(0, command.find('\0')));
        }
        case WM_TIMER:
            // Windows timers repeat, so each is killed at its first tick to make "after" one-shot.
            KillTimer(window, wParam);
            self->RunDeferred(wParam);
            return 0;
        case kRunDeferredMessage: self->RunDeferred(wParam); return 0;
        case client_double::kSyncMessage:
            // Logs the number the sync message carries.
            Log().Write("sync " + std::to_string(static_cast<unsigned long long>(wParam)));
            return 0;
        default: return DefWindowProcA(window, message, wParam, lParam);
    }
}

#include "app/sign_in.h"

#include <vector>

#include "app/classroom_client.h"
#include "app/globals.h"
#include "app/main_window.h"
#include "framework/clock.h"
#include "framework/text.h"
#include "framework/variant.h"
#include "toolkit/windows/mouse_actions.h"
#include "toolkit/windows/top_level_windows.h"
#include "toolkit/windows/window_lookup.h"

namespace {

constexpr char kBalloonTitle[] = "Morvane - 腾讯课堂自动签到成功";
constexpr char kBalloonTextStart[] = "签到时间：";
constexpr size_t kLabelBytes = 4;  // "左：", "顶：", "宽：" and "高：" in GBK
constexpr int32_t kLeftButton = 1;
constexpr int32_t kClick = 1;

// True while a tick runs. On Windows a call into the client's accessible
// objects waits in COM's modal loop, which dispatches this thread's
// messages, so the next tick can start inside the listing.
bool tickRunning = false;

class TickInProgress {
public:
    TickInProgress() { tickRunning = true; }
    ~TickInProgress() { tickRunning = false; }
    TickInProgress(const TickInProgress&) = delete;
    TickInProgress& operator=(const TickInProgress&) = delete;
};

std::string TwoDigits(int number) {
    std::string text = std::to_string(number);
    return text.size() < 2 ? "0" + text : text;
}

// The integer after a piece's label; 0 when the piece is no longer than it.
int32_t NumberAfterLabel(const std::string& piece) {
    return piece.size() > kLabelBytes ? ToInteger(piece.substr(kLabelBytes)) : 0;
}

// The difference wraps as a 32-bit number, as the sums of CentreOf do,
// rather than overflowing.
int32_t Difference(int32_t value, int32_t origin) {
    return TruncateToInt32(static_cast<double>(value) - static_cast<double>(origin));
}

void ShowSignInBalloon() {
    const LocalTime now = CurrentLocalTime();
    const std::string text = kBalloonTextStart + TwoDigits(now.hour) + ":" + TwoDigits(now.minute) +
                             ":" + TwoDigits(now.second);
    if (trayIcon) trayIcon->ShowBalloon(kBalloonTitle, text);
}

// A click that could not be posted (the window went during the listing)
// is no sign-in: no mark and no balloon, so the next window is answered.
void ClickSignInElement(const ElementInfo& element) {
    const ElementPair position = ParseElementPair(classroomWindow, true, element.position);
    const ElementPair extent = ParseElementPair(nullptr, false, element.size);
    const ElementPair point = CentreOf(position, extent);
    if (!PostMouseAction(classroomWindow, point.x, point.y, kLeftButton, kClick)) return;
    signedIn = 1;
    ShowSignInBalloon();
}

}  // namespace

void OnSignInTimer() {
    if (tickRunning) return;
    if (!AutoSignInChecked()) return;
    const TickInProgress inProgress;
    if (signedIn == 0) classroomWindow = FindClassroomWindow();
    if (IsVisible(classroomWindow) != 1) {
        signedIn = 0;
        return;
    }
    if (signedIn == 1) return;
    std::vector<ElementInfo> elements;
    ListAccessibleElements(classroomWindow, elements);
    for (const ElementInfo& element : elements) {
        if (element.name == kSignInElementName) ClickSignInElement(element);
    }
}

HWND FindClassroomWindow() {
    std::vector<WindowInfo> windows;
    ListTopLevelWindows(windows);
    for (const WindowInfo& window : windows) {
        if (window.title.empty() && window.className == kClientWindowClass) return window.handle;
    }
    return nullptr;
}

ElementPair ParseElementPair(HWND window, bool relative, const std::string& text) {
    const std::vector<std::string> pieces = SplitText(text, " ");
    const ElementBox box = relative ? GetWindowBox(window) : ElementBox{};
    ElementPair pair;
    if (pieces.size() < 2) return pair;
    pair.x = Difference(NumberAfterLabel(pieces[0]), box.left);
    pair.y = Difference(NumberAfterLabel(pieces[1]), box.top);
    return pair;
}

ElementBox GetWindowBox(HWND window) {
    ElementBox box;
    RECT rect;
    if (!GetWindowRect(window, &rect)) return box;
    box.left = rect.left;
    box.top = rect.top;
    box.width = Difference(rect.right, rect.left);
    box.height = Difference(rect.bottom, rect.top);
    return box;
}

ElementPair CentreOf(const ElementPair& position, const ElementPair& extent) {
    ElementPair centre;
    centre.x = TruncateToInt32(static_cast<double>(position.x) + extent.x / 2.0);
    centre.y = TruncateToInt32(static_cast<double>(position.y) + extent.y / 2.0);
    return centre;
}

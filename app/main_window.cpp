#include "app/main_window.h"

#include "app/globals.h"
#include "app/message_window.h"
#include "app/resources/main_window_layout.h"
#include "app/resources/pictures.h"
#include "app/schedule.h"
#include "app/settings.h"
#include "framework/ui/check_box.h"
#include "framework/ui/form.h"
#include "framework/ui/label.h"
#include "framework/ui/list_box.h"
#include "framework/ui/message_loop.h"
#include "framework/ui/timer.h"

namespace {

constexpr COLORREF kCheckedText = RGB(0, 0, 0);
constexpr COLORREF kUncheckedText = RGB(96, 96, 96);

Form* mainWindow = nullptr;

CheckBox* Box(const char* name) { return mainWindow ? mainWindow->Find<CheckBox>(name) : nullptr; }

// A switch that is missing counts as off.
bool SwitchOn(const CheckBox* box) { return box && box->Checked(); }

void ShowSwitchState(Control& box) {
    auto* checkBox = dynamic_cast<CheckBox*>(&box);
    box.SetTextColour(checkBox && checkBox->Checked() ? kCheckedText : kUncheckedText);
}

// Sets a switch from the settings file, and its text colour with it.
void LoadSwitch(Form& window, const char* boxName, const char* key,
                void (*toggled)(Form&, Control&)) {
    CheckBox* box = window.Find<CheckBox>(boxName);
    if (!box) return;
    box->SetChecked(ReadSwitch(key));
    toggled(window, *box);
}

void StartTimer(Form& window, const char* name, UINT milliseconds) {
    if (Timer* timer = window.Find<Timer>(name)) timer->SetPeriod(milliseconds);
}

// The bitmap of a badge loaded into the group; 0 when it did not load.
HBITMAP LoadBadge(std::string_view png) { return badgeGroup->Bitmap(badgeGroup->LoadPng(png)); }

void PointToHand(Form& window) { window.SetMousePointer(LoadCursor(nullptr, IDC_HAND)); }
void PointToArrow(Form& window) { window.SetMousePointer(nullptr); }

// What the program keeps when it ends: the icon goes and the switches are
// written as they stand now.
void KeepSwitchesAndRemoveIcon(Form& window) {
    if (trayIcon) trayIcon->RemoveIcon();
    WriteSwitch(kAutoEnterKey, SwitchOn(window.Find<CheckBox>(kAutoEnterBox)));
    WriteSwitch(kAutoSignInKey, SwitchOn(window.Find<CheckBox>(kAutoSignInBox)));
}

// Windows moves the borderless window with the pointer as if its caption
// had been grabbed.
void StartMovingWindow(Form& window) {
    SendMessageA(WindowHandleOf(window), WM_NCLBUTTONDOWN, HTCAPTION, 0);
}

}  // namespace

void OnMainWindowCreated(Form& window) {
    mainWindow = &window;
    HWND handle = WindowHandleOf(window);
    if (trayIcon) {
        trayIcon->AddIcon(handle);
        trayIcon->SetTip("Morvane-后台运行中");
    }
    LoadSwitch(window, kAutoEnterBox, kAutoEnterKey, OnAutoEnterToggled);
    LoadSwitch(window, kAutoSignInBox, kAutoSignInKey, OnAutoSignInToggled);
    StartTimer(window, kSignInTimer, 1000);
    StartTimer(window, kClassTimer, 5000);
    if (badgeGroup) {
        badgeGroup->Create();
        currentBadge = LoadBadge(kLiveBadgePng);
        finishedBadge = LoadBadge(kOutBadgePng);
        upcomingBadge = LoadBadge(kUpcomingBadgePng);
    }
    // Shown before the load, whose class tick may enter a class in progress
    // and wait for the client meanwhile; the list is filled before the
    // window is first drawn, when that wait dispatches its first messages.
    window.SetVisible(true);
    LoadTodaySchedule();
}

// OK ends the program at once: a class entry waiting inside the question
// then stops, so that the question returns and the window can go.
bool OnMainWindowCanClose(Form&) {
    return ShowMessage("是否关闭？", "您确定要关闭 Morvane吗！", "确定", "取消", EndProgram) == 1;
}

void OnMainWindowDestroyed(Form& window) {
    KeepSwitchesAndRemoveIcon(window);
    // Handlers still running in a wait must not reach the controls now.
    if (mainWindow == &window) mainWindow = nullptr;
}

void OnMainWindowSessionEnding(Form& window) {
    KeepSwitchesAndRemoveIcon(window);
    EndProgram();
}

void OnAutoSignInToggled(Form&, Control& box) { ShowSwitchState(box); }
void OnAutoEnterToggled(Form&, Control& box) { ShowSwitchState(box); }

void OnAutoSignInPointerEnter(Form& window, Control&) { PointToHand(window); }
void OnAutoSignInPointerLeave(Form& window, Control&) { PointToArrow(window); }
void OnAutoEnterPointerEnter(Form& window, Control&) { PointToHand(window); }
void OnAutoEnterPointerLeave(Form& window, Control&) { PointToArrow(window); }
void OnAboutPointerEnter(Form& window, Control&) { PointToHand(window); }
void OnAboutPointerLeave(Form& window, Control&) { PointToArrow(window); }

void OnAboutClicked(Form&, Control&) {
    ShowMessage("Morvane",
                "Morvane 由 Morvane 开发组制作\r\n"
                "本程序只适用于腾讯课堂，永久免费\r\n"
                "禁止倒卖！禁止倒卖！禁止倒卖！",
                "知道了");
}

void OnTitleBoxDrag(Form& window, Control&) { StartMovingWindow(window); }
void OnTitleButtonDrag(Form& window, Control&) { StartMovingWindow(window); }

void OnMinimiseClicked(Form& window, Control&) { window.Minimise(); }

void OnCloseClicked(Form& window, Control&) {
    SendMessageA(WindowHandleOf(window), WM_CLOSE, 0, 0);
}

Form* MainWindow() { return mainWindow; }
HWND MainWindowHandle() { return mainWindow ? WindowHandleOf(*mainWindow) : nullptr; }
ListBox* CourseList() { return mainWindow ? mainWindow->Find<ListBox>(kCourseList) : nullptr; }
Label* NoScheduleLabel() {
    return mainWindow ? mainWindow->Find<Label>(kNoScheduleLabel) : nullptr;
}

bool AutoSignInChecked() { return SwitchOn(Box(kAutoSignInBox)); }
bool AutoEnterChecked() { return SwitchOn(Box(kAutoEnterBox)); }

#include "framework/ui/keyboard.h"

#include "framework/ui/form.h"

bool HandleWindowKeys(MSG& msg) {
    if (msg.message < WM_KEYFIRST || msg.message > WM_KEYLAST || !msg.hwnd) return false;
    HWND root = GetAncestor(msg.hwnd, GA_ROOT);
    Form* form = Form::FromHandle(root);
    if (!form) return false;
    // Moving the focus by keyboard shows where it is.
    if (msg.message == WM_KEYDOWN &&
        (msg.wParam == VK_TAB || (msg.wParam >= VK_LEFT && msg.wParam <= VK_DOWN))) {
        form->ShowFocusMarks();
    }
    // Tab follows the layout's table. The dialog manager would follow the
    // z-order, in which later controls lie above earlier ones.
    if (msg.message == WM_KEYDOWN && msg.wParam == VK_TAB && GetKeyState(VK_CONTROL) >= 0 &&
        GetKeyState(VK_MENU) >= 0) {
        const LRESULT wants =
            SendMessageA(msg.hwnd, WM_GETDLGCODE, msg.wParam, reinterpret_cast<LPARAM>(&msg));
        if (!(wants & (DLGC_WANTTAB | DLGC_WANTALLKEYS))) {
            if (HWND next = form->NextTabStop(GetFocus(), GetKeyState(VK_SHIFT) < 0)) {
                SetFocus(next);
            }
            return true;
        }
    }
    // The dialog manager's keyboard works for any window with controls; the
    // window answers DM_GETDEFID and the IDCANCEL command itself.
    return IsDialogMessageA(root, &msg) != 0;
}

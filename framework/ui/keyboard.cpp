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
    // The dialog manager's keyboard works for any window with controls; the
    // window answers DM_GETDEFID and the IDCANCEL command itself.
    return IsDialogMessageA(root, &msg) != 0;
}

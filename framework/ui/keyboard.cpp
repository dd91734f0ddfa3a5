#include "framework/ui/keyboard.h"

#include "framework/ui/form.h"

bool HandleWindowKeys(MSG& msg) {
    if (msg.message < WM_KEYFIRST || msg.message > WM_KEYLAST || !msg.hwnd) return false;
    HWND root = GetAncestor(msg.hwnd, GA_ROOT);
    if (!Form::FromHandle(root)) return false;
    // The dialog manager's keyboard works for any window with controls; the
    // window answers DM_GETDEFID and the IDCANCEL command itself.
    return IsDialogMessageA(root, &msg) != 0;
}

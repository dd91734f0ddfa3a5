/*
 * Hands a target to ShellExecuteA with "open"; its result is discarded.
 */
#include "toolkit/windows/shell.h"

#include <windows.h>
#include <shellapi.h>

void OpenDocument(const std::string& target) {
    ShellExecuteA(nullptr, "open", target.c_str(), "", "", SW_SHOWNORMAL);
}

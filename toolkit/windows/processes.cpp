/*
 * Takes a Toolhelp snapshot and walks its process records. Each executable name is compared with
 * the sought one, with both lowered when case does not matter.
 */
#include "toolkit/windows/processes.h"

#include <windows.h>
#include <tlhelp32.h>

#include "framework/handles.h"
#include "framework/text.h"

#ifndef _WIN64
static_assert(sizeof(PROCESSENTRY32) == 296, "the ANSI process record of a 32-bit process");
#endif

bool ProcessExists(const std::string& exeName, bool caseSensitive) {
    UniqueHandle snapshot(CreateToolhelp32Snapshot(TH32CS_SNAPALL, 0));
    // A snapshot that cannot be taken reads the same as no matching process.
    if (!snapshot) return false;

    const std::string sought = caseSensitive ? exeName : ToLowerCase(exeName);
    PROCESSENTRY32 entry{};
    // Process32First fails unless dwSize holds the record size.
    entry.dwSize = sizeof(entry);
    for (BOOL more = Process32First(snapshot.get(), &entry); more;
         more = Process32Next(snapshot.get(), &entry)) {
        // strnlen stops at the array's end even if the name has no terminator.
        std::string name(entry.szExeFile, strnlen(entry.szExeFile, sizeof(entry.szExeFile)));
        if (!caseSensitive) name = ToLowerCase(name);
        if (name == sought) return true;
    }
    return false;
}

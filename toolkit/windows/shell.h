// Opening documents through the shell.
#pragma once

#include <string>

// ShellExecuteA "open" of a file, folder or URL, shown normally; a URL goes
// to whatever handler is registered for its scheme. Nothing is reported.
void OpenDocument(const std::string& target);

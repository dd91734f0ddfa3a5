// Gives the program a folder of the test's own while the object lives:
// ProgramDirectory answers it, so that the program's files (Setting.ini,
// lesson\...) are the test's.
#pragma once

#include <string>

#include "framework/program_directory.h"

class ProgramFolder {
public:
    explicit ProgramFolder(const std::string& folder)
        : previous_(program_directory_detail::folderOverride) {
        program_directory_detail::folderOverride = folder;
    }
    ProgramFolder(const ProgramFolder&) = delete;
    ProgramFolder& operator=(const ProgramFolder&) = delete;
    ~ProgramFolder() { program_directory_detail::folderOverride = previous_; }

private:
    std::string previous_;
};

#include "app/settings.h"

#include "framework/ini_file.h"
#include "framework/program_directory.h"

std::string SettingsPath() { return ProgramDirectory() + "\\Setting.ini"; }

bool SwitchIsOn(const std::string& value) { return value == "true" || value.empty(); }

bool ReadSwitch(const char* key) {
    return SwitchIsOn(ReadIniValue(SettingsPath(), kSettingsSection, key, ""));
}

void WriteSwitch(const char* key, bool on) {
    WriteIniValue(SettingsPath(), kSettingsSection, key, on ? "true" : "false");
}

// The settings file Setting.ini beside the program: section Run, one key for
// each of the main window's two switches.
#pragma once

#include <string>

constexpr char kSettingsSection[] = "Run";
constexpr char kAutoEnterKey[] = "Start";       // automatic class entry
constexpr char kAutoSignInKey[] = "Autocheck";  // automatic sign-in

// The program's folder followed by "\Setting.ini".
std::string SettingsPath();

// A switch is on for exactly "true" and for an empty value (so also for a
// missing file, section or key); anything else is off, "True" and "1" too.
bool SwitchIsOn(const std::string& value);

// The switch of the key as the file holds it.
bool ReadSwitch(const char* key);
// Stores the switch as "true" or "false"; a file that cannot be written
// keeps what it had.
void WriteSwitch(const char* key, bool on);

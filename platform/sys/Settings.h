// Settings of the platform layer: read from the environment as VESK_<NAME>, with an
// override table that tests fill in.
#pragma once

#include <string>

namespace psys {

// The value of setting `name` (without the VESK_ prefix), or `fallback` when unset.
std::string GetSetting(const std::string &name, const std::string &fallback = std::string());

// The same without a copy, for a setting checked at every call: its override, else the
// environment's variable `environmentName` (which is VESK_<name>), else null.
const char *PeekSetting(const std::string &name, const char *environmentName);

// Overrides a setting for this process (tests); an empty optional value removes the override.
void SetSettingOverride(const std::string &name, const std::string &value);
void ClearSettingOverride(const std::string &name);
void ClearAllSettingOverrides();

// The setting a host sets to 1 before it loads a plug-in that is to work unattended.
inline constexpr const char *kAutomationSetting = "AUTOMATION";
// Whether setting AUTOMATION asks for unattended work: a whole number other than 0.
bool GetAutomationSetting();

} // namespace psys

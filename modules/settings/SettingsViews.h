// The view resources of the settings dialog and its tabs.
#pragma once

const char *SettingsViewResources();

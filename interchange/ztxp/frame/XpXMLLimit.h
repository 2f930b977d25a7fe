// The caps the ztxp readers put on what a file may make them build: a positive whole number from
// the setting of the name, else the default.
#pragma once

#include <cstdint>

int64_t XpXMLLimit(const char *setting, int64_t fallback);

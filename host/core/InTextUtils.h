// The framework's wide text and the host's text, unit for unit.
#pragma once

#include "base/core/string/ZTWString.h"
#include "platform/hostsim/sdk/PMString.h"

class InTextUtils {
public:
    // The same units as a host string; the host may translate it unless it is marked otherwise.
    static PMString ToPMString(const ZTWString &text);
    static ZTWString ToWString(const PMString &text);
    // Style paths: the host separates their parts with U+E00B; the escaped form writes a single
    // backslash there and doubles a literal one.
    static ZTWString EscapeText(const ZTWString &text);
    static ZTWString UnescapeText(const ZTWString &text);
};

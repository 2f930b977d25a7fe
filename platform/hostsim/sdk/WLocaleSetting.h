// The session's user-interface locale.
#pragma once

#include "platform/hostsim/sdk/PMLocaleId.h"

class WLocaleSetting {
public:
    // The session's user-interface locale (a test sets it, else the profile, else 3).
    static PMLocaleId GetLocale();
};

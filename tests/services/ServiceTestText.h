// Texts the service tests build: the bytes of a string and a scrambled login as clients send it.
#pragma once

#include "base/core/misc/PwCrypt.h"
#include "base/core/string/ZTString.h"

#include <gtest/gtest.h>

#include <string>

namespace servicestest {

inline std::string Text(const ZTString &s) {
    return std::string(s.GetText(), s.GetLength());
}

// The scrambled form of a user name or password (the cipher key setting must be in place).
inline std::string Scrambled(const char *text) {
    PwCrypt crypt(40);
    ZTString out;
    EXPECT_EQ(crypt.Encrypt(ZTString(text), out), 0);
    return Text(out);
}

} // namespace servicestest

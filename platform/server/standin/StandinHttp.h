// The stand-in server's parts speak HTTP through the loopback servers' shared serving loop.
#pragma once

#include "platform/server/common/ServerHttp.h"

#include <string>

namespace pstand {

using psrv::Handler;
using psrv::OpenListener;
using psrv::ParseBoundedNumber;
using psrv::Request;
using psrv::Response;

// The value of a hexadecimal digit of either case, -1 for any other character.
inline int HexDigit(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// A query value as a form sends it: "+" a space, "%XX" the byte XX. False, with out unusable,
// for a "%" that two hexadecimal digits do not follow.
inline bool DecodeQueryValue(const std::string &text, std::string &out) {
    out.clear();
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '+') {
            out += ' ';
        } else if (text[i] != '%') {
            out += text[i];
        } else {
            if (i + 2 >= text.size())
                return false;
            const int hi = HexDigit(text[i + 1]), lo = HexDigit(text[i + 2]);
            if (hi < 0 || lo < 0)
                return false;
            out += static_cast<char>(hi * 16 + lo);
            i += 2;
        }
    }
    return true;
}

// Text as XML character data or an attribute value in double or single quotes.
inline std::string XmlEscape(const std::string &text) {
    std::string out;
    for (char c : text) {
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        case '\'':
            out += "&apos;";
            break;
        default:
            out += c;
        }
    }
    return out;
}

} // namespace pstand

// One token of an SQL text.
#pragma once

#include <string>

namespace psql {

enum class TokenKind { Space, Comment, String, QuotedName, Word, Number, Placeholder, Symbol };

struct Token {
    TokenKind kind;
    std::string text;
};

} // namespace psql

// SQL text handling: a tokenizer that knows literals and comments, the kind of a statement,
// its placeholders, and the rewrite of the server dialect into what SQLite runs.
#pragma once

#include "platform/sqlengine/Error.h"

#include <string>
#include <string_view>
#include <vector>

namespace psql {

enum class TokenKind { Space, Comment, String, QuotedName, Word, Number, Placeholder, Symbol };

struct Token {
    TokenKind kind;
    std::string text;
};

std::vector<Token> Tokenize(std::string_view sql);

enum class StatementKind { Select, Insert, Update, Delete, Create, Drop, Alter, Block, Other };

struct StatementInfo {
    StatementKind kind = StatementKind::Other;
    // Placeholder names in order of first appearance, upper-cased and without the colon.
    std::vector<std::string> parameters;
};

// What a client learns from a statement text before any server sees it.
StatementInfo DescribeStatement(std::string_view sql);
StatementInfo DescribeTokens(const std::vector<Token> &tokens);

struct RewrittenSql {
    std::string sql;
    bool forUpdate = false;      // a FOR UPDATE clause was removed: the statement takes the write lock
    bool readsSessions = false;  // the statement reads the session list
    bool implicitCommit = false; // DDL: commits the open transaction first
};

RewrittenSql RewriteDialect(const std::vector<Token> &tokens, Dialect dialect);

// Index of the next token at or after `i` that is neither blank nor comment; tokens.size() if none.
size_t NextSignificant(const std::vector<Token> &tokens, size_t i);

} // namespace psql

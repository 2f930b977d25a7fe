// SQL text handling: a tokenizer that knows literals and comments, the kind of a statement,
// its placeholders, and the rewrite of the server dialect into what SQLite runs.
#pragma once

#include "platform/sqlengine/Error.h"
#include "platform/sqlengine/RewrittenSql.h"
#include "platform/sqlengine/StatementInfo.h"
#include "platform/sqlengine/Token.h"

#include <string>
#include <string_view>
#include <vector>

namespace psql {

std::vector<Token> Tokenize(std::string_view sql);

// What a client learns from a statement text before any server sees it.
StatementInfo DescribeStatement(std::string_view sql);
StatementInfo DescribeTokens(const std::vector<Token> &tokens);

RewrittenSql RewriteDialect(const std::vector<Token> &tokens, Dialect dialect);

// Index of the next token at or after `i` that is neither blank nor comment; tokens.size() if none.
size_t NextSignificant(const std::vector<Token> &tokens, size_t i);

} // namespace psql

// Where the highest page number a database document may reach is read from. Neither the document
// managers' contract nor the client's document manager keeps it yet, so the session hands one
// in when it has one; without one no limit applies.
#pragma once

#include <cstdint>

class dokKeyObj;

class DocumentPageLimit {
public:
    virtual ~DocumentPageLimit() = default;
    // 0 and the limit (-1: any number of pages), or the error of the read.
    [[nodiscard]] virtual int32_t GetPageLimit(const dokKeyObj &document, int32_t &limit) = 0;
};

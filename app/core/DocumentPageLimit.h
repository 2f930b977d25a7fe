// Where the highest page number a database document may reach is read from: the document
// manager's page before the next document (NextDocumentPageLimit); tests may hand in a source of
// their own.
#pragma once

#include <cstdint>

class dokKeyObj;

class DocumentPageLimit {
public:
    virtual ~DocumentPageLimit() = default;
    // 0 and the limit (-1: any number of pages), or the error of the read.
    [[nodiscard]] virtual int32_t GetPageLimit(const dokKeyObj &document, int32_t &limit) = 0;
};

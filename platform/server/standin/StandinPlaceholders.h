// The placeholder service of the stand-in: "evaluate" gets a placeholder type and field and, as
// its attachment, a row set whose first list holds one page key (document, catalogue variant,
// page index from the document's first page), and answers the page's text. What the server
// computes is ours to choose; the stand-in builds it from the document, its catalogue and its
// catalogue variant in the database, so that tests can tell every page, field and variant apart:
//   type 55, field 85: "Market list <variant name>, page <n>"
//   type 55, field 87: "Second market list <variant name>, page <n>"
//   type 55, field 88: "<catalogue name>, page <n> of <last page>"
// with n the document's first page plus the page index. Every other type or field, a document
// not in the database and a page index outside the document are refused.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace pstand {

struct PageKey {
    int32_t document = 0;
    int32_t variant = 0;
    int32_t index = 0;
};

// The first row of list 1 of a row set (zlib-compressed or not), which must be a page key or a
// page row; columns left out of the stream are 0. False with the reason on anything else.
bool DecodePageKey(const std::string &attachment, PageKey &key, std::string &error);

class SharedReader;

class PlaceholderTexts {
public:
    // database: the database file (a relative name inside SQLENGINE_DIR, as the database
    // stand-ins resolve it).
    explicit PlaceholderTexts(std::string database);
    ~PlaceholderTexts();

    // The text in UTF-8, or false with the reason.
    bool Evaluate(int32_t type, int32_t field, const PageKey &key, std::string &text, std::string &error) const;

private:
    std::unique_ptr<SharedReader> reader_;
};

} // namespace pstand

// The documents service of the stand-in: "saveDocument" gets a document and catalogue variant
// key and, as its attachment, a row set of three lists (new rows, changed rows, deleted keys).
// It applies them to the database in one transaction (deletes, then updates by the table's
// primary key, then inserts) and answers with the lists as saved: as a save writes them, the
// rows of elements, components, documents, document files, templates, layouts and corrections
// take their version number one up, the dated ones the time of the save, and elements and
// components are updated only over the version they were read in. Table and column names are
// taken from the row classes and checked against the database's own tables, so a row set can
// name nothing but existing columns; every value is bound.
#pragma once

#include <cstdint>
#include <string>

namespace pstand {

class DocumentSaver {
public:
    // database: the database file (a relative name inside SQLENGINE_DIR, as the database
    // stand-ins resolve it).
    explicit DocumentSaver(std::string database);

    // The answer's attachment in answer, or false with the reason (nothing written then).
    bool Save(int32_t document, int32_t variant, const std::string &attachment, std::string &answer,
              std::string &error) const;

private:
    std::string file_;
};

} // namespace pstand

// The UI sets the stand-in's UI-set service hands out: the rows of one type of the uic table of
// the database the database stand-ins serve, as a row set whose rows stand in the second list.
#pragma once

#include <cstdint>
#include <string>

namespace pstand {

class UiSetTable {
public:
    // database: the database file (a relative name inside SQLENGINE_DIR, as the database
    // stand-ins resolve it).
    explicit UiSetTable(std::string database);

    // The row set of the sets of the type, in key order; false when the table cannot be read.
    bool RowSet(int16_t type, std::string &out, int32_t &count) const;

private:
    std::string file_;
};

} // namespace pstand

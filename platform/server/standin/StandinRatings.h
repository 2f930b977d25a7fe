// The rating service of the stand-in ("DidezarOziziro"), on the database file: "updateRatings"
// rates the elements of a document's catalogue that lie on the document's pages in the given
// catalogue variant. An active element's ratings become its measured areas (proraaf = proaraf,
// prorarf = proarrf); a logically deleted one is not rated. One transaction; a refused request
// writes nothing.
#pragma once

#include <cstdint>
#include <string>

namespace pstand {

class RatingService {
public:
    // database: the database file (a relative name inside SQLENGINE_DIR, as the database
    // stand-ins resolve it).
    explicit RatingService(std::string database);

    // False with the reason when the document is not in the variant or the database fails.
    bool UpdateRatings(int32_t document, int32_t variant, int32_t &rated, std::string &error) const;

private:
    std::string file_;
};

} // namespace pstand

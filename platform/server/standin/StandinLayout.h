// The layout service of the stand-in ("EleLayoutService"), on the database file. It lays out as
// the tests need it and answers what changed; it keeps nothing but the key counter of the
// components it makes (the client stores the answer with its next save):
// - "applyElementLayout": each component of the element, in its variant (in every variant when
//   applied globally), whose raster category a raster component of the element layout places
//   moves to that raster component's position (list 2). The layout is the one the request's
//   element row names (the client sets it before the call), else the stored one. With missing
//   components added, each category of the layout the element has no component of gets a new
//   component of kind 1 at that place (list 1) with its stacking entry and, when the raster
//   component has a content, that content as the component's blob.
// - "applyPageLayout": the same for each element of the document's project on its pages in the
//   document's variant that has an element layout. An element whose raster field number is a
//   field of the page layout its page records (dpgraskeyi; a page row the request carries holds
//   over the stored one) stands at that field's position, and takes the field's element layout
//   when forced or when it has none; each such field is named in the call's log line.
// - "applyPlacementRules": nothing changes; the answer's lists are empty.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace pstand {

class LayoutServices {
public:
    // database: the database file (a relative name inside SQLENGINE_DIR, as the database
    // stand-ins resolve it).
    explicit LayoutServices(std::string database);

    // Each gives the answer's row set from the request's, or false with the reason.
    bool ApplyElementLayout(int32_t element, int32_t variant, bool global, bool addMissing, const std::string &request,
                            std::string &answer, std::string &error) const;
    // fields, if given, gets " {page N field F layout L at X,Y}" per element put on a field.
    bool ApplyPageLayout(int32_t document, int32_t variant, bool force, bool addMissing, const std::string &request,
                         std::string &answer, std::string &error, std::string *fields = nullptr) const;
    bool ApplyPlacementRules(const std::string &request, std::string &answer, std::string &error) const;

    static bool Serves(const std::string &service, const std::string &operation);

private:
    struct Target {
        int32_t element;
        int32_t variant;
        // Set when a page layout's field places the element: its position and element layout.
        bool atField = false;
        bool fieldLayoutWins = false;
        int64_t fieldX = 0, fieldY = 0, fieldLayout = 0;
    };
    bool Lay(const std::vector<Target> &targets, bool addMissing, const std::string &request, std::string &answer,
             std::string &error) const;

    std::string file_;
};

} // namespace pstand

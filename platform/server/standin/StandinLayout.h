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
//   document's variant that has an element layout.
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
    bool ApplyPageLayout(int32_t document, int32_t variant, bool addMissing, const std::string &request,
                         std::string &answer, std::string &error) const;
    bool ApplyPlacementRules(const std::string &request, std::string &answer, std::string &error) const;

    static bool Serves(const std::string &service, const std::string &operation);

private:
    struct Target {
        int32_t element;
        int32_t variant;
    };
    bool Lay(const std::vector<Target> &targets, bool addMissing, const std::string &request, std::string &answer,
             std::string &error) const;

    std::string file_;
};

} // namespace pstand

// The element services of the stand-in, on the database file:
// - "copy" (ElementServiceNG): the element row of a catalogue variant copied into the target
//   variants (under a new element key when asked), its components (under new component keys
//   with the element, taken off their pages with "unplaceComponents"), article assignments and
//   prices with it when asked, the user fields named by their numbers (1 to 10) in
//   "elementClearFields" emptied in the copies; a move deletes the source row and what was copied
//   of it. Answer: the new element and component rows (list 1).
// - "splitElement": each named variant's row of the element becomes an element of its own (a new
//   key whose prospli names the old one), taking its article assignments and components along.
// - "mergeElement": in each named variant the split partner of the element (prospli is the
//   element, or the element's prospli) becomes the element's row again, with its assignments.
//   Both answer the created rows (list 1), the assignments and components that changed element
//   (list 2) and the keys of the deleted rows (list 3).
// - "suggestSplitVariants": for each element on the document's pages in its variant, in key
//   order, the element key, then the other variants whose row of it has another name.
// - "alignLayoutForDok" (DocumentBinaryService): the components of each document (list 2 of the
//   request) whose element has no row in the document's variant point to its split partner
//   there; the changed component rows are answered (list 2).
// - "getSwitchOuts" (SwitchOutService): the elements on the document's pages in the switch-out
//   variant that the base variant lacks (list 2).
// Every write runs in one transaction; a refused request writes nothing.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace pstand {

struct ElementCopyOrder {
    int32_t element = 0;
    int32_t variant = 0;
    std::vector<int32_t> targets;
    bool newKeys = false;
    bool components = false;
    bool articleAssignments = false;
    bool prices = false;
    bool unplaceComponents = false;
    bool move = false;
    std::vector<int32_t> clearFields;
    // The session's user: a source document locked by anybody else stops the copy.
    std::string user;
};

class ElementServices {
public:
    // database: the database file (a relative name inside SQLENGINE_DIR, as the database
    // stand-ins resolve it).
    explicit ElementServices(std::string database);

    // Each gives the answer's row set, or false with the reason (nothing written then).
    // locked: the element's document is locked by another user (the error names both).
    bool Copy(const ElementCopyOrder &order, std::string &answer, std::string &error, bool &locked) const;
    // variant: the element's own variant (a merge's target row); unused by a split.
    bool SplitOrMerge(bool split, int32_t element, int32_t variant, const std::vector<int32_t> &variants,
                      std::string &answer, std::string &error) const;
    bool SuggestSplits(int32_t document, int32_t variant, std::string &answer, std::string &error) const;
    bool AlignReferences(const std::string &attachment, std::string &answer, std::string &error) const;
    bool SwitchOuts(int32_t document, int32_t baseVariant, int32_t switchOutVariant, std::string &answer,
                    std::string &error) const;

    // Whether the service offers the operation.
    static bool Serves(const std::string &service, const std::string &operation);

private:
    std::string file_;
};

} // namespace pstand

// The contract of EditComponentHelperUI: the edit-component dialog as other modules open it.
#pragma once

#include <cstdint>

class Element;
class LBArray2;
class ZTKeyArr;
class ZTObjArr;
class komData;

class IEditComponentHelperUI {
public:
    virtual ~IEditComponentHelperUI() = default;

    // Runs the dialog in the mode (a title text id) for the row of the element, with the field
    // numbers of locked locked. After OK the row, the article keys and the flags come back: local
    // always, create in all variants only when local, place only when that create value is set;
    // the copy-text box's three the same way. Flags not written keep the caller's values.
    // 0x70001 when the dialog was not closed with OK, else its error or 0.
    [[nodiscard]] virtual int32_t EditComponent(int32_t mode, Element *element, const ZTKeyArr &locked, komData &row,
                                                ZTKeyArr &articles, int32_t &local, int32_t &createInAllVariants,
                                                int32_t &placeInAllVariants, int32_t &copyTextBoxLocal,
                                                int32_t &copyTextBoxCreateInAllVariants,
                                                int32_t &copyTextBoxPlaceInAllVariants) = 0;
    // The same, offering the components already among the page items read (komKeyObj) so that
    // the user can read the items into one of them.
    [[nodiscard]] virtual int32_t EditComponentOfItems(int32_t mode, Element *element, const ZTKeyArr &locked,
                                                       const ZTObjArr &existing, komData &row, ZTKeyArr &articles,
                                                       int32_t &local, int32_t &createInAllVariants,
                                                       int32_t &placeInAllVariants, int32_t &copyTextBoxLocal,
                                                       int32_t &copyTextBoxCreateInAllVariants,
                                                       int32_t &copyTextBoxPlaceInAllVariants) = 0;
    // The same with names already in use (keyed) besides the element's own components, which the
    // name typed may not repeat: rows of the caller not stored yet. Without names of its own an
    // implementation checks the element's alone.
    [[nodiscard]] virtual int32_t EditComponentWithNames(int32_t mode, Element *element, const ZTKeyArr &locked,
                                                         const LBArray2 &names, komData &row, ZTKeyArr &articles,
                                                         int32_t &local, int32_t &createInAllVariants,
                                                         int32_t &placeInAllVariants, int32_t &copyTextBoxLocal,
                                                         int32_t &copyTextBoxCreateInAllVariants,
                                                         int32_t &copyTextBoxPlaceInAllVariants) {
        static_cast<void>(names);
        return EditComponent(mode, element, locked, row, articles, local, createInAllVariants, placeInAllVariants,
                             copyTextBoxLocal, copyTextBoxCreateInAllVariants, copyTextBoxPlaceInAllVariants);
    }
};

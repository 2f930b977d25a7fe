// The edit helper module: other modules open the edit-component dialog through it.
#pragma once

#include "app/contracts/IEditComponentHelperUI.h"
#include "app/core/ModVeskLayoutBase.h"

#include <cstdint>

class ModCompUI;
class ZTConfig;

// Implements the helper contract on top of the layout module base. It keeps no state between
// calls: each call builds its own dialog, and results travel through the reference parameters.
class EditComponentHelperUI : public ModVeskLayoutBase, public IEditComponentHelperUI {
public:
    // Handed to the base class as the number of this module.
    static constexpr int32_t kModuleId = 1047;

    // The module is kept by reference, so it must outlive this helper.
    explicit EditComponentHelperUI(ModCompUI &module) : ModVeskLayoutBase(kModuleId), m_module(module) {}

    // row is both input and output: it prefills the dialog and receives the edited data. The other
    // references are written only after the user confirms.
    [[nodiscard]] int32_t EditComponent(int32_t mode, Element *element, const ZTKeyArr &locked, komData &row,
                                        ZTKeyArr &articles, int32_t &local, int32_t &createInAllVariants,
                                        int32_t &placeInAllVariants, int32_t &copyTextBoxLocal,
                                        int32_t &copyTextBoxCreateInAllVariants,
                                        int32_t &copyTextBoxPlaceInAllVariants) override;
    // As EditComponent, with existing given to the dialog as its selected components.
    [[nodiscard]] int32_t EditComponentOfItems(int32_t mode, Element *element, const ZTKeyArr &locked,
                                               const ZTObjArr &existing, komData &row, ZTKeyArr &articles,
                                               int32_t &local, int32_t &createInAllVariants,
                                               int32_t &placeInAllVariants, int32_t &copyTextBoxLocal,
                                               int32_t &copyTextBoxCreateInAllVariants,
                                               int32_t &copyTextBoxPlaceInAllVariants) override;
    // As EditComponent, with the texts and keys of names copied into the dialog's own list.
    [[nodiscard]] int32_t EditComponentWithNames(int32_t mode, Element *element, const ZTKeyArr &locked,
                                                 const LBArray2 &names, komData &row, ZTKeyArr &articles,
                                                 int32_t &local, int32_t &createInAllVariants,
                                                 int32_t &placeInAllVariants, int32_t &copyTextBoxLocal,
                                                 int32_t &copyTextBoxCreateInAllVariants,
                                                 int32_t &copyTextBoxPlaceInAllVariants) override;

private:
    // The shared body of the three calls above; names may be null, which means that no names are
    // offered.
    [[nodiscard]] int32_t Run(int32_t mode, Element *element, const ZTKeyArr &locked, const ZTObjArr &existing,
                              const LBArray2 *names, komData &row, ZTKeyArr &articles, int32_t &local,
                              int32_t &createInAllVariants, int32_t &placeInAllVariants, int32_t &copyTextBoxLocal,
                              int32_t &copyTextBoxCreateInAllVariants, int32_t &copyTextBoxPlaceInAllVariants);

    ModCompUI &m_module;
};

// The output options of a document job (batch printing, export, the automation) that a document
// opened for it takes. Copies copy the five fields one by one.
#pragma once

#include <cstdint>

class BatchProp {
public:
    // The bits of the visible boxes.
    static constexpr int32_t kLocalComponents = 1;
    static constexpr int32_t kGlobalComponents = 2;
    static constexpr int32_t kNoComponents = 4;
    static constexpr int32_t kBlackBoxes = 16;
    static constexpr int32_t kColouredBoxes = 32;
    static constexpr int32_t kCompleteDocument = 55;

    virtual ~BatchProp() = default;

    // The page items left visible: the bits above.
    int32_t _nVisibleBoxes = kCompleteDocument;
    // 1 hides the boxes that carry no component.
    int32_t _nHideNonComponents = 0;
    // 1 prints every document after the first with the print settings stored in it.
    int32_t _nIndividualPrintSettings = 0;
    // Handed to the document opening.
    int32_t _nIgnoreMissingFonts = 0;
    // 1 adds every other layout variant of each chosen document to the job.
    int32_t _nPrintAllLayoutVariants = 0;
};

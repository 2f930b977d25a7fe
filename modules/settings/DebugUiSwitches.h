// The debug module's permission switches: fifteen values, by id 1 to 15, that its receivers give
// the framework's permission questions (1 allowed, 0 denied), so that a developer can forbid one
// kind of user action at a time and watch how the system copes.
#pragma once

#include "base/core/container/LBArray2.h"

#include <cstdint>

class DebugUiSwitches {
public:
    static constexpr int32_t kCount = 15;
    enum Id : int32_t {
        kMaySelect = 1,
        kMayPaste,
        kMayPasteText,
        kMayPutIntoDocument,
        kMayPutText,
        kMayDeleteText,
        kMayPlaceImage,
        kMayModifyImage,
        kMayImportImageIntoDoc,
        kMayModifyText,
        kMayModifyTextContent,
        kMayConvertContent,
        kMayLinkBoxes,
        kMaySave,
        kMaySaveAs,
    };

    DebugUiSwitches() { Reset(); }

    // Every switch allows.
    void Reset();
    // The value of switch 1 to 15; 0 for any other id.
    int32_t Get(int32_t id) const;
    // Stores the value of switch 1 to 15; other ids are ignored.
    void Set(int32_t id, int32_t value);
    // Empties the list and adds the fifteen labels with their ids, in id order; 0 or the first error.
    [[nodiscard]] static int32_t FillList(LBArray2 &list);

private:
    int32_t m_values[kCount];
};

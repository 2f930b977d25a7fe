// The merge question of the layout application: when a save finds an element or component that
// was changed in the document and in the database meanwhile, the user decides.
#pragma once

#include "managers/domain/lifecycle/IMergeObjectHelper.h"

#include <cstdint>

class VeskMergeObjectHelper : public IMergeObjectHelper {
public:
    static constexpr int32_t kTextObject = 0x602B7;
    static constexpr int32_t kTextElement = 0x602B8;
    static constexpr int32_t kTextComponent = 0x602B9;
    // Cancel the save.
    static constexpr int32_t kCancel = 0;

    // Asks with Yes, No and Cancel, Cancel preselected: Yes overwrites the database object (1),
    // No keeps it (2), Cancel or a closed alert stops the save (0). The second row is not asked.
    [[nodiscard]] int32_t AskOverwrite(const ZTDataSet2 &mine, const ZTDataSet2 &database) override;
};

// The export settings page's list of image file types, one row per type with its export mode
// chosen in place; a choice goes straight into the run's settings.
#pragma once

#include "base/core/container/LBArray2.h"
#include "base/core/list/MCInplData2.h"
#include "base/core/string/ZTWString.h"

#include <cstdint>
#include <utility>
#include <vector>

class ImageTypeModeData : public MCInplData2 {
public:
    enum : int32_t { kTypeColumn = 1, kModeColumn = 2 };

    ImageTypeModeData() : MCInplData2(-1) {}

    // The two columns, the second choosing among the modes (text, mode); 0 or the list's error.
    [[nodiscard]] int32_t Setup(const LBArray2 &modes);
    // One row per entry (type name, mode), keyed by the type's key among the supported types
    // (type name, key); an entry whose type is no longer supported gets no row. A mode no
    // choice offers shows the first one.
    [[nodiscard]] int32_t Fill(std::vector<std::pair<ZTWString, int32_t>> &entries, const LBArray2 &types);
    // A mode chosen in the second column becomes its entry's mode.
    [[nodiscard]] int32_t SetCellChoice(int32_t columnId, int32_t rowKey, int32_t index) override;

private:
    LBArray2 m_modes;
    std::vector<std::pair<ZTWString, int32_t>> *m_entries = nullptr; // the settings' list, not owned
};

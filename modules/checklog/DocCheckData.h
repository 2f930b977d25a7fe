// The grid of the document check configuration: one row per check the server offers, its display
// text and a "Yes"/"No" choice whether the configuration shown runs it.
#pragma once

#include "base/core/container/LBArray2.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/list/MCInplData2.h"

#include <cstdint>

class DocumentCheckEntry;

class DocCheckData : public MCInplData2 {
public:
    static constexpr int32_t kCheckColumn = 1;
    static constexpr int32_t kChoiceColumn = 2;
    static constexpr int32_t kYes = 1;
    static constexpr int32_t kNo = 0;

    // Copies of every check; the value list; the two columns. 0 or the first error.
    [[nodiscard]] int32_t Setup(const ZTObjArr &entries);
    // A row per check, "Yes" where the configuration's entries hold it; on an error no row stays.
    [[nodiscard]] int32_t Fill(const ZTObjArr &configurationEntries);
    // Copies of the checks whose choice is "Yes", in row order; on an error the output is empty.
    [[nodiscard]] int32_t GetSelectedEntries(ZTObjArr &selected) const;

    // The index of the entry with the same id text, case ignored; -1 when none.
    static int32_t FindEntry(const DocumentCheckEntry &entry, const ZTObjArr &entries);

    const ZTObjArr &GetEntries() const { return m_entries; }

private:
    ZTObjArr m_entries;
    LBArray2 m_values;
};

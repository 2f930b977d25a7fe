// A proof remark on a document page or a component (table kor), held in the correction store
// (4653), and the selector of the corrections of a page or of an element's components.
#pragma once

#include "base/core/container/ZTObjArr.h"
#include "base/core/string/ZTWString.h"
#include "base/core/value/ZTDatum.h"
#include "datamodel/dvaData.h"
#include "datamodel/kavData.h"
#include "datamodel/korData.h"
#include "datamodel/proData.h"
#include "managers/objects/TrackedObject.h"

#include <cstdint>

class Correction : public TrackedObject<Correction, korKeyObj, korData, 4536> {
public:
    static constexpr int32_t kStoreId = 4653;
    // Object types of korobjkeyi (kortyps).
    static constexpr int16_t kPageMark = 160;
    static constexpr int16_t kComponentMark = 180;

    Correction(ZTUnknown *context, const korData &row)
        : TrackedObject(context, korKeyObj(row.korkeyi, row.korsdskeyi), row) {}
    // Key, row, placed flag, tracking and state; the state kept by a deletion starts at 0.
    Correction(const Correction &other) : TrackedObject(other), m_placed(other.m_placed) {}

    // A row that differs column by column replaces the held one and gets the server's time as
    // its change time; a change of the done flag also sets or clears who set it done and when.
    // A failing time query's code leaves the held row as it was, so no change goes unsaved.
    [[nodiscard]] int32_t SetData(const korData &row);
    // Sets or clears the done flag with the server's time and the logged-in user; the first
    // failing query's code leaves the flag as it was. An unchanged flag gives 0 at once.
    [[nodiscard]] int32_t SetDone(int32_t done);

    int32_t IsDone() const { return m_row.korflfs; }
    ZTDatum GetDate() const { return m_row.kordatd; }
    ZTDatum GetDoneDate() const { return m_row.kordfsd; }
    ZTDatum GetChangeDate() const { return m_row.kordted; }
    ZTWString GetDoneUser() const { return m_row.korbnec; }
    bool IsForAllVariants() const { return m_row.korvarkeyi == 0; }
    // Highlighted (4) and struck-through (5) marks cover a range of text.
    bool IsTextMark() const { return m_row.korsyms == 4 || m_row.korsyms == 5; }

    // Set by the command that places the mark into the layout.
    int32_t IsPlaced() const { return m_placed; }
    void SetPlaced(int32_t flag) { m_placed = flag; }

private:
    int32_t m_placed = 0;
};

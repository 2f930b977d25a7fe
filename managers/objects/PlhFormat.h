// The character format of one kind of placeholder under a document template (master type 1) or
// a component template (master type 3), table plf: font, size, style, colour, scales, tracking,
// baseline shift, character style and option texts. Change-tracked with an undoable delete mark;
// held in the object caches of formats for editing and of read-only ones.
#pragma once

#include "datamodel/kypData.h"
#include "datamodel/plfData.h"
#include "datamodel/vgbData.h"
#include "managers/objects/SetTrackedObject.h"
#include "managers/objects/TrackedObject.h"

#include <cstdint>

class PlhFormat : public SetTrackedObject<PlhFormat, plfKeyObj, plfData, 4550> {
public:
    // The caches of the read-only formats and of those made for editing.
    static constexpr int32_t kReadOnlyCache = 4674;
    static constexpr int32_t kEditingCache = 4675;
    // plfmtys of the two kinds of master.
    static constexpr int16_t kDocTemplateMaster = 1;
    static constexpr int16_t kCompTemplateMaster = 3;

    // Tracking on, unchanged; the editing flag stays with the format and chooses its cache.
    PlhFormat(ZTUnknown *context, const plfData &row, int32_t editing)
        : SetTrackedObject(context, plfKeyObj(row.plfmtys, row.plfmaskeyi, row.plftyps, row.plfftykeyi), row, editing) {
    }
    // A copy keeps the editing flag; the state kept by a deletion starts at 0.
    PlhFormat(const PlhFormat &other) = default;
    // Key, row, tracking and state, but the target keeps its own editing flag.
    PlhFormat &operator=(const PlhFormat &other) {
        if (&other != this) {
            m_key = other.m_key;
            m_row = other.m_row;
            m_tracking = other.m_tracking;
            m_state.SetState(other.m_state.GetState());
        }
        return *this;
    }

    // The document template of the format; key 0 when the master is of another kind.
    vgbKeyObj GetTemplateKey() const { return vgbKeyObj(m_row.plfmtys == kDocTemplateMaster ? m_row.plfmaskeyi : 0); }
    // The component template of the format (variant type 0); both columns 0 for another master.
    kypKeyObj GetCompTemplateKey() const {
        return kypKeyObj(m_row.plfmtys == kCompTemplateMaster ? m_row.plfmaskeyi : 0, 0);
    }
};

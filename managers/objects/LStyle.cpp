/*
 * Keeps a text style as a block of bytes inside its row and converts it to and from a style
 * object. The setters compare before they store, rows by IsEqual and styles by checksum, so equal
 * input does not reach Touch.
 */
#include "managers/objects/LStyle.h"

#include "base/core/container/ZTSortAlgo.h"
#include "base/core/value/ZTBinary.h"
#include "base/core/value/ZTObjectBlob.h"

void LStyle::Assign(const LStyle &other) {
    m_key = other.m_key;
    m_row = other.m_row;
    m_tracking = other.m_tracking;
    m_state.SetState(other.m_state.GetState());
    m_setNumber = other.m_setNumber;
}

void LStyle::SetData(const stlData &row) {
    if (m_row.IsEqual(row))
        return;
    m_row = row;
    Touch();
}

int32_t LStyle::GetStyle(ZTBlob &style) const {
    return ReadObjectFromBlob(m_row.stlstlb, style);
}

int32_t LStyle::SetStyle(ZTBlob &style) {
    if (style.GetChecksum() == GetStyleChecksum())
        return 0;
    ZTBinary written;
    // Written into a local block first, so the row is replaced only after success.
    const int32_t rc = WriteObjectToBlob(style, written);
    if (rc != 0)
        return rc;
    m_row.stlstlb = written;
    Touch();
    return 0;
}

uint32_t LStyle::GetStyleChecksum() const {
    ZTBinary block(m_row.stlstlb); // shares the bytes
    return block.GetChecksum();
}

void LStyle::MarkChanged(int32_t deleted) {
    // Passing through state 1 makes the result independent of the state the style had before.
    m_state.Change(1);
    m_state.Change(deleted ? 4 : 2);
}

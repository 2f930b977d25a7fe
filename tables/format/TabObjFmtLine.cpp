#include "tables/format/TabObjFmtLine.h"

#include "base/core/stream/ZTTagReader.h"
#include "base/core/stream/ZTTagWriter.h"
#include "tables/format/TabObjFmtVariantTexts.h"
#include "tables/format/_TabObjFmtStream.h"

TabObjFmtLine::TabObjFmtLine() = default;

TabObjFmtLine::~TabObjFmtLine() = default;

int32_t TabObjFmtLine::Clear() {
    LineId = -1;
    RowTexts.Clear();
    MultiBlock = false;
    BodyRow = false;
    CellGroups.SetSize(0);
    return m_error = 0;
}

int32_t TabObjFmtLine::ReadValues(ZTTagReader &reader) {
    Clear();
    int32_t variant = 0;
    int32_t rc = 0;
    while (rc == 0) {
        int16_t id = 0;
        uint16_t length = 0;
        rc = reader.ReadTag(id, length);
        if (rc != 0)
            break;
        switch (id) {
        case kLineId:
            rc = reader.ReadLong(LineId);
            break;
        case kOldRowText0:
        case kOldRowText1:
        case kRowText: {
            ZTWString text;
            rc = reader.ReadWString(text);
            if (rc == 0)
                rc = AddVariantText(RowTexts, id == kRowText ? variant : id - kOldRowText0, text);
            break;
        }
        case kRowTextKey:
            rc = reader.ReadLong(variant);
            break;
        case kMultiBlock:
            rc = _TabObjFmtStream::ReadFlag(reader, MultiBlock);
            break;
        case kBodyRow:
            rc = _TabObjFmtStream::ReadFlag(reader, BodyRow);
            break;
        case kCellGroup:
            rc = _TabObjFmtStream::ReadOwned(reader, CellGroups);
            break;
        default:
            rc = _TabObjFmtStream::SkipReserved(reader, id, kLineId, kLastReserved);
            break;
        }
    }
    return _TabObjFmtStream::Finish(rc, m_error);
}

int32_t TabObjFmtLine::WriteValues(ZTTagWriter &writer) {
    int32_t rc = writer.WriteLong(kLineId, LineId);
    if (rc == 0)
        rc = writer.WriteByte(kMultiBlock, MultiBlock ? 1 : 0);
    if (rc == 0)
        rc = writer.WriteByte(kBodyRow, BodyRow ? 1 : 0);
    for (int32_t i = 0; rc == 0 && i < RowTexts.GetCount(); ++i) {
        rc = writer.WriteLong(kRowTextKey, RowTexts.GetKeyAt(i));
        if (rc == 0)
            rc = writer.WriteWString(kRowText, *RowTexts.GetTextAt(i));
    }
    for (int32_t i = 0; rc == 0 && i < CellGroups.GetCount(); ++i)
        rc = writer.WriteStruct(kCellGroup, *CellGroups.GetItem(i));
    return m_error = rc;
}

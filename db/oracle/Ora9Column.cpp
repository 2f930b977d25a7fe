/*
 * Prepares a column's buffer before a row arrives and collects long values piece by piece. Each
 * piece callback first stores the piece left by the previous call and then hands the same buffer
 * out again, so the last piece waits in valueArea until FlushPiece is called once more. A failure
 * kept in pieceResult stops the callbacks from gathering until ResetForRow clears it.
 */
#include "db/oracle/Ora9Column.h"

#include "base/core/object/ZTErrors.h"
#include "platform/sys/Memory.h"

#include <cstring>

void Ora9Column::ResetForRow() {
    indicator = 0;
    returnCode = 0;
    returnedLength = 0;
    pieceResult = 0;
    if (IsLong()) {
        gathered.Clear();
        // With no length left over, the FlushPiece in the first callback of the row does nothing.
        pieceLength = 0;
        return;
    }
    if (!valueArea)
        return;
    switch (definedType) {
    case SQLT_INT:
        std::memset(valueArea, 0, bufferLength >= 8 ? 8 : bufferLength >= 4 ? 4 : 2);
        break;
    case SQLT_CHR:
        *static_cast<char *>(valueArea) = 0;
        break;
    case SQLT_DAT:
        std::memset(valueArea, 0, static_cast<size_t>(bufferLength));
        break;
    case SQLT_FLT:
        std::memset(valueArea, 0, 8);
        break;
    default:
        break;
    }
}

void Ora9Column::FlushPiece() {
    if (pieceLength == 0)
        return;
    const uint32_t length = pieceLength;
    pieceLength = 0;
    // Comparing with the room left avoids an overflowing sum: with 0x7ffffff0 bytes gathered, a
    // piece of 15 still fits and one of 16 is refused.
    if (length > kPiecewise - gathered.GetTotalSize()) {
        pieceResult = ZTErr::ALLOCERR;
        return;
    }
    void *block = psys::Alloc(length);
    if (!block) {
        pieceResult = ZTErr::ALLOCERR;
        return;
    }
    std::memcpy(block, valueArea, length);
    const int32_t rc = gathered.Insert(ChunkList::kEnd, block, static_cast<int32_t>(length), 1);
    if (rc) {
        psys::Free(block);
        pieceResult = rc;
    }
}

namespace {

// Keeps the piece before and hands out the piece buffer again.
void NextPiece(Ora9Column &column, void **buffer, ub4 **length, void **indicator, ub2 **returnCode) {
    if (!column.pieceResult)
        column.FlushPiece();
    // The client takes this as the room offered and overwrites it with the bytes delivered, which
    // the next FlushPiece uses.
    column.pieceLength = Ora9Column::kPieceSize;
    *buffer = column.valueArea;
    *length = &column.pieceLength;
    *indicator = &column.indicator;
    *returnCode = &column.returnCode;
}

} // namespace

sb4 DefinePieceCallback(void *context, OCIDefine *, ub4, void **buffer, ub4 **length, ub1 *piece, void **indicator,
                        ub2 **returnCode) {
    auto *column = static_cast<Ora9Column *>(context);
    if (*piece == OCI_ONE_PIECE)
        *piece = OCI_FIRST_PIECE;
    NextPiece(*column, buffer, length, indicator, returnCode);
    return OCI_CONTINUE;
}

sb4 OutBindInputCallback(void *, OCIBind *, ub4, ub4, void **, ub4 *, ub1 *, void **) {
    return OCI_CONTINUE;
}

sb4 OutBindPieceCallback(void *context, OCIBind *, ub4, ub4, void **buffer, ub4 **length, ub1 *, void **indicator,
                         ub2 **returnCode) {
    NextPiece(*static_cast<Ora9Column *>(context), buffer, length, indicator, returnCode);
    return OCI_CONTINUE;
}

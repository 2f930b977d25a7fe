// One result column of an Oracle select, or one output parameter of a procedure call: how it
// is defined to the client, where its value lands in the cursor's row buffer, and the pieces of
// a long value gathered while a row is fetched.
#pragma once

#include "base/core/container/ZTDynArr2Of.h"
#include "base/core/stream/ChunkList.h"
#include "base/core/string/ZTString.h"
#include "platform/oci/OciApi.h"

#include <cstdint>

class SQLOutParam;

struct Ora9Column {
    // Size of the piece buffer of a long value, reserved in the row buffer.
    static constexpr int32_t kPieceSize = 128000;
    // Value size of a long value fetched piecewise.
    static constexpr uint32_t kPiecewise = 0x7fffffff;

    int16_t declaredType = 0;
    uint16_t definedType = 0;
    int32_t bufferLength = 0;
    uint16_t precision = 0;
    int16_t scale = 0;
    uint32_t valueSize = 0;
    int16_t indicator = 0;
    uint16_t returnCode = 0;
    uint16_t returnedLength = 0;
    int32_t offset = 0;
    uint32_t pieceLength = 0;
    int32_t pieceResult = 0;
    // The value's place in the row buffer; for a long value the piece buffer, which the client
    // is only given through the piece callback.
    void *valueArea = nullptr;
    ZTString name;
    ChunkList gathered;
    SQLOutParam *outParam = nullptr;
    void *clientHandle = nullptr;

    bool IsLong() const { return definedType == SQLT_LNG || definedType == SQLT_LBI; }
    // Clears what the client writes for a row.
    void ResetForRow();
    // Appends the piece just received to the gathered value.
    void FlushPiece();
};

// Piece callbacks handed to the client: each hands out the column's piece buffer after keeping
// the piece received before.
sb4 DefinePieceCallback(void *context, OCIDefine *define, ub4 iteration, void **buffer, ub4 **length, ub1 *piece,
                        void **indicator, ub2 **returnCode);
sb4 OutBindInputCallback(void *context, OCIBind *bind, ub4 iteration, ub4 index, void **buffer, ub4 *length, ub1 *piece,
                         void **indicator);
sb4 OutBindPieceCallback(void *context, OCIBind *bind, ub4 iteration, ub4 index, void **buffer, ub4 **length,
                         ub1 *piece, void **indicator, ub2 **returnCode);


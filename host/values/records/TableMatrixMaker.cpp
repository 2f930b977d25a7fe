/*
 * Makes, copies and compares table matrices without knowing their class. A copy writes the source
 * to a memory buffer and reads the target from it, so only the stream format links the two.
 */
#include "host/values/records/TableMatrixMaker.h"

#include "base/core/stream/ZTBuffer.h"
#include "base/core/stream/ZTBufferReader.h"
#include "base/core/stream/ZTBufferWriter.h"
#include "base/core/value/ZTStruct.h"

#include <new>

constinit ZTHookSlot<TableMatrixMaker> TableMatrixMakerSlot("TableMatrixMakerSlot");

ZTStruct *NewTableMatrix() {
    if (TableMatrixMakerSlot.Get())
        return TableMatrixMakerSlot.Get()();
    return new (std::nothrow) ZTStruct();
}

int32_t CopyTableMatrix(ZTStruct &to, ZTStruct &from) {
    // The target is cleared before the source is written, so a matrix copied onto itself would
    // lose its members.
    if (&to == &from)
        return 0;
    (void)to.Clear();
    ZTBuffer bytes;
    ZTBufferWriter writer(bytes);
    int32_t rc = writer.Open();
    if (rc == 0)
        rc = from.Write(writer);
    if (rc != 0)
        return rc;
    ZTBufferReader reader(bytes);
    rc = reader.Open();
    if (rc == 0)
        rc = to.Read(reader);
    if (rc != 0)
        (void)to.Clear();
    return rc;
}

bool TableMatricesEqual(ZTStruct &a, ZTStruct &b) {
    return &a == &b || ZTBlobEqual(a, b);
}

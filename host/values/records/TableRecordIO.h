// The stream of a generated table's selection, shared by the table slug and the table mark:
// five int32, then members that depend on the values before them, not on a version.
#pragma once

#include "base/core/object/ZTErrors.h"
#include "base/core/value/ZTStruct.h"
#include "base/io/xml/IXMLAttrReader.h"
#include "base/io/xml/IXMLAttrWriter.h"
#include "ix/storage/IxReader.h"
#include "ix/storage/IxWriter.h"

#include <cstdint>

class TableRecordIO {
public:
    // The members every read starts from, so a record never keeps a member of an earlier one.
    template <class R> static void Reset(R &r) {
        r.selfld = 0;
        r.selkey = -1;
        r.tbmkeyi = 0;
        r.tbfkeyi = 0;
        r.wrapjoin = 0;
        r.selext = -1;
        r.seltext.Empty();
        if (r.matrix)
            (void)r.matrix->Clear();
    }

    template <class R> static int32_t Read(R &r, IxReader &reader) {
        Reset(r);
        int32_t rc = 0;
        if ((rc = reader.ReadInt(r.selfld)) != 0 || (rc = reader.ReadInt(r.selkey)) != 0 ||
            (rc = reader.ReadInt(r.tbmkeyi)) != 0 || (rc = reader.ReadInt(r.tbfkeyi)) != 0 ||
            (rc = reader.ReadInt(r.wrapjoin)) != 0)
            return rc;
        if (r.selkey == -1) {
            if ((rc = reader.ReadInt(r.selext)) != 0)
                return rc;
            if (r.selfld != 0 && (rc = reader.ReadWString(r.seltext)) != 0)
                return rc;
        }
        if (r.tbmkeyi == -1) {
            if (!r.matrix)
                return ZTErr::ALLOCERR;
            if ((rc = reader.ReadBlob(*r.matrix)) != 0)
                return rc;
            // The matrix travels in the record, not in the database: no table format key then.
            r.tbfkeyi = -1;
        }
        return 0;
    }

    template <class R> static int32_t Write(R &r, IxWriter &writer) {
        if (r.tbmkeyi == -1)
            r.tbfkeyi = -1;
        int32_t rc = 0;
        if ((rc = writer.WriteInt(r.selfld)) != 0 || (rc = writer.WriteInt(r.selkey)) != 0 ||
            (rc = writer.WriteInt(r.tbmkeyi)) != 0 || (rc = writer.WriteInt(r.tbfkeyi)) != 0 ||
            (rc = writer.WriteInt(r.wrapjoin)) != 0)
            return rc;
        if (r.selkey == -1) {
            if ((rc = writer.WriteInt(r.selext)) != 0)
                return rc;
            if (r.selfld != 0 && (rc = writer.WriteWString(r.seltext)) != 0)
                return rc;
        }
        if (r.tbmkeyi == -1) {
            if (!r.matrix)
                return ZTErr::ALLOCERR;
            if ((rc = writer.WriteBlob(*r.matrix)) != 0)
                return rc;
        }
        return 0;
    }

    // The XML form leaves out selext, the text and the matrix.
    template <class R> static int32_t WriteAttributes(const R &r, IXMLAttrWriter &target) {
        int32_t rc = 0;
        if ((rc = target.WriteLong("selfld", r.selfld)) != 0 || (rc = target.WriteLong("selkey", r.selkey)) != 0 ||
            (rc = target.WriteLong("tbmkeyi", r.tbmkeyi)) != 0 || (rc = target.WriteLong("tbfkeyi", r.tbfkeyi)) != 0 ||
            (rc = target.WriteLong("wrapjoin", r.wrapjoin)) != 0)
            return rc;
        return 0;
    }

    template <class R> static void ReadAttributes(R &r, IXMLAttrReader &source) {
        (void)source.ReadLong("selfld", r.selfld);
        (void)source.ReadLong("selkey", r.selkey);
        (void)source.ReadLong("tbmkeyi", r.tbmkeyi);
        (void)source.ReadLong("tbfkeyi", r.tbfkeyi);
        (void)source.ReadLong("wrapjoin", r.wrapjoin);
    }

    // Every member equal, the matrices by their streams.
    template <class R> static bool Equal(const R &a, const R &b) {
        if (a.selfld != b.selfld || a.selkey != b.selkey || a.tbmkeyi != b.tbmkeyi || a.tbfkeyi != b.tbfkeyi ||
            a.wrapjoin != b.wrapjoin || a.selext != b.selext || !(a.seltext == b.seltext))
            return false;
        if (!a.matrix || !b.matrix)
            return a.matrix == b.matrix;
        return ZTBlobEqual(*a.matrix, *b.matrix);
    }
};

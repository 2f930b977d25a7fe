// The stream of a correction, shared by the correction slug and the correction mark: a
// version, then the members of version 1. A record of another version keeps its stored bytes:
// nothing is read past the version and nothing is written.
#pragma once

#include "base/io/xml/IXMLAttrReader.h"
#include "base/io/xml/IXMLAttrWriter.h"
#include "ix/storage/IxReader.h"
#include "ix/storage/IxWriter.h"

#include <cstdint>

class CorrectionRecordIO {
public:
    template <class R> static int32_t Read(R &r, IxReader &reader) {
        int32_t rc = reader.ReadShort(r.korversion);
        if (rc != 0 || r.korversion != 1)
            return rc;
        if ((rc = reader.ReadShort(r.kortype)) != 0 || (rc = reader.ReadInt(r.korkey)) != 0 ||
            (rc = reader.ReadInt(r.objkey)) != 0 || (rc = reader.ReadShort(r.objtype)) != 0)
            return rc;
        return 0;
    }

    template <class R> static int32_t Write(const R &r, IxWriter &writer) {
        if (r.korversion != 1)
            return 0;
        int32_t rc = 0;
        if ((rc = writer.WriteShort(r.korversion)) != 0 || (rc = writer.WriteShort(r.kortype)) != 0 ||
            (rc = writer.WriteInt(r.korkey)) != 0 || (rc = writer.WriteInt(r.objkey)) != 0 ||
            (rc = writer.WriteShort(r.objtype)) != 0)
            return rc;
        return 0;
    }

    // The XML form leaves the version out: a record read from it has version 1.
    template <class R> static int32_t WriteAttributes(const R &r, IXMLAttrWriter &target) {
        int32_t rc = 0;
        if ((rc = target.WriteShort("kortype", r.kortype)) != 0 || (rc = target.WriteLong("korkey", r.korkey)) != 0 ||
            (rc = target.WriteLong("objkey", r.objkey)) != 0 || (rc = target.WriteShort("objtype", r.objtype)) != 0)
            return rc;
        return 0;
    }

    template <class R> static void ReadAttributes(R &r, IXMLAttrReader &source) {
        (void)source.ReadShort("kortype", r.kortype);
        (void)source.ReadLong("korkey", r.korkey);
        (void)source.ReadLong("objkey", r.objkey);
        (void)source.ReadShort("objtype", r.objtype);
    }

    template <class R> static bool Equal(const R &a, const R &b) {
        return a.korversion == b.korversion && a.kortype == b.kortype && a.korkey == b.korkey && a.objkey == b.objkey &&
               a.objtype == b.objtype;
    }
};

// The read loop of the XPress-style records. A record is reset first, so that a member the
// stream leaves out keeps its default; each tag goes to the record's own member reader and a
// tag the record does not know is skipped, which is how older and newer writers stay
// readable. The end marker gives 1, which ZTStruct::Read and ZTTagReader::ReadStruct turn into
// 0: the loop hands it on, so that a nested record whose data stops before its end marker
// still counts as cut off.
#pragma once

#include "base/core/object/ZTErrors.h"
#include "base/core/value/ZTTagReader.h"
#include "base/core/value/ZTStruct.h"
#include "host/values/scheme/InValueReader.h"
#include "platform/sys/Memory.h"

#include <cstdint>

class XpRecordReader {
public:
    // What a member reader returns for a tag of no member of its record.
    static constexpr int32_t kUnknownTag = InValueReader::kUnknownMember;

    // Reset, the member loop, and a reset again after a failure: a record that cannot be read
    // whole is left at its defaults. readTag(tag) reads the pending value or returns
    // kUnknownTag. 1 at the end marker, else the failure.
    template <class ReadTag> static int32_t ReadMembers(ZTStruct &record, ZTTagReader &reader, ReadTag &&readTag) {
        return InValueReader::ReadValues(record, reader, readTag);
    }
    // The same loop, but a failure keeps what was read before it (for the records whose
    // stored form is used half-read).
    template <class ReadTag>
    static int32_t ReadMembersKeeping(ZTStruct &record, ZTTagReader &reader, ReadTag &&readTag) {
        InValueReader::Begin(record);
        const int32_t rc = InValueReader::Loop(reader, readTag);
        record.SetError(rc == 1 ? 0 : rc);
        return rc;
    }

    // The three steps of ReadMembers, for a record that starts reading from other values than
    // its defaults: reset; the loop (1 at the end marker); a failure resets again.
    static void Begin(ZTStruct &record) { InValueReader::Begin(record); }
    template <class ReadTag> static int32_t Loop(ZTTagReader &reader, ReadTag &&readTag) {
        return InValueReader::Loop(reader, readTag);
    }
    static int32_t Finish(ZTStruct &record, int32_t rc) { return InValueReader::Finish(record, rc); }

    // Older forms: a byte sign-extended into a wider member.
    static int32_t ReadSignedByte(ZTTagReader &reader, int32_t &field);
    // A 16-bit member without sign (characters, keys, flags), streamed as a short.
    static int32_t ReadUShort(ZTTagReader &reader, uint16_t &field);
    // A byte into a byte member (0 or 1 flags and small codes).
    static int32_t ReadByte(ZTTagReader &reader, uint8_t &field) { return reader.ReadByteValue(field); }

    // A nested record read into a new element of the owning array: the element is made with
    // psys::New and appended before it is read, so a failure leaves it in the array for the
    // record's reset to delete. 0x70019 when it cannot be made; the array's error when it
    // cannot be appended (the element is deleted then).
    template <class Item, class Arr> static int32_t ReadItem(ZTTagReader &reader, Arr &array) {
        Item *item = psys::New<Item>();
        if (!item)
            return ZTErr::ALLOCERR;
        const int32_t rc = array.Add(item);
        if (rc != 0) {
            psys::Delete(item);
            return rc;
        }
        return reader.ReadStruct(*item);
    }
};

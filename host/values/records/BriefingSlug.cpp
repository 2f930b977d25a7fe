/*
 * Holds the settings of a briefing slug and moves them through two formats: a positional binary
 * record and named XML attributes. In the binary form the version decides whether a colour is
 * present, while the XML form carries the colour for every version. A new member has to be added
 * to the constructors, assignment, comparison and both pairs of read and write methods.
 */
#include "host/values/records/BriefingSlug.h"

#include "base/core/misc/ZTDiscard.h"
#include "base/io/xml/IXMLAttrReader.h"
#include "base/io/xml/IXMLAttrWriter.h"
#include "ix/storage/IxReader.h"
#include "ix/storage/IxWriter.h"

BriefingSlug::BriefingSlug(int32_t version, const ZTWString &font, double size, const ZTWString &face, int16_t align,
                           int16_t transparent, const ZTWString &color)
    : IxStorageData(kStorageType), version(version), font(font), size(size), face(face), align(align),
      transparent(transparent), color(color) {}

// The base is built anew with kStorageType and not copied from other; assignment likewise touches
// only the members of this class.
BriefingSlug::BriefingSlug(const BriefingSlug &other)
    : IxStorageData(kStorageType), version(other.version), font(other.font), size(other.size), face(other.face),
      align(other.align), transparent(other.transparent), color(other.color) {}

BriefingSlug &BriefingSlug::operator=(const BriefingSlug &other) {
    if (this == &other)
        return *this;
    version = other.version;
    font = other.font;
    size = other.size;
    face = other.face;
    align = other.align;
    transparent = other.transparent;
    color = other.color;
    return *this;
}

BriefingSlug::~BriefingSlug() = default;

// The version takes part and size is compared exactly, so two slugs that look alike but carry
// different versions are unequal, and IsDefault is false for a slug that differs from the default
// in version alone.
bool BriefingSlug::operator==(const BriefingSlug &other) const {
    return version == other.version && font == other.font && size == other.size && face == other.face &&
           align == other.align && transparent == other.transparent && color == other.color;
}

bool BriefingSlug::IsDefault() const {
    return *this == BriefingSlug();
}

int32_t BriefingSlug::ReadMembers(IxReader &reader) {
    int32_t rc = 0;
    // There are no names or tags in the record, so this order must match WriteMembers exactly. The
    // first failure ends the chain, and members read up to then keep their new values.
    if ((rc = reader.ReadInt(version)) != 0 || (rc = reader.ReadWString(font)) != 0 ||
        (rc = reader.ReadDouble(size)) != 0 || (rc = reader.ReadWString(face)) != 0 ||
        (rc = reader.ReadShort(align)) != 0 || (rc = reader.ReadShort(transparent)) != 0)
        return rc;
    // The version was read first and now decides: a record of version 0 ends after transparent,
    // and color keeps the value it had before the call.
    if (version >= 1)
        return reader.ReadWString(color);
    return 0;
}

int32_t BriefingSlug::WriteMembers(IxWriter &writer) {
    int32_t rc = 0;
    if ((rc = writer.WriteInt(version)) != 0 || (rc = writer.WriteWString(font)) != 0 ||
        (rc = writer.WriteDouble(size)) != 0 || (rc = writer.WriteWString(face)) != 0 ||
        (rc = writer.WriteShort(align)) != 0 || (rc = writer.WriteShort(transparent)) != 0)
        return rc;
    // The same test as in ReadMembers; if the two differed, the reader would look for a string
    // that is not there or leave one unread.
    if (version >= 1)
        return writer.WriteWString(color);
    return 0;
}

int32_t BriefingSlug::WriteAttributes(IXMLAttrWriter &target) const {
    int32_t rc = 0;
    // The attribute names are the link to ReadAttributes and must be spelled the same there.
    if ((rc = target.WriteLong("version", version)) != 0 || (rc = target.WriteWString("font", font)) != 0 ||
        (rc = target.WriteDouble("size", size)) != 0 || (rc = target.WriteWString("face", face)) != 0 ||
        (rc = target.WriteShort("align", align)) != 0 || (rc = target.WriteShort("transparent", transparent)) != 0 ||
        (rc = target.WriteWString("color", color)) != 0)
        return rc;
    return 0;
}

void BriefingSlug::ReadAttributes(IXMLAttrReader &source) {
    (void)source.ReadLong("version", version);
    // Each attribute is looked up by name and its result dropped, so one missing entry does not
    // stop the others from being read.
    ZTDiscard(source.ReadWString("font", font), "a missing attribute leaves the member's default");
    ZTDiscard(source.ReadDouble("size", size), "a missing attribute leaves the member's default");
    ZTDiscard(source.ReadWString("face", face), "a missing attribute leaves the member's default");
    ZTDiscard(source.ReadShort("align", align), "a missing attribute leaves the member's default");
    ZTDiscard(source.ReadShort("transparent", transparent), "a missing attribute leaves the member's default");
    ZTDiscard(source.ReadWString("color", color), "a missing attribute leaves the member's default");
}

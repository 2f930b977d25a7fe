/*
 * Treats the whole content of an image frame as one value, leaving the nested structs to copy,
 * compare and stream themselves. A new item takes its version from a session setting, so
 * SetDefaultVersion has to run before the items that should carry the new value are made. Clear
 * and IsEmpty construct a new item as well, so their outcome follows that setting too. A new
 * member has to be added to assignment, equality, reading and writing alike, or it gets lost on
 * one of these paths.
 */
#include "host/values/graphics/InImageItem.h"

#include "base/core/value/ZTTagReader.h"
#include "base/core/value/ZTTagWriter.h"
#include "host/values/scheme/InValueReader.h"
#include "host/values/scheme/InValueWriter.h"
#include "ix/objects/IxSessionSettings.h"

int16_t InImageItem::GetDefaultVersion() {
    return IxSettings().imageItemVersion;
}

// Set by the pictures module from its configuration.
void InImageItem::SetDefaultVersion(int32_t version) {
    // The range is tested on the 32-bit value, before narrowing: 65537 cast first would turn into
    // 1 and pass. So -1 and 3 both store 2, while 0 and 1 are kept.
    IxSettings().imageItemVersion =
        version < 0 || version > kCurrentVersion ? kCurrentVersion : static_cast<int16_t>(version);
}

// The header gives m_version no initial value, so it has to be set here.
InImageItem::InImageItem() : m_version(GetDefaultVersion()) {}

// Takes the version from the source, so the session setting plays no part in a copy.
InImageItem::InImageItem(const InImageItem &other) : ZTStruct(), m_version(other.m_version) {
    *this = other;
}

InImageItem::~InImageItem() = default;

InImageItem &InImageItem::operator=(const InImageItem &other) {
    if (this != &other) {
        m_filePath = other.m_filePath;
        m_imageMatrix = other.m_imageMatrix;
        m_bounds = other.m_bounds;
        m_clipSettings = other.m_clipSettings;
        m_clipPath = other.m_clipPath;
        m_contourWrap = other.m_contourWrap;
        m_fitting = other.m_fitting;
        // Can end with fewer layers than the source when memory runs out, as the layer info's own
        // assignment allows.
        m_graphicLayers = other.m_graphicLayers;
        m_pdfPlacePrefs = other.m_pdfPlacePrefs;
        m_graphicAttributes = other.m_graphicAttributes;
        m_boundsRelative = other.m_boundsRelative;
        m_version = other.m_version;
        m_transparencyAttributes = other.m_transparencyAttributes;
        m_objectStyleName = other.m_objectStyleName;
    }
    return *this;
}

// The version is not kept: an item of version 1 cleared while the session default is 2 comes out
// as version 2.
int32_t InImageItem::Clear() {
    *this = InImageItem();
    return 0;
}

// The version counts here: an otherwise untouched item of version 1 is not empty while the session
// default is 2, and changing that default changes the answer for existing items.
bool InImageItem::IsEmpty() const {
    return *this == InImageItem();
}

bool InImageItem::operator==(const InImageItem &other) const {
    return m_filePath == other.m_filePath && m_imageMatrix == other.m_imageMatrix && m_bounds == other.m_bounds &&
           m_clipSettings == other.m_clipSettings && m_clipPath == other.m_clipPath &&
           m_contourWrap == other.m_contourWrap && m_fitting == other.m_fitting &&
           m_graphicLayers == other.m_graphicLayers && m_pdfPlacePrefs == other.m_pdfPlacePrefs &&
           m_graphicAttributes == other.m_graphicAttributes && m_boundsRelative == other.m_boundsRelative &&
           m_version == other.m_version && m_transparencyAttributes == other.m_transparencyAttributes &&
           m_objectStyleName == other.m_objectStyleName;
}

// Only bit 0x2 matters: flags 0x3 copy the whole item, version included, and 0x1 leaves this one
// as it was.
void InImageItem::CopyValues(const InImageItem &source, int32_t flags) {
    if ((flags & kCopyImageContent) != 0)
        *this = source;
}

int32_t InImageItem::ReadValues(ZTTagReader &reader) {
    return InValueReader::ReadValues(*this, reader, [&](int16_t id) -> int32_t {
        switch (id) {
        case kFilePath:
            return reader.ReadString(m_filePath);
        case kImageMatrix:
            return reader.ReadStruct(m_imageMatrix);
        // The rectangle has no struct of its own in the stream; its edges arrive as four doubles
        // under ids 3 to 6.
        case kBoundsLeft:
            return reader.ReadDouble(m_bounds.left);
        case kBoundsTop:
            return reader.ReadDouble(m_bounds.top);
        case kBoundsRight:
            return reader.ReadDouble(m_bounds.right);
        case kBoundsBottom:
            return reader.ReadDouble(m_bounds.bottom);
        case kClipSettings:
            return reader.ReadStruct(m_clipSettings);
        case kClipPath:
            return reader.ReadStruct(m_clipPath);
        case kContourWrap:
            return reader.ReadStruct(m_contourWrap);
        case kFitting:
            return reader.ReadStruct(m_fitting);
        case kGraphicLayers:
            return reader.ReadStruct(m_graphicLayers);
        case kPDFPlacePrefs:
            return reader.ReadStruct(m_pdfPlacePrefs);
        case kGraphicAttributes:
            return reader.ReadStruct(m_graphicAttributes);
        case kBoundsRelative:
            return reader.ReadShort(m_boundsRelative);
        case kVersion:
            // Replaces the session default that the constructor put in.
            return reader.ReadShort(m_version);
        case kTransparencyAttributes:
            return reader.ReadStruct(m_transparencyAttributes);
        case kObjectStyleName:
            return reader.ReadWString(m_objectStyleName);
        default:
            return InValueReader::kUnknownMember;
        }
    });
}

int32_t InImageItem::WriteValues(ZTTagWriter &writer) {
    InValueWriter out(writer);
    out.String(kFilePath, m_filePath);
    out.Struct(kImageMatrix, m_imageMatrix);
    // Only the left edge's id is passed, while ReadValues expects the other edges under 4, 5 and
    // 6, so the four ids must stay consecutive and in this order.
    out.Rect(kBoundsLeft, m_bounds);
    out.Struct(kClipSettings, m_clipSettings);
    out.Struct(kClipPath, m_clipPath);
    out.Struct(kContourWrap, m_contourWrap);
    out.Struct(kFitting, m_fitting);
    out.Struct(kGraphicLayers, m_graphicLayers);
    out.Struct(kPDFPlacePrefs, m_pdfPlacePrefs);
    out.Struct(kGraphicAttributes, m_graphicAttributes);
    out.Short(kBoundsRelative, m_boundsRelative, m_boundsRelative != 0);
    // Always: a reader whose default differs must not take its own.
    out.Short(kVersion, m_version, true);
    out.Struct(kTransparencyAttributes, m_transparencyAttributes);
    out.WString(kObjectStyleName, m_objectStyleName);
    // The calls above are not checked one by one; the result is asked for once, kept in m_error
    // and returned.
    return m_error = out.GetResult();
}

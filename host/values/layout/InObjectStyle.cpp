/*
 * Holds the value behaviour of an object style: copying, clearing, comparing and moving it to and
 * from tagged storage. ReadValues and WriteValues mirror each other through one set of tags, with
 * the categories as a repeated tag that is gathered back into a list. Copying and storing cover
 * more than comparing does, so two styles that compare equal need not be stored alike. Each
 * operation names the members one by one, so a new member has to be added to all of them.
 */
#include "host/values/layout/InObjectStyle.h"

#include "base/core/misc/ZTDiscard.h"
#include "base/core/value/ZTTagReader.h"
#include "base/core/value/ZTTagWriter.h"
#include "host/values/scheme/InValueReader.h"
#include "host/values/scheme/InValueWriter.h"

namespace in_object_style {

// The numbers are part of the stored form; a changed one would make styles already stored read
// back into the wrong member or not at all.
enum : int16_t {
    kName = 301,
    kStyleUID = 302,
    kBasedOnName = 303,
    kBasedOnUID = 304,
    kShortcutKeyCode = 305,
    kShortcutChar = 306,
    kShortcutModifiers = 307,
    kGraphicAttributes = 308,
    kTransparencyAttributes = 309,
    kTextFrame = 310,
    kAnchoredObject = 311,
    // Once per category, in order.
    kCategory = 312,
    kStandOff = 313,
    kContourWrap = 314,
    kStoryOptions = 315,
    kExtraAttributes = 316,
    kParagraphStyle = 317,
    kParagraphStyleOption = 318,
};

} // namespace in_object_style

InObjectStyle::InObjectStyle() = default;

// The members are default-constructed first and then assigned, so copying has a single member list
// to keep up to date.
InObjectStyle::InObjectStyle(const InObjectStyle &other) : ZTStruct() {
    *this = other;
}

InObjectStyle::~InObjectStyle() = default;

InObjectStyle &InObjectStyle::operator=(const InObjectStyle &other) {
    if (this != &other) {
        name = other.name;
        styleUID = other.styleUID;
        basedOnName = other.basedOnName;
        basedOnUID = other.basedOnUID;
        shortcutKeyCode = other.shortcutKeyCode;
        shortcutChar = other.shortcutChar;
        shortcutModifiers = other.shortcutModifiers;
        graphicAttributes = other.graphicAttributes;
        transparencyAttributes = other.transparencyAttributes;
        textFrame = other.textFrame;
        anchoredObject = other.anchoredObject;
        // Without memory the copy has no categories rather than some of them.
        ZTDiscard(m_categories.AssignKeys(other.m_categories),
                  "a copy cannot report; without memory it has no categories");
        standOff = other.standOff;
        contourWrap = other.contourWrap;
        storyOptions = other.storyOptions;
        extraAttributes = other.extraAttributes;
        paragraphStyle = other.paragraphStyle;
        paragraphStyleOption = other.paragraphStyleOption;
    }
    return *this;
}

int32_t InObjectStyle::Clear() {
    name.Empty();
    styleUID = 0;
    basedOnName.Empty();
    basedOnUID = 0;
    shortcutKeyCode = 0;
    shortcutChar = 0;
    shortcutModifiers = 0;
    (void)graphicAttributes.Clear();
    (void)transparencyAttributes.Clear();
    (void)textFrame.Clear();
    (void)anchoredObject.Clear();
    m_categories.FreeBlock();
    (void)standOff.Clear();
    (void)contourWrap.Clear();
    (void)storyOptions.Clear();
    (void)extraAttributes.Clear();
    (void)paragraphStyle.Clear();
    paragraphStyleOption = 0;
    return 0;
}

// Only the name decides, so a style filled in before it is named still counts as empty.
bool InObjectStyle::IsEmpty() const {
    return name.IsEmpty();
}

bool InObjectStyle::operator==(const InObjectStyle &other) const {
    if (!ZTWStringEqual(name, other.name) || !ZTWStringEqual(basedOnName, other.basedOnName) ||
        shortcutKeyCode != other.shortcutKeyCode || shortcutModifiers != other.shortcutModifiers ||
        graphicAttributes != other.graphicAttributes || transparencyAttributes != other.transparencyAttributes ||
        textFrame != other.textFrame || anchoredObject != other.anchoredObject ||
        m_categories.GetCount() != other.m_categories.GetCount() || standOff != other.standOff ||
        contourWrap != other.contourWrap || storyOptions != other.storyOptions ||
        extraAttributes != other.extraAttributes || !ZTWStringEqual(paragraphStyle.name, other.paragraphStyle.name) ||
        paragraphStyleOption != other.paragraphStyleOption)
        return false;
    // One direction is enough because the counts were found equal above, provided no id is held
    // twice. The lists {3, 7} and {7, 3} match; {3} and {3, 7} have already failed on the count.
    for (int32_t i = 0; i < m_categories.GetCount(); ++i)
        if (other.m_categories.Find(m_categories.GetAt(i)) < 0)
            return false;
    return true;
}

int32_t InObjectStyle::ReadValues(ZTTagReader &reader) {
    using namespace in_object_style;
    return InValueReader::ReadValues(*this, reader, [&](int16_t id) -> int32_t {
        // Both locals stand ahead of the switch because C++ does not let a case label jump past an
        // initialised variable of the same scope.
        int32_t category = 0;
        int32_t rc = 0;
        switch (id) {
        case kName:
            return reader.ReadWString(name);
        case kStyleUID:
            return reader.ReadLong(styleUID);
        case kBasedOnName:
            return reader.ReadWString(basedOnName);
        case kBasedOnUID:
            return reader.ReadLong(basedOnUID);
        case kShortcutKeyCode:
            return reader.ReadShort(shortcutKeyCode);
        case kShortcutChar:
            return reader.ReadByteValue(shortcutChar);
        case kShortcutModifiers:
            return reader.ReadShort(shortcutModifiers);
        case kGraphicAttributes:
            return reader.ReadStruct(graphicAttributes);
        case kTransparencyAttributes:
            return reader.ReadStruct(transparencyAttributes);
        case kTextFrame:
            return reader.ReadStruct(textFrame);
        case kAnchoredObject:
            return reader.ReadStruct(anchoredObject);
        // This tag may come many times, and each occurrence adds one id. The id is added only
        // after a successful read, so a failed read leaves no stray category behind.
        case kCategory:
            rc = reader.ReadLong(category);
            return rc == 0 ? m_categories.Add(category) : rc;
        case kStandOff:
            return reader.ReadStruct(standOff);
        case kContourWrap:
            return reader.ReadStruct(contourWrap);
        case kStoryOptions:
            return reader.ReadStruct(storyOptions);
        case kExtraAttributes:
            return reader.ReadStruct(extraAttributes);
        case kParagraphStyle:
            return reader.ReadStruct(paragraphStyle);
        case kParagraphStyleOption:
            return reader.ReadShort(paragraphStyleOption);
        // A tag outside the list is reported to the shared reading loop rather than treated as an
        // error here.
        default:
            return InValueReader::kUnknownMember;
        }
    });
}

int32_t InObjectStyle::WriteValues(ZTTagWriter &writer) {
    using namespace in_object_style;
    InValueWriter out(writer);
    out.WString(kName, name);
    // The UIDs have a call of their own because, unlike the names, they must not count in a
    // checksum.
    out.Uid(kStyleUID, styleUID);
    out.WString(kBasedOnName, basedOnName);
    out.Uid(kBasedOnUID, basedOnUID);
    // The last argument says whether the value is written. A 0 can be left out because a new or
    // cleared style holds 0 anyway.
    out.Short(kShortcutKeyCode, shortcutKeyCode, shortcutKeyCode != 0);
    // Stored although operator== passes over it, so a change of this character alone does not show
    // in a comparison.
    out.Byte(kShortcutChar, shortcutChar, shortcutChar != 0);
    out.Short(kShortcutModifiers, shortcutModifiers, shortcutModifiers != 0);
    out.Struct(kGraphicAttributes, graphicAttributes);
    out.Struct(kTransparencyAttributes, transparencyAttributes);
    out.Struct(kTextFrame, textFrame);
    out.Struct(kAnchoredObject, anchoredObject);
    // Each id is written whatever its value, in list order; a style without categories writes no
    // such tag.
    for (int32_t i = 0; i < m_categories.GetCount(); ++i)
        out.Long(kCategory, m_categories.GetAt(i), true);
    out.Struct(kStandOff, standOff);
    out.Struct(kContourWrap, contourWrap);
    out.Struct(kStoryOptions, storyOptions);
    out.Struct(kExtraAttributes, extraAttributes);
    // The whole text style is stored, while operator== looks at its name only.
    out.Struct(kParagraphStyle, paragraphStyle);
    out.Short(kParagraphStyleOption, paragraphStyleOption, paragraphStyleOption != 0);
    return m_error = out.GetResult();
}

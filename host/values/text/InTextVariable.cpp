/*
 * Copies, compares and streams one text variable as tagged values. Copy and Equals go through the
 * same thirteen members, and clearing, the emptiness test, the copy constructor and assignment are
 * all built on those two. ReadValues and WriteValues share one set of tag numbers, so a new member
 * has to be added to Copy, Equals, the tag list, the reader and the writer alike.
 */
#include "host/values/text/InTextVariable.h"

#include "base/core/value/ZTTagReader.h"
#include "base/core/value/ZTTagWriter.h"
#include "host/values/scheme/InValueReader.h"
#include "host/values/scheme/InValueWriter.h"

namespace in_text_variable {
// These numbers are part of the stored form: changing or reusing one makes values written earlier
// land in the wrong member or count as unknown.
enum : int16_t {
    kName = 1301,
    kContents = 1302,
    kBaseTypeId = 1303,
    kFormatterId = 1304,
    kStyleName = 1305,
    kTextBefore = 1306,
    kTextAfter = 1307,
    kScope = 1308,
    kUse = 1309,
    kDeleteEndPunctuation = 1310,
    kIncludePath = 1311,
    kIncludeExtension = 1312,
    kEmperorDate = 1313,
};
} // namespace in_text_variable

// Takes over the values only; the inherited m_error of the target stays as it is.
void InTextVariable::Copy(const InTextVariable &other) {
    if (this == &other)
        return;
    name = other.name;
    contents = other.contents;
    baseTypeId = other.baseTypeId;
    formatterId = other.formatterId;
    styleName = other.styleName;
    textBefore = other.textBefore;
    textAfter = other.textAfter;
    scope = other.scope;
    use = other.use;
    deleteEndPunctuation = other.deleteEndPunctuation;
    includePath = other.includePath;
    includeExtension = other.includeExtension;
    emperorDate = other.emperorDate;
}

bool InTextVariable::Equals(const InTextVariable &other) const {
    return name == other.name && contents == other.contents && baseTypeId == other.baseTypeId &&
           formatterId == other.formatterId && styleName == other.styleName && textBefore == other.textBefore &&
           textAfter == other.textAfter && scope == other.scope && use == other.use &&
           deleteEndPunctuation == other.deleteEndPunctuation && includePath == other.includePath &&
           includeExtension == other.includeExtension && emperorDate == other.emperorDate;
}

int32_t InTextVariable::Clear() {
    // Copying from a fresh object takes the defaults from the header's initialisers, so they are
    // stated once: -1 for the two ids, scope and use, 0 for the flags, empty strings.
    Copy(InTextVariable());
    return 0;
}

int32_t InTextVariable::ReadValues(ZTTagReader &reader) {
    using namespace in_text_variable;
    return InValueReader::ReadValues(*this, reader, [&](int16_t id) -> int32_t {
        switch (id) {
        case kName:
            return reader.ReadWString(name);
        case kContents:
            return reader.ReadWString(contents);
        case kBaseTypeId:
            return reader.ReadLong(baseTypeId);
        case kFormatterId:
            return reader.ReadLong(formatterId);
        case kStyleName:
            return reader.ReadWString(styleName);
        case kTextBefore:
            return reader.ReadWString(textBefore);
        case kTextAfter:
            return reader.ReadWString(textAfter);
        case kScope:
            return reader.ReadShort(scope);
        case kUse:
            return reader.ReadShort(use);
        case kDeleteEndPunctuation:
            return reader.ReadShort(deleteEndPunctuation);
        case kIncludePath:
            return reader.ReadShort(includePath);
        case kIncludeExtension:
            return reader.ReadShort(includeExtension);
        case kEmperorDate:
            return reader.ReadShort(emperorDate);
        // A tag outside the list is reported as unknown, which leaves its handling to
        // InValueReader.
        default:
            return InValueReader::kUnknownMember;
        }
    });
}

int32_t InTextVariable::WriteValues(ZTTagWriter &writer) {
    using namespace in_text_variable;
    InValueWriter out(writer);
    out.WString(kName, name);
    out.WString(kContents, contents);
    // A number equal to its default is left out, so reading has to start from the defaults to
    // restore it. A scope of 0 is written, since its unset value is -1, while a flag of 0 is not.
    out.Long(kBaseTypeId, baseTypeId, baseTypeId != -1);
    out.Long(kFormatterId, formatterId, formatterId != -1);
    out.WString(kStyleName, styleName);
    out.WString(kTextBefore, textBefore);
    out.WString(kTextAfter, textAfter);
    out.Short(kScope, scope, scope != -1);
    out.Short(kUse, use, use != -1);
    out.Short(kDeleteEndPunctuation, deleteEndPunctuation, deleteEndPunctuation != 0);
    out.Short(kIncludePath, includePath, includePath != 0);
    out.Short(kIncludeExtension, includeExtension, includeExtension != 0);
    out.Short(kEmperorDate, emperorDate, emperorDate != 0);
    return m_error = out.GetResult();
}

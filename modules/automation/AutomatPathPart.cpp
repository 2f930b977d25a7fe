#include "modules/automation/AutomatPathPart.h"

#include "base/core/misc/ZTTextHandler.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/string/MakeFileName.h"

int32_t AutomatPathPartOf(const ZTWString &name, ZTWString &part) {
    part = MakeFileName(name);
    int32_t end = part.GetLength();
    while (end > 0 && part.GetAt(end - 1) == u' ')
        --end;
    part = part.Mid(0, end);
    if (part.IsEmpty() || part == ZTWString(u".") || part == ZTWString(u".."))
        return ZTErr::NOT_ALLOWED_CHAR_IN_NAME;
    return 0;
}

ZTWString AutomatFileLine(int32_t textId, const ZTWString &path) {
    ZTWString line = GetTextById(textId);
    line.Replace(ZTWString(u"%s"), path, 0);
    return line;
}

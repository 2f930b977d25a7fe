// Reads record-list documents (see ZTDataSetXmlWriter) back into records, made by the object
// factory from the class id of each "dataset" element.
#pragma once

#include "base/core/string/ZTString.h"
#include "base/core/string/ZTWString.h"

#include <cstdint>

class ZTObjArr;
class ZTObjectFactory;

class ZTDataSetXmlReader {
public:
    explicit ZTDataSetXmlReader(const ZTString &rootName);
    virtual ~ZTDataSetXmlReader();

    // The file of the Windows path text; the list is emptied first. The parse's result.
    int32_t ReadFile(const ZTWString &path, ZTObjectFactory *factory, ZTObjArr *records);
    // A document written without declaration (UTF-8 text, as the string writer gives it); the
    // list is emptied first. The parse's result.
    int32_t ReadText(const ZTString &text, ZTObjectFactory *factory, ZTObjArr *records);

private:
    ZTString m_rootName;
};

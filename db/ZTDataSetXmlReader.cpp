#include "db/ZTDataSetXmlReader.h"

#include "base/core/container/ZTObjArr.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/value/ZTMemo.h"
#include "base/io/file/ZTWPath.h"
#include "base/io/xml/ZTXmlParser.h"
#include "db/ZTDataSetXmlHandler.h"

ZTDataSetXmlReader::ZTDataSetXmlReader(const ZTString &rootName) : m_rootName(rootName) {}

ZTDataSetXmlReader::~ZTDataSetXmlReader() = default;

int32_t ZTDataSetXmlReader::ReadFile(const ZTWString &path, ZTObjectFactory *factory, ZTObjArr *records) {
    if (records)
        records->Reset(0);
    const ZTWPath file(path, ZTWPath::PLATFORM_PATH_TYPE);
    const ZTWString text = file.GetPathText(ZTWPath::PLATFORM_PATH_TYPE);
    ZTDataSetXmlHandler handler(m_rootName, factory, records);
    ZTXmlParser parser(&handler);
    return parser.ParseFile(text.GetText());
}

int32_t ZTDataSetXmlReader::ReadText(const ZTString &text, ZTObjectFactory *factory, ZTObjArr *records) {
    if (records)
        records->Reset(0);
    // The document is parsed from memory with the declaration put in front: a file of a
    // guessable name in a shared temporary folder could be planted or raced by another user.
    ZTMemo document;
    int32_t rc = document.AppendText("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n");
    if (rc == 0 && !text.IsEmpty())
        rc = document.Append(text);
    if (rc)
        return rc;
    ZTDataSetXmlHandler handler(m_rootName, factory, records);
    ZTXmlParser parser(&handler);
    return parser.ParseMemo(document);
}

// Reads one story from ztxp XML (a file or a whole document as UTF-16 text) and passes the calls
// of its elements on to a target story driver. The nested drivers of inline objects go out
// wrapped in the XML readers of those objects.
#pragma once

#include "base/core/string/ZTWString.h"
#include "interchange/ztxp/drivers/XpStoryDriverForwarder.h"

#include <cstdint>

class IxStorageXMLAttrReader;

class XpXMLStoryReadDriver : public XpStoryDriverForwarder {
public:
    // None of the three is owned; each may be none.
    XpXMLStoryReadDriver(IXpStoryDriver *target, IxStorageXMLAttrReader *slugReader,
                         IxStorageXMLAttrReader *markReader);
    ~XpXMLStoryReadDriver() override;

    // The first failing code ends the read; a parser error that did not stop it still fails it
    // (0x700B1). A document without "ztxp:story" is 0x700B8 with the root's name.
    [[nodiscard]] int32_t ReadFile(const ZTWString &path);
    [[nodiscard]] int32_t ReadString(const ZTWString &text);

    int32_t GetTabObjDriver(IXpTabObjDriver *&driver) override;
    int32_t ReleaseTabObjDriver() override;
    int32_t GetLayObjDriver(IXpLayObjDriver *&driver) override;
    int32_t ReleaseLayObjDriver() override;

    // The story content alone framed as a whole story document (UTF-16), ready for ReadString.
    static ZTWString WrapContent(const ZTWString &content);

private:
    int32_t Read(const ZTWString &source, bool file);

    IXpTabObjDriver *m_tabObjReader = nullptr;
    IXpLayObjDriver *m_layObjReader = nullptr;
    IxStorageXMLAttrReader *m_slugReader;
    IxStorageXMLAttrReader *m_markReader;
};

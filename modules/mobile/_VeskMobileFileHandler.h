// The handler of one mobile file: its root element (compared exactly) makes the root element
// object, which hands the file's root model object to the target list; any other root, and any
// element once the root has ended, is unknown (0x700B8).
#pragma once

#include "base/core/object/ZTErrors.h"
#include "base/core/string/ZTWString.h"
#include "base/io/xml/ZTXmlEleParserHandler.h"

#include <cstdint>
#include <new>

class ZTObjArr;
class ZTXmlAttributes;

template <class Root> class _VeskMobileFileHandler : public ZTXmlEleParserHandler {
public:
    using ZTXmlEleParserHandler::StartElement;

    [[nodiscard]] int32_t StartElement(ZTWString name, ZTXmlAttributes &attributes) override {
        if (GetCurrent() || !name.EqualsText(m_rootName))
            return ZTXmlEleParserHandler::StartElement(name, attributes);
        auto *root = new (std::nothrow) Root(name, this, m_target);
        if (!root)
            return ZTErr::ALLOCERR;
        return root->OnStart(attributes);
    }

protected:
    // The target list is not owned.
    _VeskMobileFileHandler(const char16_t *rootName, ZTObjArr *target) : m_rootName(rootName), m_target(target) {}

private:
    const char16_t *m_rootName;
    ZTObjArr *m_target;
};

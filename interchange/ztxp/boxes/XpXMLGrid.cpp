/*
 * Opens a grid line by number and type on the table driver, sends each known child's value to the
 * matching setter and closes the line. The setters do not name the line, so they rely on the
 * preceding BeginGrid. Unknown children are ignored.
 */
#include "interchange/ztxp/boxes/XpXMLGrid.h"

#include "base/core/string/ZTCodePage.h"
#include "base/io/xml/ZTXmlLeadingNumbers.h"
#include "interchange/ztxp/drivers/IXpTableDriver.h"
#include "interchange/ztxp/frame/XpXMLDoubleAttr.h"
#include "interchange/ztxp/frame/XpXMLNameAttr.h"
#include "interchange/ztxp/frame/XpXMLValueChild.h"

#include <cstring>

int32_t XpXMLGrid::OnStart(ZTXmlAttributes &attributes) {
    if (!m_driver)
        return 0;
    ZTXmlLeadingNumbers numbers(attributes);
    const int32_t num = numbers.Long("num");
    const auto type = static_cast<uint8_t>(numbers.Long("type"));
    return numbers.GetResult() ? numbers.GetResult() : m_driver->BeginGrid(num, type);
}

int32_t XpXMLGrid::OnChild(ZTWString name, ZTXmlAttributes &attributes) {
    if (!m_driver)
        return 0;
    // The position in each list selects the setter below: "ztxp:opacity" is entry 2 and reaches
    // SetGridOpacity through case 2. A new name needs its place in the list, a higher loop bound
    // and its own branch together, because the last branch takes whatever index is left.
    static const char *const kDoubles[] = {"ztxp:width", "ztxp:shade", "ztxp:opacity", "ztxp:gapshade",
                                           "ztxp:gapopacity"};
    static const char *const kNames[] = {"ztxp:style", "ztxp:color", "ztxp:gapcolor"};
    const ZTString narrow = ZTWideToString(name, ZTCodePageMerged);
    int32_t rc = 0;
    for (int32_t i = 0; i < 5; ++i) {
        if (std::strcmp(narrow.GetText(), kDoubles[i]) != 0)
            continue;
        auto *value = XpXMLStartValueChild<XpXMLDoubleAttr>(name, GetHandler(), attributes, rc);
        // No value means the child was not read; rc then goes back and the line's setting is left
        // alone.
        if (!value)
            return rc;
        const double v = value->GetValue();
        switch (i) {
        case 0:
            return m_driver->SetGridWidth(v);
        case 1:
            return m_driver->SetGridShade(v);
        case 2:
            return m_driver->SetGridOpacity(v);
        case 3:
            return m_driver->SetGridGapShade(v);
        default:
            return m_driver->SetGridGapOpacity(v);
        }
    }
    for (int32_t i = 0; i < 3; ++i) {
        if (std::strcmp(narrow.GetText(), kNames[i]) != 0)
            continue;
        auto *value = XpXMLStartValueChild<XpXMLNameAttr>(name, GetHandler(), attributes, rc);
        if (!value)
            return rc;
        const ZTWString text(value->GetValue());
        return i == 0   ? m_driver->SetGridStyle(text)
               : i == 1 ? m_driver->SetGridColor(text)
                        : m_driver->SetGridGapColor(text);
    }
    return 0;
}

int32_t XpXMLGrid::OnEnd() {
    return m_driver ? m_driver->EndGrid() : 0;
}

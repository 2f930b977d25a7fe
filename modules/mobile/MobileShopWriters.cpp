/*
 * Writes the shop file: the level tree first, then the list of elements. Levels and elements are
 * written by functions that take the bare writer and return a code, and Step feeds that code back
 * into the calling MobileXmlOutput so that the first failure stops the rest.
 */
#include "modules/mobile/MobileShopWriters.h"

#include "datamodel/mobile/VeskMobileElement.h"
#include "datamodel/mobile/VeskMobileShop.h"
#include "datamodel/mobile/VeskMobileShopLevel.h"
#include "modules/mobile/MobileMediaWriters.h"
#include "modules/mobile/MobileXmlOutput.h"

int32_t WriteMobileShopLevel(const VeskMobileShopLevel &level, ZTXMLWriter &writer) {
    MobileXmlOutput out(writer);
    out.Start("level");
    out.Number("id", level.shokeyi);
    out.Text("name", level.shobezc);
    // A key of 0 means that the level names no element.
    if (level.shoprokeyi != 0)
        out.Number("element_id", level.shoprokeyi);
    // The recursion shares the writer but not the output object. Without Step a failure further
    // down would be lost, and this level would go on with its next child.
    for (int32_t i = 0; i < level.levels.GetCount() && out.Ok(); ++i)
        out.Step(WriteMobileShopLevel(*static_cast<const VeskMobileShopLevel *>(level.levels.GetAt(i)), writer));
    out.End("level");
    return out.Result();
}

int32_t WriteMobileShop(const VeskMobileShop &shop, const ZTWPath &path) {
    return WriteMobileXmlFile(path, [&shop](MobileXmlOutput &out) {
        out.Start("shop");
        out.UtcDateTime("date", shop._aExportDate);
        for (int32_t i = 0; i < shop.levels.GetCount() && out.Ok(); ++i)
            out.Step(
                WriteMobileShopLevel(*static_cast<const VeskMobileShopLevel *>(shop.levels.GetAt(i)), out.Writer()));
        out.Start("element_list");
        for (int32_t i = 0; i < shop.elements.GetCount() && out.Ok(); ++i)
            out.Step(WriteMobileElement(*static_cast<const VeskMobileElement *>(shop.elements.GetAt(i)), out.Writer()));
        out.End("element_list");
        out.End("shop");
    });
}

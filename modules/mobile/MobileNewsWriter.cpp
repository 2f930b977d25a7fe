/*
 * Writes the news file as one tree: export date and currency, a requirements block with the dates
 * of related data, then the pinboards with their pages and coords. WriteMobileNews hands the tree
 * to WriteMobileXmlFile, and the helpers go on writing to the same MobileXmlOutput, whose first
 * error ends the loops. Asset nodes come from WriteMobileAssetNode, so they have the same form as
 * in the media file.
 */
#include "modules/mobile/MobileNewsWriter.h"

#include "datamodel/mobile/VeskMobileNews.h"
#include "datamodel/mobile/VeskMobilePinboard.h"
#include "datamodel/mobile/VeskMobilePinboardCoords.h"
#include "datamodel/mobile/VeskMobilePinboardPage.h"
#include "modules/mobile/MobileMediaWriters.h"
#include "modules/mobile/MobileXmlOutput.h"

namespace mobile_news_writer {

struct PinboardKind {
    int32_t id;
    const char16_t *type;
    const char16_t *orientation;
};

// The device and orientation of each pinboard code; other codes get neither attribute.
constexpr PinboardKind kPinboardKinds[] = {
    {2, u"pad", u"portrait"},    {3, u"pad", u"landscape"}, {4, u"phone", u"portrait"},
    {5, u"phone", u"landscape"}, {6, u"pad", u"all"},
};

void PinboardPage(MobileXmlOutput &out, const VeskMobilePinboardPage &page) {
    out.Start("page");
    out.Number("id", page.nID);
    // Background assets keep their type here, unlike those on catalogue pages. The asset node
    // comes before the coords.
    WriteMobileAssetNode(out, page.asset, true);
    for (int32_t i = 0; i < page.coords.GetCount() && out.Ok(); ++i) {
        const auto &coord = *static_cast<const VeskMobilePinboardCoords *>(page.coords.GetAt(i));
        out.Start("coord");
        if (!coord._aShopName.IsEmpty())
            out.Text("shop", coord._aShopName);
        // A key of 0 means that there is no such target, and its attribute is left out. With
        // _nKatKey 12 and _nProKey 0 the coord gets a media of 12 and no element_id.
        if (coord._nKatKey != 0)
            out.Number("media", coord._nKatKey);
        if (coord._nProKey != 0)
            out.Text("element_id", coord.FormatId());
        out.Points("points", coord.points);
        out.End("coord");
    }
    out.End("page");
}

void Pinboard(MobileXmlOutput &out, const VeskMobilePinboard &pinboard) {
    out.Start("pinboard");
    // The loop does not stop at a match, so the ids in the table must stay distinct: a second row
    // with the same id would write both attributes twice. Code 3 gives pad and landscape; code 7
    // matches no row.
    for (const PinboardKind &kind : kPinboardKinds) {
        if (kind.id == pinboard.nID) {
            out.Text("type", kind.type);
            out.Text("orientation", kind.orientation);
        }
    }
    for (int32_t i = 0; i < pinboard.pages.GetCount() && out.Ok(); ++i)
        PinboardPage(out, *static_cast<const VeskMobilePinboardPage *>(pinboard.pages.GetAt(i)));
    out.End("pinboard");
}

} // namespace mobile_news_writer

using namespace mobile_news_writer;

int32_t WriteMobileNews(const VeskMobileNews &news, const ZTWPath &path) {
    return WriteMobileXmlFile(path, [&news](MobileXmlOutput &out) {
        const ZTDatum none; // the null date
        out.Start("news");
        out.UtcDateTime("date", news._aExportDate);
        out.Text("currency_symbol", news._aCurrency);
        out.Start("requirements");
        out.Start("media_list");
        out.UtcDateTime("date", news._nMediaListExportDate);
        out.End("media_list");
        out.Start("shop");
        out.UtcDateTime("date", news._nShopExportDate);
        out.End("shop");
        out.Start("const_comm");
        // The null date goes straight to DateTime. UtcDateTime would give the same text, because
        // it skips the conversion for a null date.
        out.DateTime("date", none);
        out.End("const_comm");
        out.Start("const_presentationData");
        out.DateTime("date", none);
        out.End("const_presentationData");
        out.End("requirements");
        for (int32_t i = 0; i < news.pinboards.GetCount() && out.Ok(); ++i)
            Pinboard(out, *static_cast<const VeskMobilePinboard *>(news.pinboards.GetAt(i)));
        out.End("news");
    });
}

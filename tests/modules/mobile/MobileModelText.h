// A model tree of the mobile publication as one text: every column of every node with its name,
// the lists and embedded members below their node, indented. Tests compare what a reader gives
// with the tree they expect, and a difference shows as the line that differs.
#pragma once

#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/string/ZTString.h"
#include "base/core/value/ZTDatum.h"
#include "datamodel/mobile/VeskMobileModel.h"
#include "db/SQLBindRec.h"
#include "tests/support/TestText.h"

#include <cstdint>
#include <string>

namespace mobiletext {

inline std::string Columns(const ZTDataSet2 &row) {
    std::string text = row.TableName();
    for (int32_t i = 0; i < row.ColumnCount(); ++i) {
        text += " " + testsupport::S(row.ColumnName(i)) + "=";
        if (row.ColumnType(i) == SQL_BIND_DATETIME) {
            const auto *date = static_cast<const ZTDatum *>(row.ColumnAddress(i));
            ZTString out;
            date->Format(out, "%d/%m/%Y %H:%M:%S");
            text += date->IsNull() ? std::string("null") : testsupport::S(out);
        } else {
            // Line breaks and tabs stay visible, so a text that lost them differs.
            std::string value;
            for (char c : testsupport::S(ZTWStringToUTF8(row.GetWText(i))))
                value += c == '\n'   ? std::string("\\n")
                         : c == '\r' ? std::string("\\r")
                         : c == '\t' ? std::string("\\t")
                                     : std::string(1, c);
            text += "[" + value + "]";
        }
    }
    return text;
}

inline std::string Points(const ZTKeyArr &points) {
    std::string text = " points=";
    for (int32_t i = 0; i < points.GetCount(); ++i)
        text += (i ? "," : "") + std::to_string(points.GetAt(i));
    return text;
}

std::string Tree(const ZTDataSet2 &node, const std::string &indent = "");

inline std::string List(const char *name, const ZTObjArr &list, const std::string &indent) {
    std::string text = indent + "  " + name + ":" + std::to_string(list.GetCount()) + "\n";
    for (int32_t i = 0; i < list.GetCount(); ++i)
        text += Tree(*static_cast<const ZTDataSet2 *>(list.GetAt(i)), indent + "    ");
    return text;
}

inline std::string Tree(const ZTDataSet2 &node, const std::string &indent) {
    std::string text = indent + Columns(node);
    std::string below;
    switch (node.GetClassId()) {
    case VeskMobileMediaList::kClassId:
        below += List("medias", static_cast<const VeskMobileMediaList &>(node).medias, indent);
        break;
    case VeskMobileMedia::kClassId:
        below += List("assets", static_cast<const VeskMobileMedia &>(node).assets, indent);
        break;
    case VeskMobileDescriptor::kClassId: {
        const auto &d = static_cast<const VeskMobileDescriptor &>(node);
        below += indent + "  background " + Columns(d.background) + "\n";
        below += indent + "  font " + Columns(d.font) + "\n";
        below += List("properties", d.properties, indent) + List("variants", d.variants, indent) +
                 List("sections", d.sections, indent) + List("elements", d.elements, indent);
        break;
    }
    case VeskMobileSection::kClassId: {
        const auto &s = static_cast<const VeskMobileSection &>(node);
        below += List("pages", s.pages, indent) + List("assets", s.assets, indent);
        break;
    }
    case VeskMobilePage::kClassId: {
        const auto &p = static_cast<const VeskMobilePage &>(node);
        below += List("properties", p.properties, indent) + List("coords", p.coords, indent) +
                 List("assets", p.assets, indent);
        break;
    }
    case VeskMobilePageCoords::kClassId:
        text += Points(static_cast<const VeskMobilePageCoords &>(node).points);
        break;
    case VeskMobileElement::kClassId: {
        const auto &e = static_cast<const VeskMobileElement &>(node);
        below += List("articles", e.articles, indent) + List("assets", e.assets, indent) +
                 List("properties", e.properties, indent);
        break;
    }
    case VeskMobileArticle::kClassId:
        below += List("properties", static_cast<const VeskMobileArticle &>(node).properties, indent);
        break;
    case VeskMobileVariant::kClassId:
        below += List("properties", static_cast<const VeskMobileVariant &>(node).properties, indent);
        break;
    case VeskMobileShop::kClassId: {
        const auto &s = static_cast<const VeskMobileShop &>(node);
        below += List("levels", s.levels, indent) + List("elements", s.elements, indent);
        break;
    }
    case VeskMobileShopLevel::kClassId:
        below += List("levels", static_cast<const VeskMobileShopLevel &>(node).levels, indent);
        break;
    case VeskMobileNews::kClassId:
        below += List("pinboards", static_cast<const VeskMobileNews &>(node).pinboards, indent);
        break;
    case VeskMobilePinboard::kClassId:
        below += List("pages", static_cast<const VeskMobilePinboard &>(node).pages, indent);
        break;
    case VeskMobilePinboardPage::kClassId: {
        const auto &p = static_cast<const VeskMobilePinboardPage &>(node);
        below += indent + "  asset " + Columns(p.asset) + "\n";
        below += List("coords", p.coords, indent);
        break;
    }
    case VeskMobilePinboardCoords::kClassId:
        text += Points(static_cast<const VeskMobilePinboardCoords &>(node).points);
        break;
    default:
        break;
    }
    return text + "\n" + below;
}

inline std::string Trees(const ZTObjArr &list) {
    std::string text;
    for (int32_t i = 0; i < list.GetCount(); ++i)
        text += Tree(*static_cast<const ZTDataSet2 *>(list.GetAt(i)));
    return text;
}

} // namespace mobiletext

#include "platform/hostsim/model/text/TextStyleReader.h"

#include <set>

#include "platform/hostsim/sdk/AttributeBossList.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/PMString.h"

namespace hostsim {

namespace text_style_reader {

constexpr ClassID kTsrCharacterStrand = 0x235;
constexpr ClassID kTsrParagraphStrand = 0x236;
constexpr ClassID kTsrFillColor = 0x1B01;
constexpr ClassID kTsrFontStyle = 0x1B02;
constexpr ClassID kTsrPointSize = 0x1B03;
constexpr ClassID kTsrHorizontalScale = 0x1B06;
constexpr ClassID kTsrTracking = 0x1B0B;
constexpr ClassID kTsrBaselineShift = 0x1B10;
constexpr ClassID kTsrLeftIndent = 0x1B16;
constexpr ClassID kTsrRightIndent = 0x1B17;
constexpr ClassID kTsrFirstLineIndent = 0x1B18;
constexpr ClassID kTsrLeading = 0x1B1B;
constexpr ClassID kTsrUnderline = 0x1B2A;
constexpr ClassID kTsrFontFamily = 0x1B2B;
constexpr ClassID kTsrStrikeThrough = 0x1B3D;
constexpr ClassID kTsrFillTint = 0x1B42;
constexpr ClassID kTsrAlignment = 0x1B7E;

// The value of the class in the character's own list, then in its style and the styles it is
// based on; null when none holds it.
IPMUnknown *QueryOn(IDataBase *db, IStoryStyleRuns *strand, int32_t p, ClassID cls, PMIID iid) {
    if (!strand)
        return nullptr;
    int32_t length = 0;
    if (const AttributeBossList *own = strand->GetOverridesAt(p, length))
        if (IPMUnknown *value = own->QueryByClassID(cls, iid))
            return value;
    std::set<UID> seen;
    for (UID style = strand->GetStyleAt(p, length); style != kInvalidUID && seen.insert(style).second;) {
        InterfacePtr<ITextStyleAttributeSet> list(
            static_cast<ITextStyleAttributeSet *>(db->Instantiate(style, ITextStyleAttributeSet::kDefaultIID)));
        if (list)
            if (IPMUnknown *value = list->GetAttributeList().QueryByClassID(cls, iid))
                return value;
        InterfacePtr<ITextStyleDescription> info(
            static_cast<ITextStyleDescription *>(db->Instantiate(style, ITextStyleDescription::kDefaultIID)));
        style = info ? info->GetBasedOnUID() : kInvalidUID;
    }
    return nullptr;
}

} // namespace text_style_reader

TextStyleReader::TextStyleReader(IDataBase *db, UID story) : fDB(db) {
    InterfacePtr<IStoryTextStore> model(
        db ? static_cast<IStoryTextStore *>(db->Instantiate(story, IStoryTextStore::kDefaultIID)) : nullptr);
    if (model) {
        fCharacters = static_cast<IStoryStyleRuns *>(
            model->QueryStrand(text_style_reader::kTsrCharacterStrand, IStoryStyleRuns::kDefaultIID));
        fParagraphs = static_cast<IStoryStyleRuns *>(
            model->QueryStrand(text_style_reader::kTsrParagraphStrand, IStoryStyleRuns::kDefaultIID));
    }
}

TextStyleReader::~TextStyleReader() {
    if (fCharacters)
        fCharacters->Release();
    if (fParagraphs)
        fParagraphs->Release();
}

IPMUnknown *TextStyleReader::Query(int32_t position, ClassID cls, PMIID iid, bool characters) const {
    if (characters)
        if (IPMUnknown *value = text_style_reader::QueryOn(fDB, fCharacters, position, cls, iid))
            return value;
    return text_style_reader::QueryOn(fDB, fParagraphs, position, cls, iid);
}

double TextStyleReader::Real(int32_t position, ClassID cls, double fallback, bool characters) const {
    InterfacePtr<IAttrRealValue> value(
        static_cast<IAttrRealValue *>(Query(position, cls, IAttrRealValue::kDefaultIID, characters)));
    return value ? value->GetRealValue() : fallback;
}

CharacterLook TextStyleReader::Character(int32_t p) const {
    CharacterLook look;
    if (!fDB)
        return look;
    if (InterfacePtr<IAttrResourceUIDValue> family{static_cast<IAttrResourceUIDValue *>(
            Query(p, text_style_reader::kTsrFontFamily, IAttrResourceUIDValue::kDefaultIID, true))}) {
        const UID uid = family->GetUIDValue();
        InterfacePtr<IFontFamilyDescription> name(
            uid != kInvalidUID && fDB->IsValidUID(uid)
                ? static_cast<IFontFamilyDescription *>(fDB->Instantiate(uid, IFontFamilyDescription::kDefaultIID))
                : nullptr);
        if (name) {
            PMString text;
            name->GetFamilyName(text);
            look.family = text.GetUTF8String();
        }
    }
    if (InterfacePtr<IAttrFontFaceValue> face{static_cast<IAttrFontFaceValue *>(
            Query(p, text_style_reader::kTsrFontStyle, IAttrFontFaceValue::kDefaultIID, true))})
        look.style = face->GetFaceName().GetUTF8String();
    look.size = Real(p, text_style_reader::kTsrPointSize, look.size, true);
    if (look.size <= 0)
        look.size = hostsim::kPointSize;
    look.horizontalScale = Real(p, text_style_reader::kTsrHorizontalScale, 1.0, true);
    if (look.horizontalScale <= 0)
        look.horizontalScale = 1.0;
    look.tracking = Real(p, text_style_reader::kTsrTracking, 0.0, true);
    look.baselineShift = Real(p, text_style_reader::kTsrBaselineShift, 0.0, true);
    look.leading = Real(p, text_style_reader::kTsrLeading, 0.0, true);
    look.tint = Real(p, text_style_reader::kTsrFillTint, -1.0, true);
    if (InterfacePtr<IAttrResourceUIDValue> color{static_cast<IAttrResourceUIDValue *>(
            Query(p, text_style_reader::kTsrFillColor, IAttrResourceUIDValue::kDefaultIID, true))})
        look.color = color->GetUIDValue();
    if (InterfacePtr<IAttrUnderlineValue> underline{static_cast<IAttrUnderlineValue *>(
            Query(p, text_style_reader::kTsrUnderline, IAttrUnderlineValue::kDefaultIID, true))})
        look.underline = underline->GetLongValue() != 0;
    if (InterfacePtr<IAttrUnsignedShortValue> strike{static_cast<IAttrUnsignedShortValue *>(
            Query(p, text_style_reader::kTsrStrikeThrough, IAttrUnsignedShortValue::kDefaultIID, true))})
        look.strikeThrough = strike->GetValue16() != 0;
    return look;
}

ParagraphLook TextStyleReader::Paragraph(int32_t p) const {
    ParagraphLook look;
    if (!fDB)
        return look;
    if (InterfacePtr<IAttrAlignmentValue> alignment{static_cast<IAttrAlignmentValue *>(
            Query(p, text_style_reader::kTsrAlignment, IAttrAlignmentValue::kDefaultIID, false))})
        look.alignment = alignment->GetLongValue();
    look.leftIndent = Real(p, text_style_reader::kTsrLeftIndent, 0.0, false);
    look.rightIndent = Real(p, text_style_reader::kTsrRightIndent, 0.0, false);
    look.firstLineIndent = Real(p, text_style_reader::kTsrFirstLineIndent, 0.0, false);
    return look;
}

} // namespace hostsim

// The position number of an element as a field: digits or letters by its numbering class, a
// font's own characters from the position-number font map, and a group's sub-elements in runs.
#include "app/contracts/FieldContext.h"
#include "base/core/container/ZTObjArr.h"
#include "datamodel/komData.h"
#include "datamodel/pfmData.h"
#include "datamodel/plfData.h"
#include "datamodel/vgbData.h"
#include "datamodel/proData.h"
#include "host/values/records/PlhMark.h"
#include "ix/objects/IxStory.h"
#include "managers/config/FieldParam.h"
#include "managers/objects/DocTemplate.h"
#include "managers/objects/Document.h"
#include "managers/objects/Element.h"
#include "managers/objects/ElementType.h"
#include "managers/objects/FieldDef.h"
#include "managers/objects/LComponent.h"
#include "managers/objects/PlhFormat.h"
#include "managers/objects/PositionNumbers.h"
#include "managers/proxies/CentralConfig.h"
#include "managers/proxies/ClientComponentMgr.h"
#include "managers/proxies/PlhFormatMgr.h"
#include "managers/proxies/ClientElementMgr.h"
#include "managers/proxies/PosFontMapMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "managers/sql/VeskNGErrors.h"
#include "modules/fields/FieldDefFlags.h"
#include "modules/fields/ModField.h"

#include <algorithm>

namespace mod_field_posnr {

// Compared with the numbering class from GetPty: such an element has no number of its own.
constexpr int16_t kNoNumber = 2;
// Compared with protyps, the element's type, and not with the numbering class, although the values
// look alike.
constexpr int16_t kGroup = 1;

// The class counted for the runs of a group: the restarting classes count as their plain ones.
int32_t RunGroupOf(int32_t numberingClass) {
    // Class 3 counts as 0 and class 4 as 1, so a restart does not look like a change between
    // digits and letters. The restart itself is handled in GetGroupPosNr.
    return numberingClass == 3 ? 0 : numberingClass == 4 ? 1 : numberingClass;
}

} // namespace mod_field_posnr

namespace pn = mod_field_posnr;

// The entry under the font name "*" serves all fonts and goes before the computed letters.
// FormatPosNr calls this after the named font had no entry. Without a factory there is neither map
// nor setting, and upper case is used.
ZTWString ModField::FormatPosNrLetters(int32_t number) const {
    DataModelFactory *factory = Factory();
    if (factory) {
        const pfmData *entry =
            PosFontMapMgr(factory).GetPositionFontEntry(pfmKeyObj(ZTWString(u"*"), static_cast<int16_t>(number), 1));
        if (entry && !entry->pfmstrc.IsEmpty())
            return entry->pfmstrc;
    }
    const int32_t uppercase = factory ? CentralConfig(factory).GetAlphaUppercase() : 1;
    return PositionNumberToLetters(number, uppercase, 0);
}

// Looks from the special to the general: the font's own entry for the number, then for letters the
// "*" entry, then plain letters or digits. An empty map entry counts as none.
ZTWString ModField::FormatPosNr(const Element &element, const ZTWString &fontName) const {
    const int32_t numberingClass = element.GetPty();
    // An element of kind two is shown with number 0, whatever its row holds.
    const int32_t number = element.IsKindTwo() ? 0 : element.GetData().propnrs;
    // Returns before the font map is asked: an element without number shows "-" for 0 and nothing
    // for another value.
    if (numberingClass == pn::kNoNumber)
        return number == 0 ? ZTWString(u"-") : ZTWString();
    // Classes 1 and 4 show letters. The flag is part of the map key, so a font can hold one
    // character for 3 as a digit and another for 3 as a letter.
    const int16_t letters = numberingClass == 1 || numberingClass == 4 ? 1 : 0;
    if (DataModelFactory *factory = Factory()) {
        const pfmData *entry =
            PosFontMapMgr(factory).GetPositionFontEntry(pfmKeyObj(fontName, static_cast<int16_t>(number), letters));
        if (entry && !entry->pfmstrc.IsEmpty())
            return entry->pfmstrc;
    }
    return letters ? FormatPosNrLetters(number) : ZTWStringFromLong(number);
}

// Joins the numbers of a group's sub-elements. They are split into runs, each run is put into
// words by FormatNumberList, and the runs are joined with the template's separator. Keys that
// cannot be loaded give the empty text, not an error.
ZTWString ModField::GetGroupPosNr(Document &document, DocTemplate &docTemplate, const Element &group,
                                  const ZTWString &fontName) const {
    ZTObjArr keys;
    if (group.LoadSubElementKeys(keys, 0) != 0)
        return ZTWString();
    ClientElementMgr elements(Factory());
    std::vector<Element *> numbered;
    for (int32_t i = 0; i < keys.GetCount(); ++i) {
        Element *sub = elements.FindElement(static_cast<const proKeyObj &>(*keys.GetAt(i)), 0);
        // Sub-elements that are not found or have no number are left out here, so they do not
        // break a run either.
        if (sub && sub->GetPty() != pn::kNoNumber)
            numbered.push_back(sub);
    }
    // Sorted by pronums, while the number shown is propnrs. The stable sort keeps sub-elements
    // with equal pronums in the order of their keys.
    std::stable_sort(numbered.begin(), numbered.end(),
                     [](const Element *a, const Element *b) { return a->GetData().pronums < b->GetData().pronums; });
    const ZTWString listSeparator = docTemplate.GetDefinitionGra(document.GetKvtKey());
    ZTWString result;
    std::vector<std::pair<ZTWString, int32_t>> run;
    int32_t previousGroup = -1;
    // Runs one step past the last element so that the final run is closed by the same code as the
    // others. With no numbered element that extra step ends the loop and the result stays empty.
    for (size_t i = 0; i <= numbered.size(); ++i) {
        const bool extra = i == numbered.size();
        const int32_t numberingClass = extra ? -1 : numbered[i]->GetPty();
        const int32_t runGroup = extra ? -1 : pn::RunGroupOf(numberingClass);
        // A run ends when digits change to letters or back, and before each element of class 3 or
        // 4, even within the same group. Numbers 1, 2, 1, 2 with classes 0, 0, 3, 0 give two runs
        // of 1, 2; without the class test they would merge into one.
        if (!run.empty() && (runGroup != previousGroup || numberingClass == 3 || numberingClass == 4 || extra)) {
            if (!result.IsEmpty())
                result.Append(listSeparator);
            result.Append(FormatNumberList(&docTemplate, run));
            run.clear();
        }
        if (extra)
            break;
        // The number goes along with its text, since a text from the font map no longer tells
        // which number it stands for.
        run.emplace_back(FormatPosNr(*numbered[i], fontName), numbered[i]->GetData().propnrs);
        previousGroup = runGroup;
    }
    return result;
}

// Two elements are involved: the one of the context must exist, but the number shown is that of
// the element in param. The font has to be known before the number is formatted, because the font
// map is searched by it.
int32_t ModField::GetPosNrField(const PlhMark &mark, FieldContext &context, FieldParam &param) {
    DataModelFactory *factory = Factory();
    ClientElementMgr elements(factory);
    if (!factory || !context._aProKeyObj.prokeyi || !elements.FindElement(context._aProKeyObj, 0)) {
        LogEmptyTag("GetPosNrField", 1);
        return VESKNGERR_PZH_EMPTY;
    }
    // The font of the field's placeholder format: the component template's, else the document
    // template's.
    ZTWString fontName;
    // The kind sits in the high byte and the field in the low one: kind '0' (0x30) with field 'A'
    // (0x41) gives 0x3041.
    const int16_t code = static_cast<int16_t>((param.kind & 0xFF) << 8 | (param.field & 0xFF));
    PlhFormatMgr formats(factory);
    const PlhFormat *format = nullptr;
    // With a document only its own template counts; if it has none, the context's template is not
    // used in its place.
    DocTemplate *formatTemplate = context.documentObject ? context.documentObject->GetTemplate() : context.docTemplate;
    const int32_t loadFlag = formatTemplate ? formatTemplate->GetLoadFlag() : 0;
    // A component without a template key, or without a format for this code, leaves the format
    // null, and the document template is tried next. The first part of the key is 3 for a
    // component template and 1 for a document template.
    if (const LComponent *component =
            context._aKomKeyObj.komkeyi ? ClientComponentMgr(factory).FindComponent(context._aKomKeyObj, 0) : nullptr)
        if (component->GetData().komkypkeyi)
            format = formats.GetPlhFormat(plfKeyObj(3, component->GetData().komkypkeyi, code, mark.ftykeyi), loadFlag);
    if (!format && formatTemplate)
        format = formats.GetPlhFormat(plfKeyObj(1, formatTemplate->GetKey().vgbkeyi, code, mark.ftykeyi), loadFlag);
    // The font attribute of the format, in either stored form: laid on one character and read back.
    if (format) {
        IxStory scratch;
        if (const int32_t rc = scratch.AppendText(ZTWString(u"#")))
            return rc;
        if (const int32_t rc = ApplyFormatRow(format->GetData(), scratch, 0, scratch.GetLength()))
            return rc;
        // Without a format the name stays empty, and the font map is then asked with an empty font
        // name.
        fontName = scratch.GetFontName(0);
    }
    Element *element =
        param.elementKey ? elements.FindElement(proKeyObj(param.elementKey, param.catalogVariantKey), 0) : nullptr;
    if (!element) {
        LogEmptyTag("GetPosNrField", 1);
        return VESKNGERR_PZH_EMPTY;
    }
    DocTemplate *docTemplate = context.documentObject ? context.documentObject->GetTemplate() : nullptr;
    // Only a group that has no number itself shows its sub-elements. Without a document or its
    // template the text is empty, but the call still succeeds.
    if (element->GetPty() == pn::kNoNumber && element->GetData().protyps == pn::kGroup)
        param.text = context.documentObject && docTemplate
                         ? GetGroupPosNr(*context.documentObject, *docTemplate, *element, fontName)
                         : ZTWString();
    else
        param.text = FormatPosNr(*element, fontName);
    // Cleared first, so that no flags from an earlier step remain when the element type has no
    // definition for propnrs.
    param.updateFlags[0] = 0;
    param.updateFlags[1] = 0;
    FieldDef definition(nullptr);
    if (const ElementType *type = element->GetElementType())
        if (type->FindOtherFieldDef(ZTWString(u"propnrs"), definition))
            FieldDefFlags::Take(definition, param);
    return 0;
}

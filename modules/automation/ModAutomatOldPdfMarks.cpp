// The automation's pdfmarks: the annotation that ties the pages to their document variant and
// project variant when the project variants go into one file, and the e-proof's label and text
// fields over the elements of the document.
#include "modules/automation/ModAutomatDocEventReceiverOld.h"

#include "app/contracts/IModuleApp.h"
#include "base/core/value/ZTStruct.h"
#include "app/ui/DocDbContext.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/object/ZTErrors.h"
#include "base/geometry/bitmap/ZTPDFFormEdit.h"
#include "base/geometry/bitmap/ZTPDFFormField.h"
#include "base/geometry/bitmap/ZTPDFFormFieldPtrArr.h"
#include "base/geometry/bitmap/ZTPDFFormLabel.h"
#include "datamodel/proData.h"
#include "ix/objects/IxUIDRef.h"
#include "ix/utils/IxPageUtils.h"
#include "ix/utils/IxUIDRefUtils.h"
#include "managers/objects/Document.h"
#include "managers/objects/Element.h"
#include "managers/proxies/ClientElementMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "modules/automation/AutoSettings.h"
#include "modules/automation/ModAutomatOld.h"

#include <algorithm>
#include <new>

namespace automat_pdfmarks {

// Queue flag of an e-proof job whose output gets form fields.
constexpr int32_t kFormFieldsFlag = 0x10;
// An element that is hidden from the proof.
constexpr int32_t kElementWithoutFieldsFlag = 0x4;
// White background; multi-line text.
constexpr int32_t kFieldBackground = 15;
constexpr int32_t kFieldFlags = PDFFIELD_MULTILINE;

// Converts 16.16 fixed-point values, the form in which the element rows hold positions and sizes:
// 65536 gives 1.0 and 98304 gives 1.5.
double Points(int32_t fixed) {
    return static_cast<double>(fixed) / 65536.0;
}

// Cut towards zero, as the rectangles of the fields are whole points.
ZTPDFRect Rect(double x1, double y1, double x2, double y2) {
    ZTPDFRect rect;
    rect.x1 = static_cast<int32_t>(x1);
    rect.y1 = static_cast<int32_t>(y1);
    rect.x2 = static_cast<int32_t>(x2);
    rect.y2 = static_cast<int32_t>(y2);
    return rect;
}

// Builds a field name from a letter and a number, so u'L' with 3 gives "L3". The casts match the
// variadic arguments to %c and %ld, which take an int and a long.
ZTWString Numbered(char16_t letter, int32_t number) {
    ZTWString name;
    name.Format(u"%c%ld", static_cast<int>(letter), static_cast<long>(number));
    return name;
}

// Owns the fields until the block is written.
class FieldList {
public:
    FieldList() = default;
    FieldList(const FieldList &) = delete;
    FieldList &operator=(const FieldList &) = delete;
    // Frees the fields on every way out of GetPdfMarks, including its early returns. Copying is
    // deleted because two lists holding the same pointers would delete them twice.
    ~FieldList() {
        for (int32_t i = 0; i < fields.GetCount(); ++i)
            delete fields.GetField(i);
    }
    ZTPDFFormFieldPtrArr fields;
};

} // namespace automat_pdfmarks

using namespace automat_pdfmarks;

// Stacks one row per comma-separated entry of PDFMarkTexts, a label on the left and an edit field
// on the right, centred as a block in the element's box. On an error the rows added so far stay in
// the array, whose owner has to free them.
int32_t ModAutomatDocEventReceiverOld::AddElementFields(const AutoSettings &settings, const ElementBox &box,
                                                        double pageHeight, int32_t page, int32_t &textFields,
                                                        ZTPDFFormFieldPtrArr &fields) {
    const int32_t count = settings.PDFMarkTexts.GetFieldCount(u',');
    const double rowHeight = settings.PDFMarkHeight;
    const double labelWidth = settings.PDFMarkLabelWidth;
    const double textWidth = settings.PDFMarkTextWidth;
    const double blockWidth = labelWidth + textWidth;
    const double blockHeight = rowHeight * count;
    // Centres the block: a box at left 100 with width 300 and a block 200 wide start at 150. A
    // block wider than the box sticks out equally on both sides.
    const double x = box.left + (box.width - blockWidth) / 2;
    // The box is measured down from the top of the page, the fields up from its bottom. With a
    // page height of 800, a box top of 100, a box height of 200 and a block height of 60, the
    // first row's upper edge lies at 630, and each further row is lower by rowHeight.
    double y = pageHeight - box.top - (box.height - blockHeight) / 2;
    const ZTPDFTextStyle style;
    for (int32_t k = 1; k <= count; ++k) {
        ZTWString label = settings.PDFMarkTexts.GetField(k - 1, u',');
        label.TrimLeft();
        label.TrimRight();
        auto *labelField = new (std::nothrow) ZTPDFFormLabel;
        if (!labelField)
            return ZTErr::ALLOCERR;
        // Once Add succeeds the array's owner deletes the field, so it may be deleted here only
        // when Add fails. The same holds for the edit field below.
        if (const int32_t rc = fields.Add(labelField); rc != 0) {
            delete labelField;
            return rc;
        }
        labelField->Set(page, Rect(x, y, x + labelWidth, y - rowHeight), kFieldBackground, Numbered(u'L', k), label,
                        style, 0, kFieldFlags);
        auto *textField = new (std::nothrow) ZTPDFFormEdit;
        if (!textField)
            return ZTErr::ALLOCERR;
        if (const int32_t rc = fields.Add(textField); rc != 0) {
            delete textField;
            return rc;
        }
        // The text number is the caller's counter and runs on through all elements, while the
        // label number starts again at 1 for each. Two elements with three texts each give T1 to
        // T6, but L1 to L3 twice.
        textField->Set(page, Rect(x + labelWidth, y, x + blockWidth, y - rowHeight), kFieldBackground,
                       Numbered(u'T', ++textFields), ZTWString(), style, 0, kFieldFlags, ZTPDFBorder());
        y -= rowHeight;
    }
    return 0;
}

// An element without width or height is left out too, as there is no box to centre the rows in.
bool ModAutomatDocEventReceiverOld::GetsFields(const proData &element) {
    return element.prorfns != 0 && (element.proflgi & kElementWithoutFieldsFlag) == 0 && element.prowidi != 0 &&
           element.proheii != 0;
}

// Turns the element's page number into a page of this layout, counted from 1. With first page 3,
// an element on page 5 asks for index 2; an element before the first page falls back to index 0. A
// negative index from GetPageIndex ends up as page 1.
int32_t ModAutomatDocEventReceiverOld::FieldPage(const IxUIDRef &doc, int32_t elementPage, int32_t firstPage) {
    const int32_t index = elementPage < firstPage ? 0 : elementPage - firstPage;
    IxUIDRef page;
    IxUIDRefUtils::GetRelatedOne(page, doc, index);
    return std::max(IxPageUtils::GetPageIndex(page, doc), 0) + 1;
}

// Returns true only when it has written the mark into text, which tells GetPdfMarks to stop there.
bool ModAutomatDocEventReceiverOld::BuildVariantMark(const aquData &entry, const DocParam &param,
                                                     int32_t projectVariantsInOneFile, ZTWString &text) {
    if ((entry.aqujobs != 11 && entry.aqujobs != 15) || !projectVariantsInOneFile)
        return false;
    // The content key wins if it is set: 7 and 4 give 7, while 0 and 4 give 4.
    const int32_t variant = param._nContentKavKey ? param._nContentKavKey : param._nKavKey;
    BuildCorrDocIdMark(text, param._nDvaKey, variant, 1);
    return true;
}

// Empties text first, so each early return leaves the caller with no marks. The variant mark takes
// precedence: when it is written, no form fields are built, whatever the job's flags say.
void ModAutomatDocEventReceiverOld::GetPdfMarks(const IxUIDRef &doc, ZTWString &text) {
    text.Empty();
    if (!m_app || !m_app->GetAutomationMode())
        return;
    ModAutomatOld *automat = &m_module;
    DataModelFactory *factory = m_app->GetDataModelFactory();
    Document *document = factory ? GetDocDbContext(factory, doc) : nullptr;
    if (!document || document->GetDvfKey().dvfkeyi == 0)
        return;
    const aquData &entry = automat->_aCurrJob;
    if (BuildVariantMark(entry, automat->_aCurrDocParam, automat->_bAllProjectVariants, text))
        return;
    if ((entry.aquflgi & kFormFieldsFlag) == 0)
        return;
    int32_t first = 0, last = 0;
    document->GetPageRange(first, last);
    ZTObjArr keys;
    if (document->LoadElements(keys) != 0)
        return;
    const double pageHeight = IxPageUtils::GetPageHeight(doc);
    const int32_t documentKey = document->GetDokKeyValue();
    ClientElementMgr elements(factory);
    FieldList list;
    int32_t textFields = 0;
    for (int32_t i = 0; i < keys.GetCount(); ++i) {
        const Element *element = elements.FindElement(static_cast<const proKeyObj &>(*keys.GetAt(i)), 0);
        // A missing element gives up the whole form instead of skipping one element, so the proof
        // gets either the complete set of fields or none.
        if (!element)
            return;
        const proData &row = element->GetData();
        if (!GetsFields(row))
            continue;
        const ElementBox box{Points(row.propoxi), Points(row.propoyi), Points(row.prowidi), Points(row.proheii)};
        const int32_t page = FieldPage(doc, element->GetFirstPageInDocument(documentKey), first);
        if (AddElementFields(automat->GetSettings(), box, pageHeight, page, textFields, list.fields) != 0)
            return;
    }
    if (list.fields.GetCount() == 0)
        return;
    ZTWString block;
    // The block is built in a string of its own and handed over only on success, so a failure
    // cannot leave half a form in text.
    if (BuildPdfmarkForm(block, list.fields) == 0)
        text = block;
}

// The order of re-laying an element by an element layout: the question whether the other
// project variants take the layout too, the element unplaced, its components recorded as no
// longer placed, a modified document saved, then the apply command. The steps that reach the
// database, the host and the commands come from the caller.
#pragma once

#include <cstdint>

class ZTObjArr;
class komKeyObj;

class ElementLayoutApplySteps {
public:
    virtual ~ElementLayoutApplySteps() = default;

    // exists: whether the element has a row in any project variant; documents: the catalogue
    // documents of the document. The selections' code.
    [[nodiscard]] virtual int32_t SelectElementAndDocuments(int32_t &exists, int32_t &documents) = 0;
    virtual int32_t IsVariantDocument() = 0;
    // The answer to a Yes/No question with Yes preset (IxAlertYes or IxAlertNo).
    [[nodiscard]] virtual int32_t Ask(int32_t textId) = 0;
    [[nodiscard]] virtual int32_t UnplaceElement() = 0;
    // The element's components in every project variant (komKeyObj).
    [[nodiscard]] virtual int32_t ElementComponents(ZTObjArr &keys) = 0;
    // The component recorded as placed in no document; a text component's or copy-text box's
    // assignment marked deleted.
    [[nodiscard]] virtual int32_t MarkUnplaced(const komKeyObj &component) = 0;
    virtual int32_t IsDocumentModified() = 0;
    [[nodiscard]] virtual int32_t SaveDocument() = 0;
    [[nodiscard]] virtual int32_t ApplyLayout(int32_t allVariants) = 0;
};

namespace elementlayoutapply {

constexpr int32_t kTextAllVariants = 0x602F4;

// elementVariant: the project variant of the element's key; the local components of other
// variants are left as they are unless the user chose all variants. The first failure ends the
// run and is returned (what ran stays done); else the apply command's code.
[[nodiscard]] int32_t Run(ElementLayoutApplySteps &steps, int32_t elementVariant);

} // namespace elementlayoutapply

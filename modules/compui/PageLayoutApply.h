// The questions and order of applying a document's page layout: the layer guard, the choice of
// all project variants with the server's element layout conflict check before it, the choice of
// all element layouts, saving a modified document and the apply command. The steps that reach
// the host, the server and the commands come from the caller.
#pragma once

#include <cstdint>

class DataModelFactory;
class dvfKeyObj;
class ZTObjArr;

class PageLayoutApplySteps {
public:
    virtual ~PageLayoutApplySteps() = default;

    [[nodiscard]] virtual int32_t IsActiveLayerLocked() = 0;
    // allowed: 1 when the user may work on all variants of the document; the rights' code.
    [[nodiscard]] virtual int32_t MayApplyToAllVariants(int32_t &allowed) = 0;
    // count: the catalogue documents of the same document number; the selection's code.
    [[nodiscard]] virtual int32_t SelectCatalogDocuments(int32_t &count) = 0;
    // The answer to a question (IxAlertYes, IxAlertNo or IxAlertCancel).
    [[nodiscard]] virtual int32_t Ask(int32_t textId, int16_t buttons) = 0;
    // findings: how many conflicts the check logged; the check's code.
    [[nodiscard]] virtual int32_t RunConflictCheck(int32_t &findings) = 0;
    [[nodiscard]] virtual int32_t IsDocumentModified() = 0;
    [[nodiscard]] virtual int32_t SaveDocument() = 0;
    [[nodiscard]] virtual int32_t ApplyPageLayout(int32_t allVariants, int32_t allElementLayouts) = 0;
};

namespace pagelayoutapply {

constexpr int32_t kTextAllVariants = 0x602D3;
constexpr int32_t kTextConflicts = 0x602D4;
constexpr int32_t kTextAllElementLayouts = 0x60287;
// The server's document check for element layout conflicts, sent as its number.
constexpr const char16_t *kConflictCheck = u"10103";

// 0xA002D on a locked layer; the conflict check's code; 0 when the user declines after
// conflicts; the selection's code on Cancel or when it failed (nothing saved or applied then);
// else the save's or the apply command's code.
[[nodiscard]] int32_t Run(PageLayoutApplySteps &steps);

// The server's element layout conflict check on a variant file: its findings become
// document-check log entries whose keys are appended to logKeys; findings counts them. The
// check's code.
[[nodiscard]] int32_t RunConflictCheck(DataModelFactory *factory, const dvfKeyObj &file, ZTObjArr &logKeys,
                                       int32_t &findings);

} // namespace pagelayoutapply

// The automation's receiver of document events. It registers with its manager when made, which
// owns it from then on, and keeps the application for the output hooks of the job steps.
#pragma once

#include "ix/core/IxDocEventReceiver.h"

#include <cstdint>

class AutoSettings;
class DocParam;
class aquData;
class proData;
class ModAutomatOld;
class IModuleApp;
class ZTPDFFormFieldPtrArr;

class ModAutomatDocEventReceiverOld : public IxDocEventReceiver {
public:
    static constexpr int32_t kPriority = 0;
    // The application is not owned and may be null.
    ModAutomatDocEventReceiverOld(ModAutomatOld &module, IModuleApp *app)
        : IxDocEventReceiver(kPriority), m_module(module), m_app(app) {}
    ~ModAutomatDocEventReceiverOld() override = default;

    IModuleApp *GetApp() const { return m_app; }

    // --- pdfmarks of the running job ---
    // Asked before a document is output: the job's pdfmarks go after what other receivers gave.
    void OnBeforeOutputDoc(const IxUIDRef &doc, ZTWString &text) override {
        ZTWString marks;
        GetPdfMarks(doc, marks);
        text += marks;
    }
    // The variant annotation when the project variants go into one file, else the e-proof
    // fields over the document's elements (queue flag 0x10); empty when nothing applies or a
    // step fails.
    void GetPdfMarks(const IxUIDRef &doc, ZTWString &text);

    // True and the annotation of the document variant and its content (else layout) project
    // variant, when a job of type 11 or 15 puts the project variants into one file.
    static bool BuildVariantMark(const aquData &entry, const DocParam &param, int32_t projectVariantsInOneFile,
                                 ZTWString &text);
    // An element's place on its page, in points from the page's top left corner.
    struct ElementBox {
        double left = 0;
        double top = 0;
        double width = 0;
        double height = 0;
    };
    // The label and text fields of one element, centred on it: one row per text of
    // PDFMarkTexts, top down, on the page (1-based); the text fields are numbered on from
    // textFields. The fields are the caller's also on an error (0x70019).
    [[nodiscard]] static int32_t AddElementFields(const AutoSettings &settings, const ElementBox &box,
                                                  double pageHeight, int32_t page, int32_t &textFields,
                                                  ZTPDFFormFieldPtrArr &fields);
    // An element in a raster field, not kept from the proof (flag 0x4), with a width and a height.
    static bool GetsFields(const proData &element);
    // The 1-based page of the document that shows the element's page number: the page at index
    // page - first (the first page for a number below the first one, the last for one beyond).
    [[nodiscard]] static int32_t FieldPage(const IxUIDRef &doc, int32_t elementPage, int32_t firstPage);
    // --- end of pdfmarks of the running job ---

private:
    ModAutomatOld &m_module;
    IModuleApp *m_app;
};

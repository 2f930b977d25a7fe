// The re-import of a section document: every spread's work written back into the database
// document of its file key. The spreads are checked first (rule 700); a blocking finding stops it
// before anything is written. Per spread the database document is opened, the components of its
// section instances are stored from their page items and marked placed, instances of components
// that no longer exist lose their slugs, the document's components not on the spread are marked
// not placed, the correction layer's components are brought up to date and the document is saved
// and released. Then the section document itself is saved.
#pragma once

#include <cstdint>

class DocSectionInstance;
class Document;
class ZTWString;
class proKeyObj;
class komData;
class LvaSlug;
class LComponent;
class IxUIDRef;
class IxUIDRefList;
class IModuleApp;
class ZTNotify;
class ZTObjArr;

class SectionReimport {
public:
    // Shown when everything was written back.
    static constexpr int32_t kImportedText = 0x606D7;

    // selection: the section UI module's list of the spreads being re-imported, which the check
    // reads; it holds them only while the check runs.
    SectionReimport(IModuleApp &app, IxUIDRefList &selection) : m_app(app), m_selection(selection) {}

    // spreads: those to write back, empty for all. Without the sections module or with section
    // documents switched off 0xF0091, for a document without a section slug 0xF0090: nothing is
    // imported, and that error is shown instead of the success. A blocking check finding gives 0xF0051 and writes nothing.
    // The first error of a spread ends the loop; spreads already written stay written and the
    // section document is not saved. On success the final message is shown.
    [[nodiscard]] int32_t ReimportSectionDocument(const IxUIDRef &document, const IxUIDRefList &spreads);

    // Every text chain of more than one frame gets one section-instance slug on all its frames:
    // the first found, replaced by a later one of the same file with a lower number.
    [[nodiscard]] static int32_t UnifyTextChainInstances(const IxUIDRef &document);
    // flag 1 when every story of the leading text frames of the items holds nothing but component
    // marks, without a gap before, between or after them; 0 otherwise and on an error.
    [[nodiscard]] static int32_t IsCopyTextOnly(const IxUIDRef &document, const IxUIDRefList &items, int32_t &flag);

private:
    // Rule 700 on the spreads; 0xF0051 for a finding that is not marked non-blocking.
    [[nodiscard]] int32_t CheckSpreads(const IxUIDRef &document, const IxUIDRefList &spreads);
    [[nodiscard]] int32_t ImportSpread(const IxUIDRef &document, const IxUIDRef &spread, int32_t spreadIndex,
                                       int32_t fileKey, int32_t variant);
    [[nodiscard]] int32_t WriteInstances(const IxUIDRef &document, Document &loaded, int32_t fileKey, int32_t variant,
                                         int32_t pageOffset);
    // A text component whose items hold nothing but copy texts becomes a copy-text box with a
    // name of its own; stored by the save that follows.
    [[nodiscard]] int32_t ConvertCopyText(const IxUIDRef &document, LComponent &component, const IxUIDRefList &items);
    // A further placement of a component read back as a new component of the same element.
    [[nodiscard]] int32_t CopyAsNewComponent(const IxUIDRef &document, Document &loaded, DocSectionInstance &instance,
                                             int32_t fileKey, int32_t pageOffset);
    // The page items of the spread that belong to no section instance and no component become
    // components, named by their kind, each a new instance of the file: of the element an image
    // slug of theirs is assigned to, else of the database document's own element.
    [[nodiscard]] int32_t WriteNewObjects(const IxUIDRef &document, Document &loaded, int32_t spreadIndex,
                                          int32_t fileKey, int32_t pageOffset);
    // For a layout object or an image frame: the first image slug of the items' graphic frames;
    // an image frame takes its key and the image's name. element: the first of the document's
    // elements, page elements left out, that has the image assigned; cleared when none has.
    [[nodiscard]] int32_t ImageOfObject(const IxUIDRefList &items, const Document &loaded, komData &row,
                                        ZTWString &name, proKeyObj &element);
    // A logo object: the logo variant of its slug (without project-variant type, else of the
    // document's) names it and gives the component its keys; variantType is the variant's. A
    // logo variant not found makes the object a layout object, its slug removed.
    [[nodiscard]] int32_t LogoOfObject(const IxUIDRefList &items, const Document &loaded, const LvaSlug &logo,
                                       komData &row, ZTWString &name, int32_t &variantType);
    // Each graphic frame holding an image without image slug gets the slug of the image its
    // linked file names (0xE0063 when the database has none).
    [[nodiscard]] int32_t SlugImagesByFile(const IxUIDRefList &items);
    [[nodiscard]] int32_t MarkUnplaced(const IxUIDRef &document, Document &loaded, int32_t spreadIndex,
                                       int32_t fileKey, int32_t variant);

    IModuleApp &m_app;
    IxUIDRefList &m_selection;
    // The application's progress while a write-back runs; null without one.
    ZTNotify *m_progress = nullptr;
};

// The temporary documents module (module id 1031): the host documents in which one element is
// opened for editing outside its project document, each a copy of a template saved in the root
// of the local file cache as "ele<element>_<variant>.dku". It makes and fills them, keeps the list
// of the open ones and writes them back to the database when they are saved.
#pragma once

#include "app/contracts/IModTempDoc.h"
#include "app/core/ModVeskLayoutBase.h"
#include "ix/objects/IxUIDRefList.h"

#include <cstdint>

class Document;
class IxUIDRef;
class ZTWFileCache;
class ZTWPath;
class komKeyObj;
class proKeyObj;
class vgbKeyObj;

class ModTempDoc : public ModVeskLayoutBase, public IModTempDoc {
public:
    static constexpr int32_t kModuleId = 1031;
    // The modes of a temporary document (the TempDocSlug's mode).
    // The name of the page header's component template.
    static constexpr int32_t kTextPageHeader = 0x60181;
    // Shown after an Internet component was placed that the user may not change.
    static constexpr int32_t kTextRestrictedRights = 0x60182;
    static constexpr int32_t kModeAllTexts = 1, kModeOneText = 2, kModeElementLayout = 3, kModeElement = 4,
                             kModeProjectDocument = 5, kModeEmpty = 6, kModeComponent = 7;

    ModTempDoc();
    ~ModTempDoc() override;

    // Makes the module's receiver; 0x70019 when it cannot be made.
    [[nodiscard]] int32_t Init() override;

    const IxUIDRefList &GetOpenDocuments() const override { return m_documents; }

    // The element's document for the template (target project and component-type flags choose
    // what it takes), the template's file copied to the element's file in the cache root, opened
    // as a temporary document of the mode, laid out and filled by the mode. On any error the
    // element document is given back; a host document that was opened already stays open.
    [[nodiscard]] int32_t OpenInTempDoc(const proKeyObj &element, const vgbKeyObj &docTemplate, int32_t mode,
                                        IxUIDRef &document, const komKeyObj *component, int32_t target,
                                        int32_t flags) override;
    // 1 when an open temporary document was made for the element (its first in list order goes
    // to document), else 0.
    [[nodiscard]] int32_t FindTempDocument(const proKeyObj &element, IxUIDRef &document) const override;

    // The file of the element's temporary document: "ele%ld_%ld.dku" with the element key and
    // its variant key, in the root of the application's file cache. 0x70015 when the root is no
    // existing folder; the path is left as it was then.
    [[nodiscard]] int32_t MakeTempDocPath(const proKeyObj &element, ZTWPath &path);
    // The same in the given cache.
    [[nodiscard]] static int32_t MakeTempDocPath(ZTWFileCache *cache, const proKeyObj &element, ZTWPath &path);

    // The pages a temporary document of the mode shows for an element on pages first to last
    // (prosnei, prosnli): 1 to 1, except for the two element modes, which start at the element's
    // first page (1 for 0) and end at the greater of its last page and that.
    static void ChoosePageRange(int32_t mode, int32_t elementFirst, int32_t elementLast, int32_t &first,
                                int32_t &last);

    // The document's place in the list of open temporary documents; -1 when it is not there.
    int32_t FindDocument(const IxUIDRef &document) const;
    // Appended in the order of opening; a document already listed is not listed twice.
    [[nodiscard]] int32_t AddDocument(const IxUIDRef &document);
    // An index outside the list changes nothing.
    void RemoveDocumentAt(int32_t index);

    // The receiver's steps. Opened: the document is listed, saved under its file when the host
    // asks for it and named after its element; without element document, or on any failure, the
    // host closes it again, as it does a copy opened while another listed document holds the
    // element (that one comes forward). Saving: the components and the element document are written back and
    // the component slugs take the stored versions. Closed: unlisted, its element document given
    // back.
    [[nodiscard]] int32_t OnOpened(const IxUIDRef &document);
    [[nodiscard]] int32_t OnSaving(const IxUIDRef &document);
    [[nodiscard]] int32_t OnClosed(const IxUIDRef &document);

private:
    // Makes the receivers of the module's module.list rows (generated from them).
    [[nodiscard]] int32_t CreateListedReceivers();
    // The steps of OpenInTempDoc after the element document was made.
    [[nodiscard]] int32_t MakeAndFill(Document &loaded, const proKeyObj &element, const vgbKeyObj &docTemplate,
                                      int32_t mode, IxUIDRef &document, const komKeyObj *component);
    [[nodiscard]] int32_t CopyTemplateFile(const vgbKeyObj &docTemplate, const ZTWPath &path);
    [[nodiscard]] int32_t Prepare(const IxUIDRef &document, const proKeyObj &element, const vgbKeyObj &docTemplate,
                                  int32_t mode);
    // The template's component template of type 1 named "Header for page generation" placed at
    // the top-left margin of the first spread; y is then the position below it, else 0.
    [[nodiscard]] int32_t PlacePageHeader(const IxUIDRef &document, const vgbKeyObj &docTemplate, double &y);
    // The filling steps; y is the position the next component starts at (0: the top margin of the
    // last spread).
    [[nodiscard]] int32_t PlaceComponent(const IxUIDRef &document, Document &loaded, const komKeyObj &component,
                                         double &y);
    // The text component's stories in one new frame from y (0: the top margin) down to the bottom
    // margin of the last spread, its placeholders filled and its component slug on the frame; a
    // component of another kind is not copied.
    [[nodiscard]] int32_t CopyTextWithBox(const IxUIDRef &document, Document &loaded, const komKeyObj &component,
                                          double y);
    void WarnInternetOnly(Document &loaded);
    [[nodiscard]] int32_t PlaceTextComponents(const IxUIDRef &document, Document &loaded, const proKeyObj &element,
                                              const komKeyObj *component, double &y);
    // Mode 4 places the element and its linked elements through the components module, mode 3
    // lays each out by its element layout.
    [[nodiscard]] int32_t PlaceElements(const IxUIDRef &document, Document &loaded, const proKeyObj &element,
                                        int32_t withLayout);
    // The element's components with a layout, each at its stored place; with missing only, those
    // the document does not hold yet.
    [[nodiscard]] int32_t PlaceStoredComponents(const IxUIDRef &document, Document &loaded, const proKeyObj &element,
                                                int32_t missingOnly);
    void ReleaseElementDocument(const proKeyObj &element);

    IxUIDRefList m_documents;
    // The index among the document's pages of the page the filling places on.
    int32_t m_fillPage = -1;
};

// The start-up table's maker of the module.
ModVeskLayoutBase *MakeModTempDoc();

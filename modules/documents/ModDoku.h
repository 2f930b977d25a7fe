// The documents module's core: the document settings of the central configuration, the host
// documents that are open database documents, the lock test and the open of a variant file, and
// the look-ups and save operations the rest of the system runs on database documents.
#pragma once

#include "app/contracts/IModDoku.h"
#include "app/core/ModVeskLayoutBase.h"
#include "app/core/ModuleLink.h"
#include "base/core/container/ZTKeyArr.h"
#include "base/core/string/ZTWString.h"
#include "ix/objects/IxUIDRefList.h"

#include <cstdint>
#include <string>

// saving and closing database documents
class ZTNotify;
class DocComponent;
class ZTWPath;
class DataModelFactory;
class Document;
class IxUIDRef;
class ZTObjArr;
class dokKeyObj;
class dvaKeyObj;
class dvfData;
class proKeyObj;
// the module's receiver and the preparation of an opened document
class IxCommand;

class ModDoku : public ModVeskLayoutBase, public IModDoku {
public:
    static constexpr int32_t kModuleId = IModDoku::kModuleId;

    ModDoku() : ModVeskLayoutBase(kModuleId) {}
    ~ModDoku() override = default;

    // At every login: the rights notes (outside the automation) and the group "Document" of the
    // central configuration. Always 0; a failed read is shown and keeps the reset switches.
    [[nodiscard]] int32_t ReadConfiguration() override;

    [[nodiscard]] int32_t LockDocumentVariant(const dvfKeyObj &file, int32_t &noLock, int32_t &alreadyLoaded,
                                              int32_t readOnly) override;
    [[nodiscard]] int32_t OpenDocument(DocParam &param, IxUIDRef &document, ZTWPath *localPath,
                                       int32_t readOnly) override;
    [[nodiscard]] int32_t CheckAddedPagesOverlap(const IxUIDRef &document) override;
    // Rule 800 of the document check: every page item of a database document's spreads that
    // shows nothing is logged as an empty box, with its component and element when it carries a
    // component. Always 0; a host error while listing the items ends the rule without findings.
    static constexpr int32_t kRuleEmptyBox = 800;
    static constexpr int32_t kTextEmptyBoxCategory = 0x10B0039, kTextEmptyBoxFinding = 0x10B003A,
                             kTextNoObject = 0x6000A, kTextElement = 0x6004C;
    [[nodiscard]] int32_t CheckDocument(const IxUIDRef &document, ZTObjArr &ruleIds, ZTObjArr &results) override;
    // 1 in visible for a text frame with characters in its range, a graphic frame with content,
    // an item with a current link or a content measure (a group); an error of the frame's text
    // range or of the link information is the result.
    [[nodiscard]] static int32_t HasVisibleContent(const IxUIDRef &item, int32_t &visible);
    const IxUIDRefList &GetOpenDocuments() const override { return m_openDocuments; }
    int32_t IsSingleVariantOpen() const override { return m_singleVariantOpen; }

    // 1 when an open database document's slug names the document (its catalogue variant is not
    // compared), resp. the document variant; else 0.
    int32_t IsDocumentOpen(const dokKeyObj &document) const override;
    int32_t IsDocumentVariantOpen(const dvaKeyObj &variant) const override;
    // 1 when the element is among the elements of an open database document, whose handle then
    // goes to found (when given); else 0.
    [[nodiscard]] int32_t FindDocumentWithElement(const proKeyObj &element, IxUIDRef *found) override;
    // 1 as soon as a variant file of one of the documents is locked; the first read error ends the
    // walk with 0 and goes to error (when given, first set to 0).
    [[nodiscard]] int32_t AnyVariantFileLocked(const ZTObjArr &documents, int32_t *error) override;
    // The server's compression of the documents, unless one of them has a locked variant file.
    [[nodiscard]] int32_t CompressDocuments(const ZTObjArr &documents) override;
    // The first master spread of the document, or the first whose name begins with the master
    // pattern; the host's error code.
    [[nodiscard]] int32_t FindMasterSpread(const IxUIDRef &document, IxUIDRef &master) override;
    // Only a master spread matching the pattern; none for an empty pattern.
    [[nodiscard]] int32_t FindMasterSpreadByPattern(const IxUIDRef &document, IxUIDRef &master) override;
    // Hands the variant file's page ranges to the element manager, which takes them from the
    // placed components; threshold: the width share in percent (1 to 100, else 25).
    [[nodiscard]] int32_t SetPageRangeFromComponents(const IxUIDRef &document, Document *loaded,
                                                     int16_t threshold) override;

    // --- the out-of-date report (ModDokuOutOfDate.cpp) ---
    // The documents (dokKeyObj) whose pages show a database object changed after their variant
    // file was stored, in the database's order; with log, one line per document names the
    // changed object. 0 or the first error (lines written before it stay).
    [[nodiscard]] int32_t DescribeOutOfDate(const ZTObjArr &documents, ZTObjArr &outdated, int32_t log) override;

    // --- creating, recovering and deleting documents (ModDokuDocuments.cpp) ---
    // A new document, a new layout variant, or a variant's layout file made anew from its
    // template, opened with its document slug. Each shows its own error and answers 0; a
    // creation writes the new variant file's key into _nDvfKey.
    [[nodiscard]] int32_t CreateDocument(DocParam &param) override;
    [[nodiscard]] int32_t CreateDocumentVariant(DocParam &param) override;
    // Only when the lock test gives the user the file with its lock: a file another user holds is
    // never remade under him.
    [[nodiscard]] int32_t RecoverDocumentVariant(DocParam &param) override;
    // The stored files, previews and rows of the document (all its layout variants) or of one
    // layout variant. Refused without the delete right (0xF0002) and while any variant file of
    // the document is locked (0x100011); nothing is shown.
    [[nodiscard]] int32_t DeleteDocument(const DocParam &param) override;
    [[nodiscard]] int32_t DeleteDocumentVariant(const DocParam &param) override;
    // The layout variant's stored previews, cached and on the file server; nothing without a
    // file manager. 0 or the first error.
    [[nodiscard]] int32_t DeletePreviewFiles(const dvaKeyObj &variant);

    // --- the module's receiver and the preparation of an opened document (ModDokuInit.cpp,
    // ModDokuPrepare.cpp) ---
    // Makes the message receiver, which the session's message manager owns; 0x70019 when it
    // cannot be made.
    [[nodiscard]] int32_t Init() override;
    // The save preparation command on the document, nested; for the component merge.
    [[nodiscard]] int32_t PrepareSave(const IxUIDRef &document, Document *loaded, const int32_t (&options)[9],
                                      ZTNotify *progress) override;
    // The host's clean-up of legacy objects on the document; mainVariant: whether the document's
    // variant is its main variant. The command path's code.
    [[nodiscard]] int32_t RemoveLegacyObjects(const IxUIDRef &document, int32_t mainVariant) override;
    [[nodiscard]] int32_t UpdateVgbSettings(const IxUIDRef &document, const vgbKeyObj &docTemplate,
                                            const kvtKeyObj &variantType, int32_t editTemplate, int32_t applySettings,
                                            int32_t updateStyles) override;
    // A document made from its template: its page items gone (unless marked 6), its pages
    // brought to the database's range and its master applied to every page. 0 or the error.
    [[nodiscard]] int32_t RebuildFromTemplate(const IxUIDRef &document, Document &loaded);
    // The host's first and last page numbers brought to first to last: pages rebuilt (added with
    // the master) when the count or the parity of the first page differs, else renumbered.
    [[nodiscard]] static int32_t FitPageRange(const IxUIDRef &document, int32_t first, int32_t last,
                                              const IxUIDRef &master);
    // The document's range, moved to the pagination's start page in the edition that pages by it.
    static void GetOpenPageRange(DataModelFactory *factory, Document &loaded, int32_t &first, int32_t &last);
    // Runs a sub-command of the open on the document; 0x70019 for a command that was not made.
    [[nodiscard]] static int32_t RunCommand(const IxUIDRef &document, IxCommand *command, int16_t plain);
    // Aligns every other open, prepared file of the saved document's variant that the recent list
    // names with the saved one, in list order; 0 or the first error.
    [[nodiscard]] int32_t AlignOpenSiblings(const Document &saved, const ZTKeyArr &recent);

    const ZTWString &GetMasterPattern() const { return m_masterPattern; }
    int32_t IsConcurrentOpenAllowed() const { return m_allowConcurrentOpen; }
    // The message receiver keeps the list: a prepared database document in, a closed one out.
    [[nodiscard]] int32_t AddOpenDocument(const IxUIDRef &document);
    void RemoveOpenDocument(const IxUIDRef &document) override;

    // --- saving and closing database documents (ModDokuSave.cpp, ModDokuClose.cpp) ---
    // The element boxes of the variant file's elements from their placed components, on a
    // document of one spread. 0 or the first read error.
    [[nodiscard]] int32_t SetElementPositionsFromComponents(const IxUIDRef &document, Document *loaded) override;
    // The variant file's image-usage rows brought to the images placed outside components and
    // on master spreads. 0 or the first error.
    [[nodiscard]] int32_t RecordImageUsages(const IxUIDRef &document);
    // What the message receiver runs for the host's save (1004), after it (1005), the user's
    // save-as (1006), the close (1008) and the upload of the closed file (1105). Each shows its
    // own remaining error and answers it (0: none); the receiver has nothing more to do with it.
    // recent: the receiver's variant files (dvf key values) in the order they became current.
    [[nodiscard]] int32_t OnDocSave(const IxUIDRef &document);
    [[nodiscard]] int32_t OnDocSaved(const IxUIDRef &document, const ZTKeyArr &recent);
    [[nodiscard]] int32_t OnDocSaveAs(const IxUIDRef &document);
    [[nodiscard]] int32_t OnDocClosing(const IxUIDRef &document, ZTKeyArr &recent);
    [[nodiscard]] int32_t OnUploadDocumentFile(int32_t file, const ZTWPath &path, int32_t version);
    // 1 while the variant file's last upload did not reach the file server: its next close
    // uploads again and its lock is kept meanwhile.
    int32_t IsUploadPending(int32_t file) const override { return m_pendingUploads.Find(file) >= 0 ? 1 : 0; }

    // What the module's receivers hold it by.
    ModuleLinks<ModDoku> &GetLinks() { return m_links; }

private:
    // Makes the receivers of the module's module.list rows (generated from them).
    [[nodiscard]] int32_t CreateListedReceivers();
    DataModelFactory *GetFactory() const;
    int32_t IsAutomation() const;
    // Asks the question or shows the note through the alert hook with the text of the id;
    // name, when given, stands for "<NAME>" in it.
    int32_t Alert(int32_t textId, int16_t buttons, int16_t icon, int16_t defaultButton,
                  const ZTWString *name = nullptr) const;
    // The master spread search; withDefault: the first master spread when none matches.
    [[nodiscard]] int32_t SearchMasterSpread(const IxUIDRef &document, IxUIDRef &master, bool withDefault);
    // The refusals every delete passes first: the right, then any locked variant file.
    [[nodiscard]] int32_t CheckMayDelete(const dokKeyObj &document);
    // The project variants of the layout variant's files, added to kavs once each.
    [[nodiscard]] int32_t CollectFileVariants(const dvaKeyObj &variant, ZTKeyArr &kavs);
    // The stored layout file of each variant file of the layout variant (a failure is ignored),
    // then its previews and its rows.
    [[nodiscard]] int32_t DeleteVariantFilesAndRows(const dvaKeyObj &variant);
    // The creations' and the recovery's last steps: the template (or import) file copied over
    // the variant file's local copy, which is then opened with the document slug and no
    // template slug, and brought forward.
    [[nodiscard]] int32_t CopyToLocalFile(const ZTWPath &source, int32_t document, const dvfData &file,
                                          ZTWPath &target);
    [[nodiscard]] static int32_t OpenWithSlug(const ZTWPath &path, int32_t document, const dvfData &file);
    // The creations' steps 3 to 5: the template fetched (or the import taken), copied and opened;
    // show(step) tells the progress.
    template <class Show>
    [[nodiscard]] int32_t FetchCopyAndOpen(Document &loaded, const dvfData &file, const ZTWPath *import, Show show);
    // The creations' end: after rc 0 the made document fetched, copied and opened, then its
    // variant file's key in param; a failure is released and shown by the run. Answers 0.
    template <class Run>
    [[nodiscard]] int32_t EndMaking(int32_t rc, Document *loaded, const dvfData &fileRow, const ZTWPath *import,
                                    const dvfKeyObj &file, DocParam &param, Run &run);
    // Step 4 of the lock test: another variant file of the document variant locked by another user.
    [[nodiscard]] int32_t CheckConcurrentOpen(const dvfKeyObj &file, int32_t &noLock);
    // The open's steps from the rights to the host open; fetched tells the end of the open
    // whether a file went to the host.
    [[nodiscard]] int32_t RunOpen(DocParam &param, IxUIDRef &document, ZTWPath *localPath, int32_t readOnly,
                                  Document *&loaded, int32_t &loadDocument, bool &fetched, int32_t &step);
    // An unattended open of a stored version whose file the server lacks: the template made in its
    // place is dropped, and the failure names the document and the file.
    // The stored file a job means, as its failures name it.
    std::string StoredFileText(const dvfData &row, const dokKeyObj &dok, int32_t kind, int32_t version);
    // The detail of an upload the file server did not take names the server and the stored file.
    void NameFailedUpload(int32_t rc, int32_t file, int32_t version);
    // The detail of a failed host open names the stored file where the host named the local copy.
    static void NameStoredFileInDetail(int32_t rc, const ZTWPath &copy, const std::string &stored);
    // The host refused the local copy it was to open: the copy leaves the file cache, and the
    // detail says whether the cache held it or it was just fetched from the file server.
    void DropRefusedCopy(int32_t rc, int32_t kind, const ZTWPath &copy);
    [[nodiscard]] int32_t RefuseLostLayoutFile(const dvfData &row, const dokKeyObj &dok, int32_t kind, int32_t version,
                                               ZTWPath &made);

    IxUIDRefList m_openDocuments;
    ZTWString m_masterPattern;
    int32_t m_singleVariantOpen = 0;
    int32_t m_allowConcurrentOpen = 1;
    // --- saving and closing database documents ---
    // The placed flags of the elements: set when a component of the element is held by the
    // document variant's file of the document's own catalogue variant.
    [[nodiscard]] int32_t MarkPlacedElements(Document &loaded, const ZTObjArr &elementKeys);
    // The elements whose stored reference differs from the loaded one, for the text export.
    [[nodiscard]] int32_t CollectChangedReferences(const ZTObjArr &elementKeys, ZTObjArr &exports);
    // The component versions in the layout's slugs and marks brought up to the database's; a
    // component more than one version ahead on the main variant is laid out again instead.
    [[nodiscard]] int32_t UpdateComponentVersions(const IxUIDRef &document, Document &loaded);
    [[nodiscard]] int32_t UpdateTextMarkVersions(const DocComponent &placed, bool mainVariant, bool &jumped);
    // The synchronisation of the documents linked with the saved one when the document holds
    // one pending; the user is told which documents followed. 0 or the error still to show.
    [[nodiscard]] int32_t SyncLinkedOffers(Document &loaded);

    // saving and closing: variant files whose upload failed (dvf key values).
    ZTKeyArr m_pendingUploads;
    // The message receivers' references to the module; last, so they are cleared first.
    ModuleLinks<ModDoku> m_links{*this};
};

// The module factory table's maker: a new module, or null when memory is short.
ModVeskLayoutBase *MakeModDoku();

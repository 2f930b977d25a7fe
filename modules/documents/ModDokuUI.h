// The documents module's interactive side: the dialog options read at login, the queue of
// documents to open one by one, the recovered documents waiting for the user, and the open of a
// database document with its entry among the user's recent documents.
#pragma once

#include "app/contracts/DocParamArr.h"
#include "app/contracts/IModDokuUI.h"
#include "app/core/ModVeskLayoutBase.h"
#include "base/core/string/ZTWString.h"
#include "base/io/file/ZTWPath.h"

#include <cstdint>

class Document;
class ZTObjArr;
class dokKeyObj;
class dvfKeyObj;
class vgbKeyObj;
class IxPallete;
class LRasterPage;
class dpgKeyObj;
class rasKeyObj;
class CreatedVariantInfo;

class ModDokuUI : public ModVeskLayoutBase, public IModDokuUI {
public:
    static constexpr int32_t kModuleId = 1003;
    // The texts of the choice of the recovered documents.
    static constexpr int32_t kRecoveredTitle = 0x602BA, kRecoveredCaption = 0x602BC, kRecoveredVariantFile = 0x602BD,
                             kRecoveredTemplate = 0x6005D, kRecoveredOne = 0x6029B, kRecoveredMany = 0x6029C;
    // The option bits handed to the documents palette.
    // The compression's texts: the locked note, the progress notice, "WP" of a document label.
    static constexpr int32_t kTextCompressLocked = 0x607A4, kTextCompressing = 0x607A9, kTextWorkingPages = 0x60049;
    // The variant information's title and captions.
    static constexpr int32_t kTextInfo = 0x60024, kTextVariant = 0x60043, kTextVariantGroup = 0x6070B,
                             kTextEquivalentsFirst = 0x40032, kTextEquivalentsSecond = 0x40033;
    // The status dialog's title, its note after a change and the note of a refused second call.
    static constexpr int32_t kTextStatusTitle = 0x601F7, kTextStatusAfterSave = 0x6037B,
                             kTextStatusRefused = 0x607B6;
    static constexpr int32_t kTextScheduleOtherPlan = 0x10B0029;
    // The note that a created layout variant was not opened, and where its copy was kept.
    static constexpr int32_t kTextCreatedVariantDropped = 0x607FB, kTextCreatedVariantCopy = 0x607FC;
    // The question whether a page layout goes into every project variant.
    static constexpr int32_t kTextLayoutAllVariants = 0x602D2;
    // The action code of the schedule's records.
    static constexpr int32_t kScheduleAction = 14;
    static constexpr int32_t kShowStatusDetails = 0x1, kShowCorrectionCounts = 0x2, kVariantGroupInfo = 0x4,
                             kShowOutOfDate = 0x10;

    ModDokuUI();
    ~ModDokuUI() override;

    // The interactive receiver; 0x70019 when it cannot be made.
    [[nodiscard]] int32_t Init() override;
    // Outside automation the module's palettes whose makers start-up gave it; 0x70019 when one
    // cannot be made (the rest are then not made).
    [[nodiscard]] int32_t CreatePalettes() override;
    // The documents palette while the window manager holds it, else null.
    IxPallete *GetDocumentPalette() const;
    // The pages palette while the window manager holds it, else null; its list read again.
    IxPallete *GetPagePalette() const;
    void RefreshPagePalette();
    // The index palette, while it is a window: read again for another front document, and its
    // tree selecting the catchwords the context announced.
    void RefreshIndexPalette();
    void RefreshShownIndexPalette() override;
    void SetDocumentPaletteLanguage(int32_t languageKey) override;
    void SelectIndexCatchwords(const ZTObjArr &keys);
    // A closed document or other current elements: the shown index palette's buttons anew.
    void UpdateIndexPaletteControls();
    // The record's keys from the database document: document, project and content variant,
    // catalogue type, cluster, catalogue, its named entry, layout variant and section.
    static void CompleteFromDocument(const Document &document, DocParam &param);
    // The dialog options of the central configuration; errors are shown, the result is 0.
    [[nodiscard]] int32_t ReadConfiguration() override;
    void Logout() override;

    [[nodiscard]] int32_t AddRecoveredDocument(const DocParam &param) override;
    int32_t GetRecoveredDocumentCount() const override { return m_recovered.GetCount(); }
    const DocParam *GetRecoveredDocument(int32_t index) const override { return m_recovered.At(index); }
    int32_t GetOpenedRecoveredCount() const { return m_openedRecovered.GetCount(); }
    // Message 1103: the user chooses among the records not locked by another user; the local
    // files of the rows left out of an OK are deleted, Cancel keeps every record for the next
    // login. A database error is shown (logged in automation) and stops before the dialog,
    // keeping the records.
    [[nodiscard]] int32_t LoadRecoveredDocuments();
    // Message 1104: the first record opened at its recorded version and moved to the opened
    // ones; the next waits for the next delivery, unless the open failed: that is shown (logged
    // in automation) and the rest wait for the next login.
    [[nodiscard]] int32_t OpenRecoveredDocument();
    // A closed document's opened recovered records dropped, and its local copy at the path deleted
    // unless it is kept (a single file only: a folder or a relative path is left alone). 0.
    [[nodiscard]] int32_t ReleaseRecoveredVariantFile(const dvfKeyObj &file, const ZTWPath &path, int32_t keep);
    [[nodiscard]] int32_t ReleaseRecoveredTemplate(const vgbKeyObj &templ, const ZTWPath &path, int32_t keep) override;
    // Deletes the one file at the path; 0x70016 for an empty or relative path or a folder, 0 when
    // nothing is there.
    [[nodiscard]] static int32_t DeleteLocalCopy(const ZTWPath &file);

    // Pages for the automatic population at the front document's end (ModDokuUIAppendPages.cpp).
    [[nodiscard]] int32_t AddAutopopulationPages(int32_t &ok) override;
    [[nodiscard]] int32_t QueueDocumentToOpen(const DocParam &param) override;
    int32_t GetQueuedCount() const { return m_queue.GetCount(); }
    // Message 1102: the first queued document opened and dropped; the next one waits for the
    // next delivery. A failed open is shown (logged when unattended) before the next one starts.
    [[nodiscard]] int32_t OpenQueuedDocument();
    [[nodiscard]] int32_t OpenDocument(const DocParam &param) override;
    [[nodiscard]] int32_t OpenDocumentInVariant(const IxUIDRef &document, const kavKeyObj &variant) override;
    [[nodiscard]] int32_t ShowPage(const IxUIDRef &page) override;
    void AddRecentDocument(const DocParam &param) override;

    // A new layout variant of the open database document (the parameters name the document,
    // its project variant, template and the new name), the document's unsaved state written as
    // "Temp<key>.dku" beside the new file's local copy when it is to be kept, and the document
    // closed; the variant opens once the source's close is through. Errors are shown; 0.
    [[nodiscard]] int32_t CreateVariantFromOpenDoc(const IxUIDRef &document, const DocParam &param,
                                                   int32_t keepUnsaved) override;
    // The closed file's message: for the pending creation's source file only, the copy or the
    // closed file (else the local copy of its current version) becomes version 0 of the new
    // variant's file, which is opened with its slug. Errors are shown; the record is gone after.
    void OpenCreatedVariant(const ZTWPath &closedFile, const dvfKeyObj &file);
    const CreatedVariantInfo *GetCreatedVariant() const { return m_createdVariant; }
    // The file's status chosen among those of its plan the user may set: earlier ones with the
    // right to go back, later ones with the right to move on. A plan offering one status or none
    // shows nothing; a call while the dialog is up is refused and told once it closes.
    [[nodiscard]] int32_t ChangeDocumentStatus(const dvfKeyObj &file, int32_t *changed) override;
    // Whether closing the document, saved since it opened, asks for its status: always with the
    // login's close-status mode "y"; with "c" when the user may change statuses of its plan and
    // its current status is past its dates.
    int32_t IsStatusQuestionDue(const Document &document);
    [[nodiscard]] int32_t ApplyDocumentSettings(const IxUIDRef &document, const dokData &row, const vgbKeyObj &templ,
                                                int32_t visibleComponents, int32_t makeCurrent, int32_t pageLayoutKey,
                                                const ZTWString &variantName,
                                                const int32_t (&transferValues)[9]) override;
    // The schedule of the database document behind the handle, with the statuses of its plan.
    [[nodiscard]] int32_t ShowDocumentSchedule(const IxUIDRef &document) override;
    [[nodiscard]] int32_t GenerateIndex(const IxUIDRef &document) override;
    [[nodiscard]] int32_t AutoPlaceComponents(const IxUIDRef &document) override;
    // The front database document saved before its components are cloned or copied: 0 without
    // one, 0x70001 when it is not modified, else the save's result (marked saved without error).
    [[nodiscard]] int32_t SaveFrontDocument() override;
    // The page layout (0: none) on the page of the database document, after the user chose all
    // project variants or the document's own (Cancel changes nothing). A spread layout goes on
    // every page of a two-page spread and never on a single page; a single-page layout on a page
    // of a spread takes a spread layout off the other page. The pages palette is read again.
    [[nodiscard]] int32_t ApplyPageLayout(const IxUIDRef &document, const rasKeyObj &layout,
                                          const dpgKeyObj &page) override;

    // The documents (dokKeyObj) compressed on the server: the first alone, the others not locked
    // together; each locked one is told by its label and left out. 0 or the first error of a lock
    // check or a compression.
    [[nodiscard]] int32_t CompressDocumentList(const ZTObjArr &documents);
    // "<catalogue> WP <first>[ - <last>]"; empty when a row cannot be read.
    ZTWString GetDocumentLabel(const dokKeyObj &document);
    // The project variants of the document's catalogue it exists in, by name, each with its
    // variant-group text and its equivalent variants of both orders, in a read-only text dialog;
    // errors are shown.
    void ShowVariantInfo(const dokKeyObj &document);

    int32_t GetCheckBeforeClose() const override { return m_checkBeforeClose; }
    int32_t GetOptionBits() const { return m_options; }
    int32_t GetDocumentListFlags() const override { return m_options; }
    int32_t ShowsLayoutVariantsOnlyForDefaultVariant() const override { return m_onlyDefaultVariant; }
    int32_t GetRefreshPaletteOnClose() const { return m_refreshOnClose; }
    int32_t GetDunkaValue() const override { return m_dunkaValue; }

private:
    // Makes the receivers of the module's module.list rows (generated from them).
    [[nodiscard]] int32_t CreateListedReceivers();
    static void DeleteAll(DocParamArr &list);
    // The first queued record removed and deleted.
    void DropFirstQueued();
    // 0 keeps the record at the index, 1 drops it (locked by another user), else the error
    // (the record dropped when the lock itself could not be read); the choice row in text.
    [[nodiscard]] int32_t DescribeRecovered(int32_t index, ZTWString &text, int32_t &drop);
    // The record at the index removed and deleted, its local file with it when asked.
    void DiscardRecovered(int32_t index, int32_t deleteFile);
    [[nodiscard]] int32_t OpenRecoveredTemplate(const DocParam &record);
    // The documents compressed in one call behind the progress notice.
    [[nodiscard]] int32_t CompressWithProgress(const ZTObjArr &documents);
    // The note that the document is skipped for a locked variant file.
    void ShowLockedForCompression(const dokKeyObj &document);
    [[nodiscard]] int32_t AssignPageLayoutToPages(const IxUIDRef &document, const rasKeyObj &layout,
                                                  const LRasterPage *kind, int32_t variant, const dpgKeyObj &page);
    [[nodiscard]] int32_t ReleaseRecovered(int32_t variantFile, int32_t templ, const ZTWPath &path, int32_t keep);
    // The pending creation dropped; when told, the user learns it with the kept copy's path.
    void DiscardCreatedVariant(int32_t tell);
    // Shown with a user, logged as "<what> not opened: 0x…" in automation mode.
    void ShowFailedOpen(int32_t rc, const char *what);

    DocParamArr m_recovered;
    DocParamArr m_queue;
    DocParamArr m_openedRecovered;
    int32_t m_dunkaValue = 0;
    int32_t m_options = 0;
    int32_t m_onlyDefaultVariant = 0;
    int32_t m_checkBeforeClose = 0;
    int32_t m_refreshOnClose = 0;
    // The status dialog's nesting guard: shown, and a further call refused meanwhile.
    int32_t m_statusDialogOpen = 0;
    int32_t m_statusRefused = 0;
    // "DialogOptions"/"StatusDlgCloseDoc" of the login: 'y', 'c' or 0.
    char16_t m_closeStatusMode = 0;
    // Made by the makers of the palettes' libraries; the window manager owns them.
    IxPallete *m_documentPalette = nullptr;
    IxPallete *m_pagePalette = nullptr;
    IxPallete *m_indexPalette = nullptr;
    // The layout variant last created from the open document, waiting for its source's close.
    CreatedVariantInfo *m_createdVariant = nullptr;
};

// Null when memory is short.
ModVeskLayoutBase *MakeModDokuUI();

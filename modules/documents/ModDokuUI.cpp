/*
 * Opens documents for the user and keeps three lists of owned DocParam pointers: records to
 * recover, records queued to open, and recovered records already handled. Recovery and the queue
 * advance by posted messages, one document per message: ReadConfiguration posts the load,
 * LoadRecoveredDocuments lets the user choose, and OpenRecoveredDocument posts again while records
 * remain and the open succeeded. OpenDocument hands a job to the document core, then updates the
 * recent list, the palette and the chooser. Palette functions come through ModDokuUIPalettesSlot
 * as pointers that may be null and are tested before use. The remaining methods label documents
 * and compress them after a lock check.
 */
#include "modules/documents/ModDokuUI.h"
#include "app/core/MessageIds.h"
#include "modules/documents/CreatedVariantInfo.h"

#include "app/contracts/DocParam.h"
#include "app/contracts/IModDoku.h"
#include "app/core/ModDokuPtr.h"
#include "app/core/RecentFiles.h"
#include "app/core/ModVgbPtr.h"
#include "app/ui/DlgSelect.h"
#include "base/core/container/LBArray2.h"
#include "base/core/misc/ZTTextHandler.h"
#include "base/io/file/ZTWPath.h"
#include "datamodel/kavData.h"
#include "datamodel/vgbData.h"
#include "managers/proxies/ClientDokMgr.h"
#include "managers/proxies/ClientDvfMgr.h"
#include "managers/proxies/ClientKatMgr.h"
#include "managers/proxies/ClientKavMgr.h"
#include "managers/proxies/ClientVgbMgr.h"
#include "managers/proxies/DataBaseMgr.h"
#include "managers/proxies/DocumentFileMgr.h"
#include "app/core/SlugMarkInventory.h"
#include "app/contracts/IModuleApp.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/object/ZTErrors.h"
#include "managers/sql/VeskNGErrors.h"
#include "base/core/string/SubErrHand.h"
#include "base/core/string/ZTString.h"
#include "base/core/string/ZTWString.h"
#include "base/io/config/ZTWConfig.h"
#include "ix/core/IxAlert.h"
#include "ix/core/IxCmdUtils.h"
#include "ix/core/IxMsgEventManager.h"
#include "ix/core/IxMsgUtils.h"
#include "ix/objects/IxUIDRef.h"
#include "ix/utils/IxDocUtils.h"
#include "managers/objects/CatalogDocument.h"
#include "managers/objects/Document.h"
#include "datamodel/dvfData.h"
#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTObjArr.h"
#include "app/ui/DocDbContext.h"
#include "managers/proxies/CentralConfig.h"
#include "managers/proxies/ClientCentralConfigMgr.h"
#include "managers/proxies/ClientDunkaVLMgr.h"
#include "managers/proxies/DocumentMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "modules/compcmds/CmdAutoPlace.h"
#include "modules/documents/ModDokuUIHooks.h"
#include "modules/documents/ModDokuUIMsgEventReceiver.h"
#include "app/core/FrontDocumentSeam.h"
#include "datamodel/cltData.h"
#include "datamodel/dokData.h"
#include "datamodel/katData.h"
#include "datamodel/ktyData.h"
#include "ix/window/IxPallete.h"
#include "ix/core/IxNotify.h"
#include "datamodel/dokData.h"
#include "ix/window/IxWindowManager.h"
#include "managers/objects/Catalog.h"

#include <iterator>

#include <new>
#include <string>

namespace mod_doku_ui {

// The recent-documents section's prefix before the database name.
constexpr const char *kRecentPrefix = "CS1";
// The customer number of the edition with its own catalogue structure.
constexpr int16_t kDunkaEdition = 4;

// Ties one boolean of the central configuration, named by section and key, to one bit of
// m_options.
struct OptionKey {
    const char *group;
    const char *key;
    int32_t bit;
};
// ReadConfiguration walks this table, so a further option needs a row here and a bit of its own.
// Two rows sharing a bit would switch it on if either key is true.
constexpr OptionKey kOptionKeys[] = {
    {"DialogOptions", "DlgOpenShowStatusDetails", ModDokuUI::kShowStatusDetails},
    {"DialogOptions", "DlgOpenShowCorrectionCounts", ModDokuUI::kShowCorrectionCounts},
    {"DialogOptions", "DocumentListShowOutOfDate", ModDokuUI::kShowOutOfDate},
    {"VariantGroups", "VariantGroupInfoEnabled", ModDokuUI::kVariantGroupInfo},
};

// The fallback is returned when the section cannot be selected, since value starts with it and
// GetBool is then not called.
int32_t ReadBool(ZTWConfig &central, const char *group, const char *key, int32_t fallback) {
    int32_t value = fallback;
    if (central.SetSectionA(group, 0) == 0)
        ZTDiscard(central.GetBool(key, value, fallback), "absent: the default");
    return value;
}

// 1 when the variant is among those whose content the document's layout variant serves. A
// variant without a file of its own in the document variant is served when it takes the document:
// its own file would be none, and an open of no file helps nobody.
int32_t ServesContentOf(const Document &document, const kavKeyObj &variant, const dvfKeyObj &variantFile) {
    // The first way to be served: the variant's key is among the document's shared keys. If those
    // keys cannot be read the answer is 0, and the equivalence test further down is not tried.
    ZTObjArr keys;
    if (document.GetSharedKavKeys(keys) != 0)
        return 0;
    for (int32_t i = 0; i < keys.GetCount(); ++i)
        if (const auto *key = dynamic_cast<const kavKeyObj *>(keys.GetAt(i)); key && key->kavkeyi == variant.kavkeyi)
            return 1;
    // A variant that has its own file and is not among the shared keys is opened through that
    // file, so equivalence counts for variants without one.
    if (variantFile.dvfkeyi != 0)
        return 0;
    const CatalogDocument *catalogDocument = document.GetCatalogDocument();
    ZTKeyArr taking;
    return catalogDocument && catalogDocument->GetEquivalentVariantKeys(taking) == 0 &&
                   taking.Find(variant.kavkeyi) >= 0
               ? 1
               : 0;
}

// The job's layout variant and file: the variant file of the project variant in the document.
void SetVariantFile(const Document &document, const kavKeyObj &variant, DocParam &job) {
    // The file key is written even when no file is found, so _nDvfKey becomes 0 then. _nDvaKey
    // changes only when the file's row was read; otherwise the job keeps the value it came with.
    job._nKavKey = variant.kavkeyi;
    const dvfKeyObj file = document.FindVariantFileKey(variant);
    job._nDvfKey = file.dvfkeyi;
    dvfData row;
    if (file.dvfkeyi != 0 && document.GetVariantFileRow(file, row) == 0)
        job._nDvaKey = row.dvfdvakeyi;
}

} // namespace mod_doku_ui

using namespace mod_doku_ui;

// Holds the palette functions as pointers, so this module can run without the palette code. A
// pointer left null means that the step is skipped.
constinit ZTHookSlot<ModDokuUIPalettes> ModDokuUIPalettesSlot("ModDokuUIPalettesSlot");

ModDokuUI::ModDokuUI() : ModVeskLayoutBase(kModuleId) {}

// The three lists own their records through raw pointers, so these must be deleted here; the
// arrays would not do it.
ModDokuUI::~ModDokuUI() {
    DeleteAll(m_recovered);
    DeleteAll(m_queue);
    DeleteAll(m_openedRecovered);
    DiscardCreatedVariant(0);
}

// The size is set to 0 after the deletes so that no dangling pointer stays in the list and it can
// be filled again.
void ModDokuUI::DeleteAll(DocParamArr &list) {
    for (int32_t i = 0; i < list.GetCount(); ++i)
        delete list.At(i);
    list.SetSize(0);
}

int32_t ModDokuUI::Init() {
    return CreateListedReceivers();
}

// Automation mode gets no palettes, and that counts as success. The method can be called again: a
// palette already made is kept, and just the missing ones are created.
int32_t ModDokuUI::CreatePalettes() {
    IModuleApp *app = GetApp();
    if (!app || app->GetAutomationMode())
        return 0;
    const ModDokuUIPalettes &palettes = ModDokuUIPalettesSlot.Get();
    // The makers and the members in the next array are paired by index, so both must keep the same
    // order: document, page, index.
    const ModDokuUIPalettes::Maker makers[] = {palettes.makeDocumentPalette, palettes.makePagePalette,
                                               palettes.makeIndexPalette};
    IxPallete **made[] = {&m_documentPalette, &m_pagePalette, &m_indexPalette};
    for (size_t i = 0; i < std::size(makers); ++i) {
        // A palette whose library is not part of the program is not made.
        if (!makers[i] || *made[i])
            continue;
        *made[i] = makers[i](*app);
        // The loop ends at the first maker that returns null. Palettes made before it stay in
        // their members.
        if (!*made[i])
            return ZTErr::ALLOCERR;
    }
    return 0;
}

IxPallete *ModDokuUI::GetDocumentPalette() const {
    if (!m_documentPalette)
        return nullptr;
    // Compared by address only: a palette the window manager deleted is not touched.
    return IxWindowManager::Lists(m_documentPalette) ? m_documentPalette : nullptr;
}

void ModDokuUI::SetDocumentPaletteLanguage(int32_t languageKey) {
    if (IxPallete *palette = GetDocumentPalette(); palette && ModDokuUIPalettesSlot.Get().setContentLanguage)
        ModDokuUIPalettesSlot.Get().setContentLanguage(*palette, languageKey);
}

// Returns 0 on every path: a configuration that cannot be read, or a structure that cannot be
// loaded, is shown in an alert and does not fail the caller.
int32_t ModDokuUI::ReadConfiguration() {
    IModuleApp *app = GetApp();
    DataModelFactory *factory = app ? app->GetDataModelFactory() : nullptr;
    if (!factory)
        return 0;
    // Automation mode is left out because LoadRecoveredDocuments asks the user in a modal dialog.
    if (!app->GetAutomationMode() && m_recovered.GetCount() > 0)
        ZTDiscard(IxMsgUtils::PostMessage(MessageIds::kLoadRecoveredDocuments, 0, ZTWString()),
                  "the recovered documents wait for the next login");
    const bool dunka = CentralConfig(factory).IsCustomer(kDunkaEdition) != 0;
    ZTWConfig *central = nullptr;
    if (const int32_t rc = ClientCentralConfigMgr(factory).GetSection("VESK", central, 0)) {
        IxErrorAlert(rc);
        return 0;
    }
    // The section can be missing although the call succeeded; the members then keep the values
    // they had.
    if (central) {
        // Only set here: the logout clears them.
        for (const OptionKey &option : kOptionKeys)
            if (ReadBool(*central, option.group, option.key, 0))
                m_options |= option.bit;
        // The fallbacks differ on purpose of the setting: this one and CheckBeforeClose are off
        // when absent, while RefreshDocumentPaletteOnClose is on unless it is switched off.
        m_onlyDefaultVariant =
            ReadBool(*central, "DialogOptions", "ShowLayoutVariantsOnlyForDefaultVariant", 0) ? 1 : 0;
        m_checkBeforeClose = ReadBool(*central, "DocumentCheck", "CheckBeforeClose", 0) ? 1 : 0;
        m_refreshOnClose = ReadBool(*central, "Document", "RefreshDocumentPaletteOnClose", 1) ? 1 : 0;
        ZTWString mode;
        if (central->SetSectionA("DialogOptions", 0) == 0)
            ZTDiscard(central->GetString("StatusDlgCloseDoc", mode, u""), "absent: no question");
        // Just a single character is taken: "Y" gives u'y', "C" gives u'c' and "n" gives 0. An
        // empty or longer text such as "yes" leaves the mode unchanged.
        if (mode.GetLength() == 1)
            // Stored in either case.
            m_closeStatusMode = mode.GetText()[0] == u'y' || mode.GetText()[0] == u'Y'   ? u'y'
                                : mode.GetText()[0] == u'c' || mode.GetText()[0] == u'C' ? u'c'
                                                                                        : 0;
    }
    // The edition's catalogue structure is loaded as far as the user may see it; the document
    // choosers' trees read the restriction.
    int32_t rc = 0;
    // The restriction must be known before the load, because LoadAll takes it as the limit on what
    // is read. The same value goes to the palette below.
    if (dunka) {
        ClientDunkaVLMgr structure(factory);
        m_dunkaValue = structure.IsUserRestricted();
        if ((rc = structure.LoadAll(m_dunkaValue)) != 0)
            IxErrorAlert(rc);
    }
    IxPallete *palette = GetDocumentPalette();
    // After a failed structure load the palette is not configured, so it does not get settings for
    // a structure that is not there.
    if (rc == 0 && palette && ModDokuUIPalettesSlot.Get().applyConfiguration)
        ModDokuUIPalettesSlot.Get().applyConfiguration(*palette, dunka ? 1 : 0, m_dunkaValue, m_options);
    return 0;
}

// The option bits have to be cleared here because ReadConfiguration just adds bits; without this
// the next user would inherit the options of the last one.
void ModDokuUI::Logout() {
    if (IModuleApp *app = GetApp())
        if (DataModelFactory *factory = app->GetDataModelFactory())
            ClientDunkaVLMgr(factory).ClearAll();
    m_options = 0;
    m_closeStatusMode = 0;
    DiscardCreatedVariant(1);
    if (IxPallete *palette = GetDocumentPalette(); palette && ModDokuUIPalettesSlot.Get().clearForLogout)
        ModDokuUIPalettesSlot.Get().clearForLogout(*palette);
}

// The list takes ownership of a copy, so the caller's record may go out of scope. If the list
// cannot grow, the copy is deleted here and the error is returned.
int32_t ModDokuUI::AddRecoveredDocument(const DocParam &param) {
    auto *copy = new (std::nothrow) DocParam(param);
    if (!copy)
        return ZTErr::ALLOCERR;
    if (const int32_t rc = m_recovered.Add(copy)) {
        delete copy;
        return rc;
    }
    return 0;
}

namespace mod_doku_ui {

// Kind 0: the local file of a variant file, kind 1: that of a template document.
constexpr int32_t kVariantFileKind = 0, kTemplateKind = 1;

// The file key decides the kind: a record with a file key counts as a variant file even if it has
// a template key as well.
bool IsVariantFileRecord(const DocParam &record) {
    return record._nDvfKey != 0;
}

// The record's local file: at the row's current version, else at the recorded one.
ZTWPath RecoveredFile(DataModelFactory *factory, const DocParam &record) {
    DocumentFileMgr files(factory);
    const bool variantFile = IsVariantFileRecord(record);
    const int32_t key = variantFile ? record._nDvfKey : record._nVgbKey;
    const int32_t kind = variantFile ? kVariantFileKind : kTemplateKind;
    // -1 stands for a row that could not be read, because 0 is accepted as a version. With the row
    // at version 7 and the record at 5, the path for 7 is returned if that file exists, else the
    // path for 5, which is not checked for existence.
    int32_t current = -1;
    if (variantFile) {
        dvfData row;
        if (ClientDvfMgr(factory).LoadByKey(dvfKeyObj(record._nDvfKey), row, 0) == 0)
            current = row.dvfvnrs;
    } else {
        vgbData row;
        if (ClientVgbMgr(factory).LoadByKey(vgbKeyObj(record._nVgbKey), row) == 0)
            current = row.vgbvnrs;
    }
    if (current >= 0) {
        ZTWPath path = files.GetPath(key, kind, current, record._nDokKey, record._nKavKey);
        if (path.Exists())
            return path;
    }
    return files.GetPath(key, kind, record._nVersion, record._nDokKey, record._nKavKey);
}

// A local copy is one file in the cache: an empty or relative path, or a folder, is refused, so
// that a path gone wrong never takes a folder with it. Nothing there is no error.
int32_t DeleteLocalFile(ZTWPath file) {
    if (file.GetPartCount() == 0 || !(file.IsAbsolute() || file.HasVolume()))
        return ZTErr::FILE_INVALID;
    const int32_t kind = file.GetKind();
    if (kind == ZTWPath::KIND_UNKNOWN)
        return 0;
    if (kind != ZTWPath::KIND_FILE)
        return ZTErr::FILE_INVALID;
    return file.Remove();
}

// The notice as the progress display takes it: 8-bit text, a character beyond it as '?'.
ZTString EightBit(const ZTWString &text) {
    std::string out;
    for (int32_t i = 0; i < text.GetLength(); ++i) {
        // For example, u-umlaut (0xFC) stays one byte, while the euro sign (0x20AC) becomes '?'.
        const char16_t c = text.GetAt(i);
        out += c < 0x100 ? static_cast<char>(c) : '?';
    }
    return ZTString(out.c_str());
}

} // namespace mod_doku_ui

int32_t ModDokuUI::DeleteLocalCopy(const ZTWPath &file) {
    return DeleteLocalFile(file);
}

// In automation mode nobody is there to close an alert, so the failure goes to the log. The text
// in what appears in the log line alone; the alert gets just the code.
void ModDokuUI::ShowFailedOpen(int32_t rc, const char *what) {
    IModuleApp *app = GetApp();
    if (app && app->GetAutomationMode()) {
        if (SubErrHand *log = SubErrHand::GetInstance()) {
            ZTString line;
            // An rc of 31 for a queued document gives "Queued document not opened: 0x1F".
            line.Format("%s not opened: 0x%X", what, static_cast<unsigned>(rc));
            ZTDiscard(log->WriteLogA(line), "a log line that cannot be written is lost");
        }
    } else {
        IxErrorAlert(rc);
    }
}

// Gives two answers. With drop set to 1 the caller removes the record, whatever the return code
// is; with drop 0 and an error the record stays and the caller ends its loop. The index must lie
// within m_recovered.
int32_t ModDokuUI::DescribeRecovered(int32_t index, ZTWString &text, int32_t &drop) {
    IModuleApp *app = GetApp();
    DataModelFactory *factory = app ? app->GetDataModelFactory() : nullptr;
    drop = 0;
    if (!factory)
        return VESKNGERR_MGR_NOT_AVAILABLE;
    const DocParam &record = *m_recovered.At(index);
    const bool variantFile = IsVariantFileRecord(record);
    // Neither file nor template: nothing to offer or to open.
    if (!variantFile && record._nVgbKey == 0) {
        drop = 1;
        return 0;
    }
    ZTWString lockUser;
    // A lock that cannot be read sets drop and returns the error as well, so
    // LoadRecoveredDocuments removes this record and then stops with that error.
    if (const int32_t rc = variantFile ? ClientDvfMgr(factory).LockHolder(dvfKeyObj(record._nDvfKey), lockUser)
                                       : ClientVgbMgr(factory).GetLockUser(vgbKeyObj(record._nVgbKey), lockUser)) {
        drop = 1;
        return rc;
    }
    ZTWString user;
    DataBaseMgr(factory).GetUserName(user);
    // Held by someone else: that user's recovery, not ours.
    if (lockUser.GetLength() > 0 && lockUser.Compare(user) != 0) {
        drop = 1;
        return 0;
    }
    if (!variantFile) {
        vgbData row;
        if (const int32_t rc = ClientVgbMgr(factory).LoadByKey(vgbKeyObj(record._nVgbKey), row))
            return rc;
        text = GetTextById(kRecoveredTemplate);
        text += u" \"";
        text += row.vgbbezc;
        text += u"\"";
        return 0;
    }
    dokData document;
    kavData variant;
    katData project;
    // The order matters: the project is loaded by the key found in the variant's row. A failed
    // step skips the later ones, and text then stays as it was.
    int32_t rc = ClientDokMgr(factory).LoadByFile(dvfKeyObj(record._nDvfKey), document, 0);
    if (rc == 0)
        rc = ClientKavMgr(factory).LoadByKey(kavKeyObj(record._nKavKey), variant);
    if (rc == 0)
        rc = ClientKatMgr(factory).LoadByKey(katKeyObj(variant.kavkatkeyi), project, 0);
    if (rc == 0)
        text.Format(GetTextById(kRecoveredVariantFile).GetText(), static_cast<int>(document.doksnei),
                    static_cast<int>(document.doksnli), variant.kavbezc.GetText(), project.katbezc.GetText());
    return rc;
}

// Does not touch the file unless deleteFile is set. The records behind the index move down by one,
// so a loop that calls this must stay at the same index or run backwards.
void ModDokuUI::DiscardRecovered(int32_t index, int32_t deleteFile) {
    IModuleApp *app = GetApp();
    DataModelFactory *factory = app ? app->GetDataModelFactory() : nullptr;
    DocParam *record = m_recovered.At(index);
    if (deleteFile && factory) {
        // The path is worked out from the record's keys, so this has to come before the record is
        // deleted.
        ZTDiscard(DeleteLocalCopy(RecoveredFile(factory, *record)),
                  "a file left behind is overwritten by the next open");
    }
    m_recovered.RemoveAt(index);
    delete record;
}

// Runs in three stages: describe the records and drop those not to be offered, let the user
// choose, then discard what was not chosen. An error in the first two returns early and leaves the
// remaining records and their local files in place.
int32_t ModDokuUI::LoadRecoveredDocuments() {
    if (m_recovered.GetCount() == 0)
        return 0;
    LBArray2 choices;
    int32_t rc = 0;
    // The index advances at the end of the body, since after a drop the next record already stands
    // at i.
    for (int32_t i = 0; i < m_recovered.GetCount() && rc == 0;) {
        ZTWString text;
        int32_t drop = 0;
        rc = DescribeRecovered(i, text, drop);
        if (drop) {
            DiscardRecovered(i, 0);
            continue;
        }
        // The list position serves as the key of the choice. It stays valid because later drops
        // happen behind it: of records A, B and C with B dropped, A gets 0 and C gets 1.
        if (rc == 0)
            rc = choices.Add(text, i);
        ++i;
    }
    if (rc != 0) {
        ShowFailedOpen(rc, "Recovered documents");
        return rc;
    }
    // Filled by the dialog with the positions the user picked.
    ZTKeyArr chosen;
    if (choices.GetCount() > 0) {
        DlgSelect dialog(kRecoveredTitle);
        dialog.SetItemCountTexts(kRecoveredOne, kRecoveredMany);
        // 12: several rows, at least one.
        if ((rc = dialog.Init(choices, &chosen, kRecoveredCaption, 12, ZTWString())) != 0)
            return rc;
        if ((rc = dialog.DoModal()) != 0)
            return rc;
        // Cancel chooses none: every record offered is discarded with its local file.
        if (dialog.GetResult() != dialog.GetOkButtonId())
            chosen.FreeBlock();
    }
    // Backwards, so that a removal does not shift the positions still to be compared: with 0 and 2
    // chosen out of three, removing 1 moves the last record after it was already checked.
    for (int32_t i = m_recovered.GetCount() - 1; i >= 0; --i)
        if (chosen.Find(i) < 0)
            DiscardRecovered(i, 1);
    // One message starts the chain; OpenRecoveredDocument posts the next one itself.
    if (m_recovered.GetCount() > 0)
        return IxMsgUtils::PostMessage(MessageIds::kOpenRecoveredDocument, 0, ZTWString());
    return 0;
}

// Looks for the newest local copy at or below the row's version and brings it to that version's
// path before the template is opened.
int32_t ModDokuUI::OpenRecoveredTemplate(const DocParam &record) {
    IModuleApp *app = GetApp();
    DataModelFactory *factory = app ? app->GetDataModelFactory() : nullptr;
    if (!factory)
        return VESKNGERR_MGR_NOT_AVAILABLE;
    vgbData row;
    if (const int32_t rc = ClientVgbMgr(factory).LoadByKey(vgbKeyObj(record._nVgbKey), row))
        return rc;
    DocumentFileMgr files(factory);
    const int32_t newest = row.vgbvnrs;
    int32_t version = newest;
    // With the row at version 5 and a local file of version 3, the loop tries 5, 4 and 3 and stops
    // there; the file is then copied to the path of version 5. Reaching 0 means that there is
    // nothing to recover, and the method returns 0 without opening a template.
    ZTWPath found = files.GetPath(record._nVgbKey, kTemplateKind, version, 0, 0);
    while (!found.Exists() && version > 0)
        found = files.GetPath(record._nVgbKey, kTemplateKind, --version, 0, 0);
    if (version <= 0)
        return 0;
    if (version < newest)
        if (const int32_t rc = found.Copy(files.GetPath(record._nVgbKey, kTemplateKind, newest, 0, 0), 1, 1))
            return rc;
    ModVgbPtr templates;
    return templates ? templates->OpenTemplateDocument(record) : 0;
}

// Handles the first record in the list. The record then leaves the waiting list whether or not the
// open worked, so a record that fails is not tried again by a later message.
int32_t ModDokuUI::OpenRecoveredDocument() {
    if (m_recovered.GetCount() == 0)
        return 0;
    DocParam *record = m_recovered.At(0);
    int32_t rc = 0;
    if (IsVariantFileRecord(*record)) {
        // The recorded version, without user interface, locked for the user.
        record->_nUseVersion = record->_nSilentOpen = record->_nLockVariant = 1;
        rc = OpenDocument(*record);
    } else {
        rc = OpenRecoveredTemplate(*record);
    }
    // Ownership passes from one list to the other: RemoveAt takes out just the pointer, and the
    // record lives on in m_openedRecovered until ReleaseRecovered or the destructor deletes it.
    m_recovered.RemoveAt(0);
    // When the second list cannot take the record, nobody would own it, so it is deleted here. An
    // error from the open itself takes precedence over this one.
    if (const int32_t added = m_openedRecovered.Add(record)) {
        delete record;
        if (rc == 0)
            rc = added;
    }
    // Told before anything else starts; the records left wait for the next login.
    if (rc != 0)
        ShowFailedOpen(rc, "Recovered document");
    if (rc == 0 && m_recovered.GetCount() > 0)
        rc = IxMsgUtils::PostMessage(MessageIds::kOpenRecoveredDocument, 0, ZTWString());
    return rc;
}

// Removes each opened record that matches, duplicates included. With keep 0 the file at path is
// deleted too; a second match then finds no file, which is not an error.
int32_t ModDokuUI::ReleaseRecovered(int32_t variantFile, int32_t templ, const ZTWPath &path, int32_t keep) {
    for (int32_t i = 0; i < m_openedRecovered.GetCount();) {
        DocParam *record = m_openedRecovered.At(i);
        // A variant file key of 0 selects the search by template. Records with a file key are left
        // out of that search, even if their template key is equal.
        const bool match = variantFile != 0 ? record->_nDvfKey == variantFile
                                            : record->_nDvfKey == 0 && record->_nVgbKey == templ;
        if (!match) {
            ++i;
            continue;
        }
        if (!keep)
            ZTDiscard(DeleteLocalCopy(path), "a file left behind is overwritten by the next open");
        m_openedRecovered.RemoveAt(i);
        delete record;
    }
    return 0;
}

// The test for 0 is needed because ReleaseRecovered reads a file key of 0 as a search for a
// template.
int32_t ModDokuUI::ReleaseRecoveredVariantFile(const dvfKeyObj &file, const ZTWPath &path, int32_t keep) {
    return file.dvfkeyi != 0 ? ReleaseRecovered(file.dvfkeyi, 0, path, keep) : 0;
}

// With a template key of 0 the search would match records that have neither key, so it is not
// started.
int32_t ModDokuUI::ReleaseRecoveredTemplate(const vgbKeyObj &templ, const ZTWPath &path, int32_t keep) {
    return templ.vgbkeyi != 0 ? ReleaseRecovered(0, templ.vgbkeyi, path, keep) : 0;
}

// Stores a copy at the end of the queue; OpenQueuedDocument takes from the front, so documents
// open in the order they were added.
int32_t ModDokuUI::QueueDocumentToOpen(const DocParam &param) {
    auto *copy = new (std::nothrow) DocParam(param);
    if (!copy)
        return ZTErr::ALLOCERR;
    if (const int32_t rc = m_queue.Add(copy)) {
        delete copy;
        return rc;
    }
    return 0;
}

// The queue must not be empty. The record is deleted first, while its pointer can still be read
// from the list.
void ModDokuUI::DropFirstQueued() {
    delete m_queue.At(0);
    m_queue.RemoveAt(0);
}

// Opens one document per message. It goes straight to the document core, so the recent list,
// palette and chooser steps of OpenDocument are not run from here.
int32_t ModDokuUI::OpenQueuedDocument() {
    if (m_queue.GetCount() == 0)
        return 0;
    ModDokuPtr documents;
    // Preset to an error so that an unavailable core counts as a failed open: it is reported, and
    // the queue still moves on.
    int32_t rc = VESKNGERR_MGR_NOT_AVAILABLE;
    if (documents) {
        IxUIDRef document;
        rc = documents->OpenDocument(*m_queue.At(0), document, nullptr, 0);
        if (rc == 0 && !document.IsNull())
            rc = IxDocUtils::ActivateLayout(document);
    }
    // Has to come after the open, which reads the record in place. It is dropped on failure too,
    // otherwise the same document would be tried again with each message.
    DropFirstQueued();
    // Each failed open is told before the next one starts, so none vanishes behind the post.
    if (rc != 0)
        ShowFailedOpen(rc, "Queued document");
    // With more documents waiting, the result is that of the post; a failure of this document has
    // been shown already.
    if (m_queue.GetCount() > 0)
        return IxMsgUtils::PostMessage(MessageIds::kOpenQueuedDocuments, 0, ZTWString());
    return rc;
}

int32_t ModDokuUI::OpenDocument(const DocParam &param) {
    IModuleApp *app = GetApp();
    DataModelFactory *factory = app ? app->GetDataModelFactory() : nullptr;
    ModDokuPtr documents;
    if (!factory || !documents)
        return VESKNGERR_MGR_NOT_AVAILABLE;
    // Looked up before the open, because afterwards the search could find the layout that was just
    // opened.
    IxUIDRef alreadyOpen;
    if (DocumentMgr(factory).FindDocument(dvfKeyObj(param._nDvfKey)))
        ZTDiscard(SlugMarkInventory::FindOpenDocumentByDvfKey(dvfKeyObj(param._nDvfKey), alreadyOpen),
                  "none open: nothing to bring forward");
    // The core works on a copy, so the recent list and the palette record below start from what
    // the caller passed.
    DocParam job(param);
    IxUIDRef document;
    // After a failed open neither the recent list nor the palette changes.
    if (const int32_t rc = documents->OpenDocument(job, document, nullptr, 0))
        return rc;
    if (!alreadyOpen.IsNull())
        ZTDiscard(IxDocUtils::ActivateLayout(alreadyOpen), "the document is open either way");
    AddRecentDocument(param);
    // The palette and the chooser take the record as the front document completes it.
    DocParam shown(param);
    if (Document *front = GetFrontDocDbContext(factory))
        CompleteFromDocument(*front, shown);
    const ModDokuUIPalettes &palettes = ModDokuUIPalettesSlot.Get();
    if (IxPallete *palette = GetDocumentPalette(); palette && palettes.showDocument)
        palettes.showDocument(*palette, app->GetConfig(), shown);
    // The document is open by now, so a chooser that cannot be preset is shown as an alert and the
    // method still returns 0.
    if (palettes.presetChooser)
        if (const int32_t rc = palettes.presetChooser(app->GetConfig(), shown))
            IxErrorAlert(rc);
    return 0;
}

// Two variants must be kept apart: _nKavKey takes the one whose layout is open, _nContentKavKey
// the one whose content is shown. Keys read from the catalogue or from a row keep their former
// value when that source is missing.
void ModDokuUI::CompleteFromDocument(const Document &document, DocParam &param) {
    param._nDokKey = document.GetDokKeyValue();
    param._nKavKey = document.GetVariantKavKeyValue();
    param._nContentKavKey = document.GetKavKeyValue();
    param._nKtyKey = document.GetKtyKey().ktykeyi;
    param._nKatKey = document.GetKatKeyValue();
    if (const Catalog *catalog = document.GetCatalog()) {
        param._nCltKey = catalog->GetClusterKey().cltkeyi;
        param._nSaiKey = catalog->GetData().katsaikeyi;
    }
    const dvfKeyObj file = document.GetDvfKey();
    dvfData fileRow;
    if (document.GetVariantFileRow(file, fileRow) == 0)
        param._nDvaKey = fileRow.dvfdvakeyi;
    dokData row;
    if (document.GetCatalogDocumentRow(file, row) == 0)
        param._nStrKey = row.dokstrkeyi;
}

// Shows the document with the content of another variant. A layout that does not belong to a
// database document is ignored and returns 0.
int32_t ModDokuUI::OpenDocumentInVariant(const IxUIDRef &document, const kavKeyObj &variant) {
    IModuleApp *app = GetApp();
    DataModelFactory *factory = app ? app->GetDataModelFactory() : nullptr;
    Document *current = factory && !document.IsNull() ? GetDocDbContext(factory, document) : nullptr;
    if (!current)
        return 0;
    const dvfKeyObj file = current->FindVariantFileKey(variant);
    IxUIDRef open;
    // Both conditions are needed: an open file may be showing the content of a different variant,
    // and bringing it to the front would not change that.
    if (file.dvfkeyi != 0 && SlugMarkInventory::FindOpenDocumentByDvfKey(file, open) == 1 &&
        current->GetKavKey().kavkeyi == variant.kavkeyi)
        return IxDocUtils::ActivateLayout(open);
    DocParam job;
    job._nAction = 4;
    job._nDokKey = current->GetDokKeyValue();
    job._nPavKey = current->GetPaginationKey().pavkeyi;
    // The content is the chosen variant whichever layout is used. If layout variant 10 serves
    // variant 12, the job gets content key 12 with layout key 10 and the file of 10; if it does
    // not, both keys are 12.
    job._nContentKavKey = variant.kavkeyi;
    job._nSilentOpen = 0;
    job._nLockVariant = 0;
    // Served by the document's own layout variant: its layout opened with the chosen content.
    SetVariantFile(*current, ServesContentOf(*current, variant, file) ? current->GetVariantKavKey() : variant, job);
    return OpenDocument(job);
}

int32_t ModDokuUI::ShowPage(const IxUIDRef &page) {
    return IxDocUtils::ShowPage(page);
}

void ModDokuUI::AddRecentDocument(const DocParam &param) {
    IModuleApp *app = GetApp();
    if (!app)
        return;
    // Best effort: a list that cannot be written stays as it was.
    ZTDiscard(AddRecentFile(app->GetConfig(), app->GetDataModelFactory(), kRecentPrefix, param),
              "the recent list is best effort");
}

int32_t ModDokuUI::AutoPlaceComponents(const IxUIDRef &document) {
    IModuleApp *app = GetApp();
    auto *place = new (std::nothrow) CmdAutoPlace(app);
    if (!place)
        return ZTErr::ALLOCERR;
    DataModelFactory *factory = app ? app->GetDataModelFactory() : nullptr;
    // A document of no database document gets a command with nothing to place.
    place->SetDocument(factory && !document.IsNull() ? GetDocDbContext(factory, document) : nullptr);
    // The command path owns the command from here and keeps it for undo.
    return IxCmdUtils::ProcessCommand(document, place);
}

// Gives an empty text if either row cannot be loaded. For catalogue "Spring" and pages 4 to 9 the
// label is "Spring", the text from the resources and "4 - 9"; with both page numbers 4 it ends in
// "4".
ZTWString ModDokuUI::GetDocumentLabel(const dokKeyObj &document) {
    IModuleApp *app = GetApp();
    DataModelFactory *factory = app ? app->GetDataModelFactory() : nullptr;
    dokData row;
    katData catalogue;
    // The document's row must be loaded first, since it supplies the catalogue key for the second
    // load.
    if (!factory || ClientDokMgr(factory).LoadByKey(document, row, 0) != 0 ||
        ClientKatMgr(factory).LoadByKey(katKeyObj(row.dokkatkeyi), catalogue, 0) != 0)
        return ZTWString();
    ZTWString label = catalogue.katbezc;
    label += u" ";
    label += GetTextById(kTextWorkingPages);
    ZTWString pages;
    if (row.doksnli != row.doksnei)
        pages.Format(u" %i - %i", static_cast<int>(row.doksnei), static_cast<int>(row.doksnli));
    else
        pages.Format(u" %i", static_cast<int>(row.doksnei));
    label += pages;
    return label;
}

// The resource text has to contain the DOKNAME placeholder in this exact form. If the label could
// not be built, the placeholder is replaced by nothing.
void ModDokuUI::ShowLockedForCompression(const dokKeyObj &document) {
    ZTWString text = GetTextById(kTextCompressLocked);
    text.Replace(u"<DOKNAME>", GetDocumentLabel(document).GetText(), 0);
    ZTDiscard(IxModalAlert(text, IxAlertOk, 3, IxAlertOk), "OK alone");
}

int32_t ModDokuUI::CompressWithProgress(const ZTObjArr &documents) {
    ModDokuPtr core;
    if (!core)
        return VESKNGERR_MGR_NOT_AVAILABLE;
    IModuleApp *app = GetApp();
    // Without a notifier the compression runs all the same, just without a notice.
    IxNotify *progress = app ? app->GetProgressNotifier() : nullptr;
    if (progress) {
        progress->Begin(0);
        ZTDiscard(progress->Update(EightBit(GetTextById(kTextCompressing)).GetText(), 0),
                  "the compression is not cancelled from its notice");
    }
    // The result is kept until the notice is closed, so the notice also goes away after an error.
    // End is called only while the notifier is still busy.
    const int32_t rc = core->CompressDocuments(documents);
    if (progress && progress->IsBusy())
        progress->End();
    return rc;
}

// The first document is compressed alone and followed by its variant information; the others are
// gathered and compressed in one run. Locked documents are reported and skipped, and do not make
// the result an error.
int32_t ModDokuUI::CompressDocumentList(const ZTObjArr &documents) {
    ModDokuPtr core;
    if (documents.GetCount() == 0)
        return 0;
    if (!core)
        return VESKNGERR_MGR_NOT_AVAILABLE;
    // Each document's lock is asked alone, so that one locked document spares the others.
    const auto lockedAlone = [&core](const dokKeyObj &document, int32_t &locked) {
        ZTObjArr one;
        if (const int32_t rc = one.Add(document))
            return rc;
        // The call returns the lock state and reports failure through this variable, so locked may
        // be used just when the lambda returned 0.
        int32_t error = 0;
        locked = core->AnyVariantFileLocked(one, &error);
        return error;
    };
    // The cast is unchecked: the list must hold dokKeyObj entries. The test for an empty list
    // above makes sure that entry 0 exists.
    const auto *first = static_cast<const dokKeyObj *>(documents.GetAt(0));
    int32_t locked = 0;
    if (const int32_t rc = lockedAlone(*first, locked))
        return rc;
    if (locked) {
        ShowLockedForCompression(*first);
    } else {
        ZTObjArr one;
        if (const int32_t rc = one.Add(*first))
            return rc;
        // An error here ends the method before the variant information is shown and before the
        // other documents are looked at.
        if (const int32_t rc = CompressWithProgress(one))
            return rc;
        ShowVariantInfo(*first);
    }
    ZTObjArr rest;
    for (int32_t i = 1; i < documents.GetCount(); ++i) {
        const auto *document = static_cast<const dokKeyObj *>(documents.GetAt(i));
        // An error while gathering leaves the other documents uncompressed, including those
        // already added, because their run starts after the loop.
        if (const int32_t rc = lockedAlone(*document, locked))
            return rc;
        if (locked) {
            ShowLockedForCompression(*document);
            continue;
        }
        if (const int32_t rc = rest.Add(*document))
            return rc;
    }
    // An empty rest means that there was one document or that the others were locked; both count
    // as success.
    return rest.GetCount() > 0 ? CompressWithProgress(rest) : 0;
}

// Returns nullptr when there is no memory, so the caller has to test the result.
ModVeskLayoutBase *MakeModDokuUI() {
    return new (std::nothrow) ModDokuUI();
}

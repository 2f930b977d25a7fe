// The copier's selection, its run with the document defaults and the copy manager, the
// overwrite question and the report of what could not be copied.
#include "modules/templates/TemplateCopier.h"

#include "base/core/container/ZTHashTable.h"
#include "base/core/container/ZTKeyArr.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/misc/ZTTextHandler.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/string/SubErrHand.h"
#include "base/core/string/ZTString.h"
#include "base/core/value/ZTBinary.h"
#include "base/core/value/ZTObjectBlob.h"
#include "base/core/value/ZTStruct.h"
#include "datamodel/bloData.h"
#include "datamodel/hirData.h"
#include "datamodel/kypData.h"
#include "datamodel/rafData.h"
#include "datamodel/rasData.h"
#include "datamodel/stlData.h"
#include "datamodel/tbfData.h"
#include "datamodel/thiData.h"
#include "host/values/records/VgbSlug.h"
#include "ix/core/IxAlert.h"
#include "ix/objects/IxColor.h"
#include "ix/objects/IxUIDRef.h"
#include "ix/objects/IxVorgaben.h"
#include "ix/storage/IxSlugUtils.h"
#include "ix/utils/IxDocUtils.h"
#include "managers/objects/DocTemplate.h"
#include "managers/proxies/ClientBloMgr.h"
#include "managers/proxies/ClientBlobMgr.h"
#include "managers/proxies/CopyDocTemplateMgr.h"
#include "managers/proxies/DocTemplateMgr.h"
#include "managers/sql/VeskNGErrors.h"
#include "modules/templates/ModVgbHooks.h"
#include "platform/sys/Memory.h"

#include <new>

namespace template_copier {

constexpr int32_t kFailuresText = 0x6050F, kOtherObjectsText = 0x6095D, kGenericQuestion = 0x6095E,
                  kDefaultsSkippedText = 0x6095F;

// One row of the two tables below. A class id matches a row through either rowClass or keyClass,
// and text is the id given to GetTextById.
struct KindText {
    int32_t rowClass;
    int32_t keyClass;
    int32_t text;
};

// The kinds of the failure report; row and key class count as one kind, the key class's id.
constexpr KindText kFailureKinds[] = {
    {3048, 3049, 0x60516}, {3055, 3056, 0x60510}, {3139, 3140, 0x60512}, {3188, 3189, 0x60062}, {3224, 3225, 0x60513},
    {3245, 3246, 0x606A8}, {3273, 3274, 0x60064}, {3277, 3278, 0x60065}, {3286, 3287, 0x60515}, {3290, 3291, 0x60514},
    {3296, 3297, 0x607DB}, {3331, 3332, 0x6050C}, {3339, 3340, 0x6050B}, {3351, 3352, 0x60511}, {3353, 3354, 0x60063},
};

// The overwrite questions: component-template types, then the row and key classes of the
// other kinds.
constexpr KindText kQuestions[] = {
    {1, 1, 0x604FF},       {2, 2, 0x60500},       {3, 3, 0x60501},       {4, 4, 0x60504},       {5, 5, 0x60502},
    {7, 7, 0x60503},       {3273, 3274, 0x60508}, {3277, 3278, 0x60509}, {3331, 3332, 0x60506}, {3339, 3340, 0x60505},
    {9045, 9045, 0x60507}, {9057, 9057, 0x6070E}, {9058, 9058, 0x6070F},
};

// Appends the key in decimal to what. Without an error handler instance nothing is written.
void LogInconsistency(const char *what, int32_t key) {
    if (SubErrHand *errors = SubErrHand::GetInstance()) {
        ZTString line(what);
        line += ZTStringFromInt(key);
        ZTDiscard(errors->WriteLogA(line), "a log line");
    }
}

// The front document when it is the destination template's with unsaved changes: its
// defaults are newer than the stored ones.
bool EditedTemplateDocument(int32_t docTemplate, IxUIDRef &front) {
    VgbSlug slug;
    // The order matters: GetFrontDocument fills front, which the next two calls use, and
    // slug.vgbkey counts only once the slug was read with result 1.
    return IxDocUtils::GetFrontDocument(front) && IxDocUtils::IsModified(front) &&
           IxSlugUtils::GetSlugUnchecked(front, slug) == 1 && slug.vgbkey == docTemplate;
}

} // namespace template_copier

using namespace template_copier;

// Questions before overwriting are on in each mode but kFirstGeneralCopy.
TemplateCopier::TemplateCopier(ZTUnknown *factory, DocTemplate *destination, int16_t mode, int16_t flags)
    : m_factory(factory), m_mode(mode), m_askBeforeOverwrite(mode == kFirstGeneralCopy ? 0 : 1), m_flags(flags),
      m_destination(destination) {}

TemplateCopier::~TemplateCopier() {
    EndRun();
    ClearSelection();
}

// The selection goes with the old source, because the chosen colour indices are looked up in the
// source's defaults and would point at other colours in a new one. The run ends first, so that a
// template still open is released.
void TemplateCopier::SetSource(const vgbKeyObj &source) {
    EndRun();
    m_source = source;
    ClearSelection();
}

void TemplateCopier::ClearSelection() {
    for (ZTObjHashTable *set :
         {&m_compTemplates, &m_templateGroups, &m_tableFormats, &m_styles, &m_elementLayouts, &m_pageLayouts})
        set->Clear();
    m_colors.Clear();
    m_tableStyles.Clear();
    m_cellStyles.Clear();
}

// Sorts the key into the set for its class id. Null and classes without a set return 0 like a
// success, so a caller can't tell from the result that nothing was added.
int32_t TemplateCopier::AddObject(ZTObject *key) {
    if (!key)
        return 0;
    ZTObjHashTable *set = nullptr;
    switch (key->GetClassId()) {
    case kCompTemplateClass:
        set = &m_compTemplates;
        break;
    case kTemplateGroupClass:
        set = &m_templateGroups;
        break;
    case kTableFormatClass:
        set = &m_tableFormats;
        break;
    case kStyleClass:
        set = &m_styles;
        break;
    case kElementLayoutClass:
        set = &m_elementLayouts;
        break;
    case kPageLayoutClass:
        set = &m_pageLayouts;
        break;
    default:
        return 0;
    }
    return set->Add(*key, key);
}

namespace template_copier {

// Index 0 is valid. A negative index or an empty name is skipped and still returns 0.
int32_t AddNamed(LBArray2 &list, const ZTWString &name, int32_t index) {
    if (index < 0 || name.IsEmpty())
        return 0;
    return list.Add(name, index);
}

} // namespace template_copier

int32_t TemplateCopier::AddColor(const ZTWString &name, int32_t index) {
    return AddNamed(m_colors, name, index);
}

int32_t TemplateCopier::AddTableStyle(const ZTWString &name, int32_t index) {
    return AddNamed(m_tableStyles, name, index);
}

int32_t TemplateCopier::AddCellStyle(const ZTWString &name, int32_t index) {
    return AddNamed(m_cellStyles, name, index);
}

// Adds up the same sets and lists that ClearSelection empties; a new kind of selection belongs in
// both.
int32_t TemplateCopier::GetSelectedCount() const {
    return m_compTemplates.GetCount() + m_templateGroups.GetCount() + m_tableFormats.GetCount() + m_styles.GetCount() +
           m_elementLayouts.GetCount() + m_pageLayouts.GetCount() + m_colors.GetCount() + m_tableStyles.GetCount() +
           m_cellStyles.GetCount();
}

// The list sits at the same position as its class in kKeyPairClasses, which CopyObjects relies on
// when it passes the mappings on. An id outside that table gets the first list, so pass one of the
// table's ids.
TwoNumbersArr &TemplateCopier::PairsOf(int32_t classId) {
    for (int i = 0; i < kKeyPairCount; ++i)
        if (kKeyPairClasses[i] == classId)
            return m_keyPairs[i];
    return m_keyPairs[0];
}

void TemplateCopier::ResetKeyPairs() {
    for (TwoNumbersArr &pairs : m_keyPairs)
        pairs.SetSize(0);
    // Takes the first key afresh in each round, because every removal changes the key list.
    while (m_colorIndexMap.GetCount() > 0)
        m_colorIndexMap.Remove(m_colorIndexMap.GetKeys().GetAt(0));
}

// Can be called repeatedly: m_opened is set to null after the release, so the destructor or
// SetSource does not release the template a second time. The selection is kept, which lets the
// same choice be run again.
void TemplateCopier::EndRun() {
    if (m_opened) {
        ZTDiscard(DocTemplateMgr(m_factory).ReleaseTemplate(m_opened->GetKey(), 0), "the source is read-only");
        m_opened = nullptr;
    }
    ResetKeyPairs();
    m_copyList.Reset(0);
    for (LBArray2 &names : m_destinationNames)
        names.Clear();
}

int32_t TemplateCopier::AddToCopyList(const ZTObject &key) {
    return m_copyList.Add(key);
}

// kind is either a small component template type or a class id; the two ranges don't overlap, so
// one table serves both. Kind 3278 finds 0x60509 through its key class, while 6 has no row and
// gets the generic question. The name then replaces the placeholder in the text.
ZTWString TemplateCopier::OverwriteQuestion(int32_t kind, const ZTWString &name) {
    int32_t id = kGenericQuestion;
    for (const KindText &entry : kQuestions)
        if (entry.rowClass == kind || entry.keyClass == kind)
            id = entry.text;
    ZTWString text = GetTextById(id);
    text.Replace(u"<NAME>", name.GetText(), 1);
    return text;
}

// Returns 1 to overwrite and 0 to keep the existing object. Answer 1 agrees for this name, answer
// 2 also sets yesToAll, and any other answer declines.
int32_t TemplateCopier::AskOverwrite(const ZTWString &name, int32_t kind, int32_t &yesToAll) {
    const auto ask = ModVgbPalettesSlot.Get().askOverwrite;
    int16_t answer = 0;
    const int32_t rc = ask ? ask(OverwriteQuestion(kind, name), answer) : ZTErr::FUNCTION_NOT_IMPLEMENTED;
    // If the question can't be put, because no hook is set or the hook fails, the error is shown
    // and the answer counts as no. Nothing is overwritten without consent.
    if (rc != 0) {
        IxErrorAlert(rc);
        return 0;
    }
    if (answer == 2)
        yesToAll = 1;
    return answer == 1 || answer == 2 ? 1 : 0;
}

// Returns 1 when the object is to be copied. found receives the position of the name in the
// destination list, negative when the name is free, and is set even when the user declines. The
// caller owns yesToAll, so one "yes to all" holds for as long as the same variable is passed.
int32_t TemplateCopier::Decide(const ZTWString &name, int32_t kind, const LBArray2 &destination, int32_t &yesToAll,
                               int32_t &found) {
    found = destination.FindText(name);
    if (found < 0 || !m_askBeforeOverwrite || yesToAll)
        return 1;
    return AskOverwrite(name, kind, yesToAll);
}

// Collect decides what is copied and fills the copy list and key mappings, CopyDefaults then
// handles colours, table styles and cell styles, and CopyObjects hands the list to the copy
// manager. The first error stops the later steps. EndRun follows on each path, so the source is
// released after a failure too.
int32_t TemplateCopier::Run(ZTNotify *progress) {
    Changed = 0;
    DefaultsSkipped = 0;
    m_copyList.Reset(0);
    ResetKeyPairs();
    int32_t rc = Collect(progress);
    if (rc == 0 && (m_colors.GetCount() > 0 || m_tableStyles.GetCount() > 0 || m_cellStyles.GetCount() > 0))
        rc = CopyDefaults();
    // With colours or table and cell styles alone, the copy list can be empty and the copy manager
    // isn't needed.
    if (rc == 0 && m_copyList.GetCount() > 0)
        rc = CopyObjects(progress);
    if (rc == 0 && DefaultsSkipped)
        ZTDiscard(IxModalAlert(GetTextById(kDefaultsSkippedText), 1, 3, 0), "a note with OK alone");
    EndRun();
    return rc;
}

int32_t TemplateCopier::Collect(ZTNotify *progress) {
    DocTemplate *opened = nullptr;
    if (int32_t rc = DocTemplateMgr(m_factory).LoadTemplate(m_source, 0, progress, &opened))
        return rc;
    // Stored before the checks below, so that EndRun releases the source even when the destination
    // is missing.
    m_opened = opened;
    if (!m_opened || !m_destination)
        return VESKNGERR_VGB_NOTFOUND;
    int32_t rc = 0;
    // Component templates and element layouts both trigger this step, which has to come before
    // their collectors further down.
    if (m_compTemplates.GetCount() > 0 || m_elementLayouts.GetCount() > 0)
        rc = CollectDestinationTemplateNames();
    // These steps depend on the mode and not on the selection: any mode other than
    // kCopyFromTemplate runs them, even with nothing chosen.
    if (rc == 0 && m_mode != kCopyFromTemplate) {
        rc = CollectTemplateVariantData();
        // CollectStyles has two places, and the flag lets at most one of them run. Without
        // kChosenStylesOnly it runs here; with the flag it waits until further down and needs at
        // least one chosen style. In mode kCopyFromTemplate without the flag it doesn't run at
        // all.
        if (rc == 0 && !(m_flags & kChosenStylesOnly))
            rc = CollectStyles();
        if (rc == 0)
            rc = CollectPlaceholderTemplates();
        if (rc == 0)
            rc = CollectPlaceholderFormats();
    }
    if (rc == 0 && m_compTemplates.GetCount() > 0)
        rc = CollectCompTemplates();
    if (rc == 0 && m_colors.GetCount() > 0)
        rc = CollectColors();
    if (rc == 0 && m_tableFormats.GetCount() > 0)
        rc = CollectTableFormats();
    if (rc == 0 && (m_flags & kChosenStylesOnly) && m_styles.GetCount() > 0)
        rc = CollectStyles();
    if (rc == 0 && m_elementLayouts.GetCount() > 0)
        rc = CollectElementLayouts();
    if (rc == 0 && m_pageLayouts.GetCount() > 0)
        rc = CollectPageLayouts();
    if (rc == 0 && m_tableStyles.GetCount() > 0)
        rc = CollectNamedDefaults(kTableStyleKind, m_tableStyles);
    if (rc == 0 && m_cellStyles.GetCount() > 0)
        rc = CollectNamedDefaults(kCellStyleKind, m_cellStyles);
    return rc;
}

// A template without a stored blob is no error here: the defaults are cleared, and CopyDefaults
// recognises that by IsEmpty. Other errors are passed on.
int32_t TemplateCopier::ReadStoredDefaults(DocTemplate &docTemplate, IxVorgaben &defaults) {
    ZTStruct *data = defaults.GetData();
    if (!data)
        return 0;
    const int32_t rc = docTemplate.ReadBlobObject(*data);
    return rc == VESKNGERR_BLO_NOTFOUND ? defaults.Clear() : rc;
}

// Loads the destination's row with the key parts 0 and 0, the same ones StoreDefaults writes.
// Either not-found code yields cleared defaults and success.
int32_t TemplateCopier::ReadDefaultsRow(IxVorgaben &defaults, ZTBinary *bytes) {
    bloData row;
    int32_t rc = ClientBloMgr(m_factory).LoadByKey(bloKeyObj(m_destination->GetKey().vgbkeyi, 0, 0), row);
    if (rc == VESKNGERR_BLO_NOTFOUND || rc == VESKNGERR_BLO_NOT_IN_DB)
        return defaults.Clear();
    if (rc != 0)
        return rc;
    ZTStruct *data = defaults.GetData();
    if (!data)
        return 0;
    if ((rc = ReadObjectFromBlob(row.bloblob, *data)) != 0)
        return rc;
    // The raw bytes are handed out only after they were decoded, so bytes stays untouched on an
    // error or a missing row.
    if (bytes)
        *bytes = row.bloblob;
    return 0;
}

// Reads the stored row first and then lets the front document replace it if that holds unsaved
// changes to this template. Using the row alone would lose those edits when the merged defaults
// are stored.
int32_t TemplateCopier::ReadDestinationDefaults(IxVorgaben &defaults) {
    if (int32_t rc = ReadDefaultsRow(defaults, nullptr))
        return rc;
    IxUIDRef front;
    if (EditedTemplateDocument(m_destination->GetKey().vgbkeyi, front))
        return IxDocUtils::GetDocumentDefaults(front, defaults);
    return 0;
}

int32_t TemplateCopier::CopyDefaults() {
    IxVorgaben source;
    int32_t rc = ReadStoredDefaults(*m_opened, source);
    if (rc != 0)
        return rc;
    IxVorgaben destination;
    // An empty source leaves nothing to merge, so the destination isn't read and stays empty,
    // which leads to the skip below.
    if (!source.IsEmpty())
        rc = ReadDestinationDefaults(destination);
    if (rc != 0)
        return rc;
    // Without stored defaults on either side only this part is left out.
    if (source.IsEmpty() || destination.IsEmpty()) {
        DefaultsSkipped = 1;
        return 0;
    }
    int32_t touched = 0;
    if (m_colors.GetCount() > 0)
        rc = CopyColors(source, destination, touched);
    if (rc == 0 && m_tableStyles.GetCount() > 0) {
        rc = destination.MergeTableStyles(source, m_tableStyles);
        touched = 1;
    }
    if (rc == 0 && m_cellStyles.GetCount() > 0) {
        rc = destination.MergeCellStyles(source, m_cellStyles);
        touched = 1;
    }
    // All merging happens in memory up to here. An error in the colours or styles therefore
    // returns before anything is stored.
    if (rc == 0 && touched)
        rc = StoreDefaults(destination);
    return rc;
}

// Adds copies of the chosen source colours to the destination and afterwards removes the ones they
// replace. m_colorIndexMap leads from a source index to the index of the destination colour being
// replaced; a colour without an entry is simply added.
int32_t TemplateCopier::CopyColors(const IxVorgaben &source, IxVorgaben &destination, int32_t &touched) {
    if (source.IsEmpty() || destination.IsEmpty())
        return 0;
    ZTKeyArr replaced;
    replaced.SetSorted(1);
    for (int32_t i = 0; i < m_colors.GetCount(); ++i) {
        const IxColor *color = source.GetColor(m_colors.GetKeyAt(i));
        // A chosen index that the source defaults don't have is passed over without an error.
        if (!color)
            continue;
        int32_t old = -1;
        if (m_colorIndexMap.Lookup(m_colors.GetKeyAt(i), old))
            if (int32_t rc = replaced.AddUnique(old))
                return rc;
        auto *copy = psys::New<IxColor>(*color);
        if (!copy)
            return ZTErr::ALLOCERR;
        if (int32_t rc = destination.AddColor(copy))
            return rc;
    }
    // Goes from the highest index down, so a removal can't shift an index still waiting. With 2
    // and 5 to remove, 5 goes first and 2 still names the same colour.
    for (int32_t i = replaced.GetCount() - 1; i >= 0; --i)
        if (int32_t rc = destination.RemoveColor(replaced.GetAt(i)))
            return rc;
    touched = 1;
    return 0;
}

// Writes the defaults to the database row first and then brings the loaded destination template
// into line with the same bytes. The two change flags are set last, so they stay as they were if
// any step fails. Empty defaults return 0 and write nothing.
int32_t TemplateCopier::StoreDefaults(IxVorgaben &defaults) {
    if (defaults.IsEmpty() || !defaults.GetData())
        return 0;
    bloData row;
    row.bloobjkeyi = m_destination->GetKey().vgbkeyi;
    row.blotyps = 0;
    row.blokavkeyi = 0;
    if (int32_t rc = ClientBlobMgr(m_factory).WriteObject(*defaults.GetData(), row.bloblob))
        return rc;
    if (int32_t rc = ClientBloMgr(m_factory).UpdateOrInsert(0, row))
        return rc;
    m_destination->SetPageWidth(defaults.GetPageWidth());
    m_destination->SetPageHeight(defaults.GetPageHeight());
    if (int32_t rc = m_destination->WriteBlob(row.bloblob))
        return rc;
    DefaultsChanged = 1;
    Changed = 1;
    return 0;
}

int32_t TemplateCopier::CopyObjects(ZTNotify *progress) {
    CopyDocTemplateMgr copier(m_factory);
    int32_t rc = copier.PrepareCopy(WithTemplateGroups, WithElementLayoutHierarchy, WithPageLayoutHierarchy,
                                    LocalizeGlobalTemplates, nullptr);
    // The mappings built while collecting have to reach the manager before the copy starts. The
    // loop stops at the first error, and the check below then skips the copy.
    for (int i = 0; i < kKeyPairCount && rc == 0; ++i)
        rc = copier.AddKeyMappings(kKeyPairClasses[i], m_keyPairs[i]);
    ZTObjArr failures;
    const vgbKeyObj destination = m_destination->GetKey();
    if (rc == 0)
        rc = copier.CopyObjects(&m_source, &destination, &m_copyList, &Changed, &StylesCopied, &failures, progress);
    // Defaults stored before a failing copy stay stored; the caller shows the failure.
    if (rc != 0)
        return rc;
    // The manager was given the address of Changed and may have overwritten it, so a change to the
    // defaults is entered again.
    if (DefaultsChanged)
        Changed = 1;
    // Objects that could not be copied are reported to the user, yet the run still counts as
    // successful. A nonzero result means that the copy as a whole failed.
    if (failures.GetCount() > 0)
        ReportCopyFailures(failures);
    return 0;
}

// Builds one line with a count per kind. For failures of class 3273, 3274 and one class not in the
// table, the first two share kind 3274 and show "(2)", and the third shows "(1)" under the text
// for other objects. No failures give an empty text.
ZTWString TemplateCopier::CopyFailuresText(const ZTObjArr &failures) {
    if (failures.GetCount() == 0)
        return ZTWString();
    ZTHashTable kinds(31);
    for (int32_t i = 0; i < failures.GetCount(); ++i) {
        // A null entry gets class 0, matches no row and is counted with the other objects under
        // kind 0.
        const int32_t classId = failures.GetAt(i) ? failures.GetAt(i)->GetClassId() : 0;
        int32_t kind = 0, text = kOtherObjectsText;
        for (const KindText &entry : kFailureKinds)
            if (entry.rowClass == classId || entry.keyClass == classId) {
                kind = entry.keyClass;
                text = entry.text;
            }
        auto *info = static_cast<CopyFailedInfo *>(kinds.Find(kind));
        if (!info) {
            info = new (std::nothrow) CopyFailedInfo(kind, GetTextById(text));
            // If the counter can't be created or inserted, it is deleted and this failure is left
            // out; the report goes on with the rest.
            if (!info || kinds.Insert(info) != 0) {
                delete info;
                continue;
            }
        }
        info->Count();
    }
    ZTWString message = GetTextById(kFailuresText);
    int32_t listed = 0;
    // The kinds appear in the order the hash table yields them, not in that of the failures or of
    // kFailureKinds.
    for (ZTHashObj *entry = kinds.First(); entry; entry = kinds.Next(), ++listed) {
        const auto *info = static_cast<const CopyFailedInfo *>(entry);
        if (listed > 0)
            message += u", ";
        message += info->GetText();
        message += u" (";
        message += ZTWStringFromInt(info->GetCount());
        message += u")";
    }
    return message;
}

void TemplateCopier::ReportCopyFailures(const ZTObjArr &failures) {
    const ZTWString text = CopyFailuresText(failures);
    // An empty text means there was nothing to report, so no dialog opens.
    if (!text.IsEmpty())
        ZTDiscard(IxModalAlert(text, 1, 3, 0), "a report with OK alone");
}

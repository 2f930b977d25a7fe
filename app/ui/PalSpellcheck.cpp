/*
 * Checks the selected text component with the spelling service, marks the findings in its story
 * and lets the user step through them, replace words and edit the dictionary. m_context holds the
 * current story's text, findings and position, and m_contexts remembers such a state per story;
 * UpdateContext keeps both in step with the host's selection. A finding is an offset and a length
 * that have to fit m_context.text and the story alike, so an edit changes both and shifts the
 * later findings. After a move to another finding, ShowCurrentResult has to run before Replace.
 */
#include "app/ui/PalSpellcheck.h"

#include "app/core/FrontDocumentSeam.h"
#include "app/core/StoryMarkEdits.h"
#include "app/contracts/IModuleApp.h"
#include "app/ui/AttachControls.h"
#include "base/core/container/ZTKeyArr.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/object/ZTErrors.h"
#include "datamodel/bloData.h"
#include "datamodel/kavData.h"
#include "datamodel/kvtData.h"
#include "datamodel/lanData.h"
#include "host/values/records/KomSlug.h"
#include "host/values/records/SpellMark.h"
#include "ix/core/IxAlert.h"
#include "ix/objects/IxHostKind.h"
#include "ix/objects/IxLayObj.h"
#include "ix/objects/IxLayObjUtils.h"
#include "ix/objects/IxLayoutUtils.h"
#include "ix/objects/IxStory.h"
#include "ix/objects/IxTextUtils.h"
#include "ix/objects/IxUIDRefList.h"
#include "ix/storage/IxSlugUtils.h"
#include "ix/utils/IxDocUtils.h"
#include "ix/utils/IxMarkTextUtils.h"
#include "ix/utils/IxUIUtils.h"
#include "ix/window/IxEdit.h"
#include "ix/window/IxImageButton.h"
#include "ix/window/IxListBox.h"
#include "ix/window/IxPalleteUtils.h"
#include "managers/objects/Document.h"
#include "managers/proxies/CentralConfig.h"
#include "managers/proxies/ClientBlobMgr.h"
#include "managers/proxies/ClientKavMgr.h"
#include "managers/proxies/ClientKvtMgr.h"
#include "managers/proxies/ClientLanMgr.h"
#include "managers/proxies/ClientRightsMgr.h"
#include "managers/proxies/ClientSpellMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "services/soap/SpellResults.h"

#include <new>

namespace pal_spellcheck {

// The tools under which the palette works on the text: the text tool's kind.
constexpr int16_t kTextTools = 2;
// The buttons' pictures in the host's resources, in widget order.
constexpr int32_t kPictures[7] = {30144, 30145, 30146, 30147, 30148, 30149, 30150};
// The list box's two host resources.
constexpr int32_t kListSingular = 30151, kListPlural = 30152;
// The blob kind of a component's stored layout object.
constexpr int32_t kLayoutBlob = 2;

// The wait cursor while the service checks, hidden again on every way out.
class WaitCursor {
public:
    WaitCursor() { ZTDiscard(IxUIUtils::SetWaitCursor(1), "a cursor not shown changes nothing"); }
    ~WaitCursor() { ZTDiscard(IxUIUtils::SetWaitCursor(0), "a cursor not hidden changes nothing"); }
    // A copy would hide the cursor in its own destructor while the first object still waits.
    WaitCursor(const WaitCursor &) = delete;
    WaitCursor &operator=(const WaitCursor &) = delete;
};

} // namespace pal_spellcheck

namespace psc = pal_spellcheck;

PalSpellcheck::PalSpellcheck(IModuleApp &app)
    : PalBasePalette(app, kWindowId, kResourceId, kParentWindowId, kTitleTextId, kConfigId) {}

PalSpellcheck::~PalSpellcheck() {
    // The list box goes with the palette's controls, after the model: it lets go of it first.
    if (m_list)
        m_list->SetListData(nullptr);
}

DataModelFactory *PalSpellcheck::Factory() const {
    return GetApp().GetDataModelFactory();
}

// Button i gets the widget id kCheck + i. kPictures and the enable array in UpdateControls are
// indexed by the same i, so a new button needs the same place in each. If a control is missing or
// cannot be attached, the members all end up null, which the other methods test for.
void PalSpellcheck::CreateControls() {
    IxControl *made[9] = {};
    for (int32_t i = 0; i < 7; ++i)
        made[i] = m_buttons[i] = new (std::nothrow) IxImageButton(this, view_pal_spellcheck::kCheck + i, -1, -1);
    made[7] = m_replacement = new (std::nothrow) IxEdit(this, view_pal_spellcheck::kReplacement, 0);
    made[8] = m_list = new (std::nothrow) IxListBox(this, view_pal_spellcheck::kSuggestions);
    for (IxControl *control : made)
        if (!control) {
            for (IxControl *c : made)
                delete c;
            for (IxImageButton *&b : m_buttons)
                b = nullptr;
            m_replacement = nullptr;
            m_list = nullptr;
            IxErrorAlert(ZTErr::ALLOCERR);
            return;
        }
    // AttachControls shows its error itself.
    if (AttachControls({made[0], made[1], made[2], made[3], made[4], made[5], made[6], made[7], made[8]}) != 0) {
        for (IxImageButton *&b : m_buttons)
            b = nullptr;
        m_replacement = nullptr;
        m_list = nullptr;
        return;
    }
    m_list->SetDisplayParams(psc::kListSingular, psc::kListPlural);
    m_entries.Clear();
    if (const int32_t rc = m_model.SetEntries(m_entries))
        IxErrorAlert(rc);
    m_list->SetListData(&m_model);
}

void PalSpellcheck::InitControls() {
    for (int32_t i = 0; i < 7; ++i)
        if (m_buttons[i]) {
            m_buttons[i]->SetValue(psc::kPictures[i]);
            m_buttons[i]->Enable(0);
        }
    if (m_list)
        m_list->Show(1);
    SetTitle(TextOf(kTitleTextId));
}

void PalSpellcheck::GetSizeLimits() {
    m_minWidth = 150;
    m_minHeight = 150;
    m_maxWidth = 2500;
    m_maxHeight = 1000;
}

// Stacks the button row, the replacement field and the list. With a width of 200 and a row ending
// at 30 the field runs from 4, 33 to 196, 51, and the list starts at 54 and takes the rest. The
// loop needs the ids from kCheck to kNext to be consecutive.
void PalSpellcheck::ApplyPaletteConfig(int32_t width, int32_t height, IxPaletteConfig &config) {
    ZTKeyArr row;
    for (int32_t id = view_pal_spellcheck::kCheck; id <= view_pal_spellcheck::kNext; ++id)
        if (row.Add(id) != 0)
            return;
    int32_t rowBottom = 0;
    if (const int32_t rc = IxPalleteUtils::CreatePaletteMenu(this, row, config, width, rowBottom); rc != 0) {
        IxErrorAlert(rc);
        return;
    }
    if (m_replacement)
        m_replacement->SetFrame(4, rowBottom + 3, 4 + (width - 8), rowBottom + 3 + 18);
    if (m_list)
        m_list->SetFrame(0, rowBottom + 24, width, height);
}

// Succeeds for exactly one selected item that is a text frame with a story. length is end minus
// start, not the textLength the host also gives. frame and story may already be set when it
// returns false, which is why UpdateContext clears them then.
bool PalSpellcheck::SelectedTextFrame(IxUIDRef &frame, IxUIDRef &story, int32_t &length) const {
    IxUIDRefList selected;
    if (!IxLayoutUtils::GetSelection(&selected, 0) || selected.GetCount() != 1)
        return false;
    frame = *selected.GetAt(0);
    if (!IxLayObjUtils::IsTextFrame(frame))
        return false;
    int32_t start = 0, end = 0, textLength = 0;
    if (IxTextUtils::GetStoryOfFrame(frame, story, start, end, textLength) != 0 || story.IsNull())
        return false;
    length = end - start;
    return true;
}

// Reads the component and variant keys from the frame's slug and refuses other component types.
// The length is not looked at, so an empty frame passes here and is skipped in CheckComponentText.
bool PalSpellcheck::SelectedComponentFrame(int32_t &komkeyi, int32_t &komkavkeyi) const {
    IxUIDRef frame, story;
    int32_t length = 0;
    if (!SelectedTextFrame(frame, story, length))
        return false;
    KomSlug slug;
    if (!IxSlugUtils::GetSlug(frame, slug) || (slug.komtype != kTextComponent && slug.komtype != kCopyTextBox))
        return false;
    komkeyi = slug.komkey;
    komkavkeyi = slug.kavkey;
    return true;
}

// An entry that exists for the story is overwritten even by an unchecked state; a new one is added
// when the story was checked and has text. The copy is left to m_contexts once Add has returned 0,
// and deleted here before that. If stored stays false after a change, UpdateContext resets the
// findings.
void PalSpellcheck::StoreContext(bool &stored) {
    stored = false;
    if (m_context.story.IsNull())
        return;
    const int32_t at = m_contexts.FindStory(m_context.story);
    if (at >= 0) {
        stored = m_contexts.At(at)->CopyFrom(m_context) == 0;
        return;
    }
    if (!m_context.checked || m_context.textLength <= 0)
        return;
    auto *copy = new (std::nothrow) SpellcheckContext();
    if (!copy || copy->CopyFrom(m_context) != 0 || m_contexts.Add(copy) != 0) {
        delete copy;
        return;
    }
    stored = true;
}

// Moves m_context to the frame selected in the host: the old story's state is saved, a remembered
// state of the new story is loaded, and the new document, frame, story and length are written over
// it. With force this also runs for an unchanged selection, which is how ShowCurrentResult saves
// the findings. Losing the selection within one document does not count as a change, so the
// findings stay. Without a front document the remembered states are dropped.
bool PalSpellcheck::UpdateContext(int32_t force) {
    IxUIDRef front;
    if (!IxDocUtils::GetFrontDocument(front)) {
        m_contexts.Clear();
        m_context.Reset();
        return false;
    }
    bool changed = front != m_context.document;
    IxUIDRef frame, story;
    int32_t length = 0;
    if (SelectedTextFrame(frame, story, length) && length > 0) {
        if (frame != m_context.textFrame || story != m_context.story) {
            changed = true;
            if (!force) {
                // Clearing checked keeps StoreContext from adding the story being left if it is
                // not remembered yet; one already held is still updated.
                m_context.checked = 0;
                m_context.textLength = length;
            }
        }
    } else {
        frame.Clear();
        story.Clear();
        length = 0;
    }
    // Has to come before the new frame and story are written below, or the old findings would be
    // saved under the new story.
    if ((force || changed) && !m_context.story.IsNull()) {
        bool stored = false;
        StoreContext(stored);
        const int32_t at = story.IsNull() ? -1 : m_contexts.FindStory(story);
        if (at >= 0)
            ZTDiscard(m_context.CopyFrom(*m_contexts.At(at)), "short of memory the findings stay empty");
    }
    m_context.document = front;
    m_context.textFrame = frame;
    m_context.story = story;
    m_context.textLength = length;
    if (changed) {
        bool stored = false;
        StoreContext(stored);
        if (!stored) {
            // A story never checked is not remembered: only the document stays.
            const int32_t komkeyi = m_context.komkeyi, komkavkeyi = m_context.komkavkeyi,
                          checked = force ? m_context.checked : 0;
            // Reset drops the findings of the story before, which would otherwise be offered for
            // the new frame. With force the component keys and the checked flag are put back,
            // because CheckComponentText has just set them.
            m_context.Reset();
            m_context.document = front;
            m_context.textFrame = frame;
            m_context.story = story;
            m_context.textLength = length;
            if (force) {
                m_context.komkeyi = komkeyi;
                m_context.komkavkeyi = komkavkeyi;
                m_context.checked = checked;
            }
        }
    }
    if (force || changed)
        ShowSuggestions();
    return changed;
}

// Goes from the general to the particular: de_DE, then the configured default, then the language
// of the variant's type by way of the kav, kvt and lan rows. A key of 0 on the way ends the walk
// with 0 and the language found so far. A row that fails to load returns its error, and language
// still holds the default.
int32_t PalSpellcheck::ReadLanguage(int32_t komkavkeyi, ZTWString &language) {
    DataModelFactory *factory = Factory();
    language = ZTWString(u"de_DE");
    if (!factory)
        return 0;
    ZTWString configured;
    CentralConfig(factory).GetDefaultLanguage(configured);
    if (!configured.IsEmpty())
        language = configured;
    int32_t variant = komkavkeyi;
    // A global component is checked in the language of the front document's variant.
    if (variant == 0)
        if (const Document *document = GetFrontDocDbContext(factory))
            variant = document->GetVariantKavKeyValue();
    if (variant == 0)
        return 0;
    kavData kav;
    if (const int32_t rc = ClientKavMgr(factory).LoadByKey(kavKeyObj(variant), kav))
        return rc;
    // A variant without a type has no language of its own.
    if (kav.kavkvtkeyi == 0)
        return 0;
    kvtData kvt;
    if (const int32_t rc = ClientKvtMgr(factory).LoadByKey(kvtKeyObj(kav.kavkvtkeyi), kvt))
        return rc;
    if (kvt.kvtlankeyi == 0)
        return 0;
    lanData lan;
    if (const int32_t rc = ClientLanMgr(factory).LoadByKey(lanKeyObj(kvt.kvtlankeyi), lan))
        return rc;
    if (!lan.lanlocc.IsEmpty())
        language = lan.lanlocc;
    return 0;
}

// Takes marks off by writing a mark of 0 over their range. After one from 10 to 15 the search goes
// on at 15, after an empty one at 10 it goes on at 11. The first error ends it and leaves the
// later marks in place.
int32_t PalSpellcheck::ClearSpellMarks() {
    int32_t position = 0, start = 0, end = 0;
    SpellMark found(1);
    while (IxMarkTextUtils::GetNextMark(m_context.story, position, start, end, found)) {
        SpellMark none(0);
        if (const int32_t rc = IxMarkTextUtils::CreateMark(m_context.story, start, end - start, none))
            return rc;
        // Always forward: a mark that cannot be taken off is not met again.
        position = end > start ? end : start + 1;
    }
    return 0;
}

// Checks the story of the frame selected now; the keys serve to find the language and the stored
// layout. They and the checked flag are set after ClearResults, which would wipe them, and before
// UpdateContext, which needs the flag to remember the story.
int32_t PalSpellcheck::CheckComponentText(int32_t komkeyi, int32_t komkavkeyi) {
    const int32_t wasShown = IsShown();
    ClearResults();
    m_context.komkeyi = komkeyi;
    m_context.komkavkeyi = komkavkeyi;
    m_context.checked = 1;
    if (!wasShown)
        ShowPanel();
    if (m_list && !m_list->IsVisible())
        m_list->Show(1);
    UpdateContext(1);
    int32_t rc = 0;
    DataModelFactory *factory = Factory();
    // UpdateContext leaves the story null unless one text frame with text is selected. In that
    // case, or with a single character, nothing is checked and the result is 0.
    if (factory && !m_context.story.IsNull() && m_context.textLength > 1) {
        rc = ReadLanguage(komkavkeyi, m_context.language);
        // The component's stored layout as the session has it: each of its stories is checked against
        // the frame's story.
        IxLayObj layout(IxHostKind::Host);
        if (rc == 0)
            rc = layout.GetData() ? ClientBlobMgr(factory).ReadBlobObject(
                                        bloKeyObj(komkeyi, psc::kLayoutBlob, komkavkeyi), 1, *layout.GetData())
                                  : ZTErr::ALLOCERR;
        m_context.text = ZTWString();
        for (int32_t s = 0; rc == 0 && s < layout.GetStoryCount(); ++s)
            rc = CheckStory(factory, layout, s);
    }
    ShowSuggestions();
    // Besides showing the current finding this saves the findings under their story, since the
    // state saved before the check was still empty. The buttons come last because they depend on
    // the findings.
    ShowCurrentResult();
    UpdateControls();
    return rc;
}

void PalSpellcheck::RefreshDocument() const {
    if (!m_context.textFrame.IsNull())
        ZTDiscard(IxDocUtils::RefreshDocumentOfItems(IxUIDRefList(m_context.textFrame)),
                  "the marks stand; the view catches up later");
}

// The old marks go first, so that words put right since the last check do not stay marked. The
// text is read anew from the story, because the findings' offsets count in exactly the string that
// is sent to the service.
int32_t PalSpellcheck::CheckStory(DataModelFactory *factory, const IxLayObj &layout, int32_t index) {
    int32_t rc = ClearSpellMarks();
    RefreshDocument();
    if (rc == 0)
        rc = layout.GetStory(index, m_context.storyCopy);
    if (rc == 0)
        rc = IxTextUtils::GetStoryText(m_context.story, 0, m_context.textLength, m_context.text);
    if (rc == 0 && m_context.text.GetLength() > 1) {
        psc::WaitCursor wait;
        m_context.findings.Clear();
        int32_t count = 0;
        rc = ClientSpellMgr(factory).CheckSpelling(m_context.language, m_context.text, m_context.findings, count);
        m_context.findingCount = rc == 0 ? count : 0;
    }
    // Marks take no characters on this host, so a finding's mark lies where its word does: no
    // other mark of the story moves it.
    for (int32_t i = 0; rc == 0 && i < m_context.findings.GetCount(); ++i) {
        SpellResults *finding = m_context.findings.At(i);
        // In the text Das Hauss a finding with begin 4 and length 5 gets the word Hauss, and the
        // same two numbers place its mark. A mark that cannot be set ends the loop with its error,
        // and those set before it stay.
        finding->SetWord(m_context.text.Mid(finding->GetBegin(), finding->GetLength()));
        SpellMark mark(1);
        rc = IxMarkTextUtils::CreateMark(m_context.story, finding->GetBegin(), finding->GetLength(), mark);
    }
    RefreshDocument();
    return rc;
}

void PalSpellcheck::OnActivate() {
    m_model.RedrawView();
    UpdateControls();
}

// Without a current finding the list becomes empty. Empty suggestions are skipped, but the entry's
// key keeps the slot number counted from 1: if the first and third slots are filled, rows 0 and 1
// get the keys 1 and 3. OnControlEvent uses the list's row as an index into m_entries, so the two
// have to be filled together.
void PalSpellcheck::ShowSuggestions() {
    m_entries.Clear();
    if (const SpellResults *finding = m_context.Current())
        for (int32_t i = 0; i < SpellResults::kSuggestionCount; ++i)
            if (!finding->GetSuggestion(i).IsEmpty())
                ZTDiscard(m_entries.Add(finding->GetSuggestion(i), i + 1),
                          "a suggestion short of memory is not offered");
    ZTDiscard(m_model.SetEntries(m_entries), "the list shows what it could take");
    m_model.RedrawView();
}

// Sets m_context.word, which Replace compares the findings with and UpdateControls compares the
// field with. Without a current finding it returns at once, and the word and the field stay as
// they were.
void PalSpellcheck::ShowCurrentResult() {
    const SpellResults *finding = m_context.Current();
    if (!finding)
        return;
    m_context.word = m_context.text.Mid(finding->GetBegin(), finding->GetLength());
    SetReplacement(m_context.word);
    if (m_replacement)
        m_replacement->SelectAll();
    ZTDiscard(
        IxTextUtils::SetTextSelection(m_context.story, finding->GetBegin(), finding->GetBegin() + finding->GetLength()),
        "the word is shown in the field even where the story cannot show it");
    UpdateContext(1);
}

// Replaces the current finding or, with all, the findings from the current one on that have the
// same word; earlier ones are not visited. An empty replacement returns 0, so a word cannot be
// deleted this way.
int32_t PalSpellcheck::Replace(const ZTWString &replacement, int32_t all) {
    DataModelFactory *factory = Factory();
    if (!factory || !m_context.Current() || replacement.IsEmpty())
        return 0;
    const ZTWString word = m_context.word;
    int32_t i = m_context.currentFinding;
    while (i < m_context.findings.GetCount()) {
        SpellResults *finding = m_context.findings.At(i);
        const int32_t begin = finding->GetBegin(), length = finding->GetLength();
        const bool same =
            m_context.text.GetLength() >= begin + length && m_context.text.Mid(begin, length).Compare(word) == 0;
        if (same) {
            m_context.text.Delete(begin, length);
            m_context.text.Insert(replacement, begin);
            IxStory content(IxHostKind::Host);
            if (const int32_t rc = content.AppendText(replacement))
                return rc;
            int32_t inserted = 0;
            if (const int32_t rc =
                    ReplaceStoryTextKeepingMarks(m_context.story, begin, length, content, nullptr, &inserted))
                return rc;
            RefreshDocument();
            // Replacing Hauss by Haus gives d = -1: this finding's length becomes 4, and one that
            // began at 20 now begins at 19. Without the shift later marks and replacements would
            // hit the wrong characters.
            const int32_t d = inserted - length;
            if (d != 0) {
                finding->SetLength(inserted);
                for (int32_t k = i + 1; k < m_context.findings.GetCount(); ++k)
                    m_context.findings.At(k)->SetBegin(m_context.findings.At(k)->GetBegin() + d);
            }
            // The replacement counts as right when the service finds nothing in it, or only
            // the case of its first suggestion differs.
            SpellResultsArr check;
            int32_t count = 0;
            // A failed call counts as not correct: the finding and its mark stay, and Replace
            // itself still returns 0.
            const int32_t rc = ClientSpellMgr(factory).CheckSpelling(m_context.language, replacement, check, count);
            bool correct = rc == 0;
            if (correct && count > 0 && check.GetCount() > 0)
                correct = replacement.Lower().Compare(check.At(0)->GetSuggestion(0).Lower()) == 0;
            if (!correct) {
                if (i < m_context.findings.GetCount() - 1)
                    ++m_context.currentFinding;
            } else {
                SpellMark none(0);
                const int32_t cleared =
                    IxMarkTextUtils::CreateMark(m_context.story, finding->GetBegin(), finding->GetLength(), none);
                RefreshDocument();
                if (cleared == 0) {
                    // The next finding slides into index i, so the loop continues without adding
                    // one. After a single replacement the current index already points to that
                    // next finding.
                    m_context.findings.RemoveFinding(i);
                    m_context.findingCount = m_context.findings.GetCount();
                    if (!all)
                        break;
                    continue;
                }
            }
            if (!all)
                break;
        }
        if (!all && !same)
            break;
        ++i;
    }
    // Removing the last finding leaves the index one past the end: of three findings, removing
    // index 2 makes 1 the current one. An empty list gives 0.
    if (m_context.currentFinding >= m_context.findings.GetCount())
        m_context.currentFinding = m_context.findings.GetCount() > 0 ? m_context.findings.GetCount() - 1 : 0;
    return 0;
}

bool PalSpellcheck::MayEditDictionary() const {
    DataModelFactory *factory = Factory();
    return factory && GetApp().IsLoggedIn() && ClientRightsMgr(factory).MayUseRights4Bit6() != 0;
}

bool PalSpellcheck::IsSuggestion(const ZTWString &text) const {
    for (int32_t i = 0; i < m_entries.GetCount(); ++i)
        if (m_entries.GetTextAt(i)->Compare(text) == 0)
            return true;
    return false;
}

// A word the list offers returns 0 without a call, as the service suggested it itself. Adding a
// word does not touch the findings, so it stays marked until the story is checked again.
int32_t PalSpellcheck::AddWord() {
    const ZTWString text = GetReplacement();
    if (text.IsEmpty() || IsSuggestion(text))
        return 0;
    // The buttons' state is not the guard: the right is asked again here.
    if (!MayEditDictionary())
        return ZTErr::FILE_PERM;
    return ClientSpellMgr(Factory()).AddNewWord(m_context.language, text);
}

int32_t PalSpellcheck::DeleteWord() {
    const ZTWString text = GetReplacement();
    if (text.IsEmpty())
        return 0;
    if (!MayEditDictionary())
        return ZTErr::FILE_PERM;
    return ClientSpellMgr(Factory()).DeleteWord(m_context.language, text);
}

// Resets the current state but not m_contexts, and leaves the marks in the story, which CheckStory
// takes off later.
void PalSpellcheck::ClearResults() {
    m_context.Reset();
    m_entries.Clear();
    ZTDiscard(m_model.SetEntries(m_entries), "the list shows what it could take");
    SetReplacement(ZTWString());
}

ZTWString PalSpellcheck::GetReplacement() const {
    ZTWString text;
    if (m_replacement)
        m_replacement->GetText(text);
    return text;
}

void PalSpellcheck::SetReplacement(const ZTWString &text) {
    if (m_replacement)
        m_replacement->SetText(text);
}

// Follows the host's selection before anything else, since the buttons depend on the findings of
// the story selected now. The panel is hidden when the configuration switches spell checking off.
void PalSpellcheck::UpdateControls() {
    const bool changed = UpdateContext(0);
    DataModelFactory *factory = Factory();
    const bool loggedIn = factory && GetApp().IsLoggedIn();
    if (loggedIn && !CentralConfig(factory).GetUseSpellchecking()) {
        if (IsShown())
            HidePanel();
    }
    const bool tools = IxLayoutUtils::IsToolActive(psc::kTextTools) != 0;
    const bool right = loggedIn && MayEditDictionary();
    IxUIDRef front;
    const bool document = IxDocUtils::GetFrontDocument(front) != 0;
    ZTWString text;
    bool differs = false, canAdd = false, canDelete = false, canCheck = false;
    if (loggedIn && document) {
        text = GetReplacement();
        // Replacing needs a checked component, an active text tool and a field that differs from
        // the finding's word, as the same word again would change nothing.
        differs = m_context.komkeyi != 0 && !text.IsEmpty() && tools && text.Compare(m_context.word) != 0;
        canAdd = right && !text.IsEmpty() && !IsSuggestion(text);
        canDelete = right && !text.IsEmpty();
        int32_t komkeyi = 0, komkavkeyi = 0;
        canCheck = tools && SelectedComponentFrame(komkeyi, komkavkeyi);
    } else {
        // Logged out or without a document: nothing of the last check stays to be replaced,
        // and the palette is not redrawn for it.
        m_context.Reset();
        m_entries.Clear();
        m_model.ClearWithoutRedraw();
        SetReplacement(ZTWString());
    }
    if (changed) {
        SetReplacement(m_context.word);
        ShowSuggestions();
        text = GetReplacement();
    }
    const int32_t count = m_context.findings.GetCount(), current = m_context.currentFinding;
    const bool has = !text.IsEmpty();
    // In the order of m_buttons. With three findings the current index 0 allows next, 1 both
    // directions and 2 previous; with a single finding neither is on.
    const bool enable[7] = {loggedIn && canCheck,
                            loggedIn && count > 0 && has && differs,
                            loggedIn && count > 0 && has && differs,
                            loggedIn && has && canAdd,
                            loggedIn && has && canDelete,
                            loggedIn && count > 1 && current > 0,
                            loggedIn && count > 1 && current < count - 1};
    for (int32_t i = 0; i < 7; ++i)
        if (m_buttons[i])
            m_buttons[i]->Enable(enable[i] ? 1 : 0);
    if (m_replacement)
        m_replacement->Enable(loggedIn ? 1 : 0);
    if (m_list)
        m_list->Enable(loggedIn ? 1 : 0);
}

void PalSpellcheck::OnControlEvent(int32_t widgetId, int32_t event) {
    (void)event;
    int32_t rc = 0;
    switch (widgetId) {
    case view_pal_spellcheck::kSuggestions: {
        const int32_t row = m_list ? m_list->GetSelectedRow() : -1;
        // Choosing a suggestion fills the field and no more; the story changes with one of the
        // replace buttons. The row is -1 without a list box, so it is checked before it serves as
        // an index.
        if (m_context.Current() && row >= 0 && row < m_entries.GetCount()) {
            SetReplacement(*m_entries.GetTextAt(row));
            if (m_replacement)
                m_replacement->SelectAll();
        }
        break;
    }
    case view_pal_spellcheck::kCheck: {
        int32_t komkeyi = 0, komkavkeyi = 0;
        IxUIDRef front;
        if (IxDocUtils::GetFrontDocument(front) && SelectedComponentFrame(komkeyi, komkavkeyi))
            rc = CheckComponentText(komkeyi, komkavkeyi);
        break;
    }
    case view_pal_spellcheck::kReplace:
    case view_pal_spellcheck::kReplaceAll: {
        const ZTWString text = GetReplacement();
        if (!text.IsEmpty()) {
            rc = Replace(text, widgetId == view_pal_spellcheck::kReplaceAll ? 1 : 0);
            // Runs after an error too, since some of the replacements may already be done; the
            // alert follows at the end.
            ShowSuggestions();
            ShowCurrentResult();
            UpdateControls();
        }
        break;
    }
    case view_pal_spellcheck::kAddWord:
        rc = AddWord();
        break;
    case view_pal_spellcheck::kDeleteWord:
        rc = DeleteWord();
        break;
    case view_pal_spellcheck::kPrevious:
    case view_pal_spellcheck::kNext:
        if (widgetId == view_pal_spellcheck::kPrevious && m_context.currentFinding > 0)
            --m_context.currentFinding;
        if (widgetId == view_pal_spellcheck::kNext && m_context.currentFinding < m_context.findings.GetCount() - 1)
            ++m_context.currentFinding;
        ShowSuggestions();
        // Without this step m_context.word would still be the former finding's, and Replace would
        // see a different word and do nothing.
        ShowCurrentResult();
        UpdateControls();
        break;
    default:
        break;
    }
    if (rc != 0)
        IxErrorAlert(rc);
}

/*
 * Lets the user pick keywords for an image from an offer filtered by project type and asset type.
 * Setup has to run before the controls are initialized: it loads the asset types, then the offer,
 * and resolves the image's current keys into m_choice. A user action changes m_choice or a filter,
 * and Refill then rebuilds both list models from m_offered and m_choice. The chosen keywords
 * outlive a change of filter because LoadOffered carries them over into the new choice object.
 * Afterwards GetChosenKeywords returns the keys and their words.
 */
#include "modules/picturesui/dialogs/DlgImageKeyWords.h"

#include "app/contracts/IModContext.h"
#include "app/contracts/LanguageContext.h"
#include "app/core/ModContextPtr.h"
#include "app/ui/AttachControls.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/list/MCVarData2.h"
#include "base/core/misc/ZTTextHandler.h"
#include "base/core/object/ZTErrors.h"
#include "data/views/ImageKeyWords.h"
#include "datamodel/bkzData.h"
#include "datamodel/btyData.h"
#include "datamodel/ktyData.h"
#include "datamodel/lanData.h"
#include "datamodel/slwData.h"
#include "ix/core/IxAlert.h"
#include "ix/core/IxTexts.h"
#include "ix/window/IxButton.h"
#include "ix/window/IxListBox.h"
#include "ix/window/IxPopup.h"
#include "ix/window/IxStaticText.h"
#include "managers/objects/ImageType.h"
#include "managers/proxies/ClientBkzMgr.h"
#include "managers/proxies/ClientSlwMgr.h"
#include "managers/proxies/ImageTypeMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "platform/sys/Memory.h"

#include <algorithm>
#include <new>

namespace vesk::modPict {

namespace dlg_image_keywords {

// kColumn is both the column id that InitControls adds and the key of the cells that Refill fills,
// so the two have to stay equal for the words to appear in the column.
constexpr int32_t kCommonText = 0x10063, kOfferedTitle = 0x60204, kChosenTitle = 0x60205, kColumn = 1;
constexpr int32_t kLabels[2][2] = {{view_image_key_words::kProjectType, 0x6D0002},
                                   {view_image_key_words::kAssetType, 0x6D0004}};

// Whether a keyword row exists, for the asset's keywords that the offer lacks.
class SlwReader : public ImageKeywordChoice::Reader {
public:
    explicit SlwReader(DataModelFactory *factory) : m_factory(factory) {}
    // A row that cannot be loaded counts as missing, whatever the reason, and so does any row
    // without a factory; the return code stays 0, so Resolve gets no error from here.
    int32_t Exists(const KeywordPair &pair, bool &exists) override {
        slwData row;
        exists = m_factory && ClientSlwMgr(m_factory).LoadByKey(slwKeyObj(pair.key, pair.language), row) == 0;
        return 0;
    }

private:
    DataModelFactory *m_factory;
};

// Sorts the list by text and puts the common entry with key 0 in front of it. The sort comes first
// so that the common entry stays at index 0 whatever its text; an empty list ends up with that one
// entry. The callers rely on index 0 meaning "no restriction", as when a popup falls back to it.
int32_t WithCommonFirst(LBArray2 &list) {
    if (const int32_t rc = list.SortByText(1))
        return rc;
    LBArray2 sorted;
    if (const int32_t rc = sorted.Add(GetTextById(kCommonText), 0))
        return rc;
    for (int32_t i = 0; i < list.GetCount(); ++i)
        if (const int32_t rc = sorted.Add(*list.GetTextAt(i), list.GetKeyAt(i)))
            return rc;
    list.Clear();
    return list.CopyFrom(sorted);
}

} // namespace dlg_image_keywords

namespace dik = dlg_image_keywords;

DlgImageKeyWords::DlgImageKeyWords() : IxDialog(kWindowId, kResourceId, kTitleText, 0) {}

// The dialog owns both models and the lists merely refer to them, so the lists are detached before
// the models are deleted; otherwise a list that is still alive would point at freed memory.
DlgImageKeyWords::~DlgImageKeyWords() {
    if (m_offeredList)
        m_offeredList->SetListData(nullptr);
    if (m_chosenList)
        m_chosenList->SetListData(nullptr);
    psys::Delete(m_offeredModel);
    psys::Delete(m_chosenModel);
}

int32_t DlgImageKeyWords::Setup(DataModelFactory *factory, const ZTKeyArr &current, const LBArray2 &projectTypes,
                                int32_t projectType, int32_t language, int32_t filter, int32_t assetType) {
    m_factory = factory;
    m_projectType = projectType;
    m_language = language;
    m_filter = filter;
    m_assetTypeOfAsset = assetType;
    // The order matters: LoadAssetTypes may reset m_filter, LoadOffered queries with that filter
    // and creates m_choice, and Resolve below needs m_choice. The first error ends the chain.
    int32_t rc = m_projectTypes.CopyFrom(projectTypes);
    if (rc == 0)
        rc = LoadAssetTypes();
    if (rc == 0)
        rc = LoadOffered();
    if (rc != 0)
        return rc;
    std::vector<int32_t> keys;
    for (int32_t i = 0; i < current.GetCount(); ++i)
        keys.push_back(current.GetAt(i));
    dik::SlwReader reader(m_factory);
    // The current keywords come as bare keys without a language; Resolve turns them into pairs and
    // asks the reader about those that the offer lacks.
    rc = m_choice->Resolve(keys, reader);
    if (rc == 0)
        rc = dik::WithCommonFirst(m_projectTypes);
    return rc;
}

int32_t DlgImageKeyWords::ListAssetTypes() {
    if (!m_factory)
        return 0;
    // The names are shown in the language the user works in, not in the keywords' language.
    LanguageContext current;
    if (ModContextPtr context; context)
        context->GetLanguage(current);
    const int32_t language = current.m_contentLanguage.lankeyi;
    ImageTypeMgr types(m_factory);
    // An asset that already has a type is offered that type alone, whatever the project type; a
    // type that resolves to null adds nothing.
    if (m_assetTypeOfAsset != 0) {
        ImageType *type = nullptr;
        if (const int32_t rc = types.GetImageType(m_assetTypeOfAsset, type))
            return rc;
        return type ? m_assetTypes.Add(type->GetName(language), m_assetTypeOfAsset) : 0;
    }
    ZTObjArr assigned;
    if (const int32_t rc = ClientBkzMgr(m_factory).LoadKeysByKty(ktyKeyObj(m_projectType), assigned))
        return rc;
    for (int32_t i = 0; i < assigned.GetCount(); ++i) {
        const auto *key = dynamic_cast<const bkzKeyObj *>(assigned.GetAt(i));
        ImageType *type = nullptr;
        // An assignment of an asset type that is gone offers nothing.
        if (!key || m_assetTypes.FindKey(key->bkzbtykeyi) >= 0 || types.GetImageType(key->bkzbtykeyi, type) != 0 ||
            !type)
            continue;
        if (const int32_t rc = m_assetTypes.Add(type->GetName(language), key->bkzbtykeyi))
            return rc;
    }
    // A project type without a usable assignment lists all asset types instead of none. Project
    // type 0, the common entry, gets no such fallback.
    if (m_assetTypes.GetCount() == 0 && m_projectType != 0)
        return types.ListImageTypeNamesIn(language, m_assetTypes);
    return 0;
}

// On failure the list is left empty rather than half filled. On success key 0 is in it, so a
// filter that the new list lacks can drop to 0: with the keys 0, 7 and 9, a filter of 12 becomes 0
// and a filter of 7 stays.
int32_t DlgImageKeyWords::LoadAssetTypes() {
    m_assetTypes.Clear();
    int32_t rc = ListAssetTypes();
    if (rc == 0)
        rc = dik::WithCommonFirst(m_assetTypes);
    if (rc != 0) {
        m_assetTypes.Clear();
        return rc;
    }
    if (m_assetTypes.FindKey(m_filter) < 0)
        m_filter = 0;
    return 0;
}

// Rebuilds the offer for m_filter and m_language. A failed query returns before m_choice is
// replaced, so the chosen keywords are not lost.
int32_t DlgImageKeyWords::LoadOffered() {
    m_offered.clear();
    if (m_factory) {
        ZTObjArr rows;
        if (const int32_t rc = ClientSlwMgr(m_factory).LoadByBtyAndLanguage(ktyKeyObj(), btyKeyObj(m_filter),
                                                                            lanKeyObj(m_language), rows))
            return rc;
        for (int32_t i = 0; i < rows.GetCount(); ++i)
            if (const auto *row = dynamic_cast<const slwData *>(rows.GetAt(i)); row && row->slwkeyi != 0)
                m_offered.push_back({{row->slwkeyi, row->slwlankeyi}, row->slwworc});
        // The comparison ignores case, and the stable sort leaves words that differ only in case
        // in the order in which they were loaded.
        std::stable_sort(m_offered.begin(), m_offered.end(), [](const OfferedKeyword &a, const OfferedKeyword &b) {
            return a.word.CompareNoCase(b.word) < 0;
        });
    }
    // The choice object is built around one offer, so a new offer needs a new object; the chosen
    // pairs are taken out first and put back after. On the first call there is no choice yet and
    // the list is empty.
    std::vector<KeywordPair> chosen;
    if (m_choice)
        chosen = m_choice->GetChosen();
    m_choice = std::make_unique<ImageKeywordChoice>(m_language, m_offered);
    m_choice->SetChosen(chosen);
    return 0;
}

// Takes the word from the offer when it is there and loads the row otherwise, which covers chosen
// keywords outside the present filter. Without a factory the word is left as passed in, so callers
// pass an empty one.
int32_t DlgImageKeyWords::WordOf(const KeywordPair &pair, ZTWString &word) const {
    for (const OfferedKeyword &offered : m_offered)
        if (offered.pair == pair) {
            word = offered.word;
            return 0;
        }
    slwData row;
    if (!m_factory)
        return 0;
    if (const int32_t rc = ClientSlwMgr(m_factory).LoadByKey(slwKeyObj(pair.key, pair.language), row))
        return rc;
    word = row.slwworc;
    return 0;
}

// Rebuilds both lists from scratch. A chosen keyword stays in the offered list too. With A, B, C
// on offer and C, X, A chosen, the left list shows A, B, C and the right one A, C, X.
int32_t DlgImageKeyWords::Refill() {
    m_offeredModel->ClearAllRows();
    m_chosenModel->ClearAllRows();
    auto add = [](MCVarData2 *model, int32_t key, const ZTWString &text) {
        LBArray2 cells;
        int32_t rc = cells.Add(text, dik::kColumn);
        return rc == 0 ? model->AddRowWithCells(key, cells, 1) : rc;
    };
    // The chosen keywords on offer come in the offer's order, the others after them.
    const std::vector<KeywordPair> &chosen = m_choice->GetChosen();
    // Marks the chosen pairs already placed by the pass over the offer, so that the second loop
    // adds just the remaining ones.
    std::vector<bool> met(chosen.size(), false);
    for (const OfferedKeyword &offered : m_offered) {
        if (const int32_t rc = add(m_offeredModel, offered.pair.key, offered.word))
            return rc;
        bool isChosen = false;
        for (size_t i = 0; i < chosen.size(); ++i)
            if (chosen[i] == offered.pair)
                met[i] = isChosen = true;
        if (isChosen)
            if (const int32_t rc = add(m_chosenModel, offered.pair.key, offered.word))
                return rc;
    }
    for (size_t i = 0; i < chosen.size(); ++i) {
        if (met[i])
            continue;
        ZTWString word;
        if (const int32_t rc = WordOf(chosen[i], word))
            return rc;
        if (const int32_t rc = add(m_chosenModel, chosen[i].key, word))
            return rc;
    }
    UpdateControls();
    return 0;
}

// The words come in the order of the choice, not in the order shown in the list, and are joined as
// in "Sea, Sky". The text is reset first, whereas the keys are appended to what the caller's array
// holds. An error can leave both partly filled.
int32_t DlgImageKeyWords::GetChosenKeywords(ZTKeyArr &keys, ZTWString &words) const {
    words = ZTWString();
    // The conditional yields a temporary vector, which the range-for keeps alive for the whole
    // loop; without a choice it is empty and the loop does nothing.
    for (const KeywordPair &pair : m_choice ? m_choice->GetChosen() : std::vector<KeywordPair>()) {
        if (const int32_t rc = keys.Add(pair.key))
            return rc;
        ZTWString word;
        if (const int32_t rc = WordOf(pair, word))
            return rc;
        if (words.GetLength() > 0)
            words += ZTWString(u", ");
        words += word;
    }
    return 0;
}

void DlgImageKeyWords::CreateControls() {
    std::vector<IxControl *> controls;
    bool complete = true;
    // Records a failed allocation in complete while still collecting the control, so that one test
    // after the last control covers them all.
    auto keep = [&](IxControl *control) {
        complete = complete && control;
        controls.push_back(control);
    };
    for (const auto &label : dik::kLabels)
        keep(new (std::nothrow) IxStaticText(this, label[0], label[1]));
    keep(m_projectPopup = new (std::nothrow) IxPopup(this, view_image_key_words::kProjectTypePopup));
    keep(m_assetPopup = new (std::nothrow) IxPopup(this, view_image_key_words::kAssetTypePopup));
    keep(m_offeredList = new (std::nothrow) IxListBox(this, view_image_key_words::kPanel));
    keep(m_chosenList = new (std::nothrow) IxListBox(this, view_image_key_words::kChosen));
    keep(m_chooseButton = new (std::nothrow) IxButton(this, view_image_key_words::kButton, 0x6D0005));
    keep(m_dropButton = new (std::nothrow) IxButton(this, view_image_key_words::kDrop, 0x6D0006));
    keep(m_ok = new (std::nothrow) IxButton(this, GetOkButtonId(), IxMsg::OK));
    keep(m_cancel = new (std::nothrow) IxButton(this, GetCancelButtonId(), IxMsg::CANCEL));
    m_offeredModel = psys::New<MCVarData2>("NotSelKeyWordsList", -1, nullptr);
    m_chosenModel = psys::New<MCVarData2>("SelKeyWordsList", -1, nullptr);
    int32_t rc = complete && m_offeredModel && m_chosenModel ? 0 : ZTErr::ALLOCERR;
    // Attaching stops at the first error, and nothing is attached when an allocation failed.
    for (IxControl *control : controls)
        if (rc == 0)
            rc = AttachControls({control});
    if (rc != 0) {
        // A null m_offeredList is the sign for the other methods that the controls are unusable;
        // they test it alone and then use the remaining controls unchecked.
        m_offeredList = nullptr;
        m_chosenList = nullptr;
        IxErrorAlert(rc);
    }
}

void DlgImageKeyWords::InitControls() {
    if (!m_offeredList || !m_choice)
        return;
    // A key that is not in the list gives a negative index, which max turns into 0, the common
    // entry.
    m_projectPopup->SetItems(m_projectTypes, std::max(0, m_projectTypes.FindKey(m_projectType)));
    m_assetPopup->SetItems(m_assetTypes, std::max(0, m_assetTypes.FindKey(m_filter)));
    int32_t rc = m_offeredModel->AddColumnWithTextId(dik::kColumn, 1, dik::kOfferedTitle, 150, 0, -1);
    if (rc == 0)
        rc = m_chosenModel->AddColumnWithTextId(dik::kColumn, 1, dik::kChosenTitle, 150, 0, -1);
    if (rc == 0) {
        m_offeredList->SetListData(m_offeredModel);
        m_chosenList->SetListData(m_chosenModel);
        rc = Refill();
    }
    if (rc != 0)
        IxErrorAlert(rc);
}

// Gives -1 unless exactly one row is selected and its index lies within the model. Callers take
// any key from 0 up as valid.
int32_t DlgImageKeyWords::SelectedKey(IxListBox *list, MCVarData2 *model) const {
    ZTKeyArr rows;
    list->GetSelectedRows(rows);
    if (rows.GetCount() != 1 || rows.GetAt(0) < 0 || rows.GetAt(0) >= model->GetRowCount())
        return -1;
    return model->GetRowKey(rows.GetAt(0));
}

void DlgImageKeyWords::OnControlEvent(int32_t widgetId, int32_t event) {
    if (!m_offeredList || !m_choice)
        return;
    int32_t rc = 0;
    // A keyword moves by its button or by the move event of its list. These cases are tested
    // first, so the list branches further down see just the other events.
    const bool choose =
        widgetId == view_image_key_words::kButton || (widgetId == view_image_key_words::kPanel && event == kMoveEvent);
    const bool drop =
        widgetId == view_image_key_words::kDrop || (widgetId == view_image_key_words::kChosen && event == kMoveEvent);
    if (choose) {
        if (const int32_t key = SelectedKey(m_offeredList, m_offeredModel); key >= 0) {
            m_choice->Choose(key);
            rc = Refill();
        }
    } else if (drop) {
        if (const int32_t key = SelectedKey(m_chosenList, m_chosenModel); key >= 0) {
            m_choice->Drop(key);
            rc = Refill();
        }
    } else if (widgetId == view_image_key_words::kPanel) {
        // Selecting in one list clears the selection in the other, so that the two move buttons
        // are not enabled together.
        m_chosenList->SelectAll(0);
    } else if (widgetId == view_image_key_words::kChosen) {
        m_offeredList->SelectAll(0);
    } else if (widgetId == view_image_key_words::kProjectTypePopup) {
        const int32_t at = m_projectPopup->GetSelectedIndex();
        const int32_t key = at >= 0 ? m_projectTypes.GetKeyAt(at) : 0;
        // Picking the same entry again changes nothing and spares the reload.
        if (key != m_projectType) {
            m_projectType = key;
            rc = LoadAssetTypes();
            if (rc == 0) {
                m_assetPopup->SetItems(m_assetTypes, 0);
                // LoadAssetTypes may have kept the old filter, but the popup now stands at index
                // 0, so the filter is set to that entry before the offer is loaded.
                m_filter = m_assetTypes.GetKeyAt(0);
                rc = LoadOffered();
            }
            if (rc == 0)
                rc = Refill();
        }
    } else if (widgetId == view_image_key_words::kAssetTypePopup) {
        const int32_t at = m_assetPopup->GetSelectedIndex();
        const int32_t key = at >= 0 ? m_assetTypes.GetKeyAt(at) : 0;
        if (key != m_filter) {
            m_filter = key;
            rc = LoadOffered();
            if (rc == 0)
                rc = Refill();
        }
    }
    if (rc != 0)
        IxErrorAlert(rc);
    // Needed even after events that do not refill, since a mere change of selection also decides
    // which buttons are enabled.
    UpdateControls();
}

void DlgImageKeyWords::UpdateControls() {
    if (!m_offeredList)
        return;
    ZTKeyArr rows;
    m_offeredList->GetSelectedRows(rows);
    m_chooseButton->Enable(rows.GetCount() > 0 ? 1 : 0);
    ZTKeyArr chosen;
    m_chosenList->GetSelectedRows(chosen);
    m_dropButton->Enable(chosen.GetCount() > 0 ? 1 : 0);
}

void DlgImageKeyWords::GetSizeLimits() {
    m_minWidth = 500;
    m_minHeight = 270;
    m_maxWidth = 1024;
    m_maxHeight = 1024;
}

void DlgImageKeyWords::OnResize(int32_t width, int32_t height) {
    if (!m_offeredList)
        return;
    // The present frames of the two popups are input to the layout, so they are read before any
    // control is moved.
    KeywordDialogRect project, asset;
    m_projectPopup->GetFrame(project.left, project.top, project.right, project.bottom);
    m_assetPopup->GetFrame(asset.left, asset.top, asset.right, asset.bottom);
    const KeywordDialogLayout layout = LayoutKeywordDialog(width, height, project, asset);
    // The order has to match the rectangles that LayoutKeywordDialog returns, because they are
    // paired by index, and the layout may hold no more than these eight.
    IxControl *placed[8] = {m_projectPopup, m_assetPopup, m_offeredList, m_chosenList,
                            m_chooseButton, m_dropButton, m_ok,          m_cancel};
    for (size_t i = 0; i < layout.size(); ++i)
        if (placed[i])
            placed[i]->SetFrame(layout[i].left, layout[i].top, layout[i].right, layout[i].bottom);
}

} // namespace vesk::modPict

/*
 * Counts the keys a synchronisation returned, by class, and shows the numbers in a dialog. Copied
 * and updated counters alternate in one array, so the updated counter of a kind is its copied
 * counter plus one. The dialog uses the same index for labels, value fields and counts, which ties
 * the order of the enum to the ids of the view. SetData must come before InitControls, which turns
 * the counts into text.
 */
#include "modules/documents/sync/DocSynchStats.h"

#include "base/core/container/ZTObjArr.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/string/ZTWString.h"
#include "datamodel/aflData.h"
#include "datamodel/artData.h"
#include "datamodel/dokData.h"
#include "datamodel/komData.h"
#include "datamodel/proData.h"
#include "datamodel/prsData.h"
#include "datamodel/synchronizeData.h"
#include "ix/core/IxAlert.h"
#include "ix/core/IxTexts.h"
#include "ix/window/IxButton.h"
#include "ix/window/IxStaticText.h"

#include <new>
#include <string>

namespace doc_synch_stats {

// The copied counter of a key class; the updated one follows it.
int32_t CopiedCounterOf(int32_t classId) {
    switch (classId) {
    case proKeyObj::kClassId:
        return DocSynchStatsData::kElementsCopied;
    case komKeyObj::kClassId:
        return DocSynchStatsData::kComponentsCopied;
    case artKeyObj::kClassId:
        return DocSynchStatsData::kArticlesCopied;
    case prsKeyObj::kClassId:
        return DocSynchStatsData::kPricesCopied;
    case aflKeyObj::kClassId:
        return DocSynchStatsData::kAttributesCopied;
    case dokKeyObj::kClassId:
        return DocSynchStatsData::kDocumentsCopied;
    // The -1 makes Count pass over keys of other classes.
    default:
        return -1;
    }
}

// A counter's label and value are reached as ElementsCopied<Label> + counter.
static_assert(view_dlg_doc_synch_stats::kLayoutFilesCopied ==
                  view_dlg_doc_synch_stats::kElementsCopied + DocSynchStatsData::kLayoutFilesCopied &&
              view_dlg_doc_synch_stats::kLayoutFilesCopiedLabel ==
                  view_dlg_doc_synch_stats::kElementsCopiedLabel + DocSynchStatsData::kLayoutFilesCopied &&
              view_dlg_doc_synch_stats::kArticleAttributesUpdated ==
                  view_dlg_doc_synch_stats::kElementsCopied + DocSynchStatsData::kAttributesUpdated);

constexpr int32_t Label(int32_t counter) {
    // 0xA60003 is not one of the labels: the second label is 0xA60004.
    return counter == 0 ? 0xA60002 : 0xA60003 + counter;
}

} // namespace doc_synch_stats

using namespace doc_synch_stats;

// Key counts add up over several calls, since nothing here resets them.
void DocSynchStatsData::Count(const ZTObjArr &copied, const ZTObjArr &updated, const synchronizeData &options) {
    for (int32_t update = 0; update < 2; ++update) {
        const ZTObjArr &list = update ? updated : copied;
        for (int32_t i = 0; i < list.GetCount(); ++i) {
            const ZTObject *key = list.GetAt(i);
            const int32_t counter = key ? CopiedCounterOf(key->GetClassId()) : -1;
            // An article key has counter 4: in the copied list it raises m_counts[4], in the
            // updated list m_counts[5].
            if (counter >= 0)
                ++m_counts[counter + update];
        }
    }
    // This counter is assigned, not added to. It follows the total of updated documents so far,
    // and the options of the latest call decide whether it is that total or 0.
    m_counts[kLayoutFilesCopied] = options.updateFiles ? m_counts[kDocumentsUpdated] : 0;
}

DlgDocSynchStats::DlgDocSynchStats() : IxDialog(kWindowId, kResourceId, kTitleTextId, 0) {}

DlgDocSynchStats::~DlgDocSynchStats() = default;

void DlgDocSynchStats::CreateControls() {
    // A null control counts as a failed allocation. On failure the user gets one alert, the dialog
    // ends, and the callers stop creating further controls.
    auto made = [this](IxControl *control) {
        const int32_t rc = control ? control->Attach() : ZTErr::ALLOCERR;
        if (rc) {
            IxErrorAlert(rc);
            EndDialog();
            return false;
        }
        return true;
    };
    if (!made(new (std::nothrow) IxButton(this, GetOkButtonId(), IxMsg::OK)))
        return;
    for (int32_t i = 0; i < DocSynchStatsData::kCounterCount; ++i) {
        if (!made(new (std::nothrow) IxStaticText(this, view_dlg_doc_synch_stats::kElementsCopiedLabel + i, Label(i))))
            return;
        m_values[i] = new (std::nothrow) IxStaticText(this, view_dlg_doc_synch_stats::kElementsCopied + i, 0);
        if (!made(m_values[i])) {
            // The pointer is cleared so that InitControls doesn't write to a control that was
            // never attached.
            m_values[i] = nullptr;
            return;
        }
        if (i == DocSynchStatsData::kDocumentsUpdated || i == DocSynchStatsData::kLayoutFilesCopied)
            m_values[i]->SetStyle(kEmphasisStyle);
    }
}

void DlgDocSynchStats::InitControls() {
    for (int32_t i = 0; i < DocSynchStatsData::kCounterCount; ++i)
        if (m_values[i]) {
            const std::string number = std::to_string(m_counts.Get(i));
            // The digits are plain ASCII, so widening them one by one gives the right UTF-16 text.
            m_values[i]->SetText(ZTWString(std::u16string(number.begin(), number.end()).c_str()));
        }
}

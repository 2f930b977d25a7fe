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
    default:
        return -1;
    }
}

constexpr int32_t Label(int32_t counter) {
    // 0xA60003 is not one of the labels: the second label is 0xA60004.
    return counter == 0 ? 0xA60002 : 0xA60003 + counter;
}

constexpr const char kSynchStatsViews[] =
    "view 20088\n"
    "dialog 0xAD358 class 0xAD0F0 frame 0 0 340 330 text \"Synchronize document variants\"\n"
    "  statictext 0xAD502 frame 15 10 255 28 text \"Element(s) copied\"\n"
    "  statictext 0xAD503 frame 15 32 255 50 text \"Element(s) updated\"\n"
    "  statictext 0xAD504 frame 15 54 255 72 text \"Component(s) copied\"\n"
    "  statictext 0xAD505 frame 15 76 255 94 text \"Component(s) updated\"\n"
    "  statictext 0xAD506 frame 15 98 255 116 text \"Article(s) copied\"\n"
    "  statictext 0xAD507 frame 15 120 255 138 text \"Article(s) updated\"\n"
    "  statictext 0xAD508 frame 15 142 255 160 text \"Price(s) copied\"\n"
    "  statictext 0xAD509 frame 15 164 255 182 text \"Price(s) updated\"\n"
    "  statictext 0xAD50A frame 15 186 255 204 text \"Article attribute(s) copied\"\n"
    "  statictext 0xAD50B frame 15 208 255 226 text \"Article attribute(s) updated\"\n"
    "  statictext 0xAD50C frame 15 230 255 248 text \"Document(s) copied\"\n"
    "  statictext 0xAD50D frame 15 252 255 270 text \"Document(s) updated\"\n"
    "  statictext 0xAD50E frame 15 274 255 292 text \"Layout file(s) copied\"\n"
    "  statictext 0xAD50F frame 260 10 325 28\n"
    "  statictext 0xAD510 frame 260 32 325 50\n"
    "  statictext 0xAD511 frame 260 54 325 72\n"
    "  statictext 0xAD512 frame 260 76 325 94\n"
    "  statictext 0xAD513 frame 260 98 325 116\n"
    "  statictext 0xAD514 frame 260 120 325 138\n"
    "  statictext 0xAD515 frame 260 142 325 160\n"
    "  statictext 0xAD516 frame 260 164 325 182\n"
    "  statictext 0xAD517 frame 260 186 325 204\n"
    "  statictext 0xAD518 frame 260 208 325 226\n"
    "  statictext 0xAD519 frame 260 230 325 248\n"
    "  statictext 0xAD51A frame 260 252 325 270\n"
    "  statictext 0xAD51B frame 260 274 325 292\n"
    "  button 0x602 frame 245 300 325 320 text \"OK\"\n";

} // namespace doc_synch_stats

using namespace doc_synch_stats;

void DocSynchStatsData::Count(const ZTObjArr &copied, const ZTObjArr &updated, const synchronizeData &options) {
    for (int32_t update = 0; update < 2; ++update) {
        const ZTObjArr &list = update ? updated : copied;
        for (int32_t i = 0; i < list.GetCount(); ++i) {
            const ZTObject *key = list.GetAt(i);
            const int32_t counter = key ? CopiedCounterOf(key->GetClassId()) : -1;
            if (counter >= 0)
                ++m_counts[counter + update];
        }
    }
    m_counts[kLayoutFilesCopied] = options.updateFiles ? m_counts[kDocumentsUpdated] : 0;
}

DlgDocSynchStats::DlgDocSynchStats() : IxDialog(kWindowId, kResourceId, kTitleTextId, 0) {}

DlgDocSynchStats::~DlgDocSynchStats() = default;

void DlgDocSynchStats::CreateControls() {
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
        if (!made(new (std::nothrow) IxStaticText(this, kFirstLabel + i, Label(i))))
            return;
        m_values[i] = new (std::nothrow) IxStaticText(this, kFirstValue + i, 0);
        if (!made(m_values[i])) {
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
            m_values[i]->SetText(ZTWString(std::u16string(number.begin(), number.end()).c_str()));
        }
}

const char *DocSynchStatsViewResources() {
    return kSynchStatsViews;
}

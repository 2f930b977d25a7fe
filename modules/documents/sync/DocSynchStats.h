// What a synchronisation run copied into the target variants and updated there, counted by the
// kind of the returned keys, and the dialog that shows the counts.
#pragma once

#include "data/views/DlgDocSynchStats.h"
#include "ix/window/IxDialog.h"
#include "host/values/InPlugInIds.h"

#include <cstdint>

class IxStaticText;
class ZTObjArr;
class synchronizeData;

class DocSynchStatsData {
public:
    enum Counter : int32_t {
        kElementsCopied,
        kElementsUpdated,
        kComponentsCopied,
        kComponentsUpdated,
        kArticlesCopied,
        kArticlesUpdated,
        kPricesCopied,
        kPricesUpdated,
        kAttributesCopied,
        kAttributesUpdated,
        kDocumentsCopied,
        kDocumentsUpdated,
        kLayoutFilesCopied,
        kCounterCount
    };

    DocSynchStatsData() = default;
    DocSynchStatsData(const DocSynchStatsData &) = default;
    DocSynchStatsData &operator=(const DocSynchStatsData &) = default;
    virtual ~DocSynchStatsData() = default;

    // Each key object counts by its class; keys of other classes are not counted. The layout
    // files follow the updated documents when the run overwrote files.
    void Count(const ZTObjArr &copied, const ZTObjArr &updated, const synchronizeData &options);
    int16_t Get(int32_t counter) const { return counter >= 0 && counter < kCounterCount ? m_counts[counter] : 0; }

private:
    int16_t m_counts[kCounterCount] = {};
};

class DlgDocSynchStats : public IxDialog {
public:
    static constexpr int32_t kWindowId = inid::kWindowDlgDocSynchStats;
    static constexpr int32_t kResourceId = view_dlg_doc_synch_stats::kView;
    static constexpr int32_t kTitleTextId = 0xA60001;
    // The framework's emphasised static-text style, for the values the user checks first.
    static constexpr int32_t kEmphasisStyle = 1;

    DlgDocSynchStats();
    ~DlgDocSynchStats() override;

    void SetData(const DocSynchStatsData &counts) { m_counts = counts; }
    ZTWString GetClassName() override { return ZTWString(u"DlgDocSynchStats"); }

protected:
    void CreateControls() override;
    void InitControls() override;

private:
    IxStaticText *m_values[DocSynchStatsData::kCounterCount] = {};
    DocSynchStatsData m_counts;
};

const char *DocSynchStatsViewResources();

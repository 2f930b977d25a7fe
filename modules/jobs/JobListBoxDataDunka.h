// The job list of the customer edition's jobs palette: the document jobs of a sales line's
// catalogues and the symbol order jobs of the sales line, loaded by the edition's job manager
// and kept by job id. The rows are the job ids that a kind filter takes, in one of three orders.
#pragma once

#include "base/core/container/LBArray2.h"
#include "base/core/container/ZTHashTable.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/list/MCData2.h"
#include "base/core/string/ZTWString.h"
#include "datamodel/ktyData.h"

#include <cstdint>

class DunkaJobInfo;
class IxPrimitive;
class IxPrimitiveRender;
class IModuleApp;

class JobListBoxDataDunka : public MCData2 {
public:
    static constexpr int32_t kListId = 20017;
    enum : int32_t { kDocumentJobs = 1, kSymbolOrderJobs = 2, kAllJobs = 3 };
    enum : int32_t { kByDueDate = 1, kByWeek = 2, kByJobId = 3 };
    enum : int32_t {
        kDue = 1, kId = 2, kKind = 3, kCreated = 4, kDueDate = 6, kAttachment = 7, kProject = 8, kWeek = 9,
        kPhase = 10, kVariant = 11, kCoding = 12, kAssetOrder = 13, kPages = 14, kDocumentStatus = 15,
        kUser = 16, kLastUser = 17, kLastModified = 18, kFolio = 19
    };

    explicit JobListBoxDataDunka(IModuleApp *app);
    ~JobListBoxDataDunka() override;
    JobListBoxDataDunka(const JobListBoxDataDunka &) = delete;
    JobListBoxDataDunka &operator=(const JobListBoxDataDunka &) = delete;

    // Drops the rows; adds the columns once.
    [[nodiscard]] int32_t DefineColumns();
    // The jobs of the kinds the filter names (bit 1 document jobs of the catalogues, bit 2 the
    // sales line's symbol order jobs), then the rows. A failure leaves nothing loaded.
    [[nodiscard]] int32_t Load(const ktyKeyObj &salesLine, const ZTObjArr &catalogs, int32_t filter, int32_t sort);
    // The rows from the loaded jobs; a kind the filter asks for and not loaded yet is read first.
    [[nodiscard]] int32_t BuildRows(int32_t filter, int32_t sort);
    void Clear();

    ZTWString GetCellText(int32_t columnId, int32_t rowKey) override;
    // The dot of column 1 on a job that is due.
    ZTCellRenderer2 *GetCellGraphic(int32_t columnId, int32_t rowKey) override;

    const DunkaJobInfo *GetJob(int32_t jobKey) const;
    int32_t GetLoadedKinds() const { return m_loadedKinds; }
    const LBArray2 &GetStatusNames() const { return m_statusNames; }
    const IxPrimitive *GetMarker() const { return m_marker; }

private:
    [[nodiscard]] int32_t LoadKinds(int32_t filter);
    void ReadStatusNames();

    IModuleApp *m_app;
    ZTHashTable m_jobs;
    ktyKeyObj m_salesLine;
    ZTObjArr m_catalogs;
    int32_t m_loadedKinds = 0;
    LBArray2 m_statusNames;
    IxPrimitive *m_marker = nullptr;
    IxPrimitiveRender *m_render = nullptr;
};

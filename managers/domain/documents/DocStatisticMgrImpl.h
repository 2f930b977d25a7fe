// The counts of a catalogue document's page range: elements with and without assets, asset
// components and assignments, and how many of the images used are still placeholders. All
// counting is done by the database; nothing is cached.
#pragma once

#include "managers/impl/IDocStatisticMgr.h"
#include "managers/impl/MgrImplFrame.h"

#include <cstdint>

class DocStatisticMgrImpl : public MgrImplBase<IDocStatisticMgr> {
public:
    // Component type of an asset component, image-assignment type of an asset assignment.
    static constexpr int16_t kAssetComponentType = 3;
    static constexpr int32_t kAssetAssignmentType = 1;

    explicit DocStatisticMgrImpl(ZTUnknown *context) : MgrImplBase(context) {}
    ~DocStatisticMgrImpl() override = default;

    ZTObject *Clone() const override { return new DocStatisticMgrImpl(Registry()); }

    [[nodiscard]] int32_t GetDocumentStatistics(const dokKeyObj &document, DocStatisticData &statistics) override;

    // Each count over the elements of the document's catalogue variant that overlap the pages
    // first..last; the count is 0 unless the step succeeded.
    [[nodiscard]] int32_t CountAssetComponents(const dokKeyObj &document, int32_t first, int32_t last, int32_t &count);
    [[nodiscard]] int32_t CountAssignedAssets(const dokKeyObj &document, int32_t first, int32_t last, int32_t &count);
    [[nodiscard]] int32_t CountElementsWithoutAssets(const dokKeyObj &document, int32_t first, int32_t last,
                                                     int32_t &count);
    // 1 when the elements with assets come out negative (rows changed between the statements).
    [[nodiscard]] int32_t CountElementsWithAssets(const dokKeyObj &document, int32_t first, int32_t last,
                                                  int32_t &count);
    [[nodiscard]] int32_t CountAssetsWithoutPlaceholderFlag(const dokKeyObj &document, int32_t first, int32_t last,
                                                            int32_t &count);
    [[nodiscard]] int32_t CountAssetsWithPlaceholderFlag(const dokKeyObj &document, int32_t first, int32_t last,
                                                         int32_t &count);
    // Flagged assets among all assets in whole percent, truncated; 0 without assets.
    [[nodiscard]] int32_t GetPlaceholderPercentage(const dokKeyObj &document, int32_t first, int32_t last,
                                                   int32_t &percent);

private:
    // One count statement with :1 first, :2 last, :3 the catalogue variant and the optional :4, :5.
    [[nodiscard]] int32_t RunCount(const char *sql, const dokKeyObj &document, int32_t first, int32_t last,
                                   int32_t &count, bool shortFour, int32_t four, int32_t five);
};

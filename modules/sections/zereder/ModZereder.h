// The component-area module ("zereder", module id 1035): the settings of the component-area
// calculation and of the element placement order, read from the central configuration at every
// login ("VESK", groups "Zereder" and "Elements").
#pragma once

#include "app/contracts/IModZereder.h"
#include "app/core/ModVeskLayoutBase.h"

#include <cstdint>
#include <functional>
#include <vector>

class AreaPageRange;
class Document;
class IxUIDRef;
class ZTWConfig;
class ZerederCalc;
class dokKeyObj;
class kavKeyObj;

class ModZereder : public ModVeskLayoutBase, public IModZereder {
public:
    static constexpr int32_t kModuleId = 1035;

    ModZereder();
    ~ModZereder() override;

    // Makes the module's receiver; 0x70019 when it cannot be made.
    [[nodiscard]] int32_t Init() override;
    [[nodiscard]] int32_t CreateListedReceivers();
    // Reads the settings of the section "VESK"; a section that cannot be read is reported and
    // leaves the settings as they were. Always 0.
    [[nodiscard]] int32_t ReadConfiguration() override;
    // The menu command is off until the next login reads the switch again.
    void Logout() override;

    // The rules of the settings on the central configuration's section "VESK".
    void ReadSettings(ZTWConfig &central);

    // The spreads of one document, given by their page counts, each calculated by calcSpread
    // (spread index, number of its first page) while no error occurred, the page numbers running
    // on from the range's first page; then, when every spread succeeded, the old areas and
    // shares of the variant's page range replaced by the calculated ones and the document's
    // element ratings updated. Nothing is deleted or written after an error in a spread; the
    // first error is returned. The save takes the range's page numbers, mode and flags, and as
    // reference size the first spread's first page (or its margin area), which the module keeps.
    // afterRatings (the placement order) runs after the ratings; outside automation mode message
    // 1026 then tells the palettes. The application's progress notifier shows the steps while the
    // run lasts, without the host's bar.
    [[nodiscard]] int32_t CalculateAndStore(ZerederCalc &calc, const std::vector<int32_t> &pageCounts,
                                            const kavKeyObj &variant, const AreaPageRange &range,
                                            const dokKeyObj &document,
                                            const std::function<int32_t(int32_t, int32_t)> &calcSpread,
                                            const std::function<int32_t()> &afterRatings = {});

    // The document run on a host document: nothing for a document that is no database document;
    // the page-range step, the spreads, the stored areas, the ratings and the placement order as
    // CalculateAndStore and CalcPlacementOrder say. The first error is returned.
    [[nodiscard]] int32_t ZerederDocument(const IxUIDRef &document) override;
    // The element placement order of the elements of the document's variant file, from their
    // extents on the document; those of no extent lose their number.
    [[nodiscard]] int32_t CalcPlacementOrder(const IxUIDRef &document, Document &dbDocument);

    int32_t IsZerederEnabled() const override { return m_zerederEnabled; }
    int32_t GetClipToMargins() const { return m_clipToMargins; }
    double GetPrecision() const { return m_precision; }
    int32_t GetElementAreaCalculationMode() const { return m_calculationMode; }
    int32_t GetGroupElementHandling() const { return m_groupHandling; }
    int32_t GetPageBasedRelativeElementArea() const { return m_pageBased; }
    int32_t GetPlacementOrderCalculation() const { return m_placementOrder; }
    int16_t GetPercentThresholdComponentWidth() const { return m_percentThreshold; }
    int32_t GetPageElementPlacementOrderNo() const { return m_pageElementNumber; }
    // The first page's size (or its margin area's) of the last run.
    double GetReferenceWidth() const { return m_referenceWidth; }
    double GetReferenceHeight() const { return m_referenceHeight; }

private:
    int32_t m_zerederEnabled = 0;
    int32_t m_clipToMargins = 0;
    double m_precision = 0.0;
    int32_t m_calculationMode = 0;
    int32_t m_groupHandling = -1;
    int32_t m_pageBased = 0;
    int32_t m_placementOrder = 0;
    int16_t m_percentThreshold = 0;
    int32_t m_pageElementNumber = 0;
    double m_referenceWidth = 0.0;
    double m_referenceHeight = 0.0;
};

// The start-up's maker: a new module, or null when memory is short.
ModVeskLayoutBase *MakeModZereder();

// A components-module contract that answers like a module with nothing placed and nothing to do:
// tests derive from it and override the operations they watch.
#pragma once

#include "app/contracts/IModComp.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/string/ZTWString.h"

#include <cstdint>

namespace testsupport {

class CompModuleDouble : public IModComp {
public:
    int32_t LogComponentEvent(const IxUIDRef &, LComponent &, int32_t, LongKeyObj &) override { return 0; }
    // The document check's events and recovered documents: nothing logged, nothing preserved.
    int32_t LogComponentEvent(const IxUIDRef &, LComponent &, int32_t) override { return 0; }
    int32_t IsPredecessorInfoOn() override { return 0; }
    void ApplyComponentKindDefaults(const IxUIDRef &, komData &) override {}
    int32_t HandleRecoveredDocument(const IxUIDRef &, Document &) override { return 0; }
    int32_t ResolveTextOverflow(const IxUIDRef &, const IxUIDRef &, int32_t *count) override {
        if (count)
            *count = 0;
        return 0;
    }
    int32_t ComponentLeftDocument(const IxUIDRef &, const komKeyObj &) override { return 0; }

    const ZTWString &GetMatchField() const override { return matchField; }
    int32_t IsAutomaticComponents() const override { return 0; }
    int32_t IsAllowMultipleCoretexts() const override { return 1; }
    int32_t IsTranslationStatusNoRestriction() const override { return 0; }
    int32_t IsPriceLabelExchange() const override { return 0; }
    int32_t IsRuleBasedPlacement() const override { return 0; }
    int32_t IsSimplifiedZOrderAlignment() const override { return 0; }
    int32_t IsSyncComponentsByCategory() const override { return 0; }
    int32_t IsPlacePreviouslyPlacedCompsOnly() const override { return 0; }
    int32_t IsResolveOverflowOnDocumentOpen() const override { return 0; }
    int32_t GetReplaceMissingColors() const override { return -1; }
    double GetFontSizeDecrement() const override { return 0.1; }
    double GetTextScaleDecrement() const override { return 0.01; }
    double GetTrackDecrement() const override { return 1.0; }
    bool GetTamsirowDiameterSettings(ZTWString &field, int32_t &percent) const override {
        field = ZTWString();
        percent = 0;
        return false;
    }
    HWPriceReduction *GetPriceReduction() const override { return nullptr; }
    PriceLabelExchanger *GetPriceLabelExchanger() const override { return nullptr; }
    CopyTextBoxConverter *GetCopyTextBoxConverter() const override { return nullptr; }

    int32_t ReplaceArticleKeysInStories(IxLayObj &, const ZTKeyValueMap *, int32_t &changed) override {
        changed = 0;
        return 0;
    }
    int32_t RetargetArticlePlaceholders(IxLayObj &, const proKeyObj &, const proKeyObj &, const IxLayObj &,
                                        int32_t) override {
        return 0;
    }
    int32_t SyncComponents(const IxUIDRef &, const komKeyObj &, const ZTObjArr &, const ZTKeyArr &, int32_t,
                           int32_t &replaced, int32_t &created) override {
        replaced = 0;
        created = 0;
        return 0;
    }
    int32_t UpdateComponentInDoc(const IxUIDRef &, Document *, const komKeyObj &) override { return 0; }
    int32_t UpdateAllComponents(const IxUIDRef &, Document &, int32_t) override { return 0; }
    int32_t PlaceElement(const IxUIDRef &, Document *, const proKeyObj &, int32_t, int32_t, int32_t) override {
        return 0;
    }
    int32_t ApplyElementLayout(const IxUIDRef &, Document &, const proKeyObj &, const rafKeyObj &,
                               const ZTRealRect *) override {
        return 0;
    }
    int32_t UpdateElementComponents(const IxUIDRef &, Document &, const proKeyObj &, int32_t, int32_t,
                                    int32_t *) override {
        return 0;
    }
    int32_t RemoveComponentFromDoc(const IxUIDRef &, Document &, const komKeyObj &, const komKeyObj &, int32_t, int32_t,
                                   int32_t) override {
        return 0;
    }
    int32_t GetComponentLayObj(const IxUIDRef &, const komKeyObj &, IxLayObj &, int32_t, int32_t *pictureBox) override {
        if (pictureBox)
            *pictureBox = 0;
        return 0;
    }
    int32_t GetComponentsBounds(const IxUIDRef &, const ZTObjArr &, ZTRealRect &) override { return 0; }
    int32_t PutComponentsIntoDoc(const IxUIDRef &, Document &, const ZTObjArr &, int32_t, const ZTRealPoint *,
                                 IxUIDRefList *, int32_t) override {
        return 0;
    }
    int32_t PutComponentIntoDoc(const IxUIDRef &, Document &, const komKeyObj &, int32_t, const ZTRealPoint *,
                                IxUIDRefList *, int32_t) override {
        return 0;
    }
    int32_t PutTextComponentIntoDoc(const IxUIDRef &, Document &, const komKeyObj &, const IxUIDRef &, int32_t, int32_t,
                                    int32_t) override {
        return 0;
    }
    int32_t PutTextComponentsIntoDoc(const IxUIDRef &, Document &, const ZTObjArr &, const IxUIDRef &, int32_t, int32_t,
                                     int32_t, int32_t, int32_t, int32_t) override {
        return 0;
    }

    int32_t FindDocComponent(const IxUIDRef &, const komKeyObj &, DocComponent &out, int32_t) override {
        out.Reset();
        return 0;
    }
    int32_t UpdateComponentsOnDocUpdate(const IxUIDRef &) override { return 0; }
    int32_t CollectTranslateComponents(DataModelFactory *, const IxUIDRef &, ZTObjArr &out) override {
        out.Reset(0);
        return 0;
    }
    int32_t CollectDocComponents(const IxUIDRef &, ZTObjHashTable &) override { return 0; }
    int32_t CollectDocComponentsInRange(const IxUIDRef &, int32_t, int32_t, ZTObjHashTable &) override { return 0; }
    int32_t FindDocTextComponent(const IxUIDRef &, const komKeyObj &, DocComponent &out) override {
        out.Reset();
        return 0;
    }
    int32_t FindTextComponentInObject(const IxUIDRefList &, const komKeyObj &, DocComponent &out) override {
        out.Reset();
        return 0;
    }
    int32_t CollectDocTextComponents(const IxUIDRef &, ZTObjHashTable &) override { return 0; }
    int32_t FindDocComponentAbove(const IxUIDRef &, const komKeyObj &, DocComponent &out, const ZTKeyArr *) override {
        out.Reset();
        return 0;
    }

    int32_t SeparateComponentItems(const komKeyObj &, int16_t, IxUIDRefList &) override { return 0; }
    int32_t RemoveComponentItems(IxUIDRefList &items, int32_t, int32_t) override { return items.GetCount() > 0; }
    int32_t ReadComponentLayout(DataModelFactory *, const komKeyObj &, int16_t, IxUIDRefList &, IxLayObj &,
                                int32_t &firstPage, int32_t, const IxUIDRef &, int32_t) override {
        firstPage = 0;
        return 0;
    }
    int32_t CollectComponentKeysOfItems(const IxUIDRefList &, ZTObjArr *, ZTObjArr *) override { return 0; }
    int32_t CollectComponentKeysOfStory(const IxUIDRef &, ZTObjArr &) override { return 0; }

    int32_t ResolveTextOverflowInDocument(const IxUIDRef &, int32_t *count) override {
        if (count)
            *count = 0;
        return 0;
    }
    int32_t FitFrameToText(const IxUIDRef &, const IxUIDRef &, int32_t, double, double) override { return 0; }
    int32_t FitTextToFrame(const IxUIDRef &, const IxUIDRef &, IxLayObj &, int32_t, double) override { return 0; }

    ZTWString matchField = ZTWString(u"artanrc");
};

} // namespace testsupport

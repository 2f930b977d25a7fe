// Keeps the component views of the element list, component-article and spell-check palettes in
// step with the module messages. It changes no data; it only refreshes what the views show.
#pragma once

#include "app/core/MessageIds.h"
#include "ix/core/IxMsgEventReceiver.h"

#include <cstdint>

class ZTObjArr;
class komKeyObj;

// What the receiver reads and refreshes. A palette that is not open does nothing.
class CompMessageViews {
public:
    virtual ~CompMessageViews() = default;

    // The variant key of the front document when it has a database context.
    virtual bool GetFrontVariant(int32_t &prokavkeyi) = 0;
    // The element key of an existing component, 0 when it no longer exists.
    virtual int32_t GetElementOf(const komKeyObj &component) = 0;

    virtual void UpdateElementListFromFrontDocument(int32_t documentChanged, int32_t componentsChanged) = 0;
    virtual void SelectElement(int32_t prokeyi, int32_t prokavkeyi) = 0;
    virtual void SetComponentKeys(const ZTObjArr &components) = 0;
    virtual void UpdateCompArtAssignments() = 0;
    virtual void UpdateSpellcheck() = 0;
};

class ModCompMsgEventReceiverUI : public IxMsgEventReceiver {
public:
    static constexpr int32_t kPriority = 0;
    static constexpr int32_t kIds[] = {MessageIds::kCurrentDocumentFile,
                                       MessageIds::kCurrentComponentsFromSelection,
                                       MessageIds::kCurrentElements,
                                       MessageIds::kCurrentComponents,
                                       MessageIds::kPlacedComponentsChanged,
                                       MessageIds::kComponentCreated,
                                       MessageIds::kCurrentArticles,
                                       MessageIds::kCurrentAttributes,
                                       MessageIds::kCurrentInternetTextContext,
                                       MessageIds::kLayoutSelectionChanged};

    explicit ModCompMsgEventReceiverUI(CompMessageViews &views) : IxMsgEventReceiver(kPriority), m_views(views) {}
    ~ModCompMsgEventReceiverUI() override = default;

    [[nodiscard]] int32_t SubscribeAll();

    // 0, or the error of a payload that does not read, which stops the delivery.
    [[nodiscard]] int32_t OnMessage(int32_t id, IxStorageReader &reader) override;

private:
    [[nodiscard]] int32_t OnComponentsWithElement(IxStorageReader &reader);

    CompMessageViews &m_views;
};

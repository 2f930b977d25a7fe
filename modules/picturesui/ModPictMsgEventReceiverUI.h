// The interactive pictures module's messages: the image palettes follow what the user does in the
// layout. The receiver always answers 0, so delivery goes on to the next receiver.
#pragma once

#include "ix/core/IxMsgEventReceiver.h"

#include <cstdint>

class IxPallete;
class IxUIDRef;
class IxUIDRefList;
class ModPictUI;

// What the import of a system document's component images needs of the module, the document and
// its page items.
class ComponentImagePorts {
public:
    virtual ~ComponentImagePorts() = default;
    // A database, a document slug and no unattended work.
    virtual bool Applies(const IxUIDRef &document) = 0;
    // The page items of the document's placed components, component by component.
    [[nodiscard]] virtual int32_t CollectComponentItems(const IxUIDRef &document, IxUIDRefList &items) = 0;
    virtual bool HasComponentSlug(const IxUIDRef &item) = 0;
    virtual bool HasPlacedGraphic(const IxUIDRef &item) = 0;
    [[nodiscard]] virtual int32_t ImportImage(const IxUIDRef &item) = 0;
    [[nodiscard]] virtual int32_t LeaveComponent(const IxUIDRef &item) = 0;
};

class ModPictMsgEventReceiverUI : public IxMsgEventReceiver {
public:
    static constexpr int32_t kPriority = 0;

    explicit ModPictMsgEventReceiverUI(ModPictUI &module) : IxMsgEventReceiver(kPriority), m_module(module) {}
    ~ModPictMsgEventReceiverUI() override = default;

    [[nodiscard]] int32_t SubscribeAll();
    [[nodiscard]] int32_t OnMessage(int32_t id, IxStorageReader &reader) override;

    // Each component item with a placed graphic is imported alone; one that fails leaves its
    // component. The first other error ends the scan and is returned.
    [[nodiscard]] static int32_t ImportComponentImages(ComponentImagePorts &ports, const IxUIDRef &document);

private:
    // In the edition whose browser serves template documents only, an ordinary front document
    // hides it, and with withoutFrontDocument so does having none.
    void HideBrowserInDunkaEdition(IxPallete *browser, bool withoutFrontDocument);
    // With the asset keys shown, a saved system document gets them drawn again.
    [[nodiscard]] int32_t ShowImageKeysAgain(const IxUIDRef &document);
    [[nodiscard]] int32_t ImportComponentImages(const IxUIDRef &document);

    ModPictUI &m_module;
};

// The debug module's receivers. The layout and document receivers give the framework's
// permission questions the debug switches' values (1 allows, 0 forbids); the message receiver
// runs the debug batch's cycle.
#pragma once

#include "app/core/MessageIds.h"
#include "ix/core/IxDocEventReceiver.h"
#include "ix/core/IxLayoutEventReceiver.h"
#include "ix/core/IxMsgEventReceiver.h"

#include <cstdint>

class ModDebug;
class IModuleApp;

// The switch's value from the debug module.
[[nodiscard]] int32_t DebugSwitchValue(ModDebug &debug, int32_t id);

class ModDebugLayoutEventReceiver : public IxLayoutEventReceiver {
public:
    ModDebugLayoutEventReceiver(ModDebug &module, IModuleApp *app) : m_module(module), m_app(app) {}
    ~ModDebugLayoutEventReceiver() override = default;

    // The questions the switches answer, by the host's slots that ask them.
    int32_t CanEditTextRange(const IxUIDRef &doc, const IxUIDRef &first, const IxUIDRef &second, int32_t start,
                             int32_t flag) override;
    int32_t CanInsertText(const IxUIDRef &doc, const IxUIDRefList &frames, const IxUIDRef &story, int32_t position,
                          const ZTWString &text, int32_t kind1, int32_t kind2, const ZTKeyArr &markKinds) override;
    int32_t CanCreateItems(const IxUIDRef &doc) override;
    int32_t CanSelectFrames(const IxUIDRef &doc, const IxUIDRefList &frames, const IxUIDRefList &others) override;
    int32_t CanPasteIntoItem(const IxUIDRef &doc, const IxUIDRef &item) override;
    [[nodiscard]] int32_t MayDeleteText(const IxUIDRef &doc, const IxUIDRefList &frames, const IxUIDRef &story,
                                        int32_t start, int32_t length) override;
    [[nodiscard]] int32_t MayJoinItems(const IxUIDRef &doc, const IxUIDRefList &items) override;
    int32_t CanChangeItemContent(const IxUIDRef &doc, const IxUIDRef &item) override;
    // Turning items into frames of another content kind converts their content.
    int32_t CanChangeItemsOfKind(const IxUIDRef &doc, const IxUIDRefList &items, int32_t kind) override;
    [[nodiscard]] int32_t MayPasteText(const IxUIDRef &doc, const IxUIDRefList &frames, const IxUIDRef &story,
                                       int32_t position) override;
    [[nodiscard]] int32_t MayPlaceImage(const IxUIDRef &doc, const IxUIDRef &frame) override;
    [[nodiscard]] int32_t MayImportImageIntoDoc(const IxUIDRef &doc) override;

    IModuleApp *GetApp() const { return m_app; }

private:
    ModDebug &m_module;
    IModuleApp *m_app;
};

class ModDebugDocEventReceiver : public IxDocEventReceiver {
public:
    static constexpr int32_t kPriority = 0;

    ModDebugDocEventReceiver(ModDebug &module, IModuleApp *app)
        : IxDocEventReceiver(kPriority), m_module(module), m_app(app) {}
    ~ModDebugDocEventReceiver() override = default;

    // The save and the save-as questions.
    [[nodiscard]] int32_t MaySaveDoc(const IxUIDRef &doc) override;
    [[nodiscard]] int32_t ConfirmSaveDocAs(const IxUIDRef &doc) override;

    IModuleApp *GetApp() const { return m_app; }

private:
    ModDebug &m_module;
    IModuleApp *m_app;
};

class ModDebugMsgEventReceiver : public IxMsgEventReceiver {
public:
    static constexpr int32_t kPriority = 0;
    // The subscribed ids, in the order they are subscribed.
    static constexpr int32_t kIds[] = {MessageIds::kDebugOpenNext, MessageIds::kDebugUpdateFront,
                                       MessageIds::kDebugCloseFront, MessageIds::kDbDocumentOpened,
                                       MessageIds::kDbDocumentAfterSave};

    ModDebugMsgEventReceiver(ModDebug &module, IModuleApp *app)
        : IxMsgEventReceiver(kPriority), m_module(module), m_app(app) {}
    ~ModDebugMsgEventReceiver() override = default;

    // Subscribes to the ids above; the first failure is answered.
    [[nodiscard]] int32_t SubscribeAll() {
        for (int32_t id : kIds)
            if (const int32_t rc = Subscribe(id); rc != 0)
                return rc;
        return 0;
    }

    // Shows the error of a step and answers 0 for every id, so that the delivery goes on.
    [[nodiscard]] int32_t OnMessage(int32_t id, IxStorageReader &reader) override;

    IModuleApp *GetApp() const { return m_app; }

private:
    ModDebug &m_module;
    IModuleApp *m_app;
};

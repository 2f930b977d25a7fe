// The corrections module's message receiver: marks are drawn again when the current document file
// changes and after a database document was saved (without leaving it modified), and opening a
// document with unfinished corrections warns the user; the corrections palette follows the front
// document, its corrections and the text selection. Every message passes on; errors are shown.
#pragma once

#include "app/core/MessageIds.h"
#include "ix/core/IxMsgEventReceiver.h"

#include <cstdint>

class Document;
class DataModelFactory;
class IxUIDRef;
class ModCorr;
class PalCorrect;
class ZTObjArr;
class dvfKeyObj;

class ModCorrMsgEventReceiver : public IxMsgEventReceiver {
public:
    static constexpr int32_t kPriority = 0;
    static constexpr int32_t kIds[] = {MessageIds::kDbDocumentOpened,
                                       MessageIds::kDbDocumentAfterSave,
                                       MessageIds::kCurrentDocumentFile,
                                       MessageIds::kCurrentCorrections,
                                       MessageIds::kCurrentCorrectionsFromSelection,
                                       MessageIds::kCurrentElementOfSelection,
                                       MessageIds::kTempDocumentOpened,
                                       MessageIds::kCorrectionsChanged,
                                       MessageIds::kTextSelectionChanged};
    static constexpr const char16_t kUnfinished[] = u"This document contains some unfinished corrections!";

    // The module is not owned.
    explicit ModCorrMsgEventReceiver(ModCorr *module) : IxMsgEventReceiver(kPriority), m_module(module) {}

    [[nodiscard]] int32_t SubscribeAll();
    // Always 0, so that the other receivers of the message get it too.
    [[nodiscard]] int32_t OnMessage(int32_t id, IxStorageReader &reader) override;

    // The open document of the file is drawn with or without marks as they are switched, while
    // the documents module lists it and no unattended work runs.
    [[nodiscard]] int32_t OnDocumentChanged(const dvfKeyObj &file);
    // With marks shown the saved document's marks are drawn again, not undoably, and the document
    // keeps the modified state the save left.
    [[nodiscard]] int32_t OnDocumentSaved(const IxUIDRef &document);
    // The warning when the front database document (element: the element opened in the front
    // temporary document) has a correction that is neither done nor deleted; none while
    // unattended work runs.
    [[nodiscard]] int32_t WarnOfUnfinished(int32_t element = 0);

    // The palette takes the keys as its selection while the front document has a database
    // context; nothing for no keys.
    void SyncPalette(const ZTObjArr &keys);

private:
    PalCorrect *Palette() const;

    ModCorr *m_module;
};

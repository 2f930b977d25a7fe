// The interactive documents module's messages: the queued documents opened one per delivery of
// 1102, the recovered documents chosen (1103) and opened one per delivery (1104), a database
// document that has opened announced as the current one (one the host restored recorded first)
// with notes on the rights the user lacks for it, a closing one's recovered record released, a
// closed file's message completing a layout variant saved from it, the front document refreshed
// when an element was activated, the documents a close lists compressed, and the documents
// palette's rows read again after any document closed.
#pragma once

#include "ix/core/IxMsgEventReceiver.h"

#include <cstdint>

class Document;
class DokSlug;
class ZTKeyArr;
class IxUIDRef;
class ModDokuUI;

class ModDokuUIMsgEventReceiver : public IxMsgEventReceiver {
public:
    // Priority 2: ahead of the core documents receiver for the messages both take.
    explicit ModDokuUIMsgEventReceiver(ModDokuUI &module) : IxMsgEventReceiver(2), m_module(module) {}

    [[nodiscard]] int32_t SubscribeAll();
    // The handlers show their own errors; a message is never stopped here.
    [[nodiscard]] int32_t OnMessage(int32_t id, IxStorageReader &reader) override;

private:
    // The current-document change the context held back while the document was opening.
    void OnDocOpened(const IxUIDRef &document);
    // Outside unattended work: the first of the rights the user lacks for the opened database
    // document, and its renumbered pages, told in notes.
    void WarnAboutRights(const Document &document, const DokSlug &slug);
    // A document the host restored after an abnormal end: saved and recorded for the user's
    // choice at the next login; 0 or the error, after which the document is not announced.
    [[nodiscard]] int32_t RecordRecovered(const IxUIDRef &document, const DokSlug &slug);
    // A closing database document's recovered record released with its local copy.
    void OnDocClosing(const IxUIDRef &document);
    // The automation jobs of the closing document: with "ForceJob" the e-proofs of its status,
    // then the pending jobs sent and, unless the status was set at this close, the jobs of the
    // statuses it passed. 0 or the first error.
    [[nodiscard]] int32_t SubmitJobsOnClose(const IxUIDRef &document, const DokSlug &slug, const Document &closing,
                                            int32_t statusChanged);
    // Message 1028: outside automation the front document marked changed and drawn again.
    void OnElementActivated();
    // Message 1112: the documents of the keys compressed; an error shown.
    void OnCompressDocuments(const ZTKeyArr &keys);

    ModDokuUI &m_module;
};

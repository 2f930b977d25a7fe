// The application's receiver of the framework document messages 1 to 7: it finds the kind of the
// document and re-emits each as the module message of that kind (1002 to 1008 database
// documents, 1010 to 1016 template documents, 1018 to 1021 temporary documents). Plain documents
// lose the system's hidden data before they are saved.
#pragma once

#include "ix/core/IxMsgEventReceiver.h"

#include <cstdint>

class IxUIDRef;
class VeskLayoutAppImpl;

enum class AppDocKind : int32_t { Plain = 0, Database = 1, Template = 2, Temporary = 3 };

class AppMsgEventReceiver : public IxMsgEventReceiver {
public:
    // The application is not owned; the session's message manager owns the receiver.
    explicit AppMsgEventReceiver(VeskLayoutAppImpl *application);

    // Slot 1: always 0, so that the delivery goes on to the other receivers.
    [[nodiscard]] int32_t OnMessage(int32_t id, IxStorageReader &reader) override;

    // The first of a document slug, a template slug and a temporary-document slug decides.
    static AppDocKind GetDocKind(const IxUIDRef &doc);

    void OnDocCreated(const IxUIDRef &doc);
    void OnDocOpened(const IxUIDRef &doc);
    void OnDocBeforeSave(const IxUIDRef &doc);
    void OnDocAfterSave(const IxUIDRef &doc);
    void OnDocBeforeSaveAs(const IxUIDRef &doc);
    void OnDocAfterSaveAs(const IxUIDRef &doc);
    void OnDocBeforeClose(const IxUIDRef &doc);
    // Takes the system's marks and slugs out of a document that leaves the system, keeping the
    // strike marks and the image slugs; a section document keeps everything.
    void RemoveHiddenDataOnExport(const IxUIDRef &doc);

private:
    void Post(int32_t id, const IxUIDRef &doc, int32_t withTarget);
    void Send(int32_t id, const IxUIDRef &doc);

    VeskLayoutAppImpl *m_application;
};

// The observer on every document: it keeps the document's inval handler, through which the
// document's undo reaches the framework commands, for as long as it is attached. The page-item
// changes it watches come with the page items.
#pragma once

#include "platform/hostsim/sdk/CObserver.h"
#include "platform/hostsim/sdk/HostIds.h"

class InInvalHandler;

class InDocumentObserver : public CObserver {
public:
    explicit InDocumentObserver(IPMUnknown *boss);
    ~InDocumentObserver() override;

    // Attaches to the document's subject and registers a new inval handler with the document's
    // database.
    void AutoAttach() override;
    // The reverse: the handler leaves the database and goes.
    void AutoDetach() override;

    // Null while detached.
    InInvalHandler *GetInvalHandler() const { return m_invalHandler; }

private:
    IDataBase *DocumentDataBase() const;

    InInvalHandler *m_invalHandler = nullptr;
    IDataBase *m_attachedTo = nullptr;
};

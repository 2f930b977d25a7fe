// The observer on every document. For as long as it is attached it keeps the document's inval
// handler, through which the document's undo reaches the framework commands, and it watches the
// host's commands on the document's page items (protocols 0x2C2A and 0x2C04): page items created,
// copied, about to be deleted, restructured, images placed or about to be deleted, pages changed.
// It keeps the document's list of known plug-in page items and runs or schedules the layout message
// commands, which tell the framework's layout receivers; a few events it tells them directly.
#pragma once

#include "platform/hostsim/sdk/CObserver.h"
#include "platform/hostsim/sdk/HostIds.h"
#include "platform/hostsim/sdk/UIDRef.h"

class InInvalHandler;

class InDocumentObserver : public CObserver {
public:
    explicit InDocumentObserver(IPMUnknown *boss);
    ~InDocumentObserver() override;

    void Update(ClassID theChange, ISubject *theSubject, PMIID protocol, void *changedBy) override;
    // Attaches to the document's subject, registers a new inval handler with the document's
    // database and has the page-item list rebuilt.
    void AutoAttach() override;
    // The reverse: the handler leaves the database and goes.
    void AutoDetach() override;

    // What a command of the class in the state (0 before it is done, 2 after) means to the plug-in.
    virtual void DispatchChange(ClassID theChange, ICommand *command, ClassID commandClass, int32_t state);
    virtual void ItemsCreated(ClassID theChange, ICommand *command);
    virtual void ItemsCopied(ClassID theChange, ICommand *command);
    virtual void ImagesAboutToBeDeleted(ClassID theChange, ICommand *command);
    virtual void ItemsAboutToBeDeleted(ClassID theChange, ICommand *command);
    virtual void ItemRestructured(ClassID theChange, ICommand *command);
    virtual void ImagesPlaced(ClassID theChange, ICommand *command);
    virtual void PagesChanged(ClassID theChange, ICommand *command);

    // Null while detached.
    InInvalHandler *GetInvalHandler() const { return m_invalHandler; }

    // The command states the host notifies with.
    static constexpr int32_t kBeforeDo = 0;
    static constexpr int32_t kDone = 2;

private:
    IDataBase *DocumentDataBase() const;
    UIDRef DocumentRef() const;
    bool IsSuppressed() const;

    InInvalHandler *m_invalHandler = nullptr;
    IDataBase *m_attachedTo = nullptr;
};

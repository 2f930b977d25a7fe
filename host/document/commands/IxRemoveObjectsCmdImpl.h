// The work behind "Delete all objects": the plug-in's stored records and text marks taken out of
// the command's document through host commands, so that the enclosing host command undoes them.
#pragma once

#include <cstdint>

#include "base/core/container/ZTKeyArr.h"

class IDataBase;
class IxRemoveObjectsCmd;

class IxRemoveObjectsCmdImpl {
public:
    explicit IxRemoveObjectsCmdImpl(IxRemoveObjectsCmd *command) : m_command(command) {}
    IxRemoveObjectsCmdImpl(const IxRemoveObjectsCmdImpl &) = delete;
    IxRemoveObjectsCmdImpl &operator=(const IxRemoveObjectsCmdImpl &) = delete;
    virtual ~IxRemoveObjectsCmdImpl() = default;

    // The first failing host command's code: a document must not leave the system with the
    // plug-in's keys still in it while the export reports success.
    virtual int32_t Do();
    virtual int32_t Undo() { return 0; }
    virtual int32_t Redo() { return 0; }

    [[nodiscard]] int32_t SetKeptMarkTypes(const ZTKeyArr &types) { return m_keptMarks.AssignKeys(types); }
    [[nodiscard]] int32_t SetKeptRecordTypes(const ZTKeyArr &types) { return m_keptRecords.AssignKeys(types); }

    // The plug-in's mark items that sit in no text, deleted, in a document whose plug-in registry
    // knows the plug-in (none elsewhere); with clearPartner a partner that
    // still exists loses its link first. The first failing command's code.
    [[nodiscard]] static int32_t DeleteOrphanedMarks(IDataBase *db, bool clearPartner);
    // Storage objects whose page item is gone unregistered from the document, then the document's
    // entries naming objects that are gone, then those storage objects deleted. The first failing
    // command's code.
    [[nodiscard]] static int32_t RepairRegistry(IDataBase *db);
    // The mark type of a mark-item class, -1 for any other class.
    static int32_t MarkTypeOf(uint32_t cls);

private:
    [[nodiscard]] int32_t RemoveRecords(IDataBase *db);
    [[nodiscard]] int32_t RemoveStoryMarks(IDataBase *db);
    bool IsKeptMark(int32_t type) const { return m_keptMarks.Find(type) >= 0; }
    bool IsKeptRecord(int32_t type) const { return m_keptRecords.Find(type) >= 0; }

    IxRemoveObjectsCmd *m_command;
    ZTKeyArr m_keptMarks;
    ZTKeyArr m_keptRecords;
};

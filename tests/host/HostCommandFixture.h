// A headless host in which framework commands run through the host command path: the plug-in's
// command class and document observers registered as the plug-in's class resource would, the
// command slot filled as the start-up table fills it, a recording error handler, and framework
// commands that write what they were asked to do into one shared journal.
#pragma once

#include <string>
#include <vector>

#include "host/core/InCmdRunner.h"
#include "host/document/commands/InCommandCmd.h"
#include "host/document/commands/InCommandCmdData.h"
#include "host/document/commands/InCommandObserver.h"
#include "host/document/observers/InDocumentObserver.h"
#include "host/ui/registry/InFactoryRecord.h"
#include "host/ui/registry/InPlugInRegistry.h"
#include "ix/core/IxCmdUtils.h"
#include "ix/core/IxCommand.h"
#include "ix/objects/IxSessionSettings.h"
#include "platform/hostsim/runtime/HostRuntime.h"
#include "platform/hostsim/sdk/HostIds.h"
#include "tests/support/ErrorRecorder.h"
#include "tests/support/HostDriver.h"
#include "tests/support/ScopedSetting.h"
#include "tests/support/ScopedSlot.h"

namespace hosttest {

// A framework command that notes each call in the journal and answers scripted results; it also
// notes its own deletion, so that a test sees who deleted it and when.
class JournalCommand : public IxCommand {
public:
    JournalCommand(std::vector<std::string> &journal, const char *name, int32_t doResult = 0)
        : IxCommand(ZTWString(Wide(name).c_str()), 0), m_journal(journal), m_name(name), m_doResult(doResult) {}
    ~JournalCommand() override { m_journal.push_back(m_name + ".deleted"); }

    int32_t Do() override { return Note("Do", m_doResult); }
    int32_t Undo() override { return Note("Undo", undoResult); }
    int32_t Redo() override { return Note("Redo", redoResult); }
    ZTString GetLogDetails() override { return details; }

    int32_t undoResult = 0;
    int32_t redoResult = 0;
    ZTString details;

private:
    static std::u16string Wide(const char *text) {
        std::u16string out;
        for (const char *p = text; *p; ++p)
            out.push_back(static_cast<char16_t>(*p));
        return out;
    }
    int32_t Note(const char *what, int32_t result) {
        m_journal.push_back(m_name + "." + what);
        return result;
    }

    std::vector<std::string> &m_journal;
    std::string m_name;
    int32_t m_doResult;
};

class CommandHost {
public:
    CommandHost() {
        auto &host = driver.Host();
        host.Implementations().Add(MakeFactoryRecord<InCommandCmd, ICommand>(hostid::kImpl_AD05D, "InCommandCmd"),
                                   kPluginId);
        host.Implementations().Add(
            MakeFactoryRecord<InCommandCmdData, IInCommandCmdData>(hostid::kImpl_AD05E, "InCommandCmdData"), kPluginId);
        host.Implementations().Add(
            MakeFactoryRecord<InDocumentObserver, IObserver>(hostid::kImpl_AD049, "InDocumentObserver"), kPluginId);
        host.Implementations().Add(
            MakeFactoryRecord<InCommandObserver, IObserver>(hostid::kImpl_AD090, "InCommandObserver"), kPluginId);
        // Every other implementation of the plug-in, so that the document class's additions are there.
        for (const InFactoryRecord *head : {InFactoryRecord::GetHead(), InFactoryRecord::GetBeyondTableHead()}) {
            for (const InFactoryRecord *record = head; record; record = record->GetNext()) {
                if (!host.Implementations().Contains(record->GetRecord().id))
                    host.Implementations().Add(record->GetRecord(), kPluginId);
            }
        }
        // The command's class and the documents' observers, as the plug-in's class resource gives them.
        std::vector<hostsim::ClassEdit> edits;
        std::string error;
        EXPECT_TRUE(hostsim::ParseClassResource(InPlugInClassResource(), edits, error)) << error;
        for (const hostsim::ClassEdit &edit : edits) {
            if (edit.cls == hostid::kClass_AD028 || edit.cls == hostid::kClass_7F0003)
                host.Classes().Apply(edit, kPluginId);
        }
        EXPECT_TRUE(host.Classes().Contains(hostid::kClass_AD028));
    }
    ~CommandHost() {
        for (IDataBase *db : m_observed)
            Observe(db, false);
    }

    // A bare document; observed: its document observer attached, as the document responder does.
    IDataBase *OpenDocument(bool observed = true) {
        IDataBase *db = driver.OpenDocument("Doc-" + std::to_string(++m_documents));
        if (db && observed) {
            Observe(db, true);
            m_observed.push_back(db);
        }
        return db;
    }
    static IxUIDRef Handle(IDataBase *db) {
        return IxUIDRef(reinterpret_cast<uintptr_t>(db), static_cast<int64_t>(db->GetRootUID()));
    }
    InDocumentObserver *Observer(IDataBase *db) {
        InterfacePtr<IObserver> observer(
            static_cast<IObserver *>(db->Instantiate(db->GetRootUID(), hostid::kInterface_AD00A)));
        return static_cast<InDocumentObserver *>(observer.get());
    }
    int32_t Run(IDataBase *db, IxCommand *command, int16_t plain = 1) {
        return IxCmdUtils::ProcessCommand(Handle(db), command, plain);
    }

    // Declared first: the host deletes the commands it still holds when the driver goes.
    std::vector<std::string> journal;
    testsupport::HexErrorRecorder log;
    testsupport::HostDriver driver;
    testsupport::ScopedSlot<IxProcessCommandFn> process{IxProcessCommandSlot, IxCmdUtilsHostProcess};

private:
    static constexpr PluginID kPluginId = 0xAD200;

    void Observe(IDataBase *db, bool attach) {
        InterfacePtr<IObserver> observer(
            static_cast<IObserver *>(db->Instantiate(db->GetRootUID(), hostid::kInterface_AD00A)));
        if (!observer)
            return;
        if (attach)
            observer->AutoAttach();
        else
            observer->AutoDetach();
    }

    int m_documents = 0;
    std::vector<IDataBase *> m_observed;
};

// The command-log switch for a test's scope.
class CommandLog {
public:
    explicit CommandLog(int32_t on) : m_log(IxSettings().commandLog, on) {}

private:
    testsupport::ScopedSetting<int32_t> m_log;
};

} // namespace hosttest

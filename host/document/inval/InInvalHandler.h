// The document's inval handler: while the host database collects the changes of one undoable
// step, it gathers the step's framework commands and item news into one cookie and hands that to
// the host at the end of the step.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "platform/hostsim/sdk/CmdUtils.h"
#include "platform/hostsim/sdk/HostIds.h"
#include "platform/hostsim/sdk/UIDRef.h"
#include "platform/hostsim/sdk/IInvalHandler.h"
#include "platform/hostsim/sdk/IInvalCookie.h"
#include "platform/hostsim/sdk/UIDList.h"

class InInvalCookie;
class IxCommand;

class InInvalHandler : public IInvalHandler {
public:
    // The id the handler is attached to a document's database under.
    static constexpr int32_t kHandlerId = hostid::kHandler_AD000;

    InInvalHandler();
    // Deletes a cookie still being collected and the kept commands.
    ~InInvalHandler() override;
    InInvalHandler(const InInvalHandler &) = delete;
    InInvalHandler &operator=(const InInvalHandler &) = delete;

    // The cookie of the step, or null when nothing was recorded; kept commands go.
    IInvalCookie *EndCollectingInvals() override;
    int32_t GetHandlerId() const override { return kHandlerId; }

    // Takes the command over: into the step's cookie, or kept until the step ends when the host
    // does not collect for this handler.
    void RecordCommand(IDataBase *db, IxCommand *command);
    // Page items put into (created 1) or deleted from (created 0) the document in this step;
    // dropped when the host does not collect.
    void RecordItems(const UIDList &items, int16_t created);

    bool IsCollecting() const { return m_collecting != 0; }
    int32_t CountKeptCommands() const { return static_cast<int32_t>(m_kept.size()); }

private:
    void StartCollecting(IDataBase *db);
    void DeleteKept();

    InInvalCookie *m_cookie = nullptr;
    int16_t m_collecting = 0;
    // Owned; deleted when the step ends.
    std::vector<IxCommand *> m_kept;
};

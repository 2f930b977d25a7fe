/*
 * Collects what one undoable step did and gives it to the host as a cookie. Recording starts the
 * collecting on demand, and EndCollectingInvals closes the step and resets the state for the next
 * one.
 */
#include "host/document/inval/InInvalHandler.h"

#include "host/core/InCommandHandover.h"
#include "host/document/inval/InInvalCookie.h"
#include "ix/core/IxCommand.h"
#include "platform/hostsim/sdk/UIDList.h"
#include "platform/hostsim/sdk/IInvalCookie.h"
#include "platform/hostsim/sdk/DBUtils.h"

InInvalHandler::InInvalHandler() = default;

InInvalHandler::~InInvalHandler() {
    delete m_cookie;
    DeleteKept();
}

void InInvalHandler::DeleteKept() {
    for (IxCommand *command : m_kept) {
        InCommandHandover::NoteGone(command);
        delete command;
    }
    m_kept.clear();
}

// Once the host agreed, it is not asked again until the step ends; after a refusal the next record
// asks anew.
void InInvalHandler::StartCollecting(IDataBase *db) {
    if (m_collecting)
        return;
    m_collecting = DBUtils::StartCollectingInvals(db, this) ? 1 : 0;
    if (m_collecting && !m_cookie)
        m_cookie = new InInvalCookie();
}

void InInvalHandler::RecordCommand(IDataBase *db, IxCommand *command) {
    if (!command)
        return;
    StartCollecting(db);
    // No cookie means that the host refused: the command then cannot be undone through it, but
    // must live until the step ends.
    if (m_cookie)
        m_cookie->AddCommandCramp(command);
    else
        m_kept.push_back(command);
    InCommandHandover::NoteTaken(command);
}

void InInvalHandler::RecordItems(const UIDList &items, int16_t created) {
    StartCollecting(items.GetDataBase());
    if (m_cookie)
        m_cookie->AddItemsCramp(items, created);
}

IInvalCookie *InInvalHandler::EndCollectingInvals() {
    m_collecting = 0;
    // The member is cleared because the cookie now belongs to the host; the destructor would
    // delete it a second time.
    InInvalCookie *cookie = std::exchange(m_cookie, nullptr);
    if (cookie && !cookie->HasCramps()) {
        delete cookie;
        cookie = nullptr;
    }
    DeleteKept();
    return cookie;
}

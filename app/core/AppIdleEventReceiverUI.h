// Polls the command file through which other programs ask the running client to log in and open a
// database document, or an element in a temporary document: "zent-layout-app-cmd.txt" in the folder
// "zentavia" of the user's home folder ($HOME), lines of "&"-separated name=value fields. It is
// read at most every 5 s while idle, not busy and interactive, queued line by line and deleted;
// one queued line runs per poll.
//
// Anybody who can plant that file can make the client log in and act, so it is read only when it
// is a regular file owned by the user and writable by nobody else, opened without following a
// symbolic link; only that same file is removed, never a folder or a link put in its place. A line
// longer than 254 characters is refused whole rather than split into two commands.
#pragma once

#include "base/core/container/LBArray2.h"
#include "base/core/string/ZTWString.h"
#include "base/io/file/ZTWPath.h"
#include "ix/core/IxIdleEventReceiver.h"

#include <cstdint>
#include <string>

class VeskLayoutAppImpl;

class AppIdleEventReceiverUI : public IxIdleEventReceiver {
public:
    // The longest line that is one command.
    static constexpr int32_t kMaxLineLength = 254;
    // Seconds between two polls, and from the first idle to the first poll.
    static constexpr uint32_t kPollSeconds = 5;

    // The application is not owned; the session's idle manager owns the receiver.
    explicit AppIdleEventReceiverUI(VeskLayoutAppImpl *application);
    ~AppIdleEventReceiverUI() override;

    // Slot 1: polls the command file.
    void OnIdle() override;

    // Reads the file when it is due and runs one queued command; shows its own errors.
    void PollCommandFile();
    // Runs one line: 0, or the result code the caller shows. An invalid line is told to the user
    // and gives 0.
    [[nodiscard]] int32_t ExecuteCommand(const ZTWString &line);

    // The lines read and not yet run.
    int32_t GetQueuedCount() const { return m_queue.GetCount(); }

private:
    // The path from the home folder; 0 or the result code shown.
    [[nodiscard]] int32_t BuildPath();
    // Reads and removes the file when it may be trusted; 0 or a result code.
    [[nodiscard]] int32_t ReadCommandFile();
    // ExecuteCommand; opened tells whether a document opening was started.
    [[nodiscard]] int32_t Execute(const ZTWString &line, int32_t &opened);
    // One log line per refused file until the file goes away.
    void ReportRefused(const char *reason);

    VeskLayoutAppImpl *m_application;
    // Seconds since 1970 cut to 32 bits; 0 until the first idle.
    uint32_t m_lastPoll = 0;
    ZTWPath m_path{ZTWPath::PLATFORM_PATH_TYPE};
    // The same file as a local path, on which the checks and the reading work.
    std::string m_localPath;
    int32_t m_fileExists = 0;
    int32_t m_refusalLogged = 0;
    // Key: the line's number among the kept lines of one reading, from 1.
    LBArray2 m_queue;
};

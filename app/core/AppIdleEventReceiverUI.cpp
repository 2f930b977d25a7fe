/*
 * Takes commands from a text file below the user's home directory and opens the documents they
 * name. Each due poll reads and removes the file if m_queue is empty, then runs at most one queued
 * line, so several lines are spread over several polls. Execute parses the line, logs in when
 * there is no session and hands over to the temporary-document or the documents module. The busy
 * flag keeps polls out while a command runs; the opening flag, left set once a document is queued,
 * holds back the next line.
 */
#include "app/core/AppIdleEventReceiverUI.h"

#include "app/contracts/DocParam.h"
#include "app/core/MessageIds.h"
#include "app/core/ModDokuPtr.h"
#include "app/core/ModDokuUIPtr.h"
#include "app/core/ModTempDocUIPtr.h"
#include "app/core/VeskLayoutAppImpl.h"
#include "base/core/misc/PwCrypt.h"
#include "base/core/misc/ReadLong32.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/misc/ZTTextHandler.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/string/SubErrHand.h"
#include "base/core/string/ZTCodePage.h"
#include "base/core/string/ZTString.h"
#include "datamodel/dokData.h"
#include "datamodel/dvaData.h"
#include "datamodel/dvfData.h"
#include "datamodel/komData.h"
#include "datamodel/proData.h"
#include "ix/core/IxAlert.h"
#include "ix/core/IxMsgEventManager.h"
#include "ix/core/IxMsgUtils.h"
#include "ix/objects/IxUIDRef.h"
#include "ix/utils/IxDocUtils.h"
#include "managers/proxies/ClientDvaMgr.h"
#include "managers/proxies/ClientDvfMgr.h"
#include "managers/proxies/DocumentRightsMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "platform/sys/Clock.h"
#include "platform/sys/FileSystem.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace app_idle_event_receiver_ui {

constexpr const char *kFolderName = "zentavia";
constexpr const char *kFileName = "zent-layout-app-cmd.txt";

// Texts of the alerts.
constexpr int32_t kTextCommandNotValid = 0x6034B;
constexpr int32_t kTextLoginFailed = 0x606FF;
constexpr int32_t kTextLockedBy = 0x60600;
constexpr int32_t kTextNoEditRight = 0x60178;
constexpr int16_t kAlertIcon = 3;
// The width the scrambled user name and password are made for.
constexpr int32_t kScrambleWidth = 40;

// Cut to 32 bits without sign: PollCommandFile only subtracts two such values, which stays right
// across a wraparound.
uint32_t NowSeconds() {
    return static_cast<uint32_t>(psys::SecondsSince1970());
}

int32_t ReadNumber(const ZTWString &value) {
    return ReadLong32(ZTWideToString(value, 0).GetText());
}

// The scrambled form of a user name or password; false when it does not unscramble.
bool Unscramble(const ZTWString &value, ZTWString &out) {
    PwCrypt crypt(kScrambleWidth);
    ZTString plain;
    if (crypt.Decrypt(ZTWideToString(value, 0), plain) != 0)
        return false;
    out = ZTStringToWide(plain, 0);
    return true;
}

void ShowNotice(const ZTWString &text) {
    ZTDiscard(IxModalAlert(text, IxAlertOk, kAlertIcon, IxAlertOk), "an alert with only OK has no choice to look at");
}

// What one line asks for.
struct Command {
    // A line with two cmd fields can set both flags; Execute then tests openInTemp first. A line
    // without cmd leaves both at 0 and opens nothing, though it may still log in.
    int32_t open = 0;
    int32_t openInTemp = 0;
    ZTWString user, password, configuration;
    int32_t element = 0, variant = 0, component = 0, documentVariant = 0, pagination = 0;
};

// False when the line is not a command: a field without "=", an unknown name, an unknown action.
bool Parse(const ZTWString &line, Command &command) {
    if (line.GetLength() > AppIdleEventReceiverUI::kMaxLineLength)
        return false;
    // The line cmd=OpenDoc&dvakey=12&kavkey=3 has three fields and sets open to 1, documentVariant
    // to 12 and variant to 3. A repeated name overwrites the earlier value, and keys that are not
    // named stay 0.
    const int32_t count = line.GetFieldCount(u'&');
    for (int32_t i = 0; i < count; ++i) {
        const ZTWString field = line.GetField(i, u'&');
        const int32_t equals = field.FindChar(u'=');
        // An empty field has no "=" either, so it makes the whole line invalid.
        if (equals < 0)
            return false;
        const ZTWString name = field.Mid(0, equals), value = field.Mid(equals + 1);
        if (name == ZTWString(u"cmd")) {
            if (value == ZTWString(u"OpenDoc"))
                command.open = 1;
            else if (value == ZTWString(u"OpenInTempDoc"))
                command.openInTemp = 1;
            else
                return false;
        } else if (name == ZTWString(u"user") || name == ZTWString(u"password")) {
            ZTWString plain;
            // A value that does not unscramble leaves its field as it was and the line valid. If
            // user and password both stay empty, Execute treats the line as one that names no
            // account.
            if (Unscramble(value, plain))
                (name == ZTWString(u"user") ? command.user : command.password) = plain;
        } else if (name == ZTWString(u"config")) {
            command.configuration = value;
        } else if (name == ZTWString(u"prokey")) {
            command.element = ReadNumber(value);
        } else if (name == ZTWString(u"kavkey")) {
            command.variant = ReadNumber(value);
        } else if (name == ZTWString(u"komkey")) {
            command.component = ReadNumber(value);
        } else if (name == ZTWString(u"dvakey")) {
            command.documentVariant = ReadNumber(value);
        } else if (name == ZTWString(u"pavkey")) {
            command.pagination = ReadNumber(value);
        } else {
            return false;
        }
    }
    return true;
}

// Locks the variant, queues it with the documents module and asks that module to open it.
int32_t OpenDatabaseDocument(VeskLayoutAppImpl &app, IModDoku &doku, IModDokuUI *dokuUI, const Command &command,
                             int32_t &opened) {
    if (SubErrHand *handler = SubErrHand::GetInstance())
        ZTDiscard(handler->WriteLogA(ZTString("Open document from Explorer")),
                  "a log line that cannot be written is lost");
    DataModelFactory *factory = app.GetDataModelFactory();
    dvfData file;
    // The command carries no file key; the row loaded here supplies the one that the lock and the
    // queued entry need.
    int32_t err = ClientDvfMgr(factory).LoadOne(command.documentVariant, command.variant, file);
    if (err)
        return err;
    DocParam param;
    param._nDvaKey = command.documentVariant;
    param._nKavKey = command.variant;
    param._nDvfKey = file.dvfkeyi;
    param._nPavKey = command.pagination;
    int32_t locked = 0, alreadyLoaded = 0;
    err = doku.LockDocumentVariant(dvfKeyObj(file.dvfkeyi), locked, alreadyLoaded, 0);
    ZTWString notice;
    // A variant that is already locked is still queued, with _nLockVariant 0. The notice built
    // from dvfbenc is left out when the document is already loaded.
    if (err == 0 && locked) {
        param._nLockVariant = 0;
        if (!alreadyLoaded)
            notice.Format(GetTextById(kTextLockedBy).GetText(), file.dvfbenc.GetText());
    } else if (err == 0) {
        // With the lock free, the rights decide. The row is loaded for its dvadokkeyi, which
        // together with the variant forms the document key to ask about. A missing right does not
        // stop the opening; it clears _nLockVariant and prepares a notice.
        dvaData variant;
        err = ClientDvaMgr(factory).LoadByKey(dvaKeyObj(command.documentVariant), variant);
        if (err == 0) {
            int32_t restriction = 0;
            param._nLockVariant = DocumentRightsMgr(factory).MayOpenDocument(
                                      dokKeyObj(variant.dvadokkeyi, command.variant), &restriction) != 0
                                      ? 1
                                      : 0;
            if (!param._nLockVariant)
                notice = GetTextById(kTextNoEditRight);
        }
    }
    if (err)
        return err;
    // Without the interactive side nothing would ever open the queued document.
    if (!dokuUI)
        return 0;
    // Queued before the message is posted, as the message itself names no document and its
    // receiver has to find the entry waiting.
    if ((err = dokuUI->QueueDocumentToOpen(param)) != 0)
        return err;
    if ((err = IxMsgUtils::PostMessage(MessageIds::kOpenQueuedDocuments, 0, ZTWString())) != 0)
        return err;
    // Set only after queueing and posting both succeeded. On each earlier return it stays 0, and
    // PollCommandFile then clears the opening flag itself.
    opened = 1;
    if (!notice.IsEmpty())
        ShowNotice(notice);
    dokuUI->AddRecentDocument(param);
    return 0;
}

} // namespace app_idle_event_receiver_ui

AppIdleEventReceiverUI::AppIdleEventReceiverUI(VeskLayoutAppImpl *application) : m_application(application) {}

AppIdleEventReceiverUI::~AppIdleEventReceiverUI() = default;

void AppIdleEventReceiverUI::OnIdle() {
    PollCommandFile();
}

int32_t AppIdleEventReceiverUI::BuildPath() {
    // $HOME only: a shared temporary folder is never a place to take commands from.
    std::u16string home;
    std::string local;
    // A relative HOME is refused as well, since the path would then depend on the current
    // directory.
    if (!psys::GetEnvironmentText("HOME", home) || home.empty() || !psys::EncodeLocalName(home, local) ||
        local.front() != '/')
        return ZTErr::FILE_DIRNOTF;
    struct stat status {};
    if (stat(local.c_str(), &status) != 0 || !S_ISDIR(status.st_mode))
        return ZTErr::FILE_DIRNOTF;
    // A lone "/" is kept, so that exactly one slash precedes the folder: "/home/u//" gives
    // "/home/u/zentavia/zent-layout-app-cmd.txt" and "/" gives
    // "/zentavia/zent-layout-app-cmd.txt".
    while (local.size() > 1 && local.back() == '/')
        local.pop_back();
    if (local != "/")
        local += '/';
    local += std::string(app_idle_event_receiver_ui::kFolderName) + "/" + app_idle_event_receiver_ui::kFileName;
    std::u16string text;
    if (!psys::MapToWindowsPath(local, text))
        return ZTErr::FILE_DIRNOTF;
    ZTWPath path(ZTWPath::PLATFORM_PATH_TYPE);
    if (const int32_t rc = path.SetPath(ZTWString(text.c_str()), ZTWPath::PLATFORM_PATH_TYPE))
        return rc;
    // Both members are set after the last step that can fail. An empty m_localPath is what makes
    // PollCommandFile build the path again.
    m_path = path;
    m_localPath = local;
    return 0;
}

// A refused file may be met again on every poll, so only the first refusal is logged.
// PollCommandFile resets the mark once the file is gone.
void AppIdleEventReceiverUI::ReportRefused(const char *reason) {
    if (m_refusalLogged)
        return;
    m_refusalLogged = 1;
    if (SubErrHand *handler = SubErrHand::GetInstance()) {
        ZTString line;
        line.Format("The command file %s is not read: %s", m_localPath.c_str(), reason);
        ZTDiscard(handler->WriteLogA(line), "a log line that cannot be written is lost");
    }
}

int32_t AppIdleEventReceiverUI::ReadCommandFile() {
    // O_NOFOLLOW makes a symbolic link in the last part of the path fail with ELOOP. O_NONBLOCK
    // keeps the call from waiting for a writer when the path is a FIFO, which would hang the idle
    // loop.
    const int fd = open(m_localPath.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ELOOP)
            ReportRefused("it is a symbolic link");
        // Otherwise it stays and is tried again on a later poll.
        return 0;
    }
    struct stat status {};
    // Asks the descriptor, not the path, so the tests below and the reading concern the same file
    // even if the path is replaced meanwhile.
    if (fstat(fd, &status) != 0) {
        close(fd);
        return 0;
    }
    if (!S_ISREG(status.st_mode) || status.st_uid != geteuid() || (status.st_mode & (S_IWGRP | S_IWOTH))) {
        close(fd);
        ReportRefused("only a regular file of the user's own that nobody else may write is read");
        return 0;
    }
    std::string bytes;
    char buffer[4096];
    int32_t err = 0;
    for (;;) {
        const ssize_t n = read(fd, buffer, sizeof(buffer));
        if (n > 0) {
            bytes.append(buffer, static_cast<size_t>(n));
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            err = ZTErr::FILE_IOERR;
        break;
    }
    // The file is consumed once opened, also when reading it failed; only the very file that was
    // read goes, never what was put in its place meanwhile. Lines of a file that stays would run
    // again on every later reading: they are not run at all.
    struct stat now {};
    const bool removed = lstat(m_localPath.c_str(), &now) == 0 && S_ISREG(now.st_mode) && now.st_dev == status.st_dev &&
                         now.st_ino == status.st_ino && unlink(m_localPath.c_str()) == 0;
    // Closed only after the comparison: while the descriptor is open, the file's inode number
    // cannot pass to another file, so equal device and inode prove it is the same one.
    close(fd);
    // A read error drops all lines collected so far; none of them is queued.
    if (err)
        return err;
    if (!removed) {
        ReportRefused("it cannot be removed, so its commands are not run");
        return 0;
    }
    int32_t number = 1;
    size_t start = 0;
    while (err == 0 && start < bytes.size()) {
        // With "ab\ncd" the first pass takes positions 0 to 1 and goes on at 3; the second finds
        // no newline, takes the rest and sets start to 5, the size, which ends the loop.
        size_t end = bytes.find('\n', start);
        const size_t next = end == std::string::npos ? bytes.size() : end + 1;
        if (end == std::string::npos)
            end = bytes.size();
        std::string line = bytes.substr(start, end - start);
        start = next;
        // A line ends at a NUL as the C library reads it; CR and LF at its end are no part of it.
        line = line.substr(0, line.find('\0'));
        while (!line.empty() && (line.back() == '\r' || line.back() == '\n'))
            line.pop_back();
        const ZTWString text = ZTStringToWide(ZTString(line.c_str()), 0);
        // Lines of fewer than two characters, empty ones included, are skipped without using up a
        // number.
        if (text.GetLength() < 2)
            continue;
        // A failed Add ends the loop, but the lines added before it stay queued and still run.
        err = m_queue.Add(text, number++);
    }
    return err;
}

void AppIdleEventReceiverUI::PollCommandFile() {
    if (!m_application)
        return;
    const uint32_t now = app_idle_event_receiver_ui::NowSeconds();
    // The first call starts the interval, so the comparison below sees a difference of 0 and not
    // the whole time since 1970.
    if (m_lastPoll == 0)
        m_lastPoll = now;
    // A poll put off here does not move m_lastPoll, so it is made up for on the first idle that
    // finds the way clear.
    if (m_application->IsBusy() || m_application->GetAutomationMode() != 0 ||
        IxDocUtils::GetFrontDocState(IxUIDRef()) != 0 || now - m_lastPoll < kPollSeconds)
        return;
    m_lastPoll = now;
    int32_t err = 0;
    if (m_localPath.empty())
        err = BuildPath();
    struct stat status {};
    // lstat finds a symbolic link itself, even one that leads nowhere, so ReadCommandFile gets to
    // see and refuse it.
    m_fileExists = err == 0 && lstat(m_localPath.c_str(), &status) == 0 ? 1 : 0;
    if (!m_fileExists)
        m_refusalLogged = 0;
    // A new file waits until the lines of the last one are used up; ReadCommandFile numbers its
    // lines from 1 each time.
    if (err == 0 && m_fileExists && m_queue.GetCount() == 0)
        err = ReadCommandFile();
    if (!m_application->IsOpeningDocument() && !m_application->IsBusy() && m_queue.GetCount() > 0) {
        m_application->SetOpeningDocument(1);
        // Copied because the entry is removed before the line runs. A command that fails is
        // therefore not tried again.
        const ZTWString line = *m_queue.GetTextAt(0);
        ZTDiscard(LBArrayRemoveAt(m_queue, 0), "removing an entry that exists does not fail");
        int32_t opened = 0;
        const int32_t rc = Execute(line, opened);
        // A queued document opens only later, so the flag stays set for it. In all other cases
        // nothing is pending and the next poll may go on.
        if (!opened)
            m_application->SetOpeningDocument(0);
        // One alert per poll: an error from reading the file takes precedence over that of the
        // command.
        if (err == 0)
            err = rc;
    }
    if (err)
        IxErrorAlert(err);
}

// Runs a line at once, past the queue, and neither tests nor changes the opening flag.
int32_t AppIdleEventReceiverUI::ExecuteCommand(const ZTWString &line) {
    int32_t opened = 0;
    return Execute(line, opened);
}

int32_t AppIdleEventReceiverUI::Execute(const ZTWString &line, int32_t &opened) {
    opened = 0;
    if (!m_application)
        return 0;
    // Holds off polls from idle calls that arrive while a dialog or the login is up. The old value
    // is put back at the single exit below, so an outer busy state survives.
    const int32_t previous = m_application->SetBusy(1);
    int32_t err = 0;
    app_idle_event_receiver_ui::Command command;
    if (!app_idle_event_receiver_ui::Parse(line, command)) {
        // An invalid line is reported here and err stays 0, so PollCommandFile adds no second
        // alert.
        ZTWString text;
        text.Format(GetTextById(app_idle_event_receiver_ui::kTextCommandNotValid).GetText(), line.GetText());
        app_idle_event_receiver_ui::ShowNotice(text);
    } else {
        ModTempDocUIPtr tempDocUI;
        ModDokuPtr doku;
        ModDokuUIPtr dokuUI;
        // An existing session stays in use: the line's user, password and configuration are then
        // not looked at. A line that names no account at all leaves the login to ask for one; a
        // named one is taken as it is. A failed login has shown its error itself; the user is then
        // told below that nothing opens.
        if (!m_application->GetDataModelFactory()) {
            // One of the two is enough to pass both, so a missing half reaches the login as an
            // empty text and not as null.
            const bool named = !command.user.IsEmpty() || !command.password.IsEmpty();
            err = m_application->Login(named ? &command.user : nullptr, named ? &command.password : nullptr, 0,
                                       &command.configuration);
        }
        // Messages queued during the login are delivered now, so their receivers have run before a
        // document is opened.
        if (err == 0)
            if (IxMsgEventManager *messages = IxMsgEventManager::Get())
                ZTDiscard(messages->DeliverQueued(nullptr),
                          "a receiver's answer to a message of the login is its own affair");
        // A login can return 0 and still leave nobody logged in; the notice covers that case.
        if (err == 0 && !m_application->IsLoggedIn()) {
            app_idle_event_receiver_ui::ShowNotice(GetTextById(app_idle_event_receiver_ui::kTextLoginFailed));
        } else if (err == 0 && command.openInTemp && tempDocUI) {
            const proKeyObj element(command.element, command.variant);
            // Both keys share the variant from kavkey. A komkey of 0 stands for no component, and
            // OpenElement then gets null.
            const komKeyObj component(command.component, command.variant);
            // The temporary document is made, or the element found open, within the call, and no
            // module clears the opening flag after it: the next command may run at once.
            err = tempDocUI->OpenElement(element, command.component ? &component : nullptr, 1);
        } else if (err == 0 && command.open && doku) {
            // Only this branch can set opened, as the document is opened later through the posted
            // message.
            err = app_idle_event_receiver_ui::OpenDatabaseDocument(*m_application, *doku.Get(), dokuUI.Get(), command,
                                                                   opened);
        }
    }
    ZTDiscard(m_application->SetBusy(previous), "the previous busy state is restored, not looked at");
    return err;
}

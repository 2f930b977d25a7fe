// The reconnect to the web services after their session was lost, and the report mail.
#include "modules/automation/ModAutomatOld.h"

#include "app/core/AppErrHand.h"
#include "app/contracts/IModuleApp.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/misc/ZTTextHandler.h"
#include "base/core/string/ZTCodePage.h"
#include "base/core/value/ZTMemo.h"
#include "ix/core/IxNotify.h"
#include "ix/core/IxPlugin.h"
#include "managers/proxies/ClientWebServiceConnectMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "services/net/ZTSmtp.h"

#include <cstdio>
#include <string>

namespace {

constexpr const char *kTextReconnecting = "Trying to reconnect to WebService server...";
// The mail's log lines, in the user's language.
constexpr int32_t kTextMailSent = (6 << 16) | 1524;
constexpr int32_t kTextNoMailServer = (6 << 16) | 1525;
constexpr int32_t kTextMailFailed = (6 << 16) | 1526;

// Puts first in place of the first "%s" and second in place of later ones; without a second text
// these vanish. With the values a and b, "x %s: %s" becomes "x a: b". The search goes on behind
// the placeholder in the pattern, so a "%s" inside an inserted value stays as it is, and other
// percent signs are copied unchanged.
ZTString Filled(int32_t textId, const ZTString &first, const ZTString *second = nullptr) {
    std::string out;
    ZTString format;
    const std::string pattern(GetTextByIdA(format, textId).GetText());
    std::string::size_type from = 0;
    int32_t used = 0;
    for (std::string::size_type at = pattern.find("%s"); at != std::string::npos; at = pattern.find("%s", from)) {
        out += pattern.substr(from, at - from);
        const ZTString *value = used++ == 0 ? &first : second;
        if (value)
            out += value->GetText();
        from = at + 2;
    }
    out += pattern.substr(from);
    return ZTString(out.c_str());
}

} // namespace

// Starts the waiting period without trying to connect. Both times are set to now, so the first
// attempt in ReconnectTick comes when kReconnectInterval has passed. reconnectNotifying records
// that Begin was called, so that End is called just for a display that was opened here.
void ModAutomatOld::StartReconnect() {
    _bReconnecting = 1;
    reconnectStart = reconnectLastAttempt = Now();
    IModuleApp *app = GetApp();
    if (IxNotify *notifier = app ? app->GetProgressNotifier() : nullptr) {
        notifier->Begin(0);
        notifier->SetHostBarFlag(1);
        reconnectNotifying = 1;
    }
}

// Does a small piece of work per call and has to be called repeatedly. A call either gives up,
// makes an attempt or refreshes the display, in that order of precedence. The reconnect ends on a
// session, on a cancel by the user or when the time is up, and the state is then reset in one
// place at the bottom.
void ModAutomatOld::ReconnectTick() {
    if (_bReconnecting != 1)
        return;
    const uint32_t now = Now();
    IModuleApp *app = GetApp();
    IxNotify *notifier = reconnectNotifying && app ? app->GetProgressNotifier() : nullptr;
    bool end = false;
    if (ElapsedTicks(reconnectStart, now) > static_cast<uint32_t>(kReconnectGiveUp)) {
        end = true;
    } else if (ElapsedTicks(reconnectLastAttempt, now) > static_cast<uint32_t>(kReconnectInterval)) {
        DataModelFactory *factory = app ? app->GetDataModelFactory() : nullptr;
        if (factory) {
            ClientWebServiceConnectMgr session(factory);
            // Logs in again when there is no session; a failure only moves the attempt on.
            ZTDiscard(session.SetLocale(IxPlugin::GetHostType()), "a failed attempt is the next attempt's business");
            // The session key decides about success, since the result of SetLocale is discarded.
            end = session.GetSessionId() != 0;
        }
        // The next interval is measured from this attempt, while reconnectStart stays unchanged
        // and keeps limiting the whole reconnect.
        if (!end)
            reconnectLastAttempt = now;
    } else if (notifier) {
        if (notifier->WasCancelled()) {
            end = true;
        } else {
            // The display is refreshed when the waited ticks are a multiple of 60, and shows how
            // much of the interval has passed. If the interval were 3600 ticks, 900 waited ticks
            // would show 25 percent.
            const uint32_t waited = ElapsedTicks(reconnectLastAttempt, now);
            if (waited % 60u == 0)
                ZTDiscard(
                    notifier->Update(kTextReconnecting,
                                     static_cast<int16_t>(waited * 100u / static_cast<uint32_t>(kReconnectInterval))),
                    "the progress display has no answer that matters here");
        }
    }
    if (!end)
        return;
    if (notifier)
        notifier->End();
    reconnectNotifying = 0;
    _bReconnecting = 0;
    reconnectStart = reconnectLastAttempt = 0;
}

void ModAutomatOld::SendReportMail(const ZTWString &subject, const ZTWString &body) {
    ZTMemo memo;
    ZTDiscard(memo.Append(ZTWideToString(body, 0)), "a memo that cannot grow mails what it holds");
    MailReport(ZTWideToString(subject, 0), memo);
}

// Without a login or a password no mail is attempted and nothing is logged. Otherwise the outcome
// appears in the log alone, as the caller gets no result.
void ModAutomatOld::MailReport(const ZTString &subject, const ZTMemo &body) {
    if (settings.SmtpLogin.IsEmpty() || settings.SmtpPasswd.IsEmpty())
        return;
    ZTSmtp client;
    client.SetUserName(settings.SmtpLogin);
    client.SetPassword(settings.SmtpPasswd);
    if (!client.Connect(settings.SmtpHost)) {
        Log(Filled(kTextNoMailServer, settings.SmtpHost), 2, 1);
        return;
    }
    const int32_t rc = client.SendMessage(settings.MailFrom, settings.MailURL, body, ZTString(), subject,
                                          ZTString("text/plain"), nullptr);
    // Disconnecting before the result is examined closes the connection after success and failure
    // alike.
    client.Disconnect();
    if (rc == 0) {
        Log(Filled(kTextMailSent, settings.MailURL), 2, 1);
        return;
    }
    ZTString error;
    IModuleApp *app = GetApp();
    if (AppErrHand *errors = app ? app->GetErrorHandler() : nullptr)
        ZTDiscard(errors->GetMessage(rc, error, nullptr), "a code without a text is logged with the numbered fallback");
    Log(Filled(kTextMailFailed, settings.MailURL, &error), 2, 1);
}

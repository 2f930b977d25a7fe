#include "app/core/AppErrHand.h"

#include "app/core/AppTxtHand.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/string/ZTCodePage.h"
#include "base/core/string/ZTString.h"
#include "base/core/value/ZTDatum.h"
#include "platform/sys/Clock.h"
#include "platform/sys/FileStream.h"
#include "platform/sys/FileSystem.h"
#include "platform/sys/Format.h"
#include "platform/sys/UserFolder.h"
#include "platform/sys/Utf8.h"

#include <string>

namespace {

// Below this maximum lines are never broken at blanks; continuation lines start past it.
constexpr int32_t kMinBreakColumn = 20;

// A text used as the format of the numbered fallback takes exactly the one number it is given:
// one integer conversion ("%d", "%ld", "%x" with flags and width) and "%%", nothing else.
bool TakesOneNumber(const char *text) {
    int conversions = 0;
    for (const char *p = text; *p; ++p) {
        if (*p != '%')
            continue;
        ++p;
        if (*p == '%')
            continue;
        while (*p == '-' || *p == '+' || *p == ' ' || *p == '#' || *p == '0')
            ++p;
        while (*p >= '0' && *p <= '9')
            ++p;
        if (*p == 'l')
            ++p;
        if (*p != 'd' && *p != 'i' && *p != 'u' && *p != 'x' && *p != 'X')
            return false;
        ++conversions;
    }
    return conversions <= 1;
}

bool IsSeparator(char16_t unit) {
    return unit == u'\\' || unit == u'/';
}

void StripTrailingLineBreaks(ZTWString &line) {
    int32_t n = line.GetLength();
    while (n > 0 && (line.GetAt(n - 1) == u'\r' || line.GetAt(n - 1) == u'\n'))
        --n;
    if (n < line.GetLength())
        line.Delete(n, -1);
}

void AppendFolder(ZTWString &path, const char16_t *name) {
    if (path.GetLength() > 0 && !IsSeparator(path.GetAt(path.GetLength() - 1)))
        path.AppendChar(u'\\');
    path.Append(name);
}

// Makes the folder when missing; true when a folder is there afterwards.
bool EnsureFolder(const ZTWString &path) {
    const std::u16string text(path.GetText(), static_cast<std::size_t>(path.GetLength()));
    psys::CreateFolder(text);
    psys::FileAttributes attributes;
    return psys::QueryFileAttributes(text, attributes) == 0 && attributes.folder;
}

// The date and time of the line: the locale's "%x %X", ".mmm" unless the milliseconds are 0.
ZTWString LineStamp() {
    psys::LocalClockTime now;
    if (!psys::GetLocalClockTime(now))
        return ZTWString();
    ZTDatum clock;
    if (clock.SetFromTm(now.year - 1900, now.month - 1, now.day, now.hour, now.minute, now.second) != 0)
        return ZTWString();
    ZTString text;
    ZTDiscard(clock.Format(text, "%x %X"), "formatting always succeeds");
    if (now.millisecond != 0) {
        char millis[8];
        psys::FormatNarrow(millis, sizeof millis, ".%03d", static_cast<int>(now.millisecond));
        text += millis;
    }
    return ZTStringToWide(text, ZTCodePageWestern);
}

void AppendUtf8Line(std::string &out, const ZTWString &line) {
    out += psys::Utf16ToUtf8(std::u16string_view(line.GetText(), static_cast<std::size_t>(line.GetLength())));
    out += "\r\n";
}

} // namespace

AppErrHand::AppErrHand(AppTxtHand *texts) : m_texts(texts) {}

AppErrHand::~AppErrHand() = default;

int32_t AppErrHand::LookupText(int32_t code, ZTString &out) {
    if (!m_texts) {
        out.Empty();
        return ZTErr::MS_NOTFOUND;
    }
    return m_texts->GetTextA(code, out);
}

int32_t AppErrHand::GetMessage(int32_t code, ZTString &out, ZTString *detail) {
    out.Empty();
    ZTString context;
    ZTString detailText;
    ZTDiscard(GetErrorContext(code, context), "an empty context says as much");
    ZTDiscard(SubErrHand::GetErrorText(code, detailText), "an empty detail says as much");

    if (code != ZTErr::ERR_SUBSYS) {
        ZTString text;
        if (LookupText(code, text) == 0) {
            SetMessageText(text);
        } else {
            ZTString format;
            if (LookupText(ZTErr::ERRNOTEXT, format) != 0 || !TakesOneNumber(format.GetText()))
                format = "No errortext for error %d";
            char buffer[1024];
            psys::FormatNarrow(buffer, sizeof buffer, format.GetText(), static_cast<int>(code));
            SetMessageText(ZTString(buffer));
        }
    }

    if (!context.IsEmpty()) {
        out = context;
        out += ": ";
    }
    out += GetMessageText();
    if (!detailText.IsEmpty()) {
        if (detail) {
            *detail = detailText;
        } else {
            out += " : ";
            out += detailText;
        }
    } else if (detail) {
        detail->Empty();
    }
    return 0;
}

int32_t AppErrHand::WriteLog(const ZTWString &text) {
    if (m_logPath.IsEmpty())
        return 0;
    psys::LocalFile file;
    const std::u16string path(m_logPath.GetText(), static_cast<std::size_t>(m_logPath.GetLength()));
    if (file.Open(path, "abP") != 0)
        return 0;

    ZTWString line = LineStamp();
    line.AppendChar(u' ');
    line.Append(text);
    // Any mix of CR and LF at the end goes, so that the line ends in one CR LF.
    StripTrailingLineBreaks(line);

    std::string bytes;
    while (!line.IsEmpty()) {
        int32_t lineFeed = line.FindChar(u'\n');
        if (lineFeed < 0)
            lineFeed = line.GetLength();
        const int32_t max = m_maxLineLength;
        ZTWString out;
        if (max > kMinBreakColumn && lineFeed > max) {
            int32_t at = max;
            while (at > kMinBreakColumn && line.GetAt(at) != u' ')
                --at;
            if (at <= kMinBreakColumn)
                at = max;
            out = line.Extract(0, at);
            line.Insert(ZTWString(u"   "), 0);
            if (line.GetAt(3) != u' ')
                line.InsertChar(u' ', 0);
        } else if (lineFeed == line.GetLength()) {
            out = line;
            line.Empty();
        } else {
            out = line.Extract(0, lineFeed + 1);
            StripTrailingLineBreaks(out);
            int32_t returns = 0;
            while (line.GetAt(returns) == u'\r')
                ++returns;
            if (returns > 0)
                line.Delete(0, returns);
            line.Insert(ZTWString(u"  "), 0);
        }
        AppendUtf8Line(bytes, out);
    }
    // A line that cannot be written is lost: the logger has nowhere to report it.
    file.Write(bytes.data(), bytes.size());
    ZTDiscard(file.Close(), "a lost log line is not reported");
    return 0;
}

int32_t AppErrHand::WriteLogA(const ZTString &text) {
    return WriteLog(ZTStringToWide(text, ZTCodePageWestern));
}

void AppErrHand::OpenLogFile(const ZTWString &name, int32_t clear) {
    bool hasSeparator = false;
    for (int32_t i = 0; i < name.GetLength(); ++i)
        hasSeparator = hasSeparator || IsSeparator(name.GetAt(i));
    if (hasSeparator) {
        m_logPath = name;
    } else if (m_logPath.IsEmpty()) {
        ZTWString file = name.IsEmpty() ? ZTWString(u"ZI6") : name;
        if (name.IsEmpty() || file.FindChar(u'.') < 0)
            file.Append(u".log");

        ZTWString folder;
        std::u16string roaming;
        bool usable = psys::GetKnownFolder(psys::KnownFolder::RoamingAppData, roaming);
        if (usable) {
            folder = ZTWString(roaming.c_str());
            AppendFolder(folder, u"zentavia");
            usable = EnsureFolder(folder);
            if (usable) {
                AppendFolder(folder, u"CS");
                usable = EnsureFolder(folder);
            }
        }
        // The temporary folder itself is shared by every user: a log there would either be no
        // file at all or a name anyone can plant first. The user's own folder of it stands in.
        std::u16string own;
        if (!usable && psys::GetUserTempFolder("zentavia", own)) {
            folder = ZTWString(own.c_str());
            usable = true;
        }
        if (usable) {
            AppendFolder(folder, file.GetText());
            m_logPath = folder;
        }
    }
    if (clear)
        ClearLog();
}

void AppErrHand::ClearLog() {
    if (m_logPath.IsEmpty())
        return;
    psys::LocalFile file;
    const std::u16string path(m_logPath.GetText(), static_cast<std::size_t>(m_logPath.GetLength()));
    if (file.Open(path, "wbP") == 0)
        ZTDiscard(file.Close(), "an empty file is all there is to close");
}

int32_t AppErrHand::SetShowError(int32_t flag) {
    const int32_t previous = m_showError;
    m_showError = flag;
    return previous;
}

ZTWString &GetErrorMessage(ZTWString &out, int32_t code) {
    out.Empty();
    SubErrHand *handler = SubErrHand::GetInstance();
    if (!handler)
        return out;
    ZTString message;
    const int32_t failure = handler->GetMessage(code, message, nullptr);
    if (failure != 0 && handler->GetMessage(failure, message, nullptr) != 0)
        message.Empty();
    out = ZTStringToWide(message, ZTCodePageWestern);
    return out;
}

// The debug palette's tools that work on the running plug-in: the permission switches, the
// handler list, the script console and the SQL console.
#include "modules/debug/PalDebug.h"

#include "app/contracts/IModuleApp.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/object/ZTTickCount.h"
#include "base/core/string/SubErrHand.h"
#include "base/core/string/ZTCodePage.h"
#include "base/core/value/ZTBinary.h"
#include "base/core/value/ZTDatum.h"
#include "base/io/expr/ZTExecutor2.h"
#include "base/io/expr/ZTParser2.h"
#include "db/SQLAccess.h"
#include "ix/core/IxNotify.h"
#include "ix/core/IxPlugin.h"
#include "managers/proxies/DataBaseMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "modules/settings/DebugUiSwitches.h"

#include <zlib.h>

#include <cstdio>
#include <vector>

namespace pal_debug_consoles {

constexpr const char16_t *kActive = u"\tactive\r\n";
constexpr const char16_t *kDisabled = u"\tdisabled\r\n";
constexpr const char16_t *kEndOfStatement = u";\r\n\r\n";
// The fetch counter that the progress shows runs to this and starts again.
constexpr int32_t kFetchCycle = 1000;

bool IsBlankUnit(char16_t unit) {
    return unit == u'\n' || unit == u'\r' || unit == u' ';
}

ZTWString TrimLeading(const ZTWString &text) {
    int32_t start = 0;
    while (start < text.GetLength() && IsBlankUnit(text.GetAt(start)))
        ++start;
    return text.Mid(start);
}

ZTWString Number(const char16_t *format, int32_t value) {
    ZTWString text;
    text.Format(format, value);
    return text;
}

// The singular form for exactly one row.
ZTWString RowCount(int32_t rows, const char16_t *verb) {
    ZTWString text;
    text.Format(rows == 1 ? u"%d row is %ls\r\n" : u"%d rows are %ls\r\n", rows, verb);
    return text;
}

// Sixtieths of a second since start, on the counter that does not wrap.
int64_t SixtiethsSince(uint64_t start) {
    return static_cast<int64_t>(ZTTickCount64() - start);
}

} // namespace pal_debug_consoles

using namespace pal_debug_consoles;

int32_t PalDebug::ShowUiSwitches() {
    LBArray2 list;
    if (const int32_t rc = DebugUiSwitches::FillList(list))
        return rc;
    ZTWString text;
    for (int32_t i = 0; i < list.GetCount(); ++i) {
        if (const ZTWString *name = list.GetTextAt(i))
            text += *name;
        text += m_switches.Get(list.GetKeyAt(i)) != 0 ? kActive : kDisabled;
    }
    SetOutput(text);
    return 0;
}

int32_t PalDebug::ToggleUiSwitch() {
    const auto toggle = [this](int32_t id) { m_switches.Set(id, (m_switches.Get(id) & 0xFFFF) != 0 ? 0 : 1); };
    if (m_option != 0) {
        toggle(m_option);
    } else {
        // "<All>" itself (id 0) changes nothing.
        for (int32_t i = 0; i < m_options.GetCount(); ++i)
            toggle(m_options.GetKeyAt(i));
    }
    return ShowUiSwitches();
}

int32_t PalDebug::ShowHandlers() {
    IxPlugin *plugin = IxPlugin::Get();
    LBArray2 list;
    if (plugin)
        plugin->GetImplementations(list);
    ZTWString text;
    for (int32_t i = 0; i < list.GetCount(); ++i) {
        if (const ZTWString *name = list.GetTextAt(i))
            text += *name;
        text += (plugin->IsImplEnabled(list.GetKeyAt(i)) & 0xFFFF) != 0 ? kActive : kDisabled;
    }
    SetOutput(text);
    return 0;
}

int32_t PalDebug::ToggleHandler() {
    IxPlugin *plugin = IxPlugin::Get();
    if (!plugin)
        return 0;
    const auto toggle = [plugin](int32_t id) {
        plugin->SetImplEnabled(id, (plugin->IsImplEnabled(id) & 0xFFFF) != 0 ? 0 : 1);
    };
    if (m_option != 0) {
        toggle(m_option);
    } else {
        // The list as it was chosen from, "<All>" (0) included.
        std::vector<int32_t> ids;
        for (int32_t i = 0; i < m_options.GetCount(); ++i)
            ids.push_back(m_options.GetKeyAt(i));
        for (const int32_t id : ids)
            toggle(id);
    }
    return ShowHandlers();
}

int32_t PalDebug::RunScript() {
    ZTWString text;
    ZTParser2 parser;
    LBArray2 tokens;
    ZTDiscard(parser.SetText(m_script), "always 0");
    int32_t rc = parser.Parse(tokens);
    if (rc == 0) {
        ZTExecutor2 executor;
        rc = executor.Execute(tokens);
        text = m_script;
        text += u"\r\n\r\n";
        for (int32_t i = 0; i < tokens.GetCount(); ++i) {
            text += Number(u"%ld", tokens.GetKeyAt(i));
            text += u"\t";
            if (const ZTWString *token = tokens.GetTextAt(i))
                text += *token;
            text += u"\r\n";
        }
        text += u"\r\n";
        if (rc == 0) {
            ZTWString result;
            rc = executor.GetVariable(ZTWString(u"RESULT"), result);
            if (rc == 0)
                text += result;
        }
    }
    if (rc != 0) {
        text += Number(u"Error: %d", rc);
        if (SubErrHand *errors = SubErrHand::GetInstance()) {
            ZTString detail;
            ZTDiscard(errors->GetErrorText(rc, detail), "without a detail the code alone shows");
            text += u"\r\n";
            text += ZTStringToWide(detail, ZTCodePageWestern);
        }
    }
    SetOutput(text);
    return rc;
}

int32_t PalDebug::ShowSqlStatements() {
    ZTWString text;
    for (int32_t i = 0; i < m_sqlStatements.GetCount(); ++i) {
        text += m_sqlStatements.GetAt(i);
        text += kEndOfStatement;
    }
    SetOutput(text);
    return 0;
}

void PalDebug::SplitStatements(const ZTWString &text, int32_t option, ZTWStrArr &statements, ZTWString &rest) {
    statements.SetSize(0);
    rest.Empty();
    const auto keep = [&statements](const ZTWString &piece) {
        const ZTWString statement = TrimLeading(piece);
        if (!statement.IsEmpty())
            ZTDiscard(statements.Add(statement), "a statement without memory is not run");
    };
    if (option == kOptSingleStatement) {
        const int32_t end = text.FindChar(u';');
        keep(end < 0 ? text : text.Mid(0, end));
        rest = end < 0 ? ZTWString() : TrimLeading(text.Mid(end + 1));
        return;
    }
    int32_t start = 0;
    for (int32_t end = text.FindChar(u';'); end >= 0; end = text.FindChar(u';', start)) {
        keep(text.Mid(start, end - start));
        start = end + 1;
    }
    // Text after the last ";" is not a finished statement: it stays in the field unrun.
    rest = TrimLeading(text.Mid(start));
}

ZTWString PalDebug::RealText(double value) {
    ZTWString text;
    text.Format(u"%f", value);
    if (text.FindChar(u'.') >= 0) {
        text.TrimRight(u'0');
        text.TrimRight(u'.');
    }
    return text;
}

SQLAccess *PalDebug::SessionCursor() const {
    DataModelFactory *factory = m_app.GetDataModelFactory();
    if (!factory || !DataBaseMgr(factory).IsLoggedIn())
        return nullptr;
    return DataBaseMgr(factory).GetSessionSQLAccess();
}

int32_t PalDebug::WriteRows(SQLAccess &cursor, ZTWString &out) {
    IxNotify *progress = m_app.GetProgressNotifier();
    if (progress)
        progress->Begin(0);
    const int16_t columns = cursor.GetColumnCount();
    int32_t rows = 0, position = 0, rc = 0;
    int64_t blobSize = 0, compressedSize = 0;
    while ((rc = cursor.Fetch()) == 0) {
        if (rows == 0) {
            for (int16_t c = 0; c < columns; ++c) {
                ZTWString name;
                out += cursor.GetColumnName(name, c);
                out += u"\t";
            }
            out += u"\r\n";
        }
        ++rows;
        position = position >= kFetchCycle ? 0 : position + 1;
        if (progress) {
            char line[64];
            std::snprintf(line, sizeof line, "Fetching %d row...", rows);
            ZTDiscard(progress->Update(line, static_cast<int16_t>(position * 100 / kFetchCycle)),
                      "a cancel is read below");
        }
        for (int16_t c = 0; c < columns && rc == 0; ++c) {
            switch (cursor.GetColumnType(c)) {
            case 1:
            case 2: {
                int32_t value = 0;
                if ((rc = cursor.GetValue(c, value)) == 0)
                    out += Number(u"%ld", value);
                break;
            }
            case 3:
            case 4:
            case 12: {
                double value = 0;
                if ((rc = cursor.GetValue(c, value)) == 0)
                    out += RealText(value);
                break;
            }
            case 5: {
                ZTString value;
                if ((rc = cursor.GetValue(c, value)) == 0)
                    out += ZTStringToWide(value, ZTCodePageWestern);
                break;
            }
            case 6:
            case 7:
            case 8: {
                ZTDatum value;
                if ((rc = cursor.GetValue(c, value)) == 0)
                    out += ZTStringToWide(value.GetText(), ZTCodePageWestern);
                break;
            }
            case 9:
            case 10: {
                ZTBinary value;
                if ((rc = cursor.GetValue(c, value)) != 0)
                    break;
                const int32_t size = value.GetLength();
                const uint8_t *bytes = value.GetData();
                ZTWString text;
                if (size >= 3 && bytes && bytes[0] == 0x78 && bytes[1] == 0x9C) {
                    text.Format(u"Blob size: %ld", static_cast<int32_t>(size));
                    blobSize += size;
                } else {
                    uLongf packed = compressBound(static_cast<uLong>(size));
                    std::vector<Bytef> buffer(packed > 0 ? packed : 1);
                    if (compress2(buffer.data(), &packed, bytes, static_cast<uLong>(size), Z_DEFAULT_COMPRESSION) !=
                        Z_OK) {
                        rc = ZTErr::ALLOCERR;
                        break;
                    }
                    text.Format(u"Blob size: %ld, compressed: %d", static_cast<int32_t>(size), static_cast<int>(packed));
                    blobSize += size;
                    compressedSize += static_cast<int64_t>(packed);
                }
                out += text;
                break;
            }
            case 14: {
                ZTWString value;
                if ((rc = cursor.GetValue(c, value)) == 0)
                    out += value;
                break;
            }
            default:
                break;
            }
            out += u"\t";
        }
        out += u"\r\n";
        if (rc == 0 && progress && progress->WasCancelled())
            rc = ZTErr::CMDCANC;
        if (rc != 0)
            break;
    }
    if (progress)
        progress->End();
    // The end of the rows and a cancel are no error.
    if (rc == 1 || rc == ZTErr::CMDCANC)
        rc = 0;
    if (rc == 0) {
        out += RowCount(rows, u"selected");
        if (blobSize != 0) {
            ZTWString total;
            total.Format(u"Total blob size: %ld, compressed: %d", static_cast<int32_t>(blobSize),
                         static_cast<int>(compressedSize));
            out += total;
        }
    }
    ZTDiscard(cursor.EndSelect(), "the rows are read");
    return rc;
}

int32_t PalDebug::WriteDescription(SQLAccess &cursor, ZTWString &out) {
    const int16_t columns = cursor.GetColumnCount();
    for (int16_t c = 0; c < columns; ++c) {
        ZTWString name;
        out += cursor.GetColumnName(name, c);
        out += u"\t";
        const int32_t type = cursor.GetColumnType(c);
        ZTWString kind;
        if ((type >= 1 && type <= 4) || type == 12) {
            const int16_t scale = cursor.GetColumnScale(c);
            if (scale != 0)
                kind.Format(u"NUMBER(%ld,%u)", static_cast<int32_t>(cursor.GetColumnLength(c)),
                            static_cast<unsigned>(scale));
            else
                kind.Format(u"NUMBER(%ld)", static_cast<int32_t>(cursor.GetColumnLength(c)));
        } else if (type == 5 || type == 14) {
            kind.Format(u"CHAR(%ld)", static_cast<int32_t>(cursor.GetColumnLength(c)));
        } else if (type >= 6 && type <= 8) {
            kind = u"DATATIME";
        } else if (type == 9 || type == 10) {
            kind = u"BLOB";
        }
        out += kind;
        out += u"\r\n";
    }
    return 0;
}

int32_t PalDebug::ExecuteSql() {
    const ZTWString input = ReadOutput();
    ZTWString rest;
    SplitStatements(input, m_option, m_sqlStatements, rest);
    SQLAccess *cursor = SessionCursor();
    if (!cursor) {
        SetOutput(rest);
        return 0;
    }
    // Whatever is typed runs on the session's connection: for a user with the right only.
    if (const int32_t refused = CheckWriteRight())
        return refused;
    constexpr int32_t kDescription = 6;
    ZTWString text;
    const uint64_t start = ZTTickCount64();
    int32_t rc = 0;
    for (int32_t i = 0; i < m_sqlStatements.GetCount() && rc == 0; ++i) {
        const ZTWString &statement = m_sqlStatements.GetAt(i);
        if ((rc = cursor->Compile(statement)) != 0)
            break;
        int32_t kind = 0;
        if (cursor->Execute(1) != 0) {
            const int32_t failed = cursor->GetLastError() != 0 ? cursor->GetLastError() : ZTErr::DAT_INVAL;
            const ZTWString upper = statement.Upper();
            const int32_t at = upper.Find(u"DESC");
            if (at < 0) {
                rc = failed;
            } else {
                ZTWString select(u"SELECT * FROM ");
                select += statement.Mid(at + 4);
                rc = cursor->Compile(select);
                if (rc == 0)
                    rc = cursor->Execute(1);
                if (rc != 0)
                    break;
                kind = kDescription;
            }
        } else {
            kind = cursor->GetStatementKind();
        }
        text += statement;
        text += kEndOfStatement;
        if (rc != 0)
            break;
        switch (kind) {
        case SQL_KIND_SELECT:
            rc = WriteRows(*cursor, text);
            break;
        case SQL_KIND_INSERT:
            text += RowCount(cursor->RowsAffected(), u"inserted");
            break;
        case SQL_KIND_UPDATE:
            text += RowCount(cursor->RowsAffected(), u"updated");
            break;
        case SQL_KIND_DELETE:
            text += RowCount(cursor->RowsAffected(), u"deleted");
            break;
        case kDescription:
            rc = WriteDescription(*cursor, text);
            ZTDiscard(cursor->EndSelect(), "the description is read");
            break;
        default:
            break;
        }
        text += u"\r\n";
    }
    if (rc == 0) {
        const int64_t elapsed = SixtiethsSince(start);
        ZTWString time;
        time.Format(u"%d(%d) sec(1/60)\r\n", static_cast<int>(elapsed / 60), static_cast<int>(elapsed));
        text += time;
    } else {
        text += Number(u"Error: %d", rc);
    }
    // What was not run stays in the field: the statements after the first in single mode, the
    // unfinished text after the last ";" in batch mode.
    if (!rest.IsEmpty())
        text += rest;
    SetOutput(text);
    return rc;
}

int32_t PalDebug::LimitLayout() {
    // Checks its conditions only; the text-limit module does the formatting itself.
    return 0;
}

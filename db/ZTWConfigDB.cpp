#include "db/ZTWConfigDB.h"

#include "base/core/container/ZTWStrArr.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/string/ZTCodePage.h"
#include "db/SQLAccess.h"
#include "db/ZTStmtTemplate.h"
#include "db/cnfData.h"
#include "platform/sys/Memory.h"

namespace {

constexpr int16_t kDeleteSection = 10;
constexpr int16_t kSelectConfiguration = 12;

const ZTStmtTemplate kConfigTemplates[] = {
    {kDeleteSection, 1, "DELETE FROM %T WHERE cnfnamc = :1 AND cnfsecc = :2"},
    {kSelectConfiguration, 1, "SELECT %A FROM %T WHERE cnfnamc = :1 ORDER BY cnfsecc, cnftagc"},
    {0, 0, nullptr},
};

} // namespace

// --- ZTWConfigDB ----------------------------------------------------------------------------

ZTWConfigDB::ZTWConfigDB(SQLAccess *statement, const char *name, int32_t codePage) : m_statement(statement) {
    if (name)
        SetName(ZTStringToWide(name, codePage));
}

ZTWConfigDB::~ZTWConfigDB() = default;

void ZTWConfigDB::DropSections() {
    // The current section lives in the cache, so it goes with it; an unchanged section name
    // must not let a later SetSection skip the look-up.
    m_current = nullptr;
    m_section.Empty();
    m_sections.Clear();
}

void ZTWConfigDB::SetName(const ZTWString &name) {
    m_name = name;
    DropSections();
    m_loadNeeded = 1;
}

ZTWConfigDBSection *ZTWConfigDB::FindSection(const ZTWString &name) {
    const int32_t hash = ZTWStringHash(name);
    for (ZTHashObj *found = m_sections.FindFirst(hash); found; found = m_sections.FindNext(hash)) {
        auto *section = static_cast<ZTWConfigDBSection *>(found);
        if (section->GetName() == name)
            return section;
    }
    return nullptr;
}

int32_t ZTWConfigDB::Load(const ZTWString &name) {
    DropSections();
    if (!m_statement)
        return m_lastError = ZTErr::ERR_SUBSYS;

    cnfData row;
    int32_t rc = CompileStatement(row, m_statement, kSelectConfiguration, kConfigTemplates);
    if (rc == 0)
        rc = m_statement->BindWString(0, name);
    if (rc == 0)
        rc = m_statement->Execute(0);

    ZTWString previous;
    ZTWConfigDBSection *filling = nullptr;
    while (rc == 0) {
        rc = FetchIntoDataSet(row, m_statement);
        if (rc)
            break;
        if (row.cnfsecc != previous) {
            previous = row.cnfsecc;
            filling = new ZTWConfigDBSection(row.cnfsecc);
            if (!filling) {
                rc = ZTErr::ALLOCERR;
                break;
            }
            rc = m_sections.Insert(filling);
            if (rc) {
                delete filling;
                break;
            }
        }
        // Rows with an empty section at the start belong to no section.
        if (filling)
            rc = filling->Set(row.cnftagc, row.cnfvalc);
    }
    if (rc == 1)
        rc = 0;
    m_statement->EndSelect();
    if (rc)
        DropSections();
    // A failed load stays pending: the next SetSection reports it again instead of answering
    // every read with its default as if the database held nothing.
    m_loadNeeded = rc ? 1 : 0;
    return m_lastError = rc;
}

int32_t ZTWConfigDB::GetSections(ZTWStrArr &out) {
    for (ZTHashObj *obj = m_sections.First(); obj; obj = m_sections.Next()) {
        const ZTWString &name = static_cast<ZTWConfigDBSection *>(obj)->GetName();
        if (out.Find(name) < 0) {
            const int32_t rc = out.Add(name);
            if (rc)
                return rc;
        }
    }
    return 0;
}

int32_t ZTWConfigDB::GetEntries(const ZTWString &section, ZTWStrArr &keys, ZTWStrArr &values) {
    const ZTWConfigDBSection *found = FindSection(section);
    return found ? found->GetEntries(keys, values) : 0;
}

int32_t ZTWConfigDB::GetKeys(const ZTWString &section, ZTWStrArr &keys) {
    ZTWStrArr values;
    return GetEntries(section, keys, values);
}

int32_t ZTWConfigDB::GetString(const ZTWString &key, ZTWString &out, const char16_t *fallback) {
    if (!m_current || !m_current->Get(key, out)) {
        if (fallback)
            out = fallback;
        else
            out.Empty();
    }
    return out.GetLength();
}

int32_t ZTWConfigDB::SetSection(const ZTWString &section) {
    if (m_loadNeeded) {
        const int32_t rc = Load(m_name);
        if (rc)
            return rc;
    }
    if (section == m_section)
        return 0;
    m_section.Empty();
    m_current = FindSection(section);
    if (m_current) {
        m_section = section;
        return 0;
    }
    auto *created = new ZTWConfigDBSection(section);
    if (!created)
        return ZTErr::ALLOCERR;
    const int32_t rc = m_sections.Insert(created);
    if (rc) {
        delete created;
        return rc;
    }
    m_current = created;
    m_section = section;
    return 0;
}

int32_t ZTWConfigDB::WriteValue(const ZTWString &key, const ZTWString &value, int32_t *changed) {
    if (changed)
        *changed = 0;
    if (!m_statement)
        return m_lastError = ZTErr::ERR_SUBSYS;

    cnfData row;
    row.cnfnamc = m_name;
    row.cnfsecc = m_section;
    int32_t rc = 0;
    int32_t rowChanged = 0;
    if (!key.IsEmpty() && !value.IsEmpty()) {
        row.cnftagc = key;
        row.cnfvalc = value;
        rc = UpdateDataSet(row, m_statement);
        if (rc == ZTErr::SQL_NOUPD)
            rc = InsertDataSet(row, m_statement, 0);
        if (rc == 0) {
            rowChanged = 1;
            if (m_current)
                rc = m_current->Set(key, value);
        }
    } else if (!key.IsEmpty()) {
        row.cnftagc = key;
        rc = DeleteDataSetByKey(row, m_statement);
        if (rc == 0 && m_statement->RowsAffected() >= 1) {
            rowChanged = 1;
            if (m_current)
                m_current->Remove(key);
        }
    } else {
        rc = CompileStatement(row, m_statement, kDeleteSection, kConfigTemplates);
        if (rc == 0)
            rc = m_statement->BindWString(0, m_name);
        if (rc == 0)
            rc = m_statement->BindWString(1, m_section);
        if (rc == 0)
            rc = m_statement->Execute(0);
        if (rc == 0) {
            rowChanged = m_statement->RowsAffected() >= 1 ? 1 : 0;
            if (m_current)
                m_current->Clear();
        }
    }
    if (changed)
        *changed = rowChanged;
    return m_lastError = rc;
}

int32_t ZTWConfigDB::SetString(const ZTWString &key, const ZTWString &value) {
    int32_t changed = 0;
    WriteValue(key, value, &changed);
    return changed;
}

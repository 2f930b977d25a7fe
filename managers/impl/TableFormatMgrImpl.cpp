// The table-format cache. The rows themselves are read and written through the table-format
// manager (ITbfMgr); this class keeps what the open templates need so that lists and lookups
// cost no query, picks the row that serves a variant type, maps foreign format keys onto the
// template's own formats and splits or joins a format's variant rows.
#include "managers/impl/TableFormatMgrImpl.h"

#include "base/core/container/LBArray2.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/string/ZTWString.h"
#include "base/core/value/ZTBlob.h"
#include "base/core/value/ZTObjectBlob.h"
#include "datamodel/KeyNameData.h"
#include "datamodel/ktyData.h"
#include "datamodel/kvtData.h"
#include "managers/impl/IKtyMgr.h"
#include "managers/impl/IKvtMgr.h"
#include "managers/impl/ITbfMgr.h"
#include "managers/sql/SimpleVgbMgr.h"
#include "managers/sql/VeskNGErrors.h"

#include <algorithm>
#include <utility>

namespace {

// Keeps table formats in three maps that have to agree: the open templates with one info per
// format, the project types these templates belong to, and the format rows. A template has to be
// opened before lists and lookups find anything in it. They go through EnsureLoaded, which makes
// the template current and reads its formats on first use; rows that the load did not bring are
// fetched per format. Use counts decide when a template, its rows and its project type leave the
// cache. Writes go to the database through ITbfMgr and to the maps, and m_rowCount follows each
// change of the rows.
bool SameText(const ZTWString &a, const ZTWString &b) {
    return a == b;
}

} // namespace

// --- lookups --------------------------------------------------------------------------------

TableFormatMgrImpl::KtyInfo *TableFormatMgrImpl::Kty(int32_t kty) {
    auto it = m_ktyInfos.find(kty);
    return it == m_ktyInfos.end() ? nullptr : &it->second;
}

// Null means that the template is not open, which is how the other methods test for it. The
// pointer leads into the map, so look it up again after anything that may release a template.
TableFormatMgrImpl::VgbInfo *TableFormatMgrImpl::Vgb(int32_t vgb) {
    auto it = m_vgbInfos.find(vgb);
    return it == m_vgbInfos.end() ? nullptr : &it->second;
}

// An entry without rows counts as no entry, so callers may use front() on what they get.
TableFormatMgrImpl::Rows *TableFormatMgrImpl::RowsOf(int32_t format) {
    auto it = m_formatRows.find(format);
    return it == m_formatRows.end() || it->second.empty() ? nullptr : &it->second;
}

// 0 when the project type is not cached, for example because reading it failed while the template
// was opened.
int32_t TableFormatMgrImpl::MainTemplateOf(const VgbInfo &entry) {
    const KtyInfo *kty = Kty(entry.kty);
    return kty ? kty->mainTemplate : 0;
}

int32_t TableFormatMgrImpl::GetFormatCount() {
    // Counts cached rows, not formats: a format with rows for three variant types counts as 3.
    return m_rowCount;
}

// --- opening and closing ----------------------------------------------------------------------

// The project type's main template and variant types, from its rows.
int32_t TableFormatMgrImpl::ReadProjectType(int32_t kty, KtyInfo &info) {
    info.kty = kty;
    ktyData row;
    {
        MgrRef<IKtyMgr> types(Registry());
        if (types) {
            if (int32_t rc = types->LoadByKey(ktyKeyObj(kty), row))
                return rc;
        }
    }
    info.mainTemplate = row.ktyvgbkeyi;
    info.defaultType = row.ktykvtkeyi;
    ZTObjArr variants;
    {
        MgrRef<IKvtMgr> variantTypes(Registry());
        if (variantTypes) {
            if (int32_t rc = variantTypes->LoadByKty(ktyKeyObj(kty), variants))
                return rc;
        }
    }
    for (int32_t i = 0; i < variants.GetCount(); ++i) {
        const auto *v = dynamic_cast<const kvtData *>(variants.GetAt(i));
        // Keeps the list sorted and free of duplicates, which the binary search relies on: types
        // read as 5, 3, 5 end up as 3, 5.
        if (v && !std::binary_search(info.variantTypes.begin(), info.variantTypes.end(), v->kvtkeyi))
            info.variantTypes.insert(std::upper_bound(info.variantTypes.begin(), info.variantTypes.end(), v->kvtkeyi),
                                     v->kvtkeyi);
    }
    // Without a default of its own the project type takes its smallest variant type, the front of
    // the sorted list.
    if (info.defaultType == 0 && !info.variantTypes.empty())
        info.defaultType = info.variantTypes.front();
    return 0;
}

int32_t TableFormatMgrImpl::OpenTemplate(const vgbKeyObj &tpl) {
    // A template opened again only gains a use. Its project type and main template were counted at
    // the first opening, and ReleaseTemplate gives them back only when the last use goes.
    if (VgbInfo *entry = Vgb(tpl.vgbkeyi)) {
        ++entry->uses;
        return 0;
    }
    // The template's project type, from the template row.
    vgbData row;
    SimpleVgbMgr templates(GetSessionSQLAccess(), nullptr);
    if (int32_t rc = templates.LoadByKey(tpl, row))
        return rc;
    VgbInfo &entry = m_vgbInfos[tpl.vgbkeyi];
    entry.vgb = tpl.vgbkeyi;
    entry.kty = row.vgbktykeyi;
    entry.uses = 1;

    int32_t mainTemplate = 0;
    if (KtyInfo *kty = Kty(entry.kty)) {
        // The project type counts its open templates, not their uses.
        ++kty->uses;
        mainTemplate = kty->mainTemplate;
    } else {
        KtyInfo info;
        if (int32_t rc = ReadProjectType(entry.kty, info))
            return rc; // the template's entry stays registered
        info.uses = 1;
        mainTemplate = info.mainTemplate;
        m_ktyInfos[entry.kty] = std::move(info);
    }
    // Ends the recursion: the main template, opened by the call below, finds its own key here.
    // With main template 1, opening template 2 leaves both templates with one use and the project
    // type with two.
    if (mainTemplate == tpl.vgbkeyi || mainTemplate == 0)
        return 0;
    // Opening any template opens its project type's main template too; a main template that is
    // gone from the database does not stop the opening.
    int32_t rc = OpenTemplate(vgbKeyObj(mainTemplate));
    return rc == VESKNGERR_VGB_NOT_IN_DB ? 0 : rc;
}

// The template is made current before its use is given back, so it normally outlives its closing:
// uses go from 1 to 2 and back to 1. Its formats stay cached until another template becomes
// current, and reopening it before then costs no query.
int32_t TableFormatMgrImpl::CloseTemplate(const vgbKeyObj &tpl) {
    if (!Vgb(tpl.vgbkeyi))
        return 0;
    int32_t rc = MakeCurrent(tpl.vgbkeyi);
    return rc != 0 ? rc : ReleaseTemplate(tpl.vgbkeyi);
}

// Being current holds one use of the template.
int32_t TableFormatMgrImpl::MakeCurrent(int32_t tpl) {
    if (tpl == m_currentTemplate || !Vgb(tpl))
        return 0;
    int32_t rc = 0;
    // The remembered key may belong to a template that has been released since, hence the lookup
    // before giving back its use.
    if (Vgb(m_currentTemplate))
        rc = ReleaseTemplate(m_currentTemplate);
    // Looked up again because the release above can close this very template: a main template held
    // only by the previous current one goes together with it.
    if (VgbInfo *entry = Vgb(tpl)) {
        ++entry->uses;
        m_currentTemplate = tpl;
    }
    return rc;
}

// Gives back one use; the last one removes the template's rows, its entry and its share in the
// project type. With main template 1 and template 2 open once each, releasing 2 lowers the project
// type from 2 to 1, then releases 1, which lowers it to 0 and drops it.
int32_t TableFormatMgrImpl::ReleaseTemplate(int32_t tpl) {
    VgbInfo *entry = Vgb(tpl);
    if (!entry)
        return 0;
    entry->uses = std::max(0, entry->uses - 1);
    if (entry->uses > 0)
        return 0;
    // Copied because the entry is gone by the time the project type is looked up.
    const int32_t ktyKey = entry->kty;
    // Rows fetched one by one belong to the template even before a full load.
    RemoveRowsOfTemplate(tpl);
    m_vgbInfos.erase(tpl);
    // Missing when reading the project type failed during the opening; there is then no nested
    // opening to undo either.
    KtyInfo *kty = Kty(ktyKey);
    if (!kty)
        return 0;
    kty->uses = std::max(0, kty->uses - 1);
    if (kty->uses == 0) {
        m_ktyInfos.erase(ktyKey);
        return 0;
    }
    // Undoes the nested opening of the main template.
    if (kty->mainTemplate != tpl)
        return ReleaseTemplate(kty->mainTemplate);
    return 0;
}

// --- loading ------------------------------------------------------------------------------------

int32_t TableFormatMgrImpl::EnsureLoaded(int32_t tpl) {
    if (!Vgb(tpl))
        return 0;
    int32_t rc = MakeCurrent(tpl);
    return rc != 0 ? rc : LoadFormats(tpl, false);
}

// Reads the template's formats once; force reads them again. Unlike EnsureLoaded it does not
// change the current template, so ResolveFormat can load a main template without giving up the one
// it works for.
int32_t TableFormatMgrImpl::LoadFormats(int32_t tpl, bool force) {
    VgbInfo *entry = Vgb(tpl);
    if (!entry || (entry->loaded && !force))
        return 0;
    // A reload has to drop the old rows first, since TakeRows appends and would leave each of them
    // twice.
    if (entry->loaded)
        RemoveRowsOfTemplate(tpl);
    entry->infos.clear();
    // Stays false until all rows are in, so a failed load is tried again by the next EnsureLoaded.
    entry->loaded = false;
    ZTObjArr rows;
    int32_t rc = 0;
    {
        MgrRef<ITbfMgr> formats(Registry());
        if (formats)
            rc = formats->LoadTemplateFormats(vgbKeyObj(tpl), rows);
    }
    if (rc == 0)
        rc = TakeRows(tpl, rows);
    entry = Vgb(tpl);
    if (!entry)
        return rc;
    if (rc == 0) {
        entry->loaded = true;
    } else {
        // TakeRows can fail midway with some rows already moved into the cache; infos and rows are
        // therefore both cleared, not left half filled.
        entry->infos.clear();
        RemoveRowsOfTemplate(tpl);
    }
    return rc;
}

// Full rows enter the template's infos and the row cache, info rows replace the template's
// info of their format. Rows of a template that is not open have nowhere to go and stay with
// the array's owner.
int32_t TableFormatMgrImpl::TakeRows(int32_t tpl, ZTObjArr &rows) {
    VgbInfo *entry = Vgb(tpl);
    if (!entry)
        return 0;
    for (int32_t i = 0; i < rows.GetCount(); ++i) {
        ZTObject *object = rows.GetAt(i);
        if (auto *row = dynamic_cast<tbfData *>(object)) {
            // Done before the row is detached, so that on failure the array still owns it.
            if (int32_t rc = AddInfo(*entry, *row))
                return rc;
        } else if (auto *info = dynamic_cast<tbfInfoData *>(object)) {
            entry->infos.erase(info->tbfkeyi);
        } else {
            continue;
        }
        // From here the object belongs to this method and passes at once to a unique_ptr in one of
        // the maps. Detaching closes the gap in the array, so the index steps back to meet the row
        // that moved up.
        rows.Detach(i);
        --i;
        if (auto *row = dynamic_cast<tbfData *>(object)) {
            m_formatRows[row->tbfkeyi].emplace_back(row);
            ++m_rowCount;
        } else {
            auto *info = static_cast<tbfInfoData *>(object);
            entry->infos[info->tbfkeyi].reset(info);
        }
    }
    return 0;
}

// One info stands for all rows of a format, and the first row supplies it. Rows of format 12 for
// variant types 4 and 7 give one info and two cached rows.
int32_t TableFormatMgrImpl::AddInfo(VgbInfo &entry, const tbfData &row) {
    if (entry.infos.count(row.tbfkeyi))
        return 0;
    auto *info = new tbfInfoData; // the library allocator: null when memory runs out
    if (!info)
        return ZTErr::ALLOCERR;
    info->tbfkeyi = row.tbfkeyi;
    info->tbftbmkeyi = row.tbftbmkeyi;
    info->tbfbezc = row.tbfbezc;
    info->tbftyps = row.tbftyps;
    entry.infos[row.tbfkeyi].reset(info);
    return 0;
}

// A format that is not in the database simply adds nothing.
int32_t TableFormatMgrImpl::FetchFormat(int32_t format) {
    ZTObjArr rows;
    int32_t rc = 0;
    {
        MgrRef<ITbfMgr> formats(Registry());
        if (formats)
            rc = formats->LoadFormatRows(tbfKeyObj(format, 0), rows);
    }
    if (rc == VESKNGERR_TBF_NOT_IN_DB)
        return 0;
    if (rc != 0 || rows.GetCount() == 0)
        return rc;
    // The rows themselves tell which template they belong to; the caller need not know it.
    const auto *first = dynamic_cast<const tbfData *>(rows.GetAt(0));
    return first ? TakeRows(first->tbfvgbkeyi, rows) : 0;
}

// --- the rows and infos of a format ----------------------------------------------------------------

int32_t TableFormatMgrImpl::FindInfo(int32_t tpl, int32_t format, const tbfInfoData *&info) {
    info = nullptr;
    if (int32_t rc = EnsureLoaded(tpl))
        return rc;
    if (VgbInfo *entry = Vgb(tpl)) {
        auto it = entry->infos.find(format);
        if (it != entry->infos.end())
            info = it->second.get();
    }
    // A template that was never opened knows no format.
    return info ? 0 : VESKNGERR_TBF_NOTFOUND;
}

// The row of the format that serves the key's variant type: a common row or one of that type
// at once, else the row of the project type's default variant type, else the smallest type.
int32_t TableFormatMgrImpl::FindVariantRow(int32_t tpl, const tbfKeyObj &format, tbfData *&row) {
    row = nullptr;
    int32_t rc = EnsureLoaded(tpl);
    VgbInfo *entry = Vgb(tpl);
    // The infos decide whether the format belongs to the template, so a format of another template
    // is not found even when its rows are cached.
    if (rc == 0 && (!entry || !entry->infos.count(format.tbfkeyi)))
        rc = VESKNGERR_TBF_NOTFOUND;
    // A load may bring a format as an info only; its rows are then fetched at the first need.
    if (rc == 0 && !RowsOf(format.tbfkeyi))
        rc = FetchFormat(format.tbfkeyi);
    if (rc != 0)
        return rc;
    // The entry is not null here, because a missing one was turned into an error above.
    const KtyInfo *kty = Kty(entry->kty);
    const int32_t defaultType = kty ? kty->defaultType : 0;
    tbfData *best = nullptr;
    if (Rows *rows = RowsOf(format.tbfkeyi)) {
        for (const auto &candidate : *rows) {
            tbfData *r = candidate.get();
            if (r->tbfkvtkeyi == 0 || format.tbfkvtkeyi == 0 || r->tbfkvtkeyi == format.tbfkvtkeyi) {
                row = r;
                return 0;
            }
            // Once the default type is held nothing replaces it; before that the default or a
            // smaller type wins. With default 5, rows 7, 3, 5 and wanted type 9, best goes 7, 3,
            // 5. With no row of the default type, rows 7, 3, 6 end at 3.
            if (!best ||
                (best->tbfkvtkeyi != defaultType && (r->tbfkvtkeyi == defaultType || r->tbfkvtkeyi < best->tbfkvtkeyi)))
                best = r;
        }
    }
    row = best;
    // An info without any row is out of date; it is removed so that the lists stop offering the
    // format.
    if (!row) {
        if (VgbInfo *e = Vgb(tpl))
            e->infos.erase(format.tbfkeyi);
        return VESKNGERR_TBF_NOTFOUND;
    }
    return 0;
}

// Goes through all formats, since the map is keyed by format and not by template. Formats left
// without rows lose their entry, and the count drops by what was removed: 3 rows before and 1
// after take off 2.
void TableFormatMgrImpl::RemoveRowsOfTemplate(int32_t tpl) {
    for (auto it = m_formatRows.begin(); it != m_formatRows.end();) {
        Rows &rows = it->second;
        const auto before = rows.size();
        rows.erase(std::remove_if(rows.begin(), rows.end(),
                                  [tpl](const std::unique_ptr<tbfData> &r) { return r->tbfvgbkeyi == tpl; }),
                   rows.end());
        m_rowCount -= int32_t(before - rows.size());
        it = rows.empty() ? m_formatRows.erase(it) : std::next(it);
    }
}

void TableFormatMgrImpl::RemoveRowsOfFormat(int32_t format) {
    auto it = m_formatRows.find(format);
    if (it == m_formatRows.end())
        return;
    m_rowCount -= int32_t(it->second.size());
    m_formatRows.erase(it);
}

// Asks the rows first, then the infos of the open templates, because a format may be known by its
// info alone. 0 means that no open template holds it.
int32_t TableFormatMgrImpl::TemplateOfFormat(int32_t format) {
    if (Rows *rows = RowsOf(format))
        return rows->front()->tbfvgbkeyi;
    for (const auto &[key, entry] : m_vgbInfos)
        if (entry.infos.count(format))
            return key;
    return 0;
}

// The name is held both in the info and in each variant row, so both change together. Template 0
// means that the caller does not know it and it is looked up by the format.
void TableFormatMgrImpl::RenameInCache(int32_t tpl, int32_t format, const ZTWString &name) {
    if (tpl == 0)
        tpl = TemplateOfFormat(format);
    if (VgbInfo *entry = Vgb(tpl)) {
        auto it = entry->infos.find(format);
        if (it != entry->infos.end())
            it->second->tbfbezc = name;
    }
    if (Rows *rows = RowsOf(format))
        for (auto &row : *rows)
            row->tbfbezc = name;
}

// Every row of the source format copied into the target under one new format key.
int32_t TableFormatMgrImpl::CopyFormat(const tbfKeyObj &source, int32_t target, tbfKeyObj &copy) {
    // The key starts at 0 and is filled by the first insertion; the later rows are inserted with
    // that key, which keeps the variants together as one format.
    copy = tbfKeyObj(0, 0);
    int32_t rc = 0;
    if (!RowsOf(source.tbfkeyi))
        rc = FetchFormat(source.tbfkeyi);
    ZTObjArr copies;
    if (Rows *rows = RowsOf(source.tbfkeyi)) {
        MgrRef<ITbfMgr> formats(Registry());
        // The cached rows are copied first: inserting does not touch them.
        std::vector<const tbfData *> sources;
        for (const auto &row : *rows)
            sources.push_back(row.get());
        for (const tbfData *row : sources) {
            if (rc != 0 || !formats)
                break;
            tbfData *clone = row->Clone();
            if (!clone) {
                rc = ZTErr::ALLOCERR;
                break;
            }
            clone->tbfkeyi = copy.tbfkeyi;
            clone->tbfvgbkeyi = target;
            rc = formats->InsertFormatRow(*clone, copy);
            // The cached copy has to carry the key that the insertion delivered, because TakeRows
            // files it under that key.
            clone->tbfkeyi = copy.tbfkeyi;
            if (rc == 0)
                rc = copies.AddOwned(clone);
            else
                delete clone;
        }
    }
    // The copies enter the cache only when all insertions succeeded. A source without rows gives 0
    // as return code and 0 as key, which ResolveFormat turns into "not found".
    if (rc == 0)
        rc = TakeRows(target, copies);
    if (rc != 0)
        copy = tbfKeyObj(0, 0);
    return rc;
}

// --- lists and lookups ------------------------------------------------------------------------

int32_t TableFormatMgrImpl::ListFormatsOfMatrix(const vgbKeyObj &tpl, const tbmKeyObj &matrix, const kvtKeyObj &,
                                                int16_t kind, LBArray2 &list) {
    // For a template that is not open the result is an empty list and 0, not an error. The variant
    // type plays no part in the selection.
    int32_t rc = EnsureLoaded(tpl.vgbkeyi);
    list.Reset(0);
    const VgbInfo *entry = Vgb(tpl.vgbkeyi);
    if (rc != 0 || !entry)
        return rc;
    for (const auto &[key, info] : entry->infos) {
        // A negative kind and a matrix key of 0 each switch their filter off.
        if ((kind >= 0 && info->tbftyps != kind) || (matrix.tbmkeyi != 0 && info->tbftbmkeyi != matrix.tbmkeyi))
            continue;
        if ((rc = list.Add(info->tbfbezc, key)) != 0) {
            // A list cut short by a failure is emptied, so the caller gets either all matching
            // formats or none.
            list.Reset(0);
            break;
        }
    }
    return rc;
}

int32_t TableFormatMgrImpl::ListFormats(const vgbKeyObj &tpl, const kvtKeyObj &type, int16_t kind, LBArray2 &list) {
    return ListFormatsOfMatrix(tpl, tbmKeyObj(0), type, kind, list);
}

int32_t TableFormatMgrImpl::LoadFormat(const vgbKeyObj &tpl, const tbfKeyObj &format, int16_t kind, ZTBlob &object) {
    tbfData *row = nullptr;
    // The key's variant type may be served by a common row or by another type's row, as
    // FindVariantRow decides; the object comes from that row.
    int32_t rc = FindVariantRow(tpl.vgbkeyi, format, row);
    if (rc == 0 && row->tbftyps != kind)
        return 0; // another kind of format: the object stays as it was
    if (rc == 0)
        rc = ReadObjectFromBlob(row->tbftbfb, object);
    // An object left from an earlier call is not kept when the format cannot be found or read.
    if (rc != 0)
        object.Clear();
    return rc;
}

// Answered from the info, so no rows are fetched for it. Any failure empties the name.
int32_t TableFormatMgrImpl::GetFormatName(const vgbKeyObj &tpl, const tbfKeyObj &format, ZTWString &name) {
    const tbfInfoData *info = nullptr;
    int32_t rc = FindInfo(tpl.vgbkeyi, format.tbfkeyi, info);
    name = info && rc == 0 ? info->tbfbezc : ZTWString();
    return rc;
}

// Needs a row, because the info does not hold the variant type. The answer is 0 on failure too, so
// the return code has to be checked.
int32_t TableFormatMgrImpl::IsFormatForAllVariants(const vgbKeyObj &tpl, const tbfKeyObj &format, int32_t &all) {
    tbfData *row = nullptr;
    int32_t rc = FindVariantRow(tpl.vgbkeyi, format, row);
    all = rc == 0 && row->tbfkvtkeyi == 0 ? 1 : 0;
    return rc;
}

int32_t TableFormatMgrImpl::GetFormatType(const vgbKeyObj &tpl, const tbfKeyObj &format, int16_t &kind) {
    const tbfInfoData *info = nullptr;
    int32_t rc = FindInfo(tpl.vgbkeyi, format.tbfkeyi, info);
    // 0 on failure; only the return code tells it from a format whose kind is 0.
    kind = info && rc == 0 ? info->tbftyps : 0;
    return rc;
}

int32_t TableFormatMgrImpl::GetFormatMatrix(const vgbKeyObj &tpl, const tbfKeyObj &format, tbmKeyObj &matrix) {
    const tbfInfoData *info = nullptr;
    int32_t rc = FindInfo(tpl.vgbkeyi, format.tbfkeyi, info);
    matrix = tbmKeyObj(info && rc == 0 ? info->tbftbmkeyi : 0);
    return rc;
}

// --- mapping a foreign format key ---------------------------------------------------------------

int32_t TableFormatMgrImpl::ResolveFormat(const tbfKeyObj &source, const vgbKeyObj &tplKey, tbfKeyObj &resolved) {
    const int32_t tpl = tplKey.vgbkeyi;
    resolved = tbfKeyObj(0, 0);
    // Nothing is known of a template that was never opened, and nothing is copied into it.
    if (!Vgb(tpl))
        return VESKNGERR_TBF_NOTFOUND;
    int32_t rc = EnsureLoaded(tpl);
    // Taken after EnsureLoaded, which may release templates.
    VgbInfo *entry = Vgb(tpl);
    if (!entry)
        return rc != 0 ? rc : VESKNGERR_TBF_NOTFOUND;
    auto known = entry->resolvedKeys.find(source.tbfkeyi);
    if (known != entry->resolvedKeys.end()) {
        // A stored 0 is a remembered failure.
        if (known->second == 0)
            return VESKNGERR_TBF_NOTFOUND;
        // The mapping holds only while its target still exists in the template; after that format
        // was deleted the mapping is dropped and the search starts over.
        if (entry->infos.count(known->second)) {
            resolved = tbfKeyObj(known->second, source.tbfkvtkeyi);
            return rc;
        }
        entry->resolvedKeys.erase(known);
    }

    const int32_t mainTemplate = MainTemplateOf(*entry);
    const int32_t sourceTemplate = TemplateOfFormat(source.tbfkeyi);
    int32_t found = 0;
    int32_t foundTemplate = 0;
    bool mainSearched = false;
    ZTWString name;
    if (rc == 0 && sourceTemplate != 0) {
        // The key already belongs to this template, so nothing has to be mapped or copied.
        if (sourceTemplate == tpl) {
            found = source.tbfkeyi;
            foundTemplate = tpl;
        } else {
            if (VgbInfo *own = Vgb(sourceTemplate)) {
                auto it = own->infos.find(source.tbfkeyi);
                if (it != own->infos.end())
                    name = it->second->tbfbezc;
            }
            for (const auto &[key, info] : entry->infos)
                if (SameText(info->tbfbezc, name)) {
                    found = key;
                    foundTemplate = tpl;
                    break;
                }
            // The main template counts only when nothing was found in the template itself, and
            // only when fully loaded: a partial list could not prove that the name is absent.
            VgbInfo *main = found ? nullptr : Vgb(mainTemplate);
            if (main && main->loaded) {
                mainSearched = true;
                for (const auto &[key, info] : main->infos)
                    if (SameText(info->tbfbezc, name)) {
                        found = key;
                        foundTemplate = mainTemplate;
                        break;
                    }
            }
        }
    }
    // The database is asked only if the loaded main template was not searched. The name is still
    // empty here when no open template knows the source.
    if (rc == 0 && found == 0 && !mainSearched) {
        tbfKeyObj same;
        {
            MgrRef<ITbfMgr> formats(Registry());
            if (formats)
                rc = formats->FindSameNamedFormat(source, tplKey, name, same);
        }
        if (rc == 0 && same.tbfkeyi == 0)
            rc = VESKNGERR_TBF_NOTFOUND;
        if (rc == 0) {
            found = same.tbfkeyi;
            foundTemplate = TemplateOfFormat(found);
            // A format that no open template holds is taken to be the main template's, which is
            // loaded now if it is open.
            if (foundTemplate == 0) {
                foundTemplate = mainTemplate;
                rc = LoadFormats(mainTemplate, false);
            }
        }
    }
    if (rc == 0 && found == 0)
        rc = VESKNGERR_TBF_NOTFOUND;
    if (rc == 0) {
        // The result has to be a format of this template, so one found elsewhere is copied with
        // all its variant rows.
        if (foundTemplate != tpl) {
            rc = CopyFormat(tbfKeyObj(found, source.tbfkvtkeyi), tpl, resolved);
            if (rc == 0 && resolved.tbfkeyi == 0)
                rc = VESKNGERR_TBF_NOTFOUND; // the format had no rows to copy
        } else {
            resolved.tbfkeyi = found;
        }
    }
    // The mapping covers the format only; the variant type is passed through as it came.
    if (rc == 0)
        resolved.tbfkvtkeyi = source.tbfkvtkeyi;
    else
        resolved = tbfKeyObj(0, 0);
    // A failure is remembered too, so that the next table with this key costs no query.
    if ((rc == 0 || rc == VESKNGERR_TBF_NOTFOUND) && resolved.tbfkeyi != source.tbfkeyi)
        if (VgbInfo *e = Vgb(tpl))
            e->resolvedKeys[source.tbfkeyi] = resolved.tbfkeyi;
    return rc;
}

// --- writing ------------------------------------------------------------------------------------

int32_t TableFormatMgrImpl::InsertFormat(ZTWString name, const vgbKeyObj &tpl, const tbmKeyObj &matrix, int16_t kind,
                                         ZTBlob &object, tbfKeyObj &format) {
    format = tbfKeyObj(0, 0);
    // Formats go only into templates that are open: the cache could not hold them otherwise.
    if (!Vgb(tpl.vgbkeyi))
        return VESKNGERR_TBF_NOTFOUND;
    std::unique_ptr<tbfData> row(new tbfData);
    if (!row)
        return ZTErr::ALLOCERR;
    int32_t rc = EnsureLoaded(tpl.vgbkeyi);
    row->tbfbezc = name;
    row->tbfvgbkeyi = tpl.vgbkeyi;
    row->tbftbmkeyi = matrix.tbmkeyi;
    row->tbftyps = kind;
    // A new format starts as one common row; UpdateFormat splits it when a single variant type
    // gets its own content.
    row->tbfkvtkeyi = 0;
    if (rc == 0)
        rc = WriteObjectToBlob(object, row->tbftbfb);
    if (rc == 0) {
        MgrRef<ITbfMgr> formats(Registry());
        if (formats)
            rc = formats->InsertFormatRow(*row, format);
    }
    // Looked up only now, after the calls that may change the set of open templates.
    VgbInfo *entry = Vgb(tpl.vgbkeyi);
    if (rc == 0 && !entry)
        rc = VESKNGERR_TBF_NOTFOUND;
    // The info comes before the row: if it cannot be added, the row is not cached and the caller
    // gets key 0.
    if (rc == 0)
        rc = AddInfo(*entry, *row);
    if (rc != 0) {
        format = tbfKeyObj(0, 0);
        return rc;
    }
    m_formatRows[row->tbfkeyi].push_back(std::move(row));
    ++m_rowCount;
    return 0;
}

int32_t TableFormatMgrImpl::UpdateFormat(const tbfKeyObj &format, ZTWString name, ZTBlob &object, int32_t allVariants) {
    // Rows can only be cached for an open template, so a format of a closed one ends as not found
    // below.
    if (!RowsOf(format.tbfkeyi))
        if (int32_t rc = FetchFormat(format.tbfkeyi))
            return rc;
    Rows *rows = RowsOf(format.tbfkeyi);
    tbfData *row = nullptr;
    if (rows) {
        for (auto &r : *rows)
            if (allVariants || format.tbfkvtkeyi == 0 || r->tbfkvtkeyi == 0 || r->tbfkvtkeyi == format.tbfkvtkeyi) {
                row = r.get();
                break;
            }
    }
    // No row of the format at all, or none that serves the variant type: nothing to update.
    if (!row)
        return VESKNGERR_TBF_NOTFOUND;
    // Noted before the row's variant type is changed below; it tells splitting and joining from a
    // plain update.
    const bool wasCommon = row->tbfkvtkeyi == 0;
    // An empty name means that the old one stays.
    if (!name.IsEmpty())
        row->tbfbezc = name;
    MgrRef<ITbfMgr> formats(Registry());
    int32_t rc = 0;
    if (!allVariants && wasCommon) {
        // One variant type gets its own content: the others keep the old one in rows of theirs.
        row->tbfkvtkeyi = format.tbfkvtkeyi;
        const VgbInfo *entry = Vgb(row->tbfvgbkeyi);
        const KtyInfo *kty = entry ? Kty(entry->kty) : nullptr;
        // Splitting makes sense only with at least two variant types; otherwise the row stays
        // common and is just updated.
        if (kty && kty->variantTypes.size() > 1) {
            // A key without a variant type means the project type's default one.
            if (row->tbfkvtkeyi == 0)
                row->tbfkvtkeyi = kty->defaultType;
            for (int32_t type : kty->variantTypes) {
                if (type == row->tbfkvtkeyi || rc != 0)
                    continue;
                // Cloned before the new object is written into the row, so the other types keep
                // the old content. With types 3, 5, 8 and key type 5, the common row becomes the
                // one for 5, two clones serve 3 and 8, and the count grows by 2.
                tbfData *clone = row->Clone();
                if (!clone) {
                    rc = ZTErr::ALLOCERR;
                    break;
                }
                clone->tbfkvtkeyi = type;
                rows->emplace_back(clone); // may move the vector, not the rows
                ++m_rowCount;
            }
            if (rc == 0)
                rc = WriteObjectToBlob(object, row->tbftbfb);
            if (rc == 0 && formats)
                rc = row->tbfkvtkeyi != 0 ? formats->SplitIntoVariantRows(*row) : formats->UpdateFormatRow(*row);
        } else {
            row->tbfkvtkeyi = 0;
            rc = WriteObjectToBlob(object, row->tbftbfb);
            if (rc == 0 && formats)
                rc = formats->UpdateFormatRow(*row);
        }
    } else {
        rc = WriteObjectToBlob(object, row->tbftbfb);
        if (rc == 0 && allVariants && !wasCommon) {
            // The format becomes one common row again.
            std::unique_ptr<tbfData> kept;
            // The row is moved out before the vector is cleared, or the clearing would destroy it
            // while it is still needed. Of three variant rows one remains, and the count drops by
            // 2.
            for (auto &r : *rows)
                if (r.get() == row)
                    kept = std::move(r);
            m_rowCount -= int32_t(rows->size()) - 1;
            rows->clear();
            kept->tbfkvtkeyi = 0;
            rows->push_back(std::move(kept));
            if (formats)
                rc = formats->ReplaceByCommonRow(*row);
        } else if (rc == 0 && formats) {
            rc = formats->UpdateFormatRow(*row);
        }
    }
    // The row got the name above; this brings the info and the other variant rows into line.
    if (!name.IsEmpty())
        RenameInCache(row->tbfvgbkeyi, format.tbfkeyi, name);
    return rc;
}

int32_t TableFormatMgrImpl::RenameFormat(const tbfKeyObj &format, ZTWString name) {
    KeyNameData entry;
    entry._nKey = format.tbfkeyi;
    entry._aName = name;
    int32_t rc = 0;
    {
        MgrRef<ITbfMgr> formats(Registry());
        if (formats)
            rc = formats->RenameFormatRows(entry);
    }
    // The cache follows only when the database has taken the new name.
    if (rc == 0)
        RenameInCache(0, format.tbfkeyi, name);
    return rc;
}

// The cache forgets every variant of the format, also when only one variant row goes.
int32_t TableFormatMgrImpl::DeleteFormat(const tbfKeyObj &format) {
    // Has to come before the rows are removed, as they are the first place where the template is
    // looked up.
    const int32_t tpl = TemplateOfFormat(format.tbfkeyi);
    RemoveRowsOfFormat(format.tbfkeyi);
    if (VgbInfo *entry = Vgb(tpl))
        entry->infos.erase(format.tbfkeyi);
    MgrRef<ITbfMgr> formats(Registry());
    return formats ? formats->DeleteFormatRows(format) : 0;
}

int32_t TableFormatMgrImpl::CopyFormatToTemplate(const tbfKeyObj &format, const vgbKeyObj &target, tbfKeyObj &copy) {
    ZTObjArr rows;
    int32_t rc = 0;
    {
        MgrRef<ITbfMgr> formats(Registry());
        if (formats)
            rc = formats->CopyFormatRows(format, target, rows);
    }
    // Success with no rows is possible and is reported as key 0 with return code 0.
    const auto *first = rows.GetCount() ? dynamic_cast<const tbfData *>(rows.GetAt(0)) : nullptr;
    if (rc != 0 || !first) {
        copy = tbfKeyObj(0, 0);
        return rc;
    }
    copy = tbfKeyObj(first->tbfkeyi, format.tbfkvtkeyi);
    const VgbInfo *entry = Vgb(target.vgbkeyi);
    // Only a loaded template takes the rows at once. One that is not loaded reads them with its
    // first load, and adding them now could leave them there twice. Rows not taken go with the
    // local array.
    return entry && entry->loaded ? TakeRows(target.vgbkeyi, rows) : 0;
}

int32_t TableFormatMgrImpl::CopyFormatsToTemplate(const ZTObjArr &keys, const vgbKeyObj &target) {
    ZTObjArr rows;
    int32_t rc = 0;
    {
        MgrRef<ITbfMgr> formats(Registry());
        if (formats)
            rc = formats->CopyFormatListRows(keys, target, rows);
    }
    const VgbInfo *entry = Vgb(target.vgbkeyi);
    // As with a single copy, the rows go only into a loaded template.
    if (rc == 0 && rows.GetCount() > 0 && entry && entry->loaded)
        rc = TakeRows(target.vgbkeyi, rows);
    return rc;
}

int32_t TableFormatMgrImpl::CopyTemplateFormats(const vgbKeyObj &source, const vgbKeyObj &target) {
    int32_t rc = 0;
    {
        MgrRef<ITbfMgr> formats(Registry());
        if (formats)
            rc = formats->CopyTemplateFormatRows(source, target);
    }
    const VgbInfo *entry = Vgb(target.vgbkeyi);
    // The copy hands back no rows, so a loaded target is read again in full; one not yet loaded
    // finds the new formats at its first load.
    if (rc == 0 && entry && entry->loaded)
        rc = LoadFormats(target.vgbkeyi, true);
    return rc;
}

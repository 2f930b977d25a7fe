// The debug palette's layout-object blob conversion: the blob rows of a typed key list written to
// a data-model XML file, and blob rows read from such a file into table blo; and the table-delete
// dialog shown with fixed entries.
#include "modules/debug/PalDebug.h"
#include "modules/debug/PalDebugPrototypes.h"
#include "modules/debug/CmdPutLayObjIntoDoc.h"
#include "base/io/file/ZTWFileWriter.h"
#include "base/io/file/ZTWPath.h"
#include "base/core/value/ZTObjectBlob.h"
#include "ix/core/IxCmdUtils.h"
#include "ix/objects/IxInterchangeRoutines.h"
#include "ix/objects/IxUIDRef.h"
#include "ix/utils/IxDocUtils.h"
#include <new>

#include "app/contracts/IModuleApp.h"
#include "app/ui/DlgEditText.h"
#include "app/ui/DlgSelect.h"
#include "base/core/container/LBArray2.h"
#include "base/core/container/ZTKeyArr.h"
#include "ix/core/IxAlert.h"
#include "ix/core/IxTexts.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/misc/ZTTextHandler.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/string/ZTCodePage.h"
#include "base/core/string/ZTString.h"
#include "base/io/xml/ZTUTF8XMLFileWriter.h"
#include "datamodel/bloData.h"
#include "datamodel/komData.h"
#include "datamodel/kypData.h"
#include "datamodel/lvaData.h"
#include "datamodel/vgbData.h"
#include "db/ZTDataSetXmlReader.h"
#include "db/ZTDataSetXmlWriter.h"
#include "db/ZTObjectFactory.h"
#include "managers/proxies/ClientBloMgr.h"
#include "managers/proxies/ObjectMgr.h"
#include "managers/objects/LBlob.h"
#include "managers/registry/DataModelFactory.h"
#include "managers/registry/ObjectModelFactory.h"

#include "db/SQLAccess.h"
#include "db/ZTStmtTemplate.h"
#include "base/core/misc/ZTRealRect.h"
#include "ix/objects/IxBox.h"
#include "ix/objects/IxFontFaceConverter.h"
#include "ix/objects/IxHostKind.h"
#include "ix/objects/RuRarTypeStruct.h"
#include "ix/objects/IxLayObj.h"
#include "ix/objects/IxUIDRefList.h"
#include "managers/proxies/DataBaseMgr.h"

#include <cstdio>
#include <memory>

namespace pal_debug_blobs {

constexpr const char *kRoot = "DataModel";
// The layout object's picture frames, and the box flag the pictures module sets from the
// "PDFTransparency" setting.
constexpr int32_t kPictureFrames = 2;
constexpr int32_t kPdfTransparency = 13;
// Every page item, and the text frame made for stories that have none.
constexpr int32_t kAllPageItems = -1;
constexpr int16_t kTextFrame = 1, kRectangle = 1;
constexpr double kStoryFrameSide = 100.0;
// The key classes a key list may name, with the ids that replace the names.
constexpr struct {
    const char *name;
    int32_t id;
} kKeyClasses[] = {{"kypKeyObj", kypKeyObj::kClassId},
                   {"lvaKeyObj", lvaKeyObj::kClassId},
                   {"komKeyObj", komKeyObj::kClassId},
                   {"bloKeyObj", bloKeyObj::kClassId},
                   {"vgbKeyObj", vgbKeyObj::kClassId}};

// The blob key a key of the list stands for; false for a key of no layout object.
bool BlobKeyOf(const ZTObject *key, bloKeyObj &out) {
    if (const auto *kyp = dynamic_cast<const kypKeyObj *>(key))
        out = bloKeyObj(kyp->kypkeyi, 1, kyp->kypkvtkeyi);
    else if (const auto *lva = dynamic_cast<const lvaKeyObj *>(key))
        out = bloKeyObj(lva->lvakeyi, 3, lva->lvakvtkeyi);
    else if (const auto *kom = dynamic_cast<const komKeyObj *>(key))
        out = bloKeyObj(kom->komkeyi, 2, kom->komkavkeyi);
    else if (const auto *blo = dynamic_cast<const bloKeyObj *>(key))
        out = *blo;
    else
        return false;
    return true;
}

} // namespace pal_debug_blobs

using namespace pal_debug_blobs;

int32_t PalDebug::AskFileName(int32_t &confirmed) {
    confirmed = 0;
    DlgEditText dialog(DlgEditText::kTextMode);
    dialog.text = m_fileName;
    if (const int32_t rc = dialog.DoModal())
        return rc;
    if (dialog.GetResult() != dialog.GetOkButtonId())
        return 0;
    m_fileName = dialog.text;
    confirmed = 1;
    return 0;
}

int32_t PalDebug::ReadBlobKeys(const ZTWString &text, ZTObjArr &keys) {
    ZTString list = ZTWideToString(text, ZTCodePageWestern);
    for (const auto &key : kKeyClasses) {
        char id[16];
        std::snprintf(id, sizeof id, "%ld", long(key.id));
        list.Replace(key.name, ZTString(id), 1);
    }
    ZTObjectFactory prototypes;
    int32_t rc = pal_debug::RegisterPrototypes<kypKeyObj, lvaKeyObj, komKeyObj, bloKeyObj, vgbKeyObj>(prototypes);
    if (rc == 0)
        rc = ZTDataSetXmlReader(ZTString(kRoot)).ReadText(list, &prototypes, &keys);
    return rc;
}

int32_t PalDebug::ExportLayoutObjectBlobs() {
    DataModelFactory *factory = m_app.GetDataModelFactory();
    if (!factory)
        return 0;
    ZTObjArr keys;
    if (const int32_t rc = ReadBlobKeys(ReadOutput(), keys))
        return rc;
    ZTObjArr rows;
    ClientBloMgr blobs(factory);
    for (int32_t i = 0; i < keys.GetCount(); ++i) {
        bloKeyObj key;
        if (!BlobKeyOf(keys.GetAt(i), key))
            continue;
        bloData row;
        // A row that cannot be loaded is left out.
        if (blobs.LoadByKey(key, row) != 0)
            continue;
        if (const int32_t rc = rows.Add(row))
            return rc;
    }
    int32_t confirmed = 0;
    if (const int32_t rc = AskFileName(confirmed); rc != 0 || !confirmed)
        return rc;
    return WriteDataSetFile(m_fileName, kRoot, rows);
}

int32_t PalDebug::WriteDataSetFile(const ZTWString &fileName, const char *root, const ZTObjArr &rows) {
    ZTUTF8XMLFileWriter file(fileName, true);
    const int32_t rc = ZTDataSetXmlWriter(ZTString(root), true).Write(rows, &file);
    const int32_t closed = file.Close();
    return rc != 0 ? rc : closed;
}

void PalDebug::TakeIntoLoadedBlobs(DataModelFactory *factory, const bloData &row) {
    // Only blobs already loaded, for editing and for reading; none is loaded for this.
    // The blob caches are the object model's.
    ZTUnknown *model = factory ? factory->QueryInterface(ObjectModelFactory::kInterfaceId) : nullptr;
    if (!model)
        return;
    const bloKeyObj key(row.bloobjkeyi, row.blotyps, row.blokavkeyi);
    for (const int32_t cache : {kEditBlobs, kReadBlobs})
        if (auto *blob = dynamic_cast<LBlob *>(ObjectMgr(model, cache).Find(key)))
            blob->SetData(row);
    model->Release();
}

int32_t PalDebug::ImportLayoutObjectBlobs() {
    DataModelFactory *factory = m_app.GetDataModelFactory();
    if (!factory)
        return 0;
    // The rows go into table blo, the loaded blobs or both; a user without the right is refused.
    const bool toDatabase = m_option == kOptUpdateDatabase || m_option == kOptUpdateBoth;
    const bool toModel = m_option == kOptUpdateDataModel || m_option == kOptUpdateBoth;
    if (toDatabase || toModel)
        if (const int32_t refused = CheckWriteRight())
            return refused;
    int32_t confirmed = 0;
    if (const int32_t rc = AskFileName(confirmed); rc != 0 || !confirmed)
        return rc;
    ZTObjectFactory prototypes;
    if (const int32_t rc = pal_debug::RegisterPrototype<bloData>(prototypes))
        return rc;
    ZTObjArr rows;
    if (const int32_t rc = ZTDataSetXmlReader(ZTString(kRoot)).ReadFile(m_fileName, &prototypes, &rows))
        return rc;
    ClientBloMgr blobs(factory);
    for (int32_t i = 0; i < rows.GetCount(); ++i) {
        const auto *row = dynamic_cast<const bloData *>(rows.GetAt(i));
        if (!row)
            continue;
        if (toModel)
            TakeIntoLoadedBlobs(factory, *row);
        if (toDatabase)
            if (const int32_t rc = blobs.UpdateOrInsert(0, *row))
                return rc;
    }
    return 0;
}

int32_t PalDebug::ConvertLayoutObjectBlobsSql(int32_t option) {
    DataModelFactory *factory = m_app.GetDataModelFactory();
    if (!factory || !DataBaseMgr(factory).IsLoggedIn())
        return 0;
    // The repair rewrites stored layout objects: for a user with the right only.
    if (option == kOptUpdateBlobSql)
        if (const int32_t refused = CheckWriteRight())
            return refused;
    std::unique_ptr<SQLAccess> query(DataBaseMgr(factory).CreateSQLAccess());
    std::unique_ptr<SQLAccess> update(query ? DataBaseMgr(factory).CreateSQLAccess() : nullptr);
    if (!query || !update)
        return 0;
    int32_t rc = query->Compile(ReadOutput());
    if (rc == 0)
        rc = query->Execute(1);
    int32_t count = 0;
    for (bloData row; rc == 0;) {
        if ((rc = FetchIntoDataSet(row, query.get())) != 0)
            break;
        IxLayObj layObj;
        rc = layObj.GetData() ? ReadObjectFromBlob(row.bloblob, *layObj.GetData()) : ZTErr::ALLOCERR;
        IxUIDRefList frames;
        if (rc == 0)
            rc = layObj.GetPageItemRefs(frames, kPictureFrames);
        int32_t off = 0;
        for (int32_t i = 0; rc == 0 && i < frames.GetCount(); ++i) {
            IxBox box(layObj.GetLibType());
            int16_t flag = 0;
            if ((rc = layObj.GetPageItem(*frames.GetAt(i), box)) != 0 || (rc = box.GetFlag(kPdfTransparency, flag)))
                break;
            if (flag)
                continue;
            ++off;
            if (option == kOptCheckBlobSql)
                break;
            if (option != kOptUpdateBlobSql)
                continue;
            const int16_t on = 1;
            if ((rc = box.SetFlag(kPdfTransparency, &on)) == 0)
                rc = layObj.SetPageItem(*frames.GetAt(i), box);
        }
        if (rc == 0 && off > 0 && option == kOptUpdateBlobSql) {
            rc = WriteObjectToBlob(*layObj.GetData(), row.bloblob);
            if (rc == 0)
                rc = UpdateDataSet(row, update.get());
        }
        if (rc == 0 && off > 0 && (option == kOptCheckBlobSql || option == kOptUpdateBlobSql))
            ++count;
    }
    // The end of the rows is no error.
    if (rc == 1)
        rc = 0;
    else
        ZTDiscard(query->EndSelect(), "the error that ended the walk is the result");
    if (count > 0) {
        ZTWString text;
        text.Format(option == kOptCheckBlobSql ? u"There are %d layout object found to be converted."
                                               : u"There were %d layout object converted.",
                    static_cast<int>(count));
        ZTDiscard(IxModalAlert(text, 1, 3, 0), "the alert has only OK");
    }
    return rc;
}

int32_t PalDebug::ShowTableDeleteDialog() {
    constexpr int32_t kTitle = (6 << 16) | 500, kQuestion = (6 << 16) | 501, kListTitle = (6 << 16) | 502;
    LBArray2 entries;
    for (int32_t id = 1; id <= 4; ++id) {
        ZTWString text;
        text.Format(u"Entry %d", static_cast<int>(id));
        if (const int32_t rc = entries.Add(text, id))
            return rc;
    }
    // A demonstration only: nothing is deleted.
    DlgSelect dialog(kTitle);
    ZTKeyArr chosen;
    ZTWString question;
    if (ZTTextHandler *texts = ZTGetApplicationTextHandler())
        ZTDiscard(texts->GetText(kQuestion, question), "an unknown text shows empty");
    if (const int32_t rc = dialog.Init(entries, &chosen, kListTitle, DlgSelect::kAllowEmpty, question))
        return rc;
    const int32_t rc = dialog.DoModal();
    const bool deleted = rc == 0 && dialog.GetResult() == dialog.GetOkButtonId();
    ZTDiscard(IxModalAlert(ZTWString(deleted ? u"Matrix deleted." : u"Matrix is not deleted."), 1, 3, 0),
              "the alert has only OK");
    return rc;
}

int32_t PalDebug::ReadStoredLayObj(const ZTBinary &blob, IxLayObj &out) {
    // A blob whose writer recorded no model is taken as this host's.
    const int32_t stored = GetStoredLibType(blob);
    if (const int32_t rc = out.SetLibType(stored != IxHostKind::None ? stored : IxHostKind::GetCurrent()))
        return rc;
    if (!out.GetData())
        return ZTErr::ALLOCERR;
    return ReadObjectFromBlob(blob, *out.GetData());
}

int32_t PalDebug::MakePlaceableLayObj(IxLayObj &layObj) {
    if (IxHostKind::GetCurrent() == IxHostKind::Host && layObj.GetLibType() == IxHostKind::XPress) {
        IxFontFaceConverter fonts;
        int32_t rc = fonts.Init();
        if (rc == 0)
            rc = fonts.AddFace(ZTWString(u"ArialMT"), ZTWString(u"Arial"), ZTWString(u"Regular"), ZTWString(u"Bold"),
                               ZTWString(u"Italic"), ZTWString(u"Bold Italic"));
        IxLayObj host(IxHostKind::Host);
        if (rc == 0)
            rc = ConvertXPressLayObj(layObj, &fonts, host);
        if (rc != 0)
            return rc;
        layObj = host;
    }
    if (layObj.CountPageItems(kAllPageItems) != 0 || layObj.GetStoryCount() == 0)
        return 0;
    // Stories without page items: the first one gets a text frame of its own.
    const int32_t kind = layObj.GetLibType();
    IxBox frame(kind);
    IxStory story(kind);
    int32_t rc = frame.SetShape(ZTRealRect(0.0, 0.0, kStoryFrameSide, kStoryFrameSide), kTextFrame, kRectangle);
    if (rc == 0)
        rc = layObj.GetStory(0, story);
    IxLayObj wrapped(kind);
    if (rc == 0)
        rc = wrapped.AddFrame(frame, story);
    if (rc == 0)
        layObj = wrapped;
    return rc;
}

int32_t PalDebug::PutBlobLayObjIntoDoc() {
    DataModelFactory *factory = m_app.GetDataModelFactory();
    IxUIDRef front;
    if (!factory || !IxDocUtils::GetFrontDocument(front) || front.IsNull())
        return 0;
    const ZTWString input = ReadOutput();
    ZTObjArr keys;
    if (const int32_t rc = ReadBlobKeys(input, keys))
        return rc;
    // The last key that names a blob wins.
    bloKeyObj key(0, 0, 0);
    for (int32_t i = 0; i < keys.GetCount(); ++i) {
        bloKeyObj named;
        if (BlobKeyOf(keys.GetAt(i), named))
            key = named;
    }
    bloData row;
    if (const int32_t rc = ClientBloMgr(factory).LoadByKey(key, row))
        return rc;
    auto *command = new (std::nothrow) CmdPutLayObjIntoDoc();
    if (!command)
        return ZTErr::ALLOCERR;
    IxLayObj &layObj = command->GetLayObj();
    int32_t rc = ReadStoredLayObj(row.bloblob, layObj);
    int32_t confirmed = 0;
    if (rc == 0 && !layObj.IsEmpty())
        rc = AskFileName(confirmed);
    if (rc == 0 && !layObj.IsEmpty() && confirmed) {
        // The object as stored, in its own model's XML, with the raw blob beside it.
        ZTWPath path(m_fileName, ZTWPath::PLATFORM_PATH_TYPE);
        rc = LayObjToXMLFile(layObj, path, 1, 1);
        if (rc == 0)
            WriteBinaryCopy(path, row.bloblob);
    }
    if (rc == 0 && !layObj.IsEmpty())
        rc = MakePlaceableLayObj(layObj);
    if (rc != 0 || layObj.IsEmpty()) {
        delete command;
        return rc;
    }
    // The command path owns the command from here on.
    rc = IxCmdUtils::ProcessCommand(front, command, 1);
    if (rc == 0)
        m_bloSample = input;
    return rc;
}

bool PalDebug::ConfirmReplace(const ZTWPath &path) {
    ZTWString question = GetTextById(kTextReplaceFile);
    question.Replace(u"<FILE>", path.GetName().GetText(), 0);
    return IxModalAlert(question, IxAlertYes | IxAlertNo, 1, IxAlertNo) == IxAlertYes;
}

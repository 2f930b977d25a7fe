/*
 * Creates component rows for one element from the data, layout and thumbnail handed in through the
 * setters, which have to be called before the command runs. Do calls Make and, when that succeeds,
 * passes the new keys on and posts the change messages. Make prepares the row, picks the project
 * variants, serialises the layout, creates the rows and writes a given thumbnail to each of them.
 * The keys collected in m_created drive these last steps, and deleting the source comes at the
 * very end as a nested command.
 */
#include "modules/compcmds/CmdMakeComp.h"

#include "app/contracts/IModComp.h"
#include "app/core/MessageIds.h"
#include "app/core/ModCompPtr.h"
#include "base/core/container/LBArray2.h"
#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTKeyValueMap.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/value/ZTBinary.h"
#include "datamodel/kavData.h"
#include "ix/core/IxMsgUtils.h"
#include "ix/objects/IxLayObj.h"
#include "managers/objects/Document.h"
#include "managers/objects/Element.h"
#include "managers/objects/LComponent.h"
#include "managers/proxies/ClientComponentMgr.h"
#include "managers/proxies/ClientElementMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "managers/sql/VeskNGErrors.h"
#include "modules/compcmds/CmdDeleteComp.h"
#include "modules/compcmds/ComponentLayoutStore.h"
#include "modules/compcmds/CompressionMark.h"
#include "modules/templates/UniqueName.h"

#include <new>
#include <utility>

namespace cmd_make_comp {

constexpr int32_t kTextId = 54;
constexpr int32_t kNumber = 22;
constexpr int32_t kNameLimit = 80;

// The cast is unchecked, so the list has to hold komKeyObj entries and the index has to be in
// range.
const komKeyObj &KeyAt(const ZTObjArr &keys, int32_t i) {
    return *static_cast<const komKeyObj *>(keys.GetAt(i));
}

} // namespace cmd_make_comp

CmdMakeComp::CmdMakeComp(IModuleApp *app) : CompCommand(app, cmd_make_comp::kTextId, cmd_make_comp::kNumber) {}

CmdMakeComp::~CmdMakeComp() = default;

// The command works on m_layout from here on; ApplyArticleData may rewrite it in place.
int32_t CmdMakeComp::SetLayout(const IxLayObj &layout) {
    return CopyLayout(layout, m_layout);
}

int32_t CmdMakeComp::Do() {
    int32_t rc = Make();
    if (rc == 0 && m_createdOut)
        rc = m_createdOut->AddCopies(m_created);
    // The creator's list lives only for its call of the command path.
    m_createdOut = nullptr;
    if (rc == 0) {
        ZTDiscard(IxMsgUtils::PostMessage(MessageIds::kElementsChanged, 1, ZTWString()),
                  "the message only asks the palettes to refresh");
        return PostComponentsChanged();
    }
    return rc;
}

int32_t CmdMakeComp::Make() {
    using namespace cmd_make_comp;
    DataModelFactory *factory = GetFactory();
    ClientElementMgr elements(factory);
    // Without a document or element Make returns 0 and creates nothing, and Do still posts its
    // messages. A found element also proves m_document non-null for the rest of the method.
    const Element *element = m_document ? elements.FindElement(m_element, 0) : nullptr;
    if (!element)
        return 0;
    ClientComponentMgr components(factory);
    komData row(m_row);
    row.komprokeyi = m_element.prokeyi;
    row.komkcki = row.komchki;
    if (m_newCopy) {
        // The old key has to be read before it is zeroed below. Copying row 40 with kompoli 0
        // gives komkopi 40 and kompoli 40; copying row 51 with kompoli 40 gives komkopi 51 and
        // keeps kompoli 40.
        row.komkopi = row.komkeyi;
        row.komkypkeyi = m_templateKey;
        if (row.kompoli == 0)
            row.kompoli = row.komkeyi;
        row.komkeyi = 0;
        LBArray2 taken;
        if (const int32_t rc = element->ListComponentNames(taken))
            return rc;
        ZTWString name;
        row.kombezc = MakeUniqueName(name, taken, m_row.kombezc, kNameLimit);
        row.komnums = 0;
    }
    row.komdokkeyi = 0;
    row.komplas = 0;

    ZTObjArr variants;
    // A row with variant 0 gets the single key 0 even when m_allVariants is set. Otherwise the
    // element's variant counts, not the row's: row variant 5 on an element with variant 3 gives
    // the list {3}.
    if (row.komkavkeyi == 0) {
        if (const int32_t rc = variants.Add(kavKeyObj(0)))
            return rc;
    } else if (m_allVariants) {
        if (const int32_t rc = elements.GetElementVariants(m_element.prokeyi, variants))
            return rc;
    } else if (const int32_t rc = variants.Add(kavKeyObj(m_element.prokavkeyi))) {
        return rc;
    }

    // This reads m_row because row already carries the new element's key. It has to come before
    // Serialise, or the stored bytes would keep the old article keys.
    if (m_withArticleData && m_layout && m_row.komprokeyi != 0)
        if (const int32_t rc = ApplyArticleData(proKeyObj(m_row.komprokeyi, m_element.prokavkeyi), *m_layout))
            return rc;

    ZTBinary layout;
    int32_t checksum = 0;
    ZTKeyArr images;
    if (m_layout) {
        if (const int32_t rc = ComponentLayoutStore(factory).Serialise(*m_layout, layout, checksum))
            return rc;
        if (const int32_t rc = m_layout->CollectSlugIds(images))
            return rc;
    }
    // Keys of an earlier run are dropped first, since the thumbnail, the mark and Do work on the
    // whole list.
    m_created.Reset(0);
    if (const int32_t rc = components.CreateComponent(row, variants, layout, m_created, 0, nullptr, nullptr,
                                                      images.GetCount() > 0 ? &images : nullptr))
        return rc;
    if (!m_thumbnail.IsEmpty()) {
        for (int32_t i = 0; i < m_created.GetCount(); ++i) {
            LComponent *created = components.FindComponent(KeyAt(m_created, i), 0);
            if (!created)
                return VESKNGERR_KOM_NOTFOUND;
            if (const int32_t rc = created->WriteThumbnail(m_thumbnail))
                return rc;
        }
    }
    CompressionMark::SetForCreated(*m_document, m_created);
    // Deleting last means that an error in creating the rows or writing the thumbnails leaves the
    // source in place.
    return m_deleteSource ? DeleteSource(GetTarget(), m_document, m_source) : 0;
}

int32_t CmdMakeComp::ApplyArticleData(const proKeyObj &source, IxLayObj &layout) {
    ModCompPtr module;
    if (!module)
        return 0;
    ZTKeyValueMap articles;
    if (const int32_t rc =
            ClientElementMgr(GetFactory()).MatchArticlesByField(source, m_element, module->GetMatchField(), articles))
        return rc;
    // The flag is not needed here, as Make serialises the layout whether or not a story changed.
    int32_t changed = 0;
    return module->ReplaceArticleKeysInStories(layout, &articles, changed);
}

int32_t CmdMakeComp::DeleteSource(const IxUIDRef &target, Document *document, const komKeyObj &key) {
    auto *removal = new (std::nothrow) CmdDeleteComp(GetApp());
    if (removal) {
        removal->SetDocument(document);
        // Until RunNested takes the command it belongs to this method, so a failed AddComponent
        // has to delete it.
        if (const int32_t rc = removal->AddComponent(key)) {
            delete removal;
            return rc;
        }
    }
    return RunNested(target, removal);
}

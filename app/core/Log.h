// One finding of the document check: its category, the object it concerns, the message, and the
// project variant and working pages of the checked document file, with the keys that find the
// object again. Entries live only in the session's log store, which owns them once it took them.
#pragma once

#include "app/core/LogKind.h"
#include "base/core/misc/ZTState.h"
#include "base/core/object/ZTUnknown.h"
#include "base/core/string/ZTWString.h"
#include "datamodel/artData.h"
#include "datamodel/dvfData.h"
#include "datamodel/komData.h"
#include "datamodel/korData.h"
#include "datamodel/proData.h"
#include "datamodel/vgbData.h"
#include "ix/objects/IxUIDRef.h"

#include <cstdint>

class DataModelFactory;

class Log : public ZTUnknown {
public:
    static constexpr int32_t kClassId = 9042;

    // Every key empty, every number 0, every text empty; then the two keys, and the document's
    // project variant and working pages read through the factory (none without one). The
    // entry is usable also when that read fails.
    Log(DataModelFactory *factory, const dvfKeyObj &documentFile, const vgbKeyObj &templ);
    Log(const Log &other);
    Log &operator=(const Log &other);
    ~Log() override;

    int32_t GetClassId() const override { return kClassId; }
    // Every entry hashes alike.
    int32_t HashValue() const override { return kClassId; }
    ZTObject *Clone() const override { return new Log(*this); }
    ZTUnknown *QueryInterface(int32_t) override { return nullptr; }

    // variantName: the kavbezc of the file's project variant; workingPages: the document's first
    // page, or first " - " last. Both empty for a template's entry (file key 0), without reads.
    void ReadDocumentInfo();
    // The same through any registry that answers the managers, such as a manager's own context.
    void ReadDocumentInfo(ZTUnknown *registry);

    dvfKeyObj GetDocumentFileKey() const { return documentFileKey; }
    vgbKeyObj GetTemplateKey() const { return templateKey; }
    komKeyObj GetComponentKey() const { return componentKey; }
    proKeyObj GetElementKey() const { return elementKey; }
    korKeyObj GetCorrectionKey() const { return correctionKey; }
    artKeyObj GetArticleKey() const { return articleKey; }
    IxUIDRef GetPageItem() const { return pageItem; }
    void SetPageItem(const IxUIDRef &item) { pageItem = item; }
    ZTWString GetCategory() const { return category; }
    ZTWString GetObjectText() const { return objectText; }
    ZTWString GetMessage() const { return message; }
    // The entry's second text, its message.
    ZTWString GetText() const { return message; }
    ZTWString GetVariantName() const { return variantName; }
    ZTWString GetWorkingPages() const { return workingPages; }

    DataModelFactory *factory;
    int32_t marker = 0;
    int32_t kind = LogKindNone;
    IxUIDRef pageItem;
    dvfKeyObj documentFileKey;
    vgbKeyObj templateKey;
    komKeyObj componentKey;
    proKeyObj elementKey;
    korKeyObj correctionKey;
    artKeyObj articleKey;
    int32_t value1 = 0;
    int32_t value2 = 0;
    ZTWString variantName;
    ZTWString workingPages;
    int32_t reservedWord = 0;
    // 4 is a deleted entry, which selectors pass over unless they include deleted ones.
    ZTState changeState;
    ZTState secondState;
    ZTWString category;
    ZTWString objectText;
    ZTWString message;
};

// Change notification: which database changes the layout artist is told about, the words the
// element and article lists show for them, and the elements whose changes the artist has taken
// note of, marked as seen (table crp) when their document is saved.
#pragma once

#include "app/contracts/IModChangeNotification.h"
#include "app/contracts/ChangeNotificationSettings.h"
#include "app/core/ModVeskLayoutBase.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/string/ZTWString.h"

#include <cstdint>

class DataModelFactory;
class ZTKeyArr;
class ZTObject;

class ModChangeNotification : public ModVeskLayoutBase, public IModChangeNotification {
public:
    static constexpr int32_t kModuleId = 1037;

    // Without a factory the module reaches the database through the application's session.
    explicit ModChangeNotification(DataModelFactory *factory = nullptr);
    ~ModChangeNotification() override;

    // Outside automation mode the receiver of the settings and the saves of database documents.
    [[nodiscard]] int32_t Init() override;
    // At login: "AllowLocalConfig" and the central settings, which become the active ones. A
    // fault is shown and never stops the login: always 0.
    [[nodiscard]] int32_t ReadConfiguration() override;
    // When the central configuration allows it and the user's settings say the local selection
    // is in use, that selection becomes the active settings; else nothing changes.
    void ApplyLocalSelection();

    [[nodiscard]] int32_t AcknowledgeChanges(const ZTObjArr &elements) override;
    // Marks the pending elements of the document behind the document-variant file as seen, in
    // pending order. A mark that is missing is inserted; an element leaves the pending list only
    // once its mark is written, so a failed write keeps it for the next save.
    [[nodiscard]] int32_t MarkSavedElements(int32_t dvfKey);
    [[nodiscard]] int32_t GetChangeText(int32_t kind, const ZTObject &key, int32_t withDependents,
                                        ZTWString &text) override;

    ChangeNotificationSettings &GetActiveSettings() { return m_active; }
    const ChangeNotificationSettings &GetCentralSettings() const { return m_central; }
    int32_t GetAllowLocalConfig() const { return m_allowLocalConfig; }
    const ZTObjArr &GetPendingElements() const { return m_pending; }

private:
    // Makes the receivers of the module's module.list rows (generated from them).
    [[nodiscard]] int32_t CreateListedReceivers();
    DataModelFactory *Factory() const;
    // The texts of the set's members that the list names, joined by the separator.
    ZTWString TextOf(const ZTKeyArr &members, const LBArray2 &list) const;
    void AppendPart(ZTWString &text, const ZTWString &part) const;
    void AppendWord(ZTWString &text, int32_t textId) const;
    [[nodiscard]] int32_t ElementDependents(const ZTObject &key, ZTWString &text);
    [[nodiscard]] int32_t ElementColumns(const ZTObject &key, int32_t withDependents, ZTWString &text);
    [[nodiscard]] int32_t ArticleDependents(const ZTObject &key, ZTWString &text);
    [[nodiscard]] int32_t ArticleColumns(const ZTObject &key, int32_t withDependents, ZTWString &text);
    [[nodiscard]] int32_t PriceColumns(const ZTObject &key, ZTWString &text);

    DataModelFactory *m_factory = nullptr;
    ChangeNotificationSettings m_active;
    ChangeNotificationSettings m_central;
    int32_t m_allowLocalConfig = 0;
    ZTWString m_separator;
    ZTObjArr m_pending;
};

// Null when memory is short.
ModVeskLayoutBase *MakeModChangeNotification();

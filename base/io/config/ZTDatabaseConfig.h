// The list of named database connection configurations a user can log in to (for example a
// production and a test database), with the name of the selected one. It is filled from the
// database configuration XML or from "Vesk3DB.ini"; the login selects a configuration by name and
// reads its connection values.
//
// Keys of a configuration (every value is text):
//   "db-type" back end, "db-name" database name, "db-driver" service name to connect to,
//   "db-url" database server, "db-service-url" base URL of the web services,
//   "db-auth-url" authorization service, "db-auth-sso" single sign-on flag,
//   "db-user-name" / "db-user-password" generic database user (password decoded, memory only),
//   "vfs-name" file store, "vsf-cache-path" folder name of the local file cache,
//   "vfs-user-name" / "vfs-user-password" file-store user (password decoded, memory only).
#pragma once

#include "base/core/container/LBArray2.h"
#include "base/core/container/ZTObjPtrArr.h"
#include "base/core/object/ZTObject.h"
#include "base/core/string/ZTWString.h"
#include "base/io/config/ZTDatabaseConfigSection.h"

#include <cstddef>
#include <cstdint>
#include <new>

class ZTDatabaseConfig : public ZTObject {
public:
    explicit ZTDatabaseConfig(int32_t classId);
    // A deep copy; a configuration that cannot be copied is left out.
    ZTDatabaseConfig(const ZTDatabaseConfig &other);
    ZTDatabaseConfig &operator=(const ZTDatabaseConfig &) = delete;
    ~ZTDatabaseConfig() override;

    int32_t GetClassId() const override { return m_classId; }
    // By name in the user's locale order.
    int32_t Compare(const ZTObject &other) const override;
    // A copy built by the copy constructor; null when memory runs out.
    ZTObject *Clone() const override;
    int32_t HashValue() const override;

    // Becomes a deep copy of the other list (names, current name, clones of its
    // configurations). 0, or 0x70019 when a configuration could not be copied (it is left out).
    int32_t Assign(const ZTDatabaseConfig &other);
    // 1 when the list has no configurations.
    int32_t IsEmpty() const;
    // Empties the name and deletes every configuration; the current name stays, so that a
    // configuration read again afterwards is found by it.
    void Clear();
    // The configuration with exactly that name, null when there is none.
    ZTDatabaseConfigSection *FindSection(const ZTWString &name) const;
    // A new empty configuration (class id 1); number 0 numbers it after the last one. Null when
    // the name exists already or memory runs out; the list is unchanged then.
    ZTDatabaseConfigSection *AddSection(const ZTWString &name, int32_t number);
    // The out list is emptied, then receives (name, number) of every configuration in order.
    // 0, or the first error of an addition.
    int32_t GetNames(LBArray2 &out) const;

    int32_t GetSectionCount() const { return m_sections.GetCount(); }
    // Unchecked: callers pass 0 <= i < count.
    ZTDatabaseConfigSection *GetSectionAt(int32_t i) const {
        return static_cast<ZTDatabaseConfigSection *>(m_sections.GetAt(i));
    }
    // Gives configuration i the number, in the index as well.
    void SetSectionNumber(int32_t i, int32_t number);

    const ZTWString &GetName() const { return m_name; }
    void SetName(const ZTWString &name) { m_name = name; }
    // The name of the selected configuration.
    const ZTWString &GetCurrentName() const { return m_currentName; }
    void SetCurrentName(const ZTWString &name) { m_currentName = name; }

    static void *operator new(std::size_t size, const std::nothrow_t &) noexcept;
    static void operator delete(void *block) noexcept;
    static void operator delete(void *block, const std::nothrow_t &) noexcept;

private:
    void DeleteSections();
    // Appends the configuration and its index entry, both or neither; the list owns the
    // configuration from the call on (it is deleted when it cannot be added).
    int32_t Append(ZTDatabaseConfigSection *section);

    int32_t m_classId;
    ZTWString m_name;
    ZTObjPtrArr m_sections;
    LBArray2 m_index;
    ZTWString m_currentName;
};

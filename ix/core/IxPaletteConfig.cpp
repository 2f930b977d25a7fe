/*
 * Holds one palette's values with its controls and views, and copies, compares, reads and writes
 * them. Copied and read views enter through AddView, which points them at this palette, while
 * controls go straight into their list. The tagged form carries only id, visibility, controls and
 * views, so name, parent window and availability are back at their defaults after a read. Feature
 * questions are passed on to the owning palette set.
 */
#include "ix/core/IxPaletteConfig.h"

#include "base/core/misc/ZTDiscard.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/value/ZTMemberLoop.h"
#include "base/core/value/ZTTagReader.h"
#include "base/core/value/ZTTagWriter.h"
#include "ix/core/IxControlConfig.h"
#include "ix/core/IxPaletteSetConfig.h"
#include "ix/core/IxViewConfig.h"

#include <new>

IxPaletteConfig::IxPaletteConfig(const ZTWString &name, int32_t parentWindowId, int32_t id, int16_t visible,
                                 int16_t available)
    : m_name(name), m_parentWindowId(parentWindowId), m_id(id), m_visible(visible), m_available(available) {}

// The members start from their defaults before the assignment, so the copy has no owner until a
// palette set takes it.
IxPaletteConfig::IxPaletteConfig(const IxPaletteConfig &other) {
    *this = other;
}

IxPaletteConfig &IxPaletteConfig::operator=(const IxPaletteConfig &other) {
    // Without this check a self-assignment would delete the views it is about to copy.
    if (this == &other)
        return *this;
    m_name = other.m_name;
    m_parentWindowId = other.m_parentWindowId;
    m_id = other.m_id;
    m_visible = other.m_visible;
    m_available = other.m_available;
    ZTDiscard(m_controls.CopyEntries(other.m_controls),
              "an assignment cannot fail; a short copy keeps what it could copy");
    m_views.DeleteEntries();
    for (int32_t i = 0; i < other.m_views.GetCount(); ++i) {
        auto *view = new (std::nothrow) IxViewConfig(*other.m_views.Get(i));
        if (!view || AddView(view) != 0) {
            // Deleting null is harmless, so one branch serves both failures. The views copied so
            // far stay and the rest are left out.
            delete view;
            break;
        }
    }
    return *this;
}

// The owner is left alone, so a palette that is reset or read again inside its set stays linked to
// it.
int32_t IxPaletteConfig::Clear() {
    m_name.Empty();
    m_parentWindowId = -1;
    m_id = 0;
    m_visible = 1;
    m_available = 1;
    m_controls.DeleteEntries();
    m_views.DeleteEntries();
    return m_error = 0;
}

bool IxPaletteConfig::IsEmpty() const {
    return Equals(IxPaletteConfig()) != 0;
}

int32_t IxPaletteConfig::ReadValues(ZTTagReader &reader) {
    ZTDiscard(Clear(), "clearing before a copy or a destructor cannot fail");
    int32_t rc = ZTMemberLoop::Loop(reader, [&](int16_t tag) {
        int32_t member = 0;
        if (tag == 1)
            member = reader.ReadLong(m_id);
        else if (tag == 2)
            member = reader.ReadShort(m_visible);
        else if (tag == 3)
            member = reader.ReadNewStruct(new (std::nothrow) IxControlConfig(0),
                                          [this](IxControlConfig *c) { return m_controls.Add(c); });
        else if (tag == 4)
            member =
                reader.ReadNewStruct(new (std::nothrow) IxViewConfig(), [this](IxViewConfig *v) { return AddView(v); });
        else
            member = ZTMemberLoop::kUnknownMember;
        return member;
    });
    // 1 is the only result that keeps what was read; with another one the members already taken in
    // are thrown away.
    if (rc != 1)
        ZTDiscard(Clear(), "clearing before a copy or a destructor cannot fail");
    return rc;
}

int32_t IxPaletteConfig::WriteValues(ZTTagWriter &writer) {
    // Tag 2 goes out before tag 1; ReadValues picks members by tag and does not depend on that
    // order.
    int32_t rc = writer.WriteShort(2, m_visible);
    if (rc == 0)
        rc = writer.WriteLong(1, m_id);
    for (int32_t i = 0; rc == 0 && i < m_controls.GetCount(); ++i)
        rc = writer.WriteStruct(3, *m_controls.Get(i));
    for (int32_t i = 0; rc == 0 && i < m_views.GetCount(); ++i)
        rc = writer.WriteStruct(4, *m_views.Get(i));
    return rc;
}

int32_t IxPaletteConfig::Equals(const IxPaletteConfig &other) const {
    if (m_name.Compare(other.m_name) != 0 || m_parentWindowId != other.m_parentWindowId ||
        m_visible != other.m_visible || m_available != other.m_available || m_id != other.m_id ||
        m_views.GetCount() != other.m_views.GetCount() || !m_controls.Equals(other.m_controls))
        return 0;
    // The counts are equal by now, so i is valid in both lists. Views are matched by position, not
    // by id.
    for (int32_t i = 0; i < m_views.GetCount(); ++i)
        if (!m_views.Get(i)->Equals(*other.m_views.Get(i)))
            return 0;
    return 1;
}

int16_t IxPaletteConfig::IsControlVisible(int32_t id) const {
    const IxControlConfig *control = m_controls.Find(id);
    return control ? control->GetVisible() : 1;
}

int32_t IxPaletteConfig::IsAnyFeatureEnabled(const ZTKeyArr &featureIds) const {
    return m_owner ? m_owner->IsAnyFeatureEnabled(featureIds) : 0;
}

int32_t IxPaletteConfig::AddView(IxViewConfig *view) {
    if (const int32_t rc = m_views.Add(view))
        return rc;
    view->SetOwner(this);
    return 0;
}

// One story of the XPress-style model: its thread and the frames (text boxes) it runs through,
// each frame a 64-bit id. The story operations forward to the thread under its names, so that
// the story handle needs nothing but the story.
#pragma once

#include "base/core/value/ZTStruct.h"
#include "interchange/xp/story/XpStoryThread.h"
#include "ix/objects/IxUIDRefList.h"

#include <cstdint>

class ZTTagReader;
class ZTTagWriter;

class XpStory : public ZTStruct {
public:
    // CopyFrom: copy the thread.
    static constexpr int32_t kCopyThread = 1;

    XpStory();
    // Copies as Assign.
    XpStory(const XpStory &other);
    XpStory &operator=(const XpStory &) = delete;
    ~XpStory() override;

    // Thread and frame list; 0x70019 when either cannot be copied whole.
    [[nodiscard]] int32_t Assign(const XpStory &other);
    // The threads are equal; the frames are not compared.
    bool Equals(const XpStory &other) const { return m_thread.IsEqual(other.m_thread); }
    // With kCopyThread the other's thread; otherwise nothing.
    [[nodiscard]] int32_t CopyFrom(const XpStory &other, int32_t flags);
    // Empties the thread's formatting runs; with a flag of 1 also its styles.
    int32_t Clear(int32_t flag) { return m_thread.ClearFormatting(flag == 1); }
    // The record reset: empty thread, no frames.
    int32_t Clear() override;
    void Reset() { (void)Clear(); }
    // The thread is empty and there are no frames.
    bool IsEmpty() const override;
    // Tags 401 thread, 404 a 64-bit frame id, 402 the older 32-bit form; a read error resets.
    int32_t ReadValues(ZTTagReader &reader) override;
    // The frames are left out while a checksum is taken.
    int32_t WriteValues(ZTTagWriter &writer) override;

    XpStoryThread &GetThread() { return m_thread; }
    const XpStoryThread &GetThread() const { return m_thread; }
    IxUIDRefList &GetFrames() { return m_frames; }
    const IxUIDRefList &GetFrames() const { return m_frames; }
    [[nodiscard]] int32_t AddFrame(int64_t id);

    // The first paragraph style run from the index on whose style (id 55) has a name; with skip
    // set a run styled "No Style" is passed over. Empty when none; start and length only then.
    ZTWString FindParaStyleName(int32_t firstRun, bool skip, int32_t *start, int32_t *length) const;

    // Forwarders, under the thread's names.
    // Hides ZTBlob::GetLength on purpose: the thread's length in text positions, under the model's
    // name; the stored byte length stays ZTBlob::GetLength, reached through a ZTBlob reference.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Woverloaded-virtual"
    int32_t GetLength() const { return m_thread.GetLength(); }
#pragma GCC diagnostic pop
    ZTWString GetText() const { return m_thread.GetText(); }
    int32_t GetRunCount() const { return m_thread.GetRunCount(); }
    int32_t GetRunText(int32_t index, ZTWString &text) const { return m_thread.GetRunText(index, text); }
    char16_t GetCharAt(int32_t position) const { return m_thread.GetCharAt(position); }
    int32_t SetCharAt(int32_t position, char16_t unit) { return m_thread.SetCharAt(position, unit); }
    [[nodiscard]] int32_t AppendText(const ZTWString &text) { return m_thread.AppendText(text); }
    [[nodiscard]] int32_t InsertText(int32_t position, const ZTWString &text) {
        return m_thread.InsertText(position, text);
    }
    int32_t DeleteText(int32_t position, int32_t count) { return m_thread.DeleteText(position, count); }
    [[nodiscard]] int32_t AppendThread(const XpStory &other) { return m_thread.AppendThread(other.m_thread); }
    [[nodiscard]] int32_t InsertThread(int32_t position, const XpStory &other) {
        return m_thread.InsertThread(position, other.m_thread);
    }
    int32_t GetInlineLayObjCount() const { return m_thread.GetInlineLayObjCount(); }
    int32_t GetInlineTableCount() const { return m_thread.GetInlineTableCount(); }
    int32_t GetInlineLayObjPos(int32_t n) const { return m_thread.GetInlineLayObjPos(n); }
    int32_t GetInlineTablePos(int32_t n) const { return m_thread.GetInlineTablePos(n); }
    int32_t GetInlineLayObj(int32_t n, IxLayObj &layObj) const { return m_thread.GetInlineLayObj(n, layObj); }
    int32_t GetInlineTable(int32_t n, IxTabObj &table) const { return m_thread.GetInlineTable(n, table); }
    int32_t SetInlineLayObj(int32_t n, const IxLayObj &layObj) { return m_thread.SetInlineLayObj(n, layObj); }
    int32_t SetInlineTable(int32_t n, const IxTabObj &table) { return m_thread.SetInlineTable(n, table); }
    [[nodiscard]] int32_t AppendInlineLayObj(const IxLayObj &layObj) { return m_thread.AppendInlineLayObj(layObj); }
    [[nodiscard]] int32_t AppendInlineTable(const IxTabObj &table) { return m_thread.AppendInlineTable(table); }
    [[nodiscard]] int32_t InsertInlineLayObj(int32_t position, const IxLayObj &layObj) {
        return m_thread.InsertInlineLayObj(position, layObj);
    }
    [[nodiscard]] int32_t InsertInlineTable(int32_t position, const IxTabObj &table) {
        return m_thread.InsertInlineTable(position, table);
    }
    bool FindFirstMark(int32_t position, int32_t &start, int32_t &length, IxStorageData &data) const {
        return m_thread.FindFirstMark(position, start, length, data);
    }
    bool FindLastMark(int32_t position, int32_t &start, int32_t &length, IxStorageData &data) const {
        return m_thread.FindLastMark(position, start, length, data);
    }
    bool GetMarkAt(int32_t position, int32_t &start, int32_t &length, IxStorageData &data) const {
        return m_thread.GetMarkAt(position, start, length, data);
    }
    [[nodiscard]] int32_t SetMark(int32_t start, int32_t length, IxStorageData &data) {
        return m_thread.SetMark(start, length, data);
    }

private:
    XpStoryThread m_thread;
    IxUIDRefList m_frames;
};

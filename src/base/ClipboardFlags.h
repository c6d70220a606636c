#pragma once
// The own-copy and own-change flags of the program's own clipboard writes. The copy commands set
// them around every write; the clipboard monitor reads them, so that it never searches what the
// program itself has just copied.

namespace pardex {

class OwnClipboardFlags {
public:
    virtual ~OwnClipboardFlags() = default;
    virtual bool OwnCopy() const = 0;
    virtual bool OwnChange() const = 0;
    virtual void MarkOwnChange() = 0;
    virtual void ClearOwnChange() = 0;
};

class SimpleClipboardFlags final : public OwnClipboardFlags {
public:
    bool OwnCopy() const override { return m_ownCopy; }
    bool OwnChange() const override { return m_ownChange; }
    void MarkOwnChange() override { m_ownChange = true; }
    void ClearOwnChange() override { m_ownChange = false; }
    // Around one copy of the program's own: both set before, own-copy cleared after.
    void BeginOwnCopy() { m_ownCopy = m_ownChange = true; }
    void EndOwnCopy() { m_ownCopy = false; }

private:
    bool m_ownCopy = false;
    bool m_ownChange = false;
};

} // namespace pardex

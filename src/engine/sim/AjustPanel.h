#pragma once

namespace brix {

enum class AdjustType { None, Left, Right };

/// The two fine-adjust buttons. While one is held, the cue turns by a small step each frame.
class AjustPanel {
public:
    bool visible() const { return m_visible; }
    /// The cue's rotation, which the panel turns with about the middle of the table.
    double rotation() const { return m_rotation; }
    AdjustType adjustType() const { return m_held; }

    /// A press on a button, which holds until the table's next `onMouseUp`.
    void press(AdjustType button) { m_held = m_visible ? button : AdjustType::None; }
    void release() { m_held = AdjustType::None; }

    void enableAjust(double rotation)
    {
        m_visible = true;
        m_rotation = rotation;
    }

    void disable()
    {
        m_visible = false;
        release();
    }

private:
    bool m_visible = false;
    double m_rotation = 0;
    AdjustType m_held = AdjustType::None;
};

} // namespace brix

#pragma once

#include <QObject>
#include <QStringList>

namespace brix {

/// What happens to the application as a whole. On a desktop, having the focus is being active.
class Lifecycle final : public QObject {
    Q_OBJECT

public:
    bool isActive() const { return m_active; }

    void setActive(bool active)
    {
        if (std::exchange(m_active, active) == active)
            return;
        if (active)
            emit activated();
        else
            emit deactivated();
    }

signals:
    void activated();
    void deactivated();
    void networkChanged();
    void backPressed();
    /// The system opened the application with a link.
    void invoked(const QStringList& arguments);
    void exiting();

private:
    bool m_active = true;
};

} // namespace brix

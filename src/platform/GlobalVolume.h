#pragma once

#include <QObject>

namespace brix {

/// The one volume, 0 to 1, over every sound of the application.
class GlobalVolume final : public QObject {
    Q_OBJECT

public:
    double value() const { return m_value; }

    void set(double value)
    {
        m_value = value;
        emit changed();
    }

signals:
    void changed();

private:
    double m_value = 1;
};

} // namespace brix

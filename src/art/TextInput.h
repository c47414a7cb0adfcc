#pragma once

#include "stage/Clip.h"

class QLineEdit;
class QPlainTextEdit;

namespace brix {

/// A well to type in, about its origin, with the system's input method. One that is high enough for
/// several lines wraps its text.
class TextInput final : public Clip {
    Q_OBJECT

public:
    TextInput(Clip& parent, double width, double height, const Text& placeholder, int maxLength);

    QString text() const;
    void setText(const QString& text);
    void focus();

signals:
    void changed();
    /// The player pressed Enter in an input of one line.
    void submitted();

private:
    QWidget* makeLine(const QString& placeholder, int maxLength);
    QWidget* makeArea(const QString& placeholder, int maxLength);

    QLineEdit* m_line = nullptr;
    QPlainTextEdit* m_area = nullptr;
};

} // namespace brix

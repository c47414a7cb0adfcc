#pragma once

#include <QLocale>
#include <QTranslator>

namespace brix {

/// Qt's own windows, such as the file dialog of the photo picker and the message of a broken settings file:
/// in the colours and the type of the game, and in the device's language.
class QtDialogs {
public:
    explicit QtDialogs(const QLocale& locale = QLocale::system());
    ~QtDialogs();

    QtDialogs(const QtDialogs&) = delete;
    QtDialogs& operator=(const QtDialogs&) = delete;

    /// False for a language that Qt has no texts for, which then stay in English.
    bool speaksTheLanguage() const { return m_translated; }

private:
    QTranslator m_translator;
    bool m_translated;
};

} // namespace brix

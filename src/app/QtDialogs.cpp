/*
 * Dresses the widgets that Qt draws itself in the game's colours and font, and loads Qt's own
 * translations for the locale. The constructor applies this to the whole application, so a
 * QApplication must exist first and the object must live as long as the dialogs need their texts.
 */
#include "app/QtDialogs.h"

#include "art/Paint.h"
#include "art/Palette.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QPalette>
#include <QStyle>
#include <QStyleFactory>

namespace brix {
namespace {

QPalette gamePalette()
{
    QPalette colours;
    const auto set = [&colours](QPalette::ColorRole role, const QColor& colour) {
        colours.setColor(role, colour);
        // A disabled control gets the same colour as an enabled one, except that its highlight
        // goes quiet.
        colours.setColor(QPalette::Disabled, role, role == QPalette::Highlight ? palette::quiet : colour);
    };
    set(QPalette::Window, palette::panelBottom);
    set(QPalette::Base, palette::well);
    set(QPalette::AlternateBase, palette::panelTop);
    set(QPalette::Button, palette::panelTop);
    set(QPalette::ToolTipBase, palette::panelTop);
    for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText,
                                           QPalette::ToolTipText, QPalette::BrightText})
        set(role, palette::text);
    set(QPalette::PlaceholderText, palette::quiet);
    set(QPalette::Highlight, palette::brass);
    set(QPalette::HighlightedText, palette::onBrass);
    set(QPalette::Link, palette::brass);
    // Has to follow the calls of `set`, which also write the disabled group and would put the full
    // text colour back.
    for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        colours.setColor(QPalette::Disabled, role, palette::quiet);
    return colours;
}

} // namespace

QtDialogs::QtDialogs(const QLocale& locale)
    : m_translated(
          m_translator.load(locale, "qtbase", "_", QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
{
    if (m_translated)
        QCoreApplication::installTranslator(&m_translator);
    // The factory returns null when it has no such style; the style in use then stays, and the
    // palette and font still apply.
    if (QStyle* style = QStyleFactory::create("Fusion"))
        QApplication::setStyle(style);
    QApplication::setPalette(gamePalette());
    QApplication::setFont(gameFont(15, false));
}

QtDialogs::~QtDialogs()
{
    // Taken out while m_translator still exists. If none was installed, the call merely returns
    // false.
    QCoreApplication::removeTranslator(&m_translator);
}

} // namespace brix

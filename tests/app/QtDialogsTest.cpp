/*
 * Checks that a `QtDialogs` object changes the whole application while it exists. The tests ask Qt
 * itself, never the object's own dialogs.
 */
#include "app/QtDialogs.h"

#include "art/Paint.h"
#include "art/Palette.h"

#include <QApplication>
#include <QFileDialog>

#include <gtest/gtest.h>

namespace brix::test {
namespace {

TEST(QtDialogs, SpeakTheLanguageOfTheDevice)
{
    // Looks the text up anew at each call, so it follows whichever translation is installed then.
    const auto lookIn = [] { return QCoreApplication::translate("QFileDialog", "Look in:"); };
    {
        const QtDialogs chinese(QLocale(QLocale::Chinese, QLocale::China));
        EXPECT_TRUE(chinese.speaksTheLanguage());
        EXPECT_EQ(lookIn(), "查找范围：");
    }
    // The Chinese object has been destroyed, and its translation must go with it.
    EXPECT_EQ(lookIn(), "Look in:");
    const QtDialogs english(QLocale(QLocale::English, QLocale::UnitedKingdom));
    EXPECT_EQ(lookIn(), "Look in:");
}

TEST(QtDialogs, WearTheGamesColoursAndType)
{
    const QtDialogs dialogs;
    // A plain dialog, which can get these colours only from the application.
    const QFileDialog dialog;
    EXPECT_EQ(dialog.palette().color(QPalette::Window), palette::panelBottom);
    EXPECT_EQ(dialog.palette().color(QPalette::Highlight), palette::brass);
    EXPECT_EQ(dialog.palette().color(QPalette::Disabled, QPalette::ButtonText), palette::quiet);
    EXPECT_EQ(dialog.font().family(), gameFont(15).family());
}

} // namespace
} // namespace brix::test

#include "app/QtDialogs.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

namespace brix::test {
namespace {

TEST(QtDialogs, SpeakTheLanguageOfTheDevice)
{
    const auto lookIn = [] { return QCoreApplication::translate("QFileDialog", "Look in:"); };
    {
        const QtDialogs chinese(QLocale(QLocale::Chinese, QLocale::China));
        EXPECT_TRUE(chinese.speaksTheLanguage());
        EXPECT_EQ(lookIn(), "查找范围：");
    }
    EXPECT_EQ(lookIn(), "Look in:");
    const QtDialogs english(QLocale(QLocale::English, QLocale::UnitedKingdom));
    EXPECT_EQ(lookIn(), "Look in:");
}

} // namespace
} // namespace brix::test

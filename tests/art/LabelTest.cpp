#include "art/Label.h"

#include "stage/Stage.h"
#include "support/TestPlatform.h"

#include <gtest/gtest.h>

namespace brix::test {
namespace {

TEST(Label, StaysWithinItsRoomWhateverItIsGiven)
{
    TestPlatform platform;
    Stage stage(platform.clock, Stage::designSize, Language::Chinese);
    for (const QString& text :
         {QString("Short"), QString(20, 'W'), QString(500, u'球'), QString("a\nb\n").repeated(40)}) {
        for (const double height : {0, 60}) {
            const Label& label = stage.root().add<Label>(
                {}, Text{"unused", text}, TextStyle{.size = 24, .width = 120, .height = height});
            EXPECT_EQ(label.text(), text);
            EXPECT_GT(label.box().width(), 0);
            EXPECT_LE(label.box().width(), 120.5);
            EXPECT_LE(label.box().height(), std::max(height, 33.0));
        }
    }
}

} // namespace
} // namespace brix::test

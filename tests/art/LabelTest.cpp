/*
 * Lays out labels on a test stage and checks the size of their boxes and the lines that the text
 * is broken into. The widths expected for Chinese are worked out from the game's own font, so both
 * must use the same size.
 */
#include "art/Label.h"

#include "art/Paint.h"
#include "stage/Stage.h"
#include "support/TestPlatform.h"

#include <QFontMetricsF>

#include <gtest/gtest.h>

namespace brix::test {
namespace {

TEST(Label, StaysWithinItsRoomWhateverItIsGiven)
{
    TestPlatform platform;
    Stage stage(platform.clock, Stage::designSize, Language::Chinese);
    for (const QString& text : {QString("Short"), QString(20, 'W'), QString(500, u'球'),
                                QString("a\nb\n").repeated(40), QString("球🎱").repeated(30)}) {
        for (const double height : {0, 60}) {
            const Label& label = stage.root().add<Label>(
                {}, Text{"unused", text}, TextStyle{.size = 24, .width = 120, .height = height});
            // The label keeps its full text even when the room cannot show all of it.
            EXPECT_EQ(label.text(), text);
            EXPECT_GT(label.box().width(), 0);
            // Half a pixel is allowed for rounding. With a height of 0 the box may still be 33
            // high, enough for a line.
            EXPECT_LE(label.box().width(), 120.5);
            EXPECT_LE(label.box().height(), std::max(height, 33.0));
            // The emoji takes two UTF-16 units, and a break between them would leave both lines
            // invalid.
            for (const QString& line : label.lines())
                EXPECT_TRUE(line.isEmpty() || line.isValidUtf16()) << "a character cut in two";
        }
    }
}

TEST(Label, WrapsIntoEvenLinesAndKeepsMarksWithTheirWords)
{
    TestPlatform platform;
    Stage stage(platform.clock, Stage::designSize, Language::Chinese);
    const QFontMetricsF metrics(gameFont(20, false));
    const double character = metrics.horizontalAdvance(u'球');
    // Filling each line greedily would fail here: five characters at width 4 are expected as three
    // and two, not four and one. A closing mark may not begin a line, nor an opening one end it.
    const struct {
        QString text;
        /// In Chinese characters, or else in pixels.
        double width;
        QStringList lines;
    } cases[] = {
        {"拒绝了邀请", 4, {"拒绝了", "邀请"}},
        {"向后拉回。", 4, {"向后", "拉回。"}},
        {"一二三四，五六", 4, {"一二三", "四，五六"}},
        {"买一根《球杆》", 5, {"买一根", "《球杆》"}},
        {"打进粉球和黑球", 6, {"打进粉球", "和黑球"}},
        {"一二三\n四", 6, {"一二三", "四"}},
        {"one two three four five",
         metrics.horizontalAdvance("one two three four") + 1,
         {"one two three", "four five"}},
        {"one two", 20 * character, {"one two"}},
    };
    for (const auto& [text, width, lines] : cases) {
        // Widths below 10 count characters; the extra half pixel keeps rounding from pushing the
        // last one onto the next line.
        const double pixels = width < 10 ? width * character + 0.5 : width;
        const Label& label = stage.root().add<Label>({}, Text{text, text},
                                                     TextStyle{.size = 20, .width = pixels, .height = 400});
        EXPECT_EQ(label.lines(), lines) << text.toStdString();
    }
}

} // namespace
} // namespace brix::test

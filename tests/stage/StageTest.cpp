#include "stage/Stage.h"

#include "stage/Picture.h"
#include "stage/StageWindow.h"
#include "support/TestPlatform.h"

#include <gtest/gtest.h>

namespace brix::test {
namespace {

struct StageTest : testing::Test {
    TestPlatform platform;
    Stage stage{platform.clock, Stage::designSize, Language::English};
    Clip& root = stage.root();
};

TEST_F(StageTest, APressGoesToTheTopmostListeningClipAndThenUp)
{
    QStringList heard;
    const auto addListener = [&](Clip& parent, const QString& name) -> Clip& {
        Clip& clip = parent.add<Clip>(name);
        clip.setBox({0, 0, 100, 100});
        QObject::connect(&clip, &Clip::pressed, [&heard, name](PointerEvent& event) {
            heard << name;
            event.stopped = name == "keeper";
        });
        return clip;
    };
    addListener(root, "beneath");
    Clip& keeper = addListener(addListener(root, "outer"), "keeper");
    Clip& inner = addListener(keeper, "inner");
    addListener(root, "deaf").setDeaf();
    addListener(root, "hidden").setVisible(false);
    stage.press({50, 50});
    EXPECT_EQ(heard, QStringList({"inner", "keeper"}));

    inner.setX(80);
    EXPECT_TRUE(inner.hit({150, 50}));
    keeper.maskParts();
    EXPECT_FALSE(inner.hit({150, 50}));
}

TEST_F(StageTest, ANewerTweenTakesOverAndARemovedClipFallsSilent)
{
    Clip& clip = root.add<Clip>({});
    std::string ended;
    clip.tween(1).x(100).ease(Ease::Linear).then([&] { ended += "first "; });
    clip.tween(0.5).delay(0.5).x(0).then([&] { ended += "second "; });
    platform.runFrames(15);
    EXPECT_DOUBLE_EQ(clip.x(), 25);
    platform.runFrames(45);
    EXPECT_EQ(clip.x(), 0);
    EXPECT_EQ(ended, "second ");

    Clip& part = clip.add<Clip>({});
    clip.after(0, [&] { clip.remove(); });
    part.after(0, [&] { ended += "timer "; });
    part.tween(0).then([&] { ended += "tween "; });
    part.onFrame([&] { ended += "frame "; });
    platform.runFrames(2);
    EXPECT_EQ(ended, "second ");
}

TEST_F(StageTest, APictureIsDrawnOncePerResolutionEvenWhileItZooms)
{
    std::vector<double> resolutions;
    Clip& holder = root.add<Clip>({}).at(300, 300);
    holder.add<Picture>({}, centredBox(50, 50), [&](QPainter& painter) {
        resolutions.push_back(std::round(painter.transform().m11() * 100) / 100);
        painter.fillRect(centredBox(50, 50), Qt::red);
    });
    holder.setScale(0.7);
    holder.tween(0.3).scale(1).ease(Ease::BackOut);

    StageWindow window(stage, platform.lifecycle);
    window.show();
    platform.runSeconds(0.5);
    window.resize(2272, 1400);
    platform.runFrames(2);
    EXPECT_EQ(resolutions, (std::vector<double>{1, 2}));
    EXPECT_EQ(window.grab().toImage().pixelColor(600, 660), QColor(Qt::red));
}

} // namespace
} // namespace brix::test

/*
 * Checks how pictures are decoded, uploaded, fetched and picked, and how a voice recording is run.
 * The Photos fixture joins a scripted platform and back end to a PhotoHelper. Its callbacks leave
 * a width for each answer, and uploads() lists what was sent to the server. PhotoManager gets its
 * pictures from a photo library or a file dialog, and Mp3Helper drives a recorder extension
 * through status signals.
 */
#include "platform/desktop/DesktopFileDialog.h"
#include "sdk/Moth.h"
#include "sdk/Mp3Helper.h"
#include "sdk/PhotoHelper.h"
#include "sdk/PhotoManager.h"
#include "sdk/Pictures.h"
#include "support/Offscreen.h"
#include "support/TestPlatform.h"

#include <QBuffer>
#include <QFileDialog>

#include <gtest/gtest.h>

namespace brix::test {
namespace {

// Pixel value 1 is valid in 32-bit and in one-bit formats, so one fill serves both.
QImage picture(QSize size, QImage::Format format = QImage::Format_RGB32)
{
    QImage image(size, format);
    image.fill(1);
    return image;
}

QByteArray png(int width, int height)
{
    return encodePng(picture({width, height}));
}

struct Photos : testing::Test {
    Photos() { moth.server().setServerRoot(TestPlatform::backEndRoot); }

    // Failures are kept as -1, so a test can compare the order and the result of its answers in
    // one list. The callback points at the fixture, which must outlive the request.
    PhotoHelper::PhotoCallback keepWidth()
    {
        return [this](bool ok, const QImage& image) { widths.push_back(ok ? image.width() : -1); };
    }

    std::vector<HttpRequest> uploads() { return platform.network().requestsFor("/iconupload.php"); }

    TestPlatform platform{{.manufacturer = "iOS", .appId = "game"}};
    ScriptedExtension& gameCenter = platform.extension("cn.QuillMoth.ext.GameCenter");
    Moth moth{platform};
    PhotoHelper helper{moth};
    std::vector<int> widths;
};

TEST(Pictures, OnlyWholePicturesOfASaneSizeDecode)
{
    QBuffer jpeg;
    picture({200, 100}).save(&jpeg, "jpeg");
    // Bytes after a complete JPEG do no harm, while one that lacks its last 40 bytes is refused
    // below.
    EXPECT_EQ(decodePicture(jpeg.data() + "trailer").size(), QSize(200, 100));

    // The last entry is a whole PNG that is refused for its dimensions. One bit per pixel keeps it
    // near 4.5 MB in memory, where 32 bits would take 144 MB.
    const std::vector<QByteArray> refused = {
        "",
        "<html>",
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="9" height="9"/>)",
        png(200, 100).chopped(40),
        jpeg.data().chopped(40),
        encodePng(picture({6000, 6000}, QImage::Format_Mono))};
    for (const QByteArray& bytes : refused)
        EXPECT_TRUE(decodePicture(bytes).isNull()) << bytes.size();
}

TEST_F(Photos, AnUploadIsFittedInto128Pixels)
{
    // The longer side becomes 128, for small pictures too, and the other follows in proportion:
    // 200 * 128 / 300 gives 85. A side never drops below 1, though 2 * 128 / 1000 is only 0.256.
    const std::vector<std::pair<QSize, QSize>> cases = {
        {{300, 200}, {128, 85}}, {{64, 64}, {128, 128}}, {{64, 256}, {32, 128}}, {{1000, 2}, {128, 1}}};
    for (const auto& [given, sent] : cases) {
        helper.savePhotoToServer(picture(given), "me");
        EXPECT_EQ(decodePicture(uploads().back().body).size(), sent);
    }
    EXPECT_EQ(uploads().back().url, "http://brix.test/iconupload.php?pid=me&gid=game");
    EXPECT_EQ(uploads().back().contentType, "application/octet-stream");
}

TEST_F(Photos, AnotherPlayersIdCannotChangeTheQuery)
{
    // Left as it is, the & would begin a second gid and the # would cut off the rest of the query,
    // so both must be sent percent-encoded.
    helper.GetServerPhoto("a&gid=b#", &moth, keepWidth());
    EXPECT_EQ(platform.network().requests.back().url,
              "http://brix.test/geticon.php?pid=a%26gid%3Db%23&gid=game");
}

TEST_F(Photos, EverySourceAnswersAndOnlyAWebPictureIsUploaded)
{
    platform.network().answer("/geticon.php", png(10, 10));
    platform.network().answer("/face", png(20, 20));
    platform.network().answer("/page", "<html>");
    platform.cache.write("face", png(30, 30));
    platform.cache.write("empty", "");

    helper.GetServerPhoto("me", &moth, keepWidth());
    for (const QString path : {"/face", "/page", "/missing"})
        helper.getPhoto("me", "https://web.test" + path, &moth, keepWidth());
    for (const QString name : {"face", "empty", "missing"})
        helper.GetLocalFilePhoto(platform.cache.path(name), &moth, keepWidth());
    platform.runFrames();
    // The answers stand in the order of the requests: one from the server, three from the web,
    // three from local files. A page that is no picture, an empty file and a missing one all count
    // as failures.
    EXPECT_EQ(widths, (std::vector{10, 20, -1, -1, 30, -1, -1}));
    // The one upload is the 20-pixel web picture; server and local pictures are not sent.
    EXPECT_EQ(uploads().size(), 1);
}

TEST_F(Photos, GameCenterAnswersFindTheLatestRequestForTheirPlayer)
{
    QStringList answers;
    for (const QString request : {"a1", "b1", "a2"}) {
        helper.GetGameCenterPlayerPhoto(request.left(1), &moth,
                                        [&, request](const QString& text) { answers << request + text; });
    }
    // The player's id in the answer selects the request. A failure passes the text on as it came,
    // a success passes the decoded path, and an id that nobody asked for is ignored. Request a1
    // gets no answer, because a2 took its place.
    emit gameCenter.status("LOAD_PHOTO_FAILED", R"({"id":"b"})");
    emit gameCenter.status("LOAD_PHOTO_SUCCEED", R"({"id":"stranger"})");
    emit gameCenter.status("LOAD_PHOTO_SUCCEED", R"({"id":"a","path":"L2EucG5n"})");
    EXPECT_EQ(answers, (QStringList{R"(b1{"id":"b"})", "a2/a.png"}));
}

TEST_F(Photos, APickedPictureGoesOnceToTheLatestRequest)
{
    auto* library = new ScriptedPicker;
    // platform takes ownership of the picker; the raw pointer is kept to emit its signals.
    platform.photoLibrary.reset(library);
    PhotoManager manager(moth);
    EXPECT_FALSE(manager.supportTakePhoto());
    // This callback must not run, since the next request replaces it; a -1 in widths would reveal
    // it.
    manager.selectPhoto(&moth, [&](const QImage&) { widths.push_back(-1); });
    manager.browseForPhoto(&moth, [&](const QImage& image) { widths.push_back(image.width()); });
    // Data that does not decode is dropped without using up the request, so the real picture still
    // reaches it.
    emit library->picked("no picture");
    emit library->picked(png(10, 10));
    EXPECT_EQ(library->timesOpened, 2);
    EXPECT_EQ(widths, std::vector{10});
    EXPECT_TRUE(platform.files().requests.empty());
}

TEST(PhotoBrowser, KeepsTheGamesOwnTitleAndFilterInEitherLanguage)
{
    for (const Language language : {Language::English, Language::Chinese}) {
        TestPlatform platform({.language = language});
        Moth moth(platform);
        PhotoManager manager(moth);
        manager.browseForPhoto(&moth, [](const QImage&) {});
        ASSERT_EQ(platform.files().requests.size(), 1u);
        EXPECT_EQ(platform.files().requests[0].title, "Photo browser");
        EXPECT_EQ(platform.files().requests[0].filterName, "Picture Files");
    }
}

TEST_F(Photos, ADesktopBrowsesWithAFileDialogThatDoesNotBlock)
{
    platform.fileDialog = std::make_unique<DesktopFileDialog>();
    platform.cache.write("face.png", png(30, 30));
    PhotoManager manager(moth);
    manager.browseForPhoto(&moth, [&](const QImage& image) { widths.push_back(image.width()); });

    // The dialog can be found here only because browseForPhoto returned while it was still open.
    auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->windowTitle(), "Photo browser");
    EXPECT_EQ(dialog->nameFilters(), QStringList{"Picture Files (*.png *.jpg)"});
    dialog->selectFile(platform.cache.path("face.png"));
    // QFileDialog makes accept() protected, so it is called through the public one of QDialog.
    static_cast<QDialog*>(dialog)->accept();
    runPendingEvents();
    EXPECT_EQ(widths, std::vector{30});
}

TEST(Mp3Helper, OneRecordingRunsAtATimeAndAnswersItsStarter)
{
    TestPlatform platform;
    QStringList paths;
    const auto keep = [&](const QString& path) { paths << path; };
    Moth without(platform);
    // Without a recorder extension the caller is answered at once with an empty path, which is the
    // first entry in paths.
    Mp3Helper(without).StartRecord(&without, keep);

    ScriptedExtension& recorder = platform.extension("cn.QuillMoth.ext.MP3");
    Moth moth(platform);
    Mp3Helper helper(moth);
    // Nothing is being recorded yet, so this stop does not reach the extension.
    helper.StopRecord();
    helper.StartRecord(&moth, keep);
    helper.StartRecord(&moth, [&](const QString&) { paths << "second"; });
    helper.StopRecord();
    // LEVEL leaves the recording running, the first RECORD_FINISHED answers its starter, and the
    // repeat finds nobody waiting. After that a new recording can start.
    for (const char* code : {"LEVEL", "RECORD_FINISHED", "RECORD_FINISHED"})
        emit recorder.status(code, "/voice.mp3");
    helper.StartRecord(&moth, keep);

    EXPECT_EQ(paths, (QStringList{"", "/voice.mp3"}));
    EXPECT_EQ(recorder.callsOf("StartRecord").size(), 2);
    EXPECT_EQ(recorder.callsOf("StopRecord").size(), 1);
}

} // namespace
} // namespace brix::test

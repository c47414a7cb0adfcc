/*
 * Checks how MothDataSaver chooses between the device's copy of a save and the back end's, and how
 * it stores and uploads changes. Loaded seeds both sides, runs getData() to its end and leaves the
 * winner in saver.data(). A test then changes that data and calls flush(). The stamp, milliseconds
 * written as text, decides which copy is newer.
 */
#include "sdk/MothDataSaver.h"

#include "sdk/Base64Util.h"
#include "sdk/Moth.h"
#include "support/TestPlatform.h"

#include <gtest/gtest.h>

namespace brix::test {
namespace {

/// A saver that has loaded `local` from its store and `remote` from the back end.
struct Loaded {
    Loaded(const Json& local, const QByteArray& remote, const Device& device = {})
        : platform(device)
    {
        // Null means that the device has no save, so the store is left untouched.
        if (!local.is_null())
            platform.stores.open("cn.fernwick.brixlinux_YWJj").data()["_d"] = local;
        platform.network().answer("/dataloader.php", remote);
        moth.server().setServerRoot(TestPlatform::backEndRoot);
        saver.setUid("abc");
        saver.getData([this] { ++callbacks; });
        // The answer arrives over later frames; without them data() would be read before the load
        // has finished.
        platform.runFrames(2);
    }

    std::vector<HttpRequest> uploads() { return platform.network().requestsFor("/datasaver.php"); }

    TestPlatform platform;
    Moth moth{platform};
    MothDataSaver saver{moth};
    int callbacks = 0;
};

TEST(MothDataSaver, TheNewerCopyWins)
{
    const Json local = {{"from", "device"}, {"stamp", "1700000000005"}};
    const auto remote = [](const Json& stamp) {
        return toJsonText({{"from", "back end"}, {"stamp", stamp}}).toBase64();
    };
    // A tie goes to the back end. A newer device copy wins and is uploaded once, but it is not
    // uploaded when the remote copy has no stamp or cannot be read. The device's copy may also be
    // stored as JSON text; if that text is broken, the back end wins.
    const struct {
        Json local;
        QByteArray remote;
        QString winner;
        std::size_t uploads;
    } cases[] = {
        {{}, remote("1700000000001"), "back end", 0},
        {local, remote("1700000000005"), "back end", 0},
        {local, remote("1700000000004"), "device", 1},
        {local, remote({}), "device", 0},
        {local, "not Base64!", "device", 0},
        {local.dump(), "", "device", 0},
        {"{broken", remote("1700000000001"), "back end", 0},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.local.dump() + test.remote.toStdString());
        Loaded loaded(test.local, test.remote);
        EXPECT_EQ(textAt(loaded.saver.data(), "from"), test.winner);
        EXPECT_EQ(loaded.uploads().size(), test.uploads);
        EXPECT_EQ(loaded.callbacks, 1);
    }
}

TEST(MothDataSaver, ASaveIsStampedKeptAndOnRequestUploaded)
{
    const Device device{.address = "12345678"};
    Loaded loaded({}, "", device);
    loaded.saver.data()["name"] = "梅";
    loaded.saver.flush();
    // A plain flush writes to the device alone, which the second login on the next line reads
    // back.
    EXPECT_TRUE(loaded.uploads().empty());
    EXPECT_EQ(Loaded({}, "", device).saver.data(), loaded.saver.data());

    loaded.platform.runFrames(1);
    loaded.saver.flush(true);
    const QString now = QString::number(loaded.platform.clock.deviceTime());
    const HttpRequest upload = loaded.uploads().at(0);
    EXPECT_EQ(upload.url, "http://brix.test/datasaver.php?v=2&e=K8eVJIAFRn15nShce+YSAg==&r=" + now);
    EXPECT_EQ(upload.authorization, loaded.platform.authorization());
    // The body is a form field holding percent-encoded Base64 of a JSON object. The save inside it
    // is JSON text again, hence the second parse.
    const QByteArray field = QByteArray::fromPercentEncoding(upload.body.mid(qstrlen("jsonData=")));
    const Json sent = parseJson(Base64Util::decodeBytes(field));
    EXPECT_EQ(parseJson(textAt(sent, "data").toUtf8()), Json({{"name", "梅"}, {"stamp", now}}));
}

TEST(MothDataSaver, ASaveOutranksTheLastUploadWhateverTheClockSays)
{
    // With 0 the clock has not moved since the upload, with 3,600,000 it was set back an hour.
    // Equal stamps favour the back end, so the new save needs a stamp above the last one in both
    // cases, or the 500 coins would be lost.
    for (const qint64 setBackMs : {0, 3'600'000}) {
        Loaded first({}, "");
        first.saver.flush(true);
        const QByteArray uploaded = toJsonText(first.saver.data()).toBase64();
        first.platform.clock.setDeviceTime(first.platform.clock.deviceTime() - setBackMs);
        first.saver.data()["coin"] = 500;
        first.saver.flush();

        EXPECT_EQ(intAt(Loaded(first.saver.data(), uploaded).saver.data(), "coin"), 500) << setBackMs;
    }
}

} // namespace
} // namespace brix::test

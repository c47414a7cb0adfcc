/*
 * Checks what an installation keeps on the disk and how it reads what it finds there: stores,
 * plain files, its key, its settings, and data in JSON and CBOR. Two platforms built on the same
 * Device are one installation before and after a restart, while one built without it is another
 * installation. Several tests spoil a file before its first use and then check both the answer and
 * what is left on the disk.
 */
#include "platform/desktop/DesktopNative.h"
#include "support/TestPlatform.h"

#include <QDir>
#include <QFileInfo>

#include <gmock/gmock.h>
#include <sys/resource.h>

#include <csignal>

namespace brix::test {
namespace {

TEST(Stores, AnyNameStaysInsideTheFolderAndSurvivesARestart)
{
    const Device device;
    // A slash, a way out of the folder, and a name of 1200 bytes in UTF-8, where common file
    // systems allow 255.
    const QStringList names = {"a/b+c=", "../../escape", QString(400, u'界')};
    for (const QString& name : names) {
        TestPlatform platform(device);
        Store& store = platform.stores.open(name);
        store.data()["name"] = name;
        EXPECT_TRUE(store.flush());
    }
    TestPlatform restarted(device);
    for (const QString& name : names)
        EXPECT_EQ(textAt(restarted.stores.open(name).data(), "name"), name);
    // As many files as names: no name left the folder or shares a file with another, and no
    // temporary file, hidden or not, was left behind.
    EXPECT_EQ(QDir(restarted.home.path("stores")).entryList(QDir::Files | QDir::Hidden).size(), names.size());
    EXPECT_FALSE(restarted.documents.write("../outside", "x"));
}

TEST(Stores, AnUnreadableStoreIsKeptAside)
{
    TestPlatform platform;
    platform.home.write("stores/save.json", "{\"coin\": 12");
    Store& store = platform.stores.open("save");
    EXPECT_TRUE(store.data().empty());
    // Writing the store must not destroy the broken text, which may be all that is left of the
    // player's progress.
    store.flush();
    EXPECT_EQ(platform.home.read("stores/save.json.damaged"), QByteArray("{\"coin\": 12"));
}

TEST(Folder, AWriteThatRunsOutOfSpaceLeavesTheOldContent)
{
    TestPlatform platform;
    platform.documents.write("file", "old");

    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    // Imitates a full disk by forbidding files of more than 100 bytes. The upper limit stays as it
    // was, since a process without privileges could not raise it again.
    const rlimit tiny{.rlim_cur = 100, .rlim_max = usual.rlim_max};
    // Going over the limit raises a signal that ends the process by default. Ignored, it lets the
    // write fail with an error instead, so this has to come before the limit.
    const auto handler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &tiny);
    const bool written = platform.documents.write("file", QByteArray(1000, 'x'));
    // The limit holds for the whole process, so it is lifted before the checks, whose own output
    // could run into it.
    setrlimit(RLIMIT_FSIZE, &usual);
    std::signal(SIGXFSZ, handler);

    EXPECT_FALSE(written);
    EXPECT_EQ(platform.documents.read("file"), QByteArray("old"));
    // The half-written copy must be gone too, hidden or not.
    EXPECT_EQ(QDir(platform.documents.root()).entryList(QDir::Files | QDir::Hidden), QStringList{"file"});
}

TEST(Installation, KeepsItsOwnAddressAndAPrivateKey)
{
    const Device device;
    TestPlatform first(device);
    TestPlatform restarted(device);
    TestPlatform other;
    const auto addressOf = [](Platform& platform) {
        // A new object for each call, so that equal addresses come from the folder and not from
        // memory.
        return DesktopNative(platform.home, QLocale::c()).call("MacAddress");
    };
    EXPECT_EQ(addressOf(first), addressOf(restarted));
    EXPECT_NE(addressOf(first), addressOf(other));
    EXPECT_EQ(DesktopNative(first.home, QLocale("pt_BR")).call("CountryCode"), "BR");

    EXPECT_THAT(first.authorization().toStdString(), testing::MatchesRegex("Bearer [0-9a-f]{64}"));
    EXPECT_EQ(first.authorization(), restarted.authorization());
    EXPECT_NE(first.authorization(), other.authorization());
    // Neither the group nor others may read the key.
    EXPECT_FALSE(QFile::permissions(first.home.path("installation-key")) &
                 (QFile::ReadGroup | QFile::ReadOther));
}

TEST(Installation, AKeyThatCannotBeReadIsNeverReplaced)
{
    const QByteArray key = QByteArray(64, 'a');
    const std::function<void(Folder&)> unreadable[] = {
        [](Folder& home) { QDir().mkpath(home.path("installation-key")); },
        [](Folder& home) {
            QDir().mkpath(home.root());
            // The link leads nowhere, so a plain test for existence would call the key missing and
            // invite a new one.
            QFile::link(home.path("drive-that-is-not-there/key"), home.path("installation-key"));
        },
        // A file that opens but whose reading fails, as on a failing drive.
        [](Folder& home) {
            QDir().mkpath(home.root());
            QFile::link("/proc/self/mem", home.path("installation-key"));
        },
    };
    for (const auto& make : unreadable) {
        TestPlatform platform;
        make(platform.home);
        EXPECT_EQ(platform.authorization(), "");
        // The directory or link is still what it was, not overwritten by a new key file.
        EXPECT_TRUE(QFileInfo(platform.home.path("installation-key")).isDir() ||
                    QFileInfo(platform.home.path("installation-key")).isSymLink());
        // QDir::System is needed to list a link whose target is missing. The single name shows
        // that nothing was set aside or left half-made beside it.
        EXPECT_EQ(
            QDir(platform.home.root()).entryList(QDir::AllEntries | QDir::System).filter("installation-key"),
            QStringList{"installation-key"});
    }

    // One that reads as something else is kept aside, and a new one is made; a key with a line break or in
    // upper case is still the key.
    const std::pair<QByteArray, bool> contents[] = {
        {key.toUpper() + "\n", true}, {key.left(63), false}, {key.left(62) + "zz", false}, {"", false}};
    // One digit too few, two that are not hexadecimal, and an empty file all lead to a new key.
    // The upper-case one comes back in lower case and leaves no damaged copy.
    for (const auto& [content, isKey] : contents) {
        TestPlatform platform;
        platform.home.write("installation-key", content);
        EXPECT_EQ(platform.authorization() == "Bearer " + key, isKey) << content.toStdString();
        EXPECT_THAT(platform.authorization().toStdString(), testing::MatchesRegex("Bearer [0-9a-f]{64}"));
        EXPECT_EQ(platform.home.read("installation-key.damaged"),
                  isKey ? std::nullopt : std::optional(content));
    }

    // A key that cannot be kept is not used either: the next start would act as somebody else.
    TestPlatform platform;
    QDir().mkpath(QFileInfo(platform.home.root()).path());
    // A plain file where the home folder should be, so that no key can be saved in it.
    QFile(platform.home.root()).open(QIODevice::WriteOnly);
    EXPECT_EQ(platform.authorization(), "");
}

TEST(AppSettings, AMalformedFileIsNamedWithItsFault)
{
    TestPlatform platform;
    const QString path = platform.home.path("settings.json");
    // A missing file is no fault and leaves the defaults.
    EXPECT_EQ(AppSettings::load(path).backEndRoot, "");
    platform.home.write("settings.json", R"({"backEndRoot": "https://example.org/brix/"})");
    // The slash at the end is taken off, so that paths can be appended to the root.
    EXPECT_EQ(AppSettings::load(path).backEndRoot, "https://example.org/brix");

    // Each fault is described so that it can be found: by line, by name or by what was expected.
    // Names are matched by case, so "gamehost" is unknown.
    const std::pair<const char*, const char*> cases[] = {
        {"{\n\"gameHost\": }", "line 2"},
        {"[]", "one JSON object"},
        {R"({"gameHost": 3})", "\"gameHost\" must be a text"},
        {R"({"gamehost": "x"})", "\"gamehost\" is not a setting"},
        {R"({"backEndRoot": "ftp://x"})", "http or https"},
    };
    for (const auto& [content, fault] : cases) {
        platform.home.write("settings.json", content);
        EXPECT_THAT([&] { AppSettings::load(path); },
                    testing::ThrowsMessage<SettingsError>(
                        testing::AllOf(testing::HasSubstr(path.toStdString()), testing::HasSubstr(fault))));
    }
}

TEST(Json, ALongListOfObjectsDoesNotHangTheReader)
{
    // The 100,000 repeated objects and the last one must all be there, in a time that grows with
    // the length and not with its square.
    EXPECT_EQ(parseJson('[' + QByteArray("{},").repeated(100'000) + "{}]").size(), 100'001U);
}

TEST(Json, HostileInputReadsAsNothing)
{
    // Depth is limited, as a reader that calls itself for each level would run out of stack. The
    // next line shows that 40 levels of objects are too many already.
    EXPECT_TRUE(parseJson(QByteArray(100'000, '[') + QByteArray(100'000, ']')).is_null());
    EXPECT_TRUE(parseJson(QByteArray(R"({"a":)").repeated(40) + '1' + QByteArray(40, '}')).is_null());
    EXPECT_TRUE(parseCbor(QByteArray(100'000, '\x81') + '\x01').is_null());
    EXPECT_TRUE(parseCbor(QByteArray::fromHex("9b7fffffffffffffff")).is_null()); // An endless array.
    EXPECT_TRUE(parseCbor(QByteArray(100'000, '\x7f')).is_null());               // Strings within strings.
    EXPECT_TRUE(parseCbor({}).is_null());

    const Json value = parseCbor(toCbor(parseJson(R"({"big": 1e300, "text": "12.9", "list": [1]})")));
    // Numbers beyond the range of an int are held at its end, a text is read as a number and cut
    // to 12, and a list gives the fallback of 7.
    EXPECT_EQ(intAt(value, "big"), std::numeric_limits<int>::max());
    EXPECT_EQ(intAt(value, "text"), 12);
    EXPECT_EQ(intAt(value, "list", 7), 7);
}

} // namespace
} // namespace brix::test

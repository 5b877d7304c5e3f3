/*
 * Checks the writing and reading of JSON records, the replacing of files and the lock on a folder,
 * all inside the test's own temporary folder. The file tests start from an old file and look at
 * what is left of it after a write that worked or failed. Failures are brought about for real
 * where possible, with a limit on file size, a link to itself or a file in the way.
 */
#include "platform/storage/files.h"
#include "platform/storage/folder_lock.h"
#include "platform/storage/json_reader.h"
#include "platform/storage/json_writer.h"
#include "support/platform_test.h"

#include <csignal>
#include <sys/resource.h>

namespace {

using Storage = PlatformTest;

// The keys are deliberately not in alphabetical order, so that a writer that sorted them would be
// noticed.
struct Sample {
    qint64 zebra = 7;
    int apple = 8;
    QString text;
    QList<int> list;

    // A single list of fields serves both reading and writing; its order is the order in the file.
    static void fields(auto& self, auto& field) {
        field("zebra", self.zebra);
        field("apple", self.apple);
        field("text", self.text);
        field("list", self.list);
    }
};

TEST_F(Storage, ARecordIsWrittenInFieldOrderAndReadBackExactly) {
    // The first number is the largest qint64. It would not survive a detour through double, which
    // holds whole numbers exactly only up to 2^53.
    const Sample written{9'223'372'036'854'775'807, -1, "a \"b\"\né", {1, 2}};
    const QByteArray text = json::indented(written);
    EXPECT_EQ(text, R"({
    "zebra": 9223372036854775807,
    "apple": -1,
    "text": "a \"b\"\né",
    "list": [
        1,
        2
    ]
})");
    EXPECT_EQ(json::indented(json::parse<Sample>(text)), text);
}

TEST_F(Storage, MissingKeysKeepDefaultsAndMisfitsAreRefused) {
    const auto read = json::parse<Sample>(R"({"apple": "12", "other": [], "text": null})");
    EXPECT_EQ(read.zebra, 7);
    EXPECT_EQ(read.apple, 12);

    // A number in quotes was accepted above, but "ten" is not. 2147483648 is one more than an int
    // can hold.
    for (const char* value : {"null", "1.5", "2147483648", "\"ten\"", "true", "[]"}) {
        const QByteArray text = R"({"apple": )" + QByteArray(value) + '}';
        EXPECT_THROW(json::parse<Sample>(text), Failure) << value;
    }
}

TEST_F(Storage, AWriteReplacesTheFileAndNeverTouchesTheOldContent) {
    writeFile("save", "old");
    QFile old(path("save"));
    // Unbuffered, so that the read below goes to the open file. It still gives "old", which shows
    // that the write put a new file under the name and left the old one alone.
    ASSERT_TRUE(old.open(QFile::ReadOnly | QFile::Unbuffered));
    writeFile("save", "new");
    EXPECT_EQ(old.readAll(), "old");
    EXPECT_EQ(readFile("save"), "new");
}

TEST_F(Storage, AFullOrFailingDiskLeavesTheOldFileWhole) {
    writeFile("save", "old");
    rlimit normal{};
    getrlimit(RLIMIT_FSIZE, &normal);
    // The hard limit stays as it was, because lowering it could prevent the return to the normal
    // limit.
    const rlimit tenBytes{10, normal.rlim_max};
    // The signal sent on passing the limit would end the process by default; ignored, it leaves a
    // write that fails.
    std::signal(SIGXFSZ, SIG_IGN);

    setrlimit(RLIMIT_FSIZE, &tenBytes);
    EXPECT_THROW(writeFile("save", QByteArray(300, 'x')), Failure);
    setrlimit(RLIMIT_FSIZE, &normal);
    diskFails = true;
    EXPECT_THROW(writeFile("save", "new"), Failure);

    EXPECT_EQ(readFile("save"), "old");
    // A single file in the folder means that the failed writes left no partial copy behind.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files).size(), 1);
}

TEST_F(Storage, OnlyNoSuchFileMeansMissing) {
    EXPECT_FALSE(files::exists(path("save")));
    // Looking up a link to itself fails with an error other than "no such file", and the file must
    // then count as present.
    ASSERT_TRUE(QFile::link(path("save"), path("save")));
    EXPECT_TRUE(files::exists(path("save"))) << "The check fails on a link to itself";
}

TEST_F(Storage, AFolderHasOneLockAtATimeAndOneThatCannotBeMadeStopsNobody) {
    std::optional<FolderLock> first(path("data"));
    EXPECT_FALSE(first->isTaken());
    EXPECT_TRUE(FolderLock(path("data")).isTaken());
    first.reset();
    EXPECT_FALSE(FolderLock(path("data")).isTaken());

    // With a file where the parent folder should be, the lock cannot be made, yet it must not
    // report that someone else holds it.
    writeFile("in the way", "");
    EXPECT_FALSE(FolderLock(path("in the way/data")).isTaken());
}

} // namespace

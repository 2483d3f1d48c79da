/*
 * Tests platform::filesInFolder and platform::probeFolder against real folders under a
 * QTemporaryDir. The listing test fills a folder through makeMixedFolderEntries and compares the
 * result with what QDir reports as files, hidden ones included. Both lists are sorted first, so
 * the order in which entries are listed does not matter. The probe test is data-driven: each row
 * names a situation to build and the opened, hasEntries and errorCode values the returned
 * FolderProbe must carry.
 */
#include "common/testsupport.h"
#include "platform/base/folderlisting.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>
#include <cerrno>

class TestFolderListing : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void filesAreWhatQDirListsAsFiles();
    void unreadableFolderListsNothing();
    void probe_data();
    void probe();
};

// Hidden files, links to files, case variants and umlauts are listed; folders (also one named
// like a data file), broken links and pipes are not.
void TestFolderListing::filesAreWhatQDirListsAsFiles()
{
    QTemporaryDir dir;
    const QString ordner = dir.path() + QLatin1Char('/');
    QVERIFY(makeMixedFolderEntries(ordner));

    QStringList gelistet = platform::filesInFolder(ordner);
    gelistet.sort();
    // QDir::Files | QDir::Hidden is the reference set; without Hidden, the dot files that
    // filesInFolder lists would make the two lists differ.
    QStringList erwartet = QDir(ordner).entryList(QDir::Files | QDir::Hidden, QDir::Unsorted);
    erwartet.sort();
    QCOMPARE(gelistet, erwartet);
    // Pins the count, so a folder that came out empty or half built on both sides cannot pass the
    // comparison above.
    QCOMPARE(gelistet.size(), 10);
    QVERIFY(gelistet.contains(QStringLiteral("link.adr")));
    // Given as UTF-8 bytes, so the expected name does not depend on how the source file is
    // encoded.
    QVERIFY(gelistet.contains(QString::fromUtf8("\xc3\x84pfel.akt")));
}

void TestFolderListing::unreadableFolderListsNothing()
{
    QTemporaryDir dir;
    // A path that does not exist yields an empty list, not a failure.
    QVERIFY(platform::filesInFolder(dir.filePath(QStringLiteral("fehlt"))).isEmpty());
    const QString datei = dir.filePath(QStringLiteral("datei"));
    QVERIFY(writeFileBytes(datei, "x"));
    // A path that names a plain file also yields an empty list.
    QVERIFY(platform::filesInFolder(datei).isEmpty());
}

void TestFolderListing::probe_data()
{
    QTest::addColumn<QString>("situation");
    QTest::addColumn<bool>("geoeffnet");
    QTest::addColumn<bool>("eintraege");
    // An errno value, 0 for every row where the folder opened.
    QTest::addColumn<int>("fehler");
    QTest::newRow("a file") << "file" << true << true << 0;
    QTest::newRow("only a folder") << "folder" << true << true << 0;
    QTest::newRow("empty") << "empty" << true << false << 0;
    QTest::newRow("missing") << "missing" << false << false << ENOENT;
    QTest::newRow("a file in its place") << "plainFile" << false << false << ENOTDIR;
}

void TestFolderListing::probe()
{
    QFETCH(QString, situation);
    QFETCH(bool, geoeffnet);
    QFETCH(bool, eintraege);
    QFETCH(int, fehler);
    QTemporaryDir dir;
    const QString ordner = dir.filePath(QStringLiteral("ordner"));
    // Only plainFile puts a file where the folder should be, and missing creates nothing; every
    // other situation creates the folder, and the next two steps add one entry at most.
    if (situation == QLatin1String("plainFile"))
        QVERIFY(writeFileBytes(ordner, "x"));
    else if (situation != QLatin1String("missing"))
        QVERIFY(QDir().mkdir(ordner));
    if (situation == QLatin1String("file"))
        QVERIFY(writeFileBytes(ordner + QStringLiteral("/.opt"), "x"));
    if (situation == QLatin1String("folder"))
        QVERIFY(QDir().mkdir(ordner + QStringLiteral("/unter")));
    // Probed with a trailing slash, the same form filesInFolder gets in the listing test.
    const platform::FolderProbe befund = platform::probeFolder(ordner + QLatin1Char('/'));
    QCOMPARE(befund.opened, geoeffnet);
    QCOMPARE(befund.hasEntries, eintraege);
    QCOMPARE(befund.errorCode, fehler);
}

QTEST_GUILESS_MAIN(TestFolderListing)
#include "tst_folderlisting.moc"

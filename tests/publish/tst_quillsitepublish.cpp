// SPDX-FileCopyrightText: 2026 The Quillsite Team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "httpserver.h"
#include "publish/destinationaddress.h"
#include "publish/manifest.h"
#include "publish/publishlock.h"
#include "publish/sitefile.h"
#include "publish/uploadname.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QLockFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

#include <csignal>
#include <sys/stat.h>

using namespace quillsite;
using namespace Qt::StringLiterals;

namespace {

const QString program = QStringLiteral(QUILLSITE_BIN_DIR "/quillsite-publish");
constexpr int waitMilliseconds = 60'000;

using Files = QMap<QString, QByteArray>;

Files readTree(const QString &folder) {
    Files files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile file(it.next());
        const QString path = QDir(folder).relativeFilePath(file.fileName());
        if (!path.startsWith(u".git/"_s))
            files.insert(path, file.open(QIODevice::ReadOnly) ? file.readAll() : "<unreadable>"_ba);
    }
    return files;
}

void writeFile(const QString &path, const QByteArray &bytes) {
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

} // namespace

// Runs the real quillsite-publish against a folder and a bare Git repository,
// each row a story of publishes and changes told in steps.
class tst_QuillsitePublish : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void publish_keepsServerInStep_data();
    void publish_keepsServerInStep();

private:
    void step(const QString &step);
    void run(const QStringList &arguments, int status);
    QStringList publishArguments(QStringList extra) const;
    void startPublish(QProcess &process, const QStringList &extra);
    void waitUntilMidway();
    void makeSite(int pages, int pictureKilobytes);
    void changeServer(const std::function<void(const QString &tree)> &change);
    void git(const QStringList &arguments, const QString &folder);
    Files serverFiles();
    // What git says about the bare repository; nothing for a folder.
    QString gitOutput(const QStringList &arguments) const;
    void checkWhole(bool inStep);
    QMap<QString, QPair<qint64, qint64>> serverStamps();
    void serve(const QString &folder);

    std::unique_ptr<QTemporaryDir> m_root;
    bool m_git = false;
    QString m_site;
    QString m_dest;
    QProcessEnvironment m_environment;
    QString m_password;
    QString m_output;
    QStringList m_foreign;
    QMap<QString, QPair<qint64, qint64>> m_snapshot;
    QString m_commit;
    QMap<QString, Files> m_savedSites;
    int m_views = 0;
    bool m_mounted = false;
    test::HttpServer m_httpServer;
    QString m_url;
};

void tst_QuillsitePublish::init() {
    m_root = std::make_unique<QTemporaryDir>();
    QVERIFY(m_root->isValid());
    QVERIFY2(QFile::exists(program), qPrintable(program));
    m_site = m_root->filePath(u"site"_s);
    m_foreign.clear();
    m_savedSites.clear();
    m_mounted = false;
    m_password = u"pw-"_s + QString::number(QRandomGenerator::global()->generate64(), 36);
    m_environment = QProcessEnvironment::systemEnvironment();
    // Everything the program keeps goes into the test's folder; git gets no identity but this.
    for (const auto &[name, folder] : {std::pair{"HOME", "home"},
                                       {"XDG_DATA_HOME", "data"},
                                       {"XDG_CACHE_HOME", "cache"},
                                       {"XDG_CONFIG_HOME", "config"}})
        m_environment.insert(QString::fromLatin1(name),
                             m_root->filePath(QString::fromLatin1(folder)));
    m_environment.insert(u"GIT_CONFIG_NOSYSTEM"_s, u"1"_s);
    m_environment.insert(u"GIT_AUTHOR_NAME"_s, u"Test"_s);
    m_environment.insert(u"GIT_AUTHOR_EMAIL"_s, u"test@localhost"_s);
    m_environment.insert(u"GIT_COMMITTER_NAME"_s, u"Test"_s);
    m_environment.insert(u"GIT_COMMITTER_EMAIL"_s, u"test@localhost"_s);
    m_environment.insert(u"QUILLSITE_PASSWORD"_s, m_password);
    m_environment.remove(u"DBUS_SESSION_BUS_ADDRESS"_s);
}

void tst_QuillsitePublish::cleanup() {
    m_httpServer.stop();
    if (m_mounted)
        QProcess::execute(u"umount"_s, {m_dest});
    // The password reached no file the publishes left behind.
    QDirIterator it(m_root->path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile file(it.next());
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY2(!file.readAll().contains(m_password.toUtf8()), qPrintable(file.fileName()));
    }
}

void tst_QuillsitePublish::publish_keepsServerInStep_data() {
    QTest::addColumn<bool>("overGit");
    QTest::addColumn<QStringList>("steps");

    // Told for both kinds of destination; those marked "folder only" test what the
    // engine does alike for every kind, and are told once to keep the run short.
    const QList<std::pair<const char *, QStringList>> stories{
        {"first publish, then nothing changed touches nothing",
         {u"site 5"_s, u"publish = 0"_s, u"inStep"_s, u"snapshot"_s, u"publish = 0"_s,
          u"said up to date"_s, u"untouched"_s}},
        {"--dry-run and --check change nothing",
         {u"site 2"_s, u"publish --dry-run = 0"_s, u"said + page1.htm"_s, u"lacks page1.htm"_s,
          u"publish = 0"_s, u"snapshot"_s, u"edit page1.htm"_s, u"publish --check = 0"_s,
          u"said can be written to"_s, u"untouched"_s, u"publish --dry-run = 0"_s,
          u"said ~ page1.htm"_s, u"untouched"_s}},
        {"one page changed sends one page",
         {u"site 5"_s, u"publish = 0"_s, u"snapshot"_s, u"edit page2.htm"_s, u"publish = 0"_s,
          u"said 0 new, 1 changed, 0 removed"_s, u"inStep"_s}},
        {"a page deleted is removed, a foreign file kept",
         {u"site 5"_s, u"foreign CNAME"_s, u"publish = 0"_s,
          u"said did not write are kept: CNAME"_s, u"delete page3.htm"_s, u"publish = 0"_s,
          u"lacks page3.htm"_s, u"has CNAME"_s, u"inStep"_s}},
        {"a foreign file of the same name needs a yes",
         {u"site 2"_s, u"foreign page1.htm"_s, u"publish = 4"_s, u"said page1.htm"_s,
          u"publish --yes = 0"_s, u"inStep"_s}},
        {"more removals than allowed stop for safety (folder only)",
         {u"site 6"_s, u"publish = 0"_s, u"shrink"_s, u"publish --max-deletes 3 = 4"_s,
          u"has page5.htm"_s, u"publish --max-deletes 3 --yes = 0"_s, u"inStep"_s}},
        {"files changed by hand are restored with --check-files",
         {u"site 3"_s, u"publish = 0"_s, u"serverRemove page1.htm"_s, u"serverTamper page2.htm"_s,
          u"publish = 0"_s, u"lacks page1.htm"_s, u"publish --check-files = 0"_s, u"inStep"_s}},
        {"killed at a random moment, the next publish converges",
         {u"site 100 32"_s, u"stop KILL"_s, u"whole"_s, u"publish = 0"_s, u"inStep"_s}},
        {"stopped by SIGTERM after the file in flight (folder only)",
         {u"site 100 32"_s, u"stop TERM = 1"_s, u"whole"_s, u"publish = 0"_s, u"inStep"_s}},
        {"a second publish to the same place is refused (folder only)",
         {u"site 2"_s, u"overlap"_s, u"inStep"_s}},
        {"rollback publishes the version before",
         {u"site 3"_s, u"publish = 0"_s, u"save first"_s, u"edit page1.htm"_s,
          u"delete page2.htm"_s, u"publish = 0"_s, u"restore first"_s, u"publish --rollback = 0"_s,
          u"inStep"_s, u"git:commits 3"_s}},
        {"no password in an address or anywhere else (folder only)",
         {u"site 1"_s, u"publishTo sftp://ann:SECRET@example.org/x = 2"_s,
          u"said Do not put a password"_s}},
        {"a start page a web server prefers is warned about",
         {u"site 1"_s, u"foreign index.html"_s, u"publish = 0"_s, u"said instead of index.htm"_s}},
    };
    for (const auto &[name, steps] : stories) {
        QTest::addRow("folder: %s", name) << false << steps;
        if (!QByteArray(name).endsWith("(folder only)"))
            QTest::addRow("git: %s", name) << true << steps;
    }
    QTest::newRow("folder: a full disk fails cleanly and the next publish converges")
        << false << QStringList{u"site 10 60"_s,         u"full 1024"_s, u"publish = 1"_s,
                                u"said No space left"_s, u"whole"_s,     u"serverRemove ballast"_s,
                                u"publish = 0"_s,        u"inStep"_s};
    QTest::newRow("folder: --verify compares what the web server gives")
        << false << QStringList{u"site 3 4"_s,
                                u"serve dest"_s,
                                u"publish --verify URL = 0"_s,
                                u"said Verified"_s,
                                u"edit page1.htm"_s,
                                u"serve root"_s,
                                u"publish --verify URL = 5"_s,
                                u"said page1.htm"_s};
}

void tst_QuillsitePublish::publish_keepsServerInStep() {
    QFETCH(bool, overGit);
    QFETCH(QStringList, steps);

    m_git = overGit;
    if (m_git) {
        m_dest = m_root->filePath(u"repo.git"_s);
        QDir().mkpath(m_dest);
        git({u"init"_s, u"-q"_s, u"--bare"_s}, m_dest);
    } else {
        m_dest = m_root->filePath(u"dest"_s);
        QDir().mkpath(m_dest);
    }
    for (const QString &text : std::as_const(steps)) {
        step(text);
        if (QTest::currentTestFailed())
            QFAIL(qPrintable(u"at the step \"%1\"; the program said:\n%2"_s.arg(text, m_output)));
    }
}

QStringList tst_QuillsitePublish::publishArguments(QStringList extra) const {
    extra.replaceInStrings(u"URL"_s, m_url);
    return QStringList{m_site, m_git ? u"git+file://"_s + m_dest : m_dest} + extra;
}

void tst_QuillsitePublish::run(const QStringList &arguments, int status) {
    QProcess process;
    process.setProcessEnvironment(m_environment);
    process.start(program, arguments);
    QVERIFY(process.waitForFinished(waitMilliseconds));
    m_output = QString::fromUtf8(process.readAllStandardOutput() + process.readAllStandardError());
    QVERIFY2(!m_output.contains(m_password), qPrintable(m_output));
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(process.exitCode(), status);
}

void tst_QuillsitePublish::startPublish(QProcess &process, const QStringList &extra) {
    process.setProcessEnvironment(m_environment);
    process.start(program, publishArguments(extra));
    QVERIFY(process.waitForStarted(waitMilliseconds));
}

// Waits until some of the site, a random share of its first third, has arrived.
void tst_QuillsitePublish::waitUntilMidway() {
    const int total = int(readTree(m_site).size());
    const int some = 1 + QRandomGenerator::global()->bounded(total / 3);
    const QString arriving = m_git ? m_root->filePath(u"cache/quillsite/git"_s) : m_dest;
    QTRY_VERIFY_WITH_TIMEOUT(readTree(arriving).size() >= some, waitMilliseconds);
}

void tst_QuillsitePublish::makeSite(int pages, int pictureKilobytes) {
    QDir(m_site).removeRecursively();
    writeFile(m_site + u"/index.htm"_s, "<p>Home</p>");
    for (int i = 1; i <= pages; ++i) {
        writeFile(m_site + u"/page%1.htm"_s.arg(i), "<p>Page " + QByteArray::number(i) + "</p>");
        if (pictureKilobytes > 0)
            writeFile(m_site + u"/media/picture%1.jpg"_s.arg(i),
                      QByteArray(pictureKilobytes * 1024, char('a' + i % 26)));
    }
}

void tst_QuillsitePublish::git(const QStringList &arguments, const QString &folder) {
    QProcess process;
    process.setProcessEnvironment(m_environment);
    process.setWorkingDirectory(folder);
    process.start(u"git"_s, arguments);
    QVERIFY(process.waitForFinished(waitMilliseconds));
    QVERIFY2(process.exitCode() == 0, process.readAllStandardError().constData());
}

// Changes the server as someone else would: by hand in the folder, or by a commit on the branch.
void tst_QuillsitePublish::changeServer(const std::function<void(const QString &)> &change) {
    if (!m_git) {
        change(m_dest);
        return;
    }
    const QString tree = m_root->filePath(u"hand%1"_s.arg(++m_views));
    git({u"clone"_s, u"-q"_s, m_dest, tree}, m_root->path());
    git({u"checkout"_s, u"-q"_s, u"-B"_s, u"gh-pages"_s}, tree);
    if (QProcess::execute(u"git"_s, {u"-C"_s, tree, u"rev-parse"_s, u"-q"_s, u"--verify"_s,
                                     u"origin/gh-pages"_s}) == 0)
        git({u"reset"_s, u"-q"_s, u"--hard"_s, u"origin/gh-pages"_s}, tree);
    change(tree);
    git({u"add"_s, u"-A"_s}, tree);
    git({u"commit"_s, u"-q"_s, u"-m"_s, u"by hand"_s}, tree);
    git({u"push"_s, u"-q"_s, u"origin"_s, u"gh-pages"_s}, tree);
}

Files tst_QuillsitePublish::serverFiles() {
    if (!m_git)
        return readTree(m_dest);
    const QString view = m_root->filePath(u"view%1"_s.arg(++m_views));
    QProcess process;
    process.start(u"git"_s, {u"clone"_s, u"-q"_s, u"--branch"_s, u"gh-pages"_s, m_dest, view});
    process.waitForFinished(waitMilliseconds);
    return readTree(view);
}

// The server holds whole files only, and its manifest says nothing untrue; in
// step, it holds exactly the site besides other people's files.
void tst_QuillsitePublish::checkWhole(bool inStep) {
    Files server = serverFiles();
    const Files site = readTree(m_site);
    QString error;
    const std::optional<Manifest> manifest =
        readManifest(server.take(manifestFileName()), {}, &error);
    // Other people's files stay, unless the site replaced them.
    for (const QString &foreign : std::as_const(m_foreign)) {
        if (!site.contains(foreign))
            server.remove(foreign);
    }
    for (auto file = server.cbegin(); file != server.cend(); ++file) {
        // A kill may leave a file half-written under its temporary name, never under its own.
        if (isTemporaryName(file.key())) {
            QVERIFY2(!inStep, qPrintable(file.key()));
            continue;
        }
        QVERIFY2(site.value(file.key()) == file.value() || !inStep, qPrintable(file.key()));
    }
    if (!manifest) {
        QVERIFY2(!inStep, qPrintable(error));
        return;
    }
    for (const ManifestEntry &entry : manifest->files) {
        if (!entry.sha256.isEmpty())
            QCOMPARE(QCryptographicHash::hash(server.value(entry.path), QCryptographicHash::Sha256)
                         .toHex(),
                     entry.sha256.toLatin1());
    }
    if (inStep) {
        QCOMPARE(server.keys(), site.keys());
        QCOMPARE(manifest->files.keys(), site.keys());
    }
}

QString tst_QuillsitePublish::gitOutput(const QStringList &arguments) const {
    if (!m_git)
        return {};
    QProcess process;
    process.start(u"git"_s, QStringList{u"--git-dir"_s, m_dest} + arguments);
    process.waitForFinished(waitMilliseconds);
    return QString::fromUtf8(process.readAllStandardOutput().trimmed());
}

QMap<QString, QPair<qint64, qint64>> tst_QuillsitePublish::serverStamps() {
    QMap<QString, QPair<qint64, qint64>> stamps;
    QDirIterator it(m_dest, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        struct stat info {};
        const QString path = it.next();
        if (::stat(QFile::encodeName(path).constData(), &info) == 0)
            stamps.insert(path, {qint64(info.st_ino), qint64(info.st_mtim.tv_nsec) +
                                                          info.st_mtim.tv_sec * 1'000'000'000LL});
    }
    return stamps;
}

void tst_QuillsitePublish::serve(const QString &folder) {
    const QString error = m_httpServer.start(folder);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    m_url = m_httpServer.url();
    if (folder == m_root->path())
        m_url += u"site-elsewhere/"_s; // a wrong folder: the web server gives something else
}

void tst_QuillsitePublish::step(const QString &text) {
    QStringList words = text.split(u' ');
    QString verb = words.takeFirst();
    if (verb.startsWith(u"git:"_s)) {
        if (!m_git)
            return;
        verb = verb.mid(4);
    }
    const QString argument = words.value(0);
    const auto expectedStatus = [&] {
        return words.last().toInt();
    };
    if (verb == u"site"_s) {
        makeSite(argument.toInt(), words.value(1).toInt());
    } else if (verb == u"publish"_s) {
        run(publishArguments(words.mid(0, words.size() - 2)), expectedStatus());
    } else if (verb == u"publishTo"_s) {
        run({m_site, QString(argument).replace(u"SECRET"_s, m_password)}, expectedStatus());
        QVERIFY(!m_output.contains(m_password));
    } else if (verb == u"said"_s) {
        QVERIFY2(m_output.contains(words.join(u' ')), qPrintable(m_output));
    } else if (verb == u"inStep"_s || verb == u"whole"_s) {
        checkWhole(verb == u"inStep"_s);
    } else if (verb == u"snapshot"_s) {
        m_snapshot = serverStamps();
        m_commit = gitOutput({u"rev-parse"_s, u"gh-pages"_s});
    } else if (verb == u"untouched"_s) {
        QCOMPARE(gitOutput({u"rev-parse"_s, u"gh-pages"_s}), m_commit);
        QCOMPARE(serverStamps(), m_snapshot);
    } else if (verb == u"edit"_s) {
        writeFile(m_site + u'/' + argument, "<p>Changed</p>");
    } else if (verb == u"delete"_s) {
        QVERIFY(QFile::remove(m_site + u'/' + argument));
    } else if (verb == u"shrink"_s) {
        makeSite(1, 0);
    } else if (verb == u"shrinkPictures"_s) {
        QVERIFY(QDir(m_site + u"/media"_s).removeRecursively());
    } else if (verb == u"foreign"_s) {
        m_foreign.append(argument);
        changeServer([&](const QString &tree) { writeFile(tree + u'/' + argument, "theirs"); });
    } else if (verb == u"serverRemove"_s) {
        if (argument == u"ballast"_s && !m_mounted)
            QVERIFY(QFile::remove(m_dest + u"/media"_s));
        changeServer([&](const QString &tree) { QVERIFY(QFile::remove(tree + u'/' + argument)); });
    } else if (verb == u"serverTamper"_s) {
        changeServer([&](const QString &tree) { writeFile(tree + u'/' + argument, "tampered"); });
    } else if (verb == u"has"_s || verb == u"lacks"_s) {
        QCOMPARE(serverFiles().contains(argument), verb == u"has"_s);
    } else if (verb == u"save"_s) {
        m_savedSites.insert(argument, readTree(m_site));
    } else if (verb == u"restore"_s) {
        QDir(m_site).removeRecursively();
        const Files saved = m_savedSites.value(argument);
        for (auto file = saved.cbegin(); file != saved.cend(); ++file)
            writeFile(m_site + u'/' + file.key(), file.value());
    } else if (verb == u"commits"_s) {
        QCOMPARE(gitOutput({u"rev-list"_s, u"--count"_s, u"gh-pages"_s}), argument);
    } else if (verb == u"stop"_s) {
        QProcess process;
        startPublish(process, {});
        waitUntilMidway();
        QCOMPARE(process.state(), QProcess::Running);
        ::kill(pid_t(process.processId()), argument == u"KILL"_s ? SIGKILL : SIGTERM);
        QVERIFY(process.waitForFinished(waitMilliseconds));
        m_output =
            QString::fromUtf8(process.readAllStandardOutput() + process.readAllStandardError());
        if (argument == u"TERM"_s) {
            QCOMPARE(process.exitStatus(), QProcess::NormalExit);
            // A fast publish may have sent its last file before the signal came: then it
            // has nothing left to stop and says it is done.
            if (process.exitCode() == 0)
                QVERIFY2(m_output.contains(u"Published to"_s), qPrintable(m_output));
            else
                QCOMPARE(process.exitCode(), expectedStatus());
        }
    } else if (verb == u"overlap"_s) {
        // The place is held as a running publish holds it, for as long as the test needs.
        const QByteArray cache = qgetenv("XDG_CACHE_HOME");
        qputenv("XDG_CACHE_HOME", m_environment.value(u"XDG_CACHE_HOME"_s).toLocal8Bit());
        QString error;
        QLockFile held(publishLockFile(parseDestination(m_dest, &error)->display()));
        qputenv("XDG_CACHE_HOME", cache);
        QVERIFY(held.tryLock(0));
        run(publishArguments({}), 1);
        QVERIFY2(m_output.contains(u"Another publish"_s), qPrintable(m_output));
        held.unlock();
        run(publishArguments({}), 0);
    } else if (verb == u"full"_s) {
        // A small disk, most of it taken by someone else's file that they may remove.
        m_mounted =
            QProcess::execute(u"mount"_s, {u"-t"_s, u"tmpfs"_s, u"-o"_s,
                                           u"size=%1k"_s.arg(argument), u"tmpfs"_s, m_dest}) == 0;
        QByteArray ballast(argument.toInt() * 1024 / 2, 'b');
        if (!m_mounted) {
            // Without one, a file where a folder must go fails writes as really.
            writeFile(m_dest + u"/media"_s, "in the way");
            ballast = "ballast";
        }
        writeFile(m_dest + u"/ballast"_s, ballast);
    } else if (verb == u"serve"_s) {
        serve(argument == u"dest"_s ? m_dest : m_root->path());
    } else {
        QFAIL(qPrintable(u"unknown step " + verb));
    }
}

QTEST_GUILESS_MAIN(tst_QuillsitePublish)
#include "tst_quillsitepublish.moc"

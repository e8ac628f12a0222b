// SPDX-FileCopyrightText: 2026 The Quillsite Team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "publish/destinationaddress.h"
#include "publish/publishplan.h"

#include <QTest>

using namespace quillsite;
using namespace Qt::StringLiterals;

namespace {

// "path=content" pairs; the content stands in for the hash, and none means a
// file whose content is not known.
QList<SiteFile> siteOf(const QStringList &files) {
    QList<SiteFile> site;
    for (const QString &file : files) {
        const QString content = file.section(u'=', 1);
        const QString hash = content.isEmpty() ? QString() : content.repeated(64).left(64);
        site.append({file.section(u'=', 0, 0), std::max<qsizetype>(1, content.size()), hash, {}});
    }
    return site;
}

Manifest manifestOf(const QStringList &files) {
    Manifest manifest;
    for (const SiteFile &file : siteOf(files))
        manifest.files.insert(file.path, {file.path, file.size, file.sha256});
    return manifest;
}

QStringList pathsOf(const QList<SiteFile> &files) {
    QStringList paths;
    for (const SiteFile &file : files)
        paths.append(file.path);
    return paths;
}

} // namespace

class tst_PublishPlan : public QObject {
    Q_OBJECT

private slots:
    void plan_decidesWhatAndInWhichOrder_data();
    void plan_decidesWhatAndInWhichOrder();
    void destination_isTakenApart_data();
    void destination_isTakenApart();
};

void tst_PublishPlan::plan_decidesWhatAndInWhichOrder_data() {
    QTest::addColumn<QStringList>("site");
    QTest::addColumn<QStringList>("manifest");
    QTest::addColumn<QStringList>("sendOrder");
    QTest::addColumn<QStringList>("changed");
    QTest::addColumn<QStringList>("unchanged");
    QTest::addColumn<QStringList>("removed");

    QTest::newRow("first publish: pictures, pages, then the start page")
        << QStringList{u"index.htm=a"_s, u"about.htm=b"_s, u"media/p.jpg=c"_s, u"style.css=d"_s}
        << QStringList{}
        << QStringList{u"media/p.jpg"_s, u"style.css"_s, u"about.htm"_s, u"index.htm"_s}
        << QStringList{} << QStringList{} << QStringList{};
    QTest::newRow("nothing changed sends nothing")
        << QStringList{u"index.htm=a"_s, u"media/p.jpg=c"_s}
        << QStringList{u"index.htm=a"_s, u"media/p.jpg=c"_s} << QStringList{} << QStringList{}
        << QStringList{u"index.htm"_s, u"media/p.jpg"_s} << QStringList{};
    QTest::newRow("one page changed")
        << QStringList{u"index.htm=a"_s, u"about.htm=B"_s}
        << QStringList{u"index.htm=a"_s, u"about.htm=b"_s} << QStringList{u"about.htm"_s}
        << QStringList{u"about.htm"_s} << QStringList{u"index.htm"_s} << QStringList{};
    QTest::newRow("new pages before changed pages, support files first")
        << QStringList{u"index.htm=A"_s, u"old.htm=X"_s, u"new.htm=n"_s, u"media/q.png=q"_s}
        << QStringList{u"index.htm=a"_s, u"old.htm=x"_s}
        << QStringList{u"media/q.png"_s, u"new.htm"_s, u"old.htm"_s, u"index.htm"_s}
        << QStringList{u"index.htm"_s, u"old.htm"_s} << QStringList{} << QStringList{};
    QTest::newRow("a page deleted is removed, and only it")
        << QStringList{u"index.htm=a"_s}
        << QStringList{u"index.htm=a"_s, u"gone.htm=g"_s, u"media/gone.jpg=j"_s} << QStringList{}
        << QStringList{} << QStringList{u"index.htm"_s}
        << QStringList{u"gone.htm"_s, u"media/gone.jpg"_s};
    QTest::newRow("same hash but another size is a change")
        << QStringList{u"index.htm=aa"_s} << QStringList{u"index.htm=a"_s}
        << QStringList{u"index.htm"_s} << QStringList{u"index.htm"_s} << QStringList{}
        << QStringList{};
    QTest::newRow("a file whose content is unknown is sent again")
        << QStringList{u"index.htm=a"_s} << QStringList{u"index.htm="_s}
        << QStringList{u"index.htm"_s} << QStringList{u"index.htm"_s} << QStringList{}
        << QStringList{};
    QTest::newRow("index.htm in a folder is an ordinary page")
        << QStringList{u"index.htm=a"_s, u"sub/index.htm=b"_s} << QStringList{}
        << QStringList{u"sub/index.htm"_s, u"index.htm"_s} << QStringList{} << QStringList{}
        << QStringList{};
}

void tst_PublishPlan::plan_decidesWhatAndInWhichOrder() {
    QFETCH(QStringList, site);
    QFETCH(QStringList, manifest);
    QFETCH(QStringList, sendOrder);
    QFETCH(QStringList, changed);
    QFETCH(QStringList, unchanged);
    QFETCH(QStringList, removed);

    const PublishPlan plan = makePublishPlan(siteOf(site), manifestOf(manifest));
    QCOMPARE(pathsOf(plan.sends()), sendOrder);
    QCOMPARE(plan.changed, changed);
    QCOMPARE(plan.unchanged, unchanged);
    QCOMPARE(plan.removed, removed);
    QCOMPARE(plan.added.size() + plan.changed.size(), sendOrder.size());
    QCOMPARE(plan.isEmpty(), sendOrder.isEmpty() && removed.isEmpty());
}

void tst_PublishPlan::destination_isTakenApart_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("kind"); // -1: refused
    QTest::addColumn<QString>("host");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("display");

    QTest::newRow("sftp") << u"sftp://ann@example.org:2222/var/www"_s
                          << int(DestinationAddress::Kind::Sftp) << u"example.org"_s
                          << u"/var/www"_s << u"sftp://ann@example.org:2222/var/www"_s;
    QTest::newRow("ftps") << u"ftps://ann@example.org/htdocs"_s
                          << int(DestinationAddress::Kind::Ftps) << u"example.org"_s << u"/htdocs"_s
                          << u"ftps://ann@example.org/htdocs"_s;
    QTest::newRow("git") << u"git+file:///srv/site.git"_s << int(DestinationAddress::Kind::Git)
                         << QString() << u"/srv/site.git"_s
                         << u"git+file:///srv/site.git#gh-pages"_s;
    QTest::newRow("folder") << u"/srv/www/../www/site"_s << int(DestinationAddress::Kind::Folder)
                            << QString() << u"/srv/www/site"_s << u"/srv/www/site"_s;
    QTest::newRow("password in the address")
        << u"sftp://ann:secret@example.org/x"_s << -1 << QString() << QString() << QString();
    QTest::newRow("ftp without a user")
        << u"ftp://example.org/x"_s << -1 << QString() << QString() << QString();
    QTest::newRow("unknown scheme")
        << u"s3://bucket/x"_s << -1 << QString() << QString() << QString();
    QTest::newRow("nothing") << u" "_s << -1 << QString() << QString() << QString();
}

void tst_PublishPlan::destination_isTakenApart() {
    QFETCH(QString, text);
    QFETCH(int, kind);
    QFETCH(QString, host);
    QFETCH(QString, path);
    QFETCH(QString, display);

    QString error;
    const std::optional<DestinationAddress> address = parseDestination(text, &error);
    QCOMPARE(address.has_value(), kind >= 0);
    if (!address) {
        QVERIFY(!error.isEmpty());
        QVERIFY2(!error.contains(u"secret"_s), qPrintable(error));
        return;
    }
    QCOMPARE(int(address->kind), kind);
    QCOMPARE(address->host, host);
    QCOMPARE(address->path, path);
    QCOMPARE(address->display(), display);
}

QTEST_GUILESS_MAIN(tst_PublishPlan)
#include "tst_publishplan.moc"

// SPDX-FileCopyrightText: 2026 The QUADRILO developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The stand-in must fail where QtTest fails, or the runs without Qt would
// pass whatever the code does. The slots marked "fails" must each fail once;
// verifie_sans_qt.cmake checks the totals, the rows named and the exit code.
#include <QTest>
#include <stdexcept>

class TestSansQt : public QObject {
    Q_OBJECT

    int appels_init = 0;
    int appels_cleanup = 0;

  private slots:
    void init() { ++appels_init; }
    void cleanup() { ++appels_cleanup; }

    void lignes_data() {
        QTest::addColumn<int>("n");
        QTest::addColumn<QString>("texte");
        QTest::newRow("un") << 1 << "un";
        QTest::addRow("ligne %d", 2) << 2 << "deux";
    }
    // fails at row "ligne 2"
    void lignes() {
        QFETCH(int, n);
        QFETCH(QString, texte);
        QCOMPARE(texte.isEmpty(), false);
        QCOMPARE(n, 1);
    }

    // fails
    void verifie() { QVERIFY2(1 + 1 == 3, "arithmetic"); }

    // fails: nothing thrown
    void sans_exception() { QVERIFY_THROWS_EXCEPTION(std::runtime_error, (void)0); }

    void exception_attendue() {
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, throw std::runtime_error("attendue"));
    }

    // fails: an exception escapes
    void exception_echappee() { throw std::logic_error("echappee"); }

    // The string operations the tests rely on, against Qt's documented results.
    void chaines() {
        const QString t = QString::fromUtf8("côté AB");
        QCOMPARE(t.size(), qsizetype(7));
        QCOMPARE(t.toLatin1(), QByteArray("c\xF4t\xE9 AB"));
        QCOMPARE(QString::fromLatin1("\xE9"), QString("é"));
        QCOMPARE(QString("ABC A BC").section(' ', -1), "BC");
        QCOMPARE(QString("ABC A BC").section(' ', 1, 1), "A");
        QCOMPARE(QString("a||b").split('|'), (QStringList{"a", "", "b"}));
        QCOMPARE((QStringList{"a", "b"}.join(' ')), "a b");
        QCOMPARE(QString("%2-%1-%10").arg("x").arg(255, 0, 16), "ff-x-%10");
        QCOMPARE(QString("%1: %2").arg(QString("a"), QString("b")), "a: b");
        QCOMPARE(QByteArray("n") + QByteArray::number(-12), QByteArray("n-12"));
        QCOMPARE(QStringList({"a", "b", "c"}).mid(1), (QStringList{"b", "c"}));
        QCOMPARE(static_cast<const char*>("abc"), "abc");
    }

    void cleanupTestCase() {
        // init and cleanup around each row of each function: 2 + 5.
        QCOMPARE(appels_init, 7);
        QCOMPARE(appels_cleanup, 7);
    }
};

QTEST_GUILESS_MAIN(TestSansQt)
#include "tst_sans_qt.moc"

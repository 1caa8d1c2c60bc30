// SPDX-FileCopyrightText: 2026 The QUADRILO developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The logic's texts, written in UTF-8 and converted while compiling: every
// kind of character reaches the window as its Windows-1252 byte. The bytes
// expected are those of the code page's chart.
#include "exercise/cp1252.h"

#include <QByteArray>
#include <QTest>

class TestCp1252 : public QObject {
    Q_OBJECT

  private slots:
    void octets_data() {
        QTest::addColumn<QByteArray>("converti");
        QTest::addColumn<QByteArray>("attendu");
        auto octets = [](std::string_view t) {
            return QByteArray(t.data(), static_cast<qsizetype>(t.size()));
        };
        // ASCII stays as it is, quotes and blanks included.
        QTest::newRow("ASCII") << octets(u8"Tape ENTREE : \"OK\" ?"_cp1252)
                               << QByteArray("Tape ENTREE : \"OK\" ?");
        // Latin-1 letters: the byte is the code point.
        QTest::newRow("é à ê ô è")
            << octets(u8"éàêôè"_cp1252) << QByteArray("\xE9\xE0\xEA\xF4\xE8");
        QTest::newRow("superscript two") << octets(u8" ²"_cp1252) << QByteArray(" \xB2");
        // The letters of 0x80 to 0x9F, where Windows-1252 leaves Latin-1.
        QTest::newRow("euro, oe, quotes")
            << octets(u8"€œ’…"_cp1252) << QByteArray("\x80\x9C\x92\x85");
        QTest::newRow("empty") << octets(u8""_cp1252) << QByteArray();
        QTest::newRow("a hint") << octets(u8"L'hypoténuse ne peut pas être plus courte"_cp1252)
                                << QByteArray("L'hypot\xE9nuse ne peut pas \xEAtre plus courte");
    }

    void octets() {
        QFETCH(QByteArray, converti);
        QFETCH(QByteArray, attendu);
        QCOMPARE(converti, attendu);
    }
};

QTEST_GUILESS_MAIN(TestCp1252)
#include "tst_cp1252.moc"

// SPDX-FileCopyrightText: 2026 The QUADRILO developers
// SPDX-License-Identifier: GPL-3.0-or-later

// On every machine, the arithmetic over a fixed sequence of operand pairs
// gives the x87's digest: the constant in operandes.h, which tst_x87 checks
// against the hardware itself on x86.
#include "operandes.h"

#include <QtTest>
#include <cstdio>

class TestEmpreinte : public QObject {
    Q_OBJECT

  private slots:
    void empreinte_du_x87_data();
    void empreinte_du_x87();
};

Q_DECLARE_METATYPE(operandes::Operation)

void TestEmpreinte::empreinte_du_x87_data() {
    QTest::addColumn<operandes::Operation>("op");
    for (const operandes::Operation op : operandes::toutes) {
        QTest::newRow(operandes::nom(op)) << op;
    }
}

void TestEmpreinte::empreinte_du_x87() {
    QFETCH(operandes::Operation, op);
    const std::uint64_t nous = operandes::empreinte(op, operandes::par_etendu);
    char message[80];
    std::snprintf(message, sizeof message, "digest 0x%016llX",
                  static_cast<unsigned long long>(nous));
    QVERIFY2(nous == operandes::empreinte_x87(op), message);
}

QTEST_GUILESS_MAIN(TestEmpreinte)
#include "tst_empreinte.moc"

/*
 * Checks how "min:sec" text becomes a duration and how a duration in seconds is printed, and which
 * texts the time and number validators accept. Each _data slot fills a table, and Qt Test runs the
 * slot of the same name once per row, so column names and types must match the QFETCH calls. Texts
 * travel as QByteArray and turn into std::string at the call. The validators are asked two
 * questions: whether the characters may be entered at all, and whether the finished text counts as
 * a value.
 */
#include <QtTest>

#include "model/tzahlvalidator.h"
#include "model/tzeitvalidator.h"
#include "model/zeit.h"

class TestZeit : public QObject
{
    Q_OBJECT
private slots:
    void stringInZeit_data();
    void stringInZeit();
    void zeitInString_data();
    void zeitInString();
    void zeitPruefung_data();
    void zeitPruefung();
    void zeitZeichen_data();
    void zeitZeichen();
    void zeitMeldung();
    void zahlPruefung_data();
    void zahlPruefung();
};

void TestZeit::stringInZeit_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("minuten");
    QTest::addColumn<int>("sekunden");
    QTest::addColumn<int>("dauer");
    QTest::newRow("plain") << QByteArray("3:25") << 3 << 25 << 205;
    QTest::newRow("colon last") << QByteArray("12:") << 12 << 0 << 720;
    QTest::newRow("colon first") << QByteArray(":30") << 0 << 30 << 30;
    QTest::newRow("second colon") << QByteArray("1:2:") << 1 << 2 << 62;
    QTest::newRow("one digit is seconds") << QByteArray("5:7") << 5 << 7 << 307;
    QTest::newRow("leading zeros") << QByteArray("007:05") << 7 << 5 << 425;
    // Without a colon there are no minutes: "4512" gives 45 seconds and the rest, "12", is
    // dropped.
    QTest::newRow("no colon: first two are seconds") << QByteArray("4512") << 0 << 45 << 45;
    // Seconds over 59 are kept as read and only added up in the duration: 3 * 60 + 75 = 255.
    QTest::newRow("seconds over 59") << QByteArray("3:75") << 3 << 75 << 255;
    // A duration holds minutes in 8 bits: 300 minutes wrap to 44.
    QTest::newRow("minutes wrap") << QByteArray("300:00") << 300 << 0 << 44 * 60;
}

void TestZeit::stringInZeit()
{
    QFETCH(QByteArray, text);
    QFETCH(int, minuten);
    QFETCH(int, sekunden);
    QFETCH(int, dauer);
    const TZeitWert z = StringInZeit(text.toStdString());
    QCOMPARE(z.Minuten, long(minuten));
    QCOMPARE(z.Sekunden, long(sekunden));
    // The fields and the duration are checked apart because they can disagree: "300:00" keeps 300
    // in Minuten, while Dauer() gives 2640.
    QCOMPARE(int(z.Dauer()), dauer);
}

void TestZeit::zeitInString_data()
{
    QTest::addColumn<int>("sekunden");
    QTest::addColumn<QByteArray>("text");
    QTest::newRow("zero") << 0 << QByteArray("0:00");
    QTest::newRow("65") << 65 << QByteArray("1:05");
    // 255 * 60 + 59 = 15359, the same upper bound the validator tests use.
    QTest::newRow("largest entry") << 15359 << QByteArray("255:59");
    QTest::newRow("3:75 shown") << 255 << QByteArray("4:15");
    // Output is not held to 255 minutes: 1092 * 60 + 15 = 65535.
    QTest::newRow("16 bit max") << 65535 << QByteArray("1092:15");
}

void TestZeit::zeitInString()
{
    QFETCH(int, sekunden);
    QFETCH(QByteArray, text);
    QCOMPARE(QByteArray::fromStdString(ZeitInString(static_cast<std::uint16_t>(sekunden))), text);
}

void TestZeit::zeitPruefung_data()
{
    QTest::addColumn<QByteArray>("min");
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("gueltig");
    // Two lower bounds, because "0:00" must be refused from 0:01 on but accepted from 0:00 on.
    const QByteArray eins("0:01");
    const QByteArray null("0:00");
    QTest::newRow("empty") << eins << QByteArray("") << false;
    QTest::newRow("no colon") << eins << QByteArray("5") << false;
    QTest::newRow("5:") << eins << QByteArray("5:") << true;
    QTest::newRow(":30") << eins << QByteArray(":30") << true;
    QTest::newRow(":30 from zero") << null << QByteArray(":30") << true;
    QTest::newRow("5:7") << eins << QByteArray("5:7") << true;
    // The digit limit holds only after the colon; "007:05" below has three digits before it and
    // passes.
    QTest::newRow("three after colon") << eins << QByteArray("5:075") << false;
    QTest::newRow("1:2:") << eins << QByteArray("1:2:") << true;
    QTest::newRow("0:00 below 0:01") << eins << QByteArray("0:00") << false;
    QTest::newRow("0:00 from zero") << null << QByteArray("0:00") << true;
    QTest::newRow("upper bound") << eins << QByteArray("255:59") << true;
    // One second too many: 255 * 60 + 60 = 15360, against 15359 for the bound.
    QTest::newRow("255:60") << eins << QByteArray("255:60") << false;
    QTest::newRow("256:00") << eins << QByteArray("256:00") << false;
    // The check must see the minutes before they are cut to 8 bits: 70000 modulo 256 is 112, which
    // would pass as a valid time.
    QTest::newRow("70000:00") << eins << QByteArray("70000:00") << false;
    QTest::newRow("007:05") << eins << QByteArray("007:05") << true;
    QTest::newRow("3:75") << eins << QByteArray("3:75") << true;
}

void TestZeit::zeitPruefung()
{
    QFETCH(QByteArray, min);
    QFETCH(QByteArray, text);
    QFETCH(bool, gueltig);
    const TZeitValidator v(min.toStdString(), "255:59");
    QCOMPARE(v.IsValid(text.toStdString()), gueltig);
}

void TestZeit::zeitZeichen_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("gueltig");
    QTest::newRow("digits and colon") << QByteArray("12:34") << true;
    // Empty text passes the character check, though IsValid refuses it in the table above.
    QTest::newRow("empty") << QByteArray("") << true;
    QTest::newRow("letter") << QByteArray("1a") << false;
    QTest::newRow("blank") << QByteArray("1 ") << false;
    QTest::newRow("sign") << QByteArray("-1") << false;
}

void TestZeit::zeitZeichen()
{
    QFETCH(QByteArray, text);
    QFETCH(bool, gueltig);
    QCOMPARE(TZeitValidator("0:01", "255:59").IsValidInput(text.toStdString()), gueltig);
}

void TestZeit::zeitMeldung()
{
    QCOMPARE(QByteArray::fromStdString(TZeitValidator("0:01", "255:59").FehlerText()),
        QByteArray("Die Zeit mu\xDF in der Form \"min:sec\" eingegeben werden. Erlaubt sind Zeiten "
                   "zwischen 0:01 und 255:59"));
}

void TestZeit::zahlPruefung_data()
{
    QTest::addColumn<int>("min");
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("eingabe");
    QTest::addColumn<bool>("gueltig");
    QTest::newRow("inside") << 1 << QByteArray("5") << true << true;
    QTest::newRow("plus sign") << 1 << QByteArray("+5") << true << true;
    QTest::newRow("below") << 1 << QByteArray("0") << true << false;
    QTest::newRow("above") << 1 << QByteArray("1000") << true << false;
    // A minus sign depends on the lower bound: refused with 1, allowed with -10 in the next row. A
    // plus sign passes with the bound 1.
    QTest::newRow("minus refused when bounds are positive") << 1 << QByteArray("-5") << false << false;
    QTest::newRow("minus allowed below zero") << -10 << QByteArray("-5") << true << true;
    QTest::newRow("empty") << 1 << QByteArray("") << true << false;
    QTest::newRow("sign only") << 1 << QByteArray("+") << true << false;
    // The character check ignores where the sign stands; only IsValid notices the wrong order.
    QTest::newRow("sign inside") << 1 << QByteArray("5+") << true << false;
    // Twenty digits exceed even 64 bits, so the conversion must report this as invalid instead of
    // wrapping into the range.
    QTest::newRow("huge") << 1 << QByteArray("99999999999999999999") << true << false;
    QTest::newRow("letter") << 1 << QByteArray("5a") << false << false;
}

void TestZeit::zahlPruefung()
{
    QFETCH(int, min);
    QFETCH(QByteArray, text);
    QFETCH(bool, eingabe);
    QFETCH(bool, gueltig);
    const TZahlValidator v(min, 999);
    QCOMPARE(v.IsValidInput(text.toStdString()), eingabe);
    QCOMPARE(v.IsValid(text.toStdString()), gueltig);
    // The message is checked on a validator with fixed bounds, so it does not depend on the row.
    QCOMPARE(QByteArray::fromStdString(TZahlValidator(1, 999).FehlerText()),
        QByteArray("Der Wert mu\xDF zwischen 1 und 999 liegen."));
}

QTEST_APPLESS_MAIN(TestZeit)
#include "tst_zeit.moc"

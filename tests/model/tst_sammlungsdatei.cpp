/*
 * Checks the file format of a CD collection and the way collections are saved and loaded.
 * Byte-exact samples are read into a TCDSammlung, written out again and compared, so a change of
 * field order, width or default shows up as a difference of bytes. Damaged samples must yield no
 * collection at all. The later tests use real files in temporary folders and look at the result
 * code, at the target's old content and at files left behind. Those about access rights run their
 * save in a forked child and get its verdict back as an exit code.
 */
#include <QtTest>

#include <csignal>
#include <grp.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "model/pchar.h"
#include "model/sammlungsdatei.h"
#include "model/tpruefsumme.h"
#include "tests/support/dateiinhalt.h"

namespace {
QByteArray Hex(const char *hex)
{
    return QByteArray::fromHex(hex);
}

// Numbers are stored low byte first. The first six bytes are count 0, Limit 1 and Delta 1, then
// comes one zero byte, then seven pairs of sort key and direction: 6 + 1 + 14 = 21 bytes. Several
// tests below patch these bytes by position, so a change of layout here moves their offsets too.
const QByteArray LeereSammlung = Hex("000001000100"
                                     "00"
                                     "0101020104020502070103020602");

// One CD "Live" by "Band" from "Radio" with the title "Intro" (3:25).
const QByteArray EineCD = Hex("010001000100"
                              "EC03"
                              "0301"
                              "04004C697665"
                              "040042616E64"
                              "010004000100"
                              "ED03"
                              "0500496E74726F"
                              "040042616E64"
                              "CD00"
                              "0100"
                              "0000"
                              "00"
                              "CD00CD00"
                              "0500526164696F"
                              "0000"
                              "00000000"
                              "00"
                              "0101020104020502070103020602");

// Gives null when the bytes are not accepted, which the tests use as the sign of a damaged file.
// The view covers the whole array by pointer and size, so zero bytes inside the data do not end it
// early.
std::unique_ptr<TCDSammlung> Lies(const QByteArray &daten, TLadeUmfang Umfang = TLadeUmfang::Ganz)
{
    return LeseSammlung(std::string_view(daten.constData(), static_cast<std::size_t>(daten.size())), Umfang);
}

// The counterpart of Lies: the two together make the round trip that most of the format tests
// compare.
QByteArray Schreib(const TCDSammlung &s)
{
    return QByteArray::fromStdString(SchreibeSammlung(s));
}

// The largest collection: 16380 media with 20 titles each.
std::unique_ptr<TCDSammlung> GrossteSammlung()
{
    // Builds 16380 * 20 = 327600 titles, so the callers use it sparingly. The titles of the media
    // differ by number, while the artists repeat after 500.
    auto s = std::make_unique<TCDSammlung>();
    for (int i = 0; i < MaxCollectionSize; ++i) {
        auto cd = std::make_unique<TCD>(static_cast<std::uint8_t>(i % 10 + 1), 1, "Album " + std::to_string(i),
            "Interpret " + std::to_string(i % 500), 90, 0, 0, 0, "Quelle", 0, false, "Kommentar");
        for (std::uint16_t t = 1; t <= 20; ++t) {
            // Every title runs 3:30 and carries its own number t, which starts at 1 and not at 0.
            auto lied = std::make_unique<TLied>("Titel " + std::to_string(t), "Interpret", 3, 30, t, "");
            cd->AddLied(lied);
        }
        // A refused medium would leave the collection smaller than its callers count on, so the
        // whole result is given up and they see null.
        if (s->Insert(cd) != TEinfuegen::Eingefuegt)
            return nullptr;
    }
    return s;
}
// Exit codes of a child that runs as a user without privileges.
constexpr int KeinNutzer = 77;

// Runs Aufgabe in a child process as "nobody" when the tests run as root (as
// they do in CI), so that file permissions count; returns its exit code.
template<typename F>
int AlsNutzer(F Aufgabe)
{
    // The child gets a copy of the parent's memory. What Aufgabe changes in variables is lost when
    // it ends; files and the exit code are what reaches the parent.
    const pid_t pid = ::fork();
    if (pid == 0) {
        // The order matters: once the user ID is given up, the process may no longer change its
        // groups. Setting real, effective and saved IDs together leaves no way back to root.
        // Without root at the start nothing is switched and Aufgabe runs as the present user.
        if (::geteuid() == 0
            && (::setgroups(0, nullptr) != 0 || ::setresgid(65534, 65534, 65534) != 0
                || ::setresuid(65534, 65534, 65534) != 0))
            ::_exit(KeinNutzer);
        ::_exit(Aufgabe());
    }
    int status = 0;
    // A child that could not be started or was ended by a signal gives -1, which matches none of
    // the codes the tasks return. WEXITSTATUS has a meaning only after WIFEXITED.
    if (pid < 0 || ::waitpid(pid, &status, 0) != pid || !WIFEXITED(status))
        return -1;
    return WEXITSTATUS(status);
}

} // namespace

// Qt Test runs the private slots in the order of their declaration, kaputteDateien once for each
// row of kaputteDateien_data. A failed check returns from its slot at once, so whatever a test
// changes for the whole process must be put back before the next check.
class TestSammlungsdatei : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls initTestCase before the first test, so the record types are registered by the
    // time a file is read.
    void initTestCase() { RegisterTypes(); }
    void leereSammlung();
    void eineCD();
    void kriterienUndReihenfolgeBleiben();
    void fremdeWerteBleiben();
    void deltaUnterEinsWaechstTrotzdem();
    void kaputteDateien_data();
    void kaputteDateien();
    void ohneTitel();
    void groessteSammlung();
    void langeTexteUeberFenstergrenzen();
    void dateiFehlt();
    void langerDateiname();
    void misslungenesSpeichernLaesstAlteDatei();
    void schreibgeschuetztesZielBleibt();
    void fremdeDateiBleibt();
    void haengenderLinkFuehrtZumZiel();
    void keineGewoehnlicheDateiWirdNichtGelesen();
};

void TestSammlungsdatei::leereSammlung()
{
    // Limit 1 and Delta 1 are the two values that follow the count in LeereSammlung.
    const TCDSammlung neu(1, 1);
    QCOMPARE(Schreib(neu), LeereSammlung);
    auto gelesen = Lies(LeereSammlung);
    QVERIFY(gelesen);
    QCOMPARE(gelesen->Count(), 0);
    QVERIFY(gelesen->Kriterien() == TSortKriterien::Standard());
}

void TestSammlungsdatei::eineCD()
{
    TCDSammlung s;
    // The medium is made with zero times, yet both time fields in EineCD hold CD00, 205 seconds: 3
    // * 60 + 25 from its one title.
    auto cd = std::make_unique<TCD>(3, 1, "Live", "Band", 0, 0, 0, 0, "Radio", 0, false, "");
    auto lied = std::make_unique<TLied>("Intro", "Band", 3, 25, 1, "");
    cd->AddLied(lied);
    cd->SetBilddatei("");
    s.Insert(cd);
    // The size is compared first, since a field too many or too few is easier to see from a number
    // than from two long byte strings.
    QCOMPARE(Schreib(s).size(), 82);
    QCOMPARE(Schreib(s), EineCD);
    auto gelesen = Lies(EineCD);
    QVERIFY(gelesen);
    QCOMPARE(Schreib(*gelesen), EineCD);
    QCOMPARE(gelesen->At(0)->GetTitelliste().At(0)->GetLiedTitel(), std::string("Intro"));
}

void TestSammlungsdatei::kriterienUndReihenfolgeBleiben()
{
    TCDSammlung s;
    // Inserted as B, C, A, so that neither the order of insertion nor an ascending sort could pass
    // for the descending one expected below.
    for (const char *titel : {"B", "C", "A"}) {
        auto cd = std::make_unique<TCD>(3, 1, titel, "X", 0, 0, 10, 0, "", 0, false, "");
        s.Insert(cd);
    }
    TSortKriterien k = TSortKriterien::Standard();
    k.Paare[0] = {sk_Titel, Absteigend};
    k.Paare[1] = {sk_Interpret, Aufsteigend};
    s.SetKriterien(k);
    auto gelesen = Lies(Schreib(s));
    QVERIFY(gelesen);
    QVERIFY(gelesen->Kriterien() == k);
    // Descending by title gives C, B, A; the first and the last place settle the middle one.
    QCOMPARE(gelesen->At(0)->GetCDTitel(), std::string("C"));
    QCOMPARE(gelesen->At(2)->GetCDTitel(), std::string("A"));
}

void TestSammlungsdatei::fremdeWerteBleiben()
{
    // Out of order, a Gemischt byte of 5, a tape shorter than its playing
    // time, Limit and Delta of its own: all of it comes back unchanged.
    QByteArray datei = Hex("02000A000300");
    // Each piece starts with the length of the text: 0500 and five bytes for "Zzzzz", 0100 and one
    // byte for "A". The larger title stands first, so a reader that sorted while loading would be
    // found out. In the record below, 1000 and 2000 are a tape of 16 seconds and a playing time of
    // 32.
    for (const char *titel : {"0500"
                              "5A7A7A7A7A",
             "0100"
             "41"}) {
        datei += Hex("EC03"
                     "0403")
            + Hex(titel)
            + Hex("0000"
                  "000007000200"
                  "00"
                  "1000"
                  "2000"
                  "0000"
                  "0305"
                  "0000"
                  "0000");
    }
    // Seven sort pairs again, among them 0000 and 0909, which the standard criteria do not
    // contain. They too must come back as they were.
    datei += Hex("00"
                 "0202010105010000090903020602");
    auto gelesen = Lies(datei);
    QVERIFY(gelesen);
    QCOMPARE(gelesen->At(0)->GetCDTitel(), std::string("Zzzzz"));
    QCOMPARE(int(gelesen->Limit()), 10);
    QCOMPARE(Schreib(*gelesen), datei);
}

void TestSammlungsdatei::deltaUnterEinsWaechstTrotzdem()
{
    QByteArray datei = LeereSammlung;
    // Offsets 2 and 4 are the low bytes of Limit and Delta; the high byte of Limit is zero
    // already. FEFF read low byte first is 0xFFFE, which is -2 as a signed 16-bit number.
    datei[2] = 0; // Limit 0
    datei[4] = '\xFE';
    datei[5] = '\xFF'; // Delta -2
    auto s = Lies(datei);
    QVERIFY(s);
    for (const char *titel : {"A", "B"}) {
        auto cd = std::make_unique<TCD>(3, 1, titel, "X", 0, 0, 10, 0, "", 0, false, "");
        // With Limit 0 the first insert already needs room, and adding a Delta of -2 would never
        // make any. The second insert shows that growth goes on.
        QCOMPARE(s->Insert(cd), TEinfuegen::Eingefuegt);
    }
    QCOMPARE(int(s->Delta()), -2);
    // Bytes 4 and 5 hold Delta: growing must not have replaced the odd value by a usable one.
    QCOMPARE(Schreib(*s).mid(4, 2), Hex("FEFF"));
}

void TestSammlungsdatei::kaputteDateien_data()
{
    QTest::addColumn<QByteArray>("datei");
    QTest::newRow("empty file") << QByteArray();
    // The full sample has 21 bytes, so just the direction of the last sort pair is lost.
    QTest::newRow("one byte short") << LeereSammlung.left(20);
    // Byte 39 is the first letter of the title's "Band", so the cut falls inside a text whose
    // length says four.
    QTest::newRow("record cut off") << EineCD.left(40);
    QByteArray falscherTyp = EineCD;
    falscherTyp[6] = '\xED'; // a title where a medium belongs
    QTest::newRow("wrong record type") << falscherTyp;
    QByteArray falscherTitelTyp = EineCD;
    // Offset 28 is where the title record starts; EC turns its type ED03 into EC03, that of a
    // medium.
    falscherTitelTyp[28] = '\xEC';
    QTest::newRow("wrong title type") << falscherTitelTyp;
    QByteArray leererPlatz = LeereSammlung;
    // The count says one and a type number of zero stands where the medium would begin, with
    // nothing of a record after it.
    leererPlatz[0] = 1;
    leererPlatz.insert(6, Hex("0000"));
    QTest::newRow("empty slot") << leererPlatz;
    QTest::newRow("unregistered type") << Hex("010001000100"
                                              "3930")
            + LeereSammlung.mid(6);
    // FFFF is -1 as a signed 16-bit count.
    QTest::newRow("negative count") << Hex("FFFF01000100") + LeereSammlung.mid(6);
    // FD3F is 0x3FFD, 16381: one above the largest collection.
    QTest::newRow("count above 16380") << Hex("FD3F01000100") + LeereSammlung.mid(6);
    // FC3F is 0x3FFC, 16380: the number itself is allowed, but only 15 bytes follow it.
    QTest::newRow("count the file cannot hold") << Hex("FC3F01000100") + LeereSammlung.mid(6);
    QByteArray langerText = EineCD;
    // Offset 10 is the length of the medium's title, 4 in the sample.
    langerText.replace(10, 2, Hex("1227")); // 10002 characters
    QTest::newRow("text above 10001") << langerText;
    QByteArray titelZahl = EineCD;
    // Offset 22 is the number of titles. FF7F is 32767, the largest signed 16-bit value, so a
    // check for negative numbers alone would let it pass.
    titelZahl.replace(22, 2, Hex("FF7F"));
    QTest::newRow("title count beyond the file") << titelZahl;
}

void TestSammlungsdatei::kaputteDateien()
{
    QFETCH(QByteArray, datei);
    QVERIFY(!Lies(datei));
    // Titles that are not kept are read and checked all the same.
    QVERIFY(!Lies(datei, TLadeUmfang::OhneTitel));
}

void TestSammlungsdatei::ohneTitel()
{
    // The titles are stepped over, not stored, so the reader still has to find the fields that lie
    // behind them, Quelle among them.
    const auto s = Lies(EineCD, TLadeUmfang::OhneTitel);
    QVERIFY(s);
    QCOMPARE(s->Count(), 1);
    const TCD &cd = *s->At(0);
    QCOMPARE(cd.GetCDTitel(), std::string("Live"));
    QCOMPARE(cd.GetQuelle(), std::string("Radio"));
    // The 205 seconds come from the medium's own field in the file; a sum over the title list,
    // which is empty here, would give 0.
    QCOMPARE(int(cd.GetSpieldauer().InSekunden()), 205);
    QCOMPARE(cd.GetTitelliste().Count(), 0);

    // Such a collection is never written back: the file keeps its titles.
    QTemporaryDir dir;
    const std::string pfad = (dir.path() + "/eine.CDs").toStdString();
    QCOMPARE(SpeichereSammlung(pfad, *Lies(EineCD)), TSpeicherErgebnis::Ok);
    std::unique_ptr<TCDSammlung> gelesen;
    QCOMPARE(LadeSammlung(pfad, gelesen, nullptr, TLadeUmfang::OhneTitel), TLadeErgebnis::Ok);
    // The refusal must come before the target is touched, which the next line proves by its bytes.
    QCOMPARE(SpeichereSammlung(pfad, *gelesen), TSpeicherErgebnis::Schreibfehler);
    QCOMPARE(Inhalt(QString::fromStdString(pfad)), EineCD);
}

void TestSammlungsdatei::groessteSammlung()
{
    auto s = GrossteSammlung();
    QVERIFY(s);
    auto voll = std::make_unique<TCD>(3, 1, "Eine zu viel", "X", 0, 0, 1, 0, "", 0, false, "");
    // The collection holds MaxCollectionSize media, so one more must be refused with a result of
    // its own and not be mistaken for a duplicate.
    QCOMPARE(s->Insert(voll), TEinfuegen::Voll);
    const QByteArray bytes = Schreib(*s);
    auto gelesen = Lies(bytes);
    QVERIFY(gelesen);
    QCOMPARE(gelesen->Count(), MaxCollectionSize);
    QCOMPARE(Schreib(*gelesen), bytes);
    // Into a file it goes out through a buffer as it is made, and from a
    // file it comes in through a window: the same bytes across every seam.
    QTemporaryDir dir;
    const std::string pfad = (dir.path() + "/gross.CDs").toStdString();
    QCOMPARE(SpeichereSammlung(pfad, *gelesen), TSpeicherErgebnis::Ok);
    QCOMPARE(Inhalt(QString::fromStdString(pfad)), bytes);
    // The checksum of a collection is that of the bytes it would be saved as, whether or not they
    // are ever put together in memory.
    QCOMPARE(PruefsummeDerSammlung(*gelesen), TPruefsumme::Von(bytes.toStdString()));
    std::unique_ptr<TCDSammlung> ausDatei;
    QCOMPARE(LadeSammlung(pfad, ausDatei), TLadeErgebnis::Ok);
    QCOMPARE(Schreib(*ausDatei), bytes);
}

void TestSammlungsdatei::langeTexteUeberFenstergrenzen()
{
    // Titles of the longest texts a file may hold (only a foreign file has
    // them), their lengths varied so that texts fall on every place of the
    // reading window's refills.
    TOutStream s;
    constexpr int Medien = 12;
    // The header by hand: count and Limit are both 12, Delta is 1. The order of the writes below
    // has to follow the file format field by field, because the last check compares the whole
    // stream.
    s.WriteI16(Medien);
    s.WriteI16(Medien);
    s.WriteI16(1);
    // A text is its 16-bit length followed by its bytes, without an end mark; length 0 writes just
    // the two length bytes.
    const auto text = [&s](std::size_t Laenge, char Zeichen) {
        s.WriteU16(static_cast<std::uint16_t>(Laenge));
        s.WriteBytes(std::string(Laenge, Zeichen));
    };
    for (int m = 0; m < Medien; ++m) {
        s.WriteU16(TCDObjType);
        s.WriteU8(3);
        s.WriteU8(1);
        text(20 + m, 'M');
        text(7, 'I');
        s.WriteI16(3);
        s.WriteI16(3);
        s.WriteI16(1);
        for (int t = 0; t < 3; ++t) {
            s.WriteU16(TLiedObjType);
            // Taken at m = 11 and t = 2, this text is 613 * 11 + 7 * 2 = 6757 characters below the
            // limit, the next 62 and the last one 11. At m = 0 and t = 0 all three have the full
            // length.
            text(MaxTextLaenge - static_cast<std::size_t>(613 * m + 7 * t), char('a' + t));
            text(MaxTextLaenge - static_cast<std::size_t>(31 * t), 'b');
            s.WriteU16(60);
            s.WriteU16(static_cast<std::uint16_t>(t + 1));
            text(MaxTextLaenge - static_cast<std::size_t>(m), 'c');
        }
        s.WriteU8(0);
        // Three titles of 60 seconds make 180, put in both time fields.
        s.WriteU16(180);
        s.WriteU16(180);
        text(0, 0);
        s.WriteU8(0);
        s.WriteU8(0);
        text(0, 0);
        text(0, 0);
    }
    s.WriteU8(0);
    for (const TSortPaar &p : TSortKriterien::Standard().Paare) {
        s.WriteU8(p.Schluessel);
        s.WriteU8(p.Richtung);
    }
    QTemporaryDir dir;
    const QString pfad = dir.path() + "/lang.CDs";
    QFile f(pfad);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(s.Daten().data(), qint64(s.Daten().size()));
    // Closing flushes what QFile still buffers; the load below opens the file by its name and
    // would otherwise find it short.
    f.close();
    std::unique_ptr<TCDSammlung> gelesen;
    QCOMPARE(LadeSammlung(pfad.toStdString(), gelesen), TLadeErgebnis::Ok);
    // The last long text of the file: any slip of the window before it would have shifted its
    // length or its letters.
    QCOMPARE(gelesen->At(Medien - 1)->GetTitelliste().At(2)->LiedKommentarView(),
        std::string(MaxTextLaenge - (Medien - 1), 'c'));
    QCOMPARE(SchreibeSammlung(*gelesen), s.Daten());
}

void TestSammlungsdatei::dateiFehlt()
{
    QTemporaryDir dir;
    std::unique_ptr<TCDSammlung> s = std::make_unique<TCDSammlung>();
    // Kept for comparing addresses: a failed load must leave the caller's collection in place and
    // not swap in an empty one.
    const TCDSammlung *vorher = s.get();
    QCOMPARE(LadeSammlung((dir.path() + "/fehlt.CDs").toStdString(), s), TLadeErgebnis::NichtLesbar);
    QCOMPARE(LadeSammlung(dir.path().toStdString(), s), TLadeErgebnis::NichtLesbar);
    QCOMPARE(s.get(), vorher);
    QFile kaputt(dir.path() + "/kaputt.CDs");
    QVERIFY(kaputt.open(QIODevice::WriteOnly));
    kaputt.write(LeereSammlung.left(20));
    kaputt.close();
    // A file that opens but breaks off is a different result from one that cannot be opened.
    QCOMPARE(LadeSammlung(kaputt.fileName().toStdString(), s), TLadeErgebnis::Lesefehler);
    QCOMPARE(s.get(), vorher);
}

void TestSammlungsdatei::langerDateiname()
{
    QTemporaryDir dir;
    // 255 characters: the longest name a folder takes.
    const std::string name = dir.path().toStdString() + "/" + std::string(251, 'n') + ".CDs";
    // 251 letters and ".CDs" fill the 255, so a temporary file named after the target plus an
    // ending would not fit.
    QCOMPARE(SpeichereSammlung(name, TCDSammlung()), TSpeicherErgebnis::Ok);
    std::unique_ptr<TCDSammlung> s;
    QCOMPARE(LadeSammlung(name, s), TLadeErgebnis::Ok);
    // Hidden files are counted as well, so a temporary file left in the folder would make it two.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
}

void TestSammlungsdatei::misslungenesSpeichernLaesstAlteDatei()
{
    QTemporaryDir dir;
    const QString pfad = dir.path() + "/alt.CDs";
    QCOMPARE(SpeichereSammlung(pfad.toStdString(), *Lies(EineCD)), TSpeicherErgebnis::Ok);
    QFile::setPermissions(pfad, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup);

    // A file size limit makes the write fail, even for root.
    std::signal(SIGXFSZ, SIG_IGN);
    // With SIGXFSZ ignored, a write past the limit fails with an error instead of ending the test
    // process.
    rlimit alt{};
    getrlimit(RLIMIT_FSIZE, &alt);
    rlimit eng = alt;
    // Lowers just the soft limit; the hard one stays, so the old value can be set again without
    // privileges. 64 bytes are far less than the large collection needs.
    eng.rlim_cur = 64;
    setrlimit(RLIMIT_FSIZE, &eng);
    auto gross = GrossteSammlung();
    const TSpeicherErgebnis e = SpeichereSammlung(pfad.toStdString(), *gross);
    // Put back before the first check, because a failed check leaves the function and the limit
    // would then hit the tests that follow.
    setrlimit(RLIMIT_FSIZE, &alt);

    QCOMPARE(e, TSpeicherErgebnis::Schreibfehler);
    QCOMPARE(QByteArray(Meldung(e)), QByteArray("Fehler beim Schreiben der Datei."));
    QFile f(pfad);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), EineCD);
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
    // A successful save keeps the permissions of the file it replaces.
    QCOMPARE(SpeichereSammlung(pfad.toStdString(), TCDSammlung()), TSpeicherErgebnis::Ok);
    // Qt reports the rights of the current user in the User flags beside those of the owner, hence
    // both kinds for a file of mode 0640.
    QCOMPARE(QFile::permissions(pfad),
        QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadUser | QFile::WriteUser);
    // Without its folder the file cannot even be begun, which is reported apart from a write that
    // fails midway.
    QCOMPARE(SpeichereSammlung((dir.path() + "/fehlt/x.CDs").toStdString(), TCDSammlung()),
        TSpeicherErgebnis::NichtErstellbar);
}

void TestSammlungsdatei::schreibgeschuetztesZielBleibt()
{
    // The folder may be written, the file itself not: the save is refused
    // before anything is renamed over it.
    QTemporaryDir dir;
    // Qt keeps one hex digit each for owner, user, group and others, so 0x7777 is mode 0777.
    // QTemporaryDir makes its folder for the owner alone, and "nobody" could not enter it.
    QVERIFY(QFile::setPermissions(dir.path(), QFileDevice::Permissions(0x7777)));
    const std::string pfad = (dir.path() + "/nur-lesen.CDs").toStdString();
    // The checks inside are plain returns, since a failed QCOMPARE in the child would not reach
    // the parent: 1 means the preparation failed, 2 that the second save was not refused.
    const int code = AlsNutzer([&] {
        if (::access(dir.path().toLocal8Bit().constData(), W_OK | X_OK) != 0)
            return KeinNutzer;
        if (SpeichereSammlung(pfad, *Lies(EineCD)) != TSpeicherErgebnis::Ok || ::chmod(pfad.c_str(), 0444) != 0)
            return 1;
        if (SpeichereSammlung(pfad, TCDSammlung()) != TSpeicherErgebnis::NichtErstellbar)
            return 2;
        return 0;
    });
    if (code == KeinNutzer)
        QSKIP("no unprivileged user can reach the temporary folder");
    QCOMPARE(code, 0);
    QCOMPARE(Inhalt(QString::fromStdString(pfad)), EineCD);
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
}

void TestSammlungsdatei::fremdeDateiBleibt()
{
    if (::geteuid() != 0)
        QSKIP("needs a file of another user, which only root can make here");
    QTemporaryDir dir;
    QVERIFY(QFile::setPermissions(dir.path(), QFileDevice::Permissions(0x7777)));
    const QString pfad = dir.path() + "/fremd.CDs";
    QCOMPARE(SpeichereSammlung(pfad.toStdString(), *Lies(EineCD)), TSpeicherErgebnis::Ok);
    // 0x6644 is mode 0644: others may read the file but not write it, while the folder would let
    // them rename over it.
    QVERIFY(QFile::setPermissions(pfad, QFileDevice::Permissions(0x6644)));
    const int code = AlsNutzer([&] {
        if (::access(dir.path().toLocal8Bit().constData(), W_OK | X_OK) != 0)
            return KeinNutzer;
        return SpeichereSammlung(pfad.toStdString(), TCDSammlung()) == TSpeicherErgebnis::NichtErstellbar ? 0 : 1;
    });
    if (code == KeinNutzer)
        QSKIP("no unprivileged user can reach the temporary folder");
    QCOMPARE(code, 0);
    QCOMPARE(Inhalt(pfad), EineCD);
    struct stat st;
    QCOMPARE(::stat(pfad.toLocal8Bit().constData(), &st), 0);
    // A replacement made by the child would belong to user 65534.
    QCOMPARE(int(st.st_uid), 0);
}

void TestSammlungsdatei::haengenderLinkFuehrtZumZiel()
{
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkdir("echt"));
    const QString link = dir.path() + "/link.CDs";
    // The link is relative, so its target is found from the link's own folder and not from the
    // working directory. "echt" exists, ziel.CDs does not yet.
    QVERIFY(QFile::link("echt/ziel.CDs", link));
    QCOMPARE(SpeichereSammlung(link.toStdString(), *Lies(EineCD)), TSpeicherErgebnis::Ok);
    // A rename onto the link itself would have put a plain file in its place and left "echt"
    // empty.
    QVERIFY(QFileInfo(link).isSymLink());
    QCOMPARE(Inhalt(dir.path() + "/echt/ziel.CDs"), EineCD);
    // A chain of links is followed to its end, a loop refused.
    const QString kette = dir.path() + "/kette.CDs";
    QVERIFY(QFile::link(link, kette));
    QCOMPARE(SpeichereSammlung(kette.toStdString(), TCDSammlung()), TSpeicherErgebnis::Ok);
    QCOMPARE(Inhalt(dir.path() + "/echt/ziel.CDs"), LeereSammlung);
    // Each of the two links names the other, so no file is ever reached.
    QVERIFY(QFile::link("schleife2", dir.path() + "/schleife1"));
    QVERIFY(QFile::link("schleife1", dir.path() + "/schleife2"));
    QCOMPARE(SpeichereSammlung((dir.path() + "/schleife1").toStdString(), TCDSammlung()),
        TSpeicherErgebnis::NichtErstellbar);
    QVERIFY(QFileInfo(dir.path() + "/schleife1").isSymLink());
}

void TestSammlungsdatei::keineGewoehnlicheDateiWirdNichtGelesen()
{
    // Opening a FIFO with no writer would wait for ever.
    QTemporaryDir dir;
    const QByteArray fifo = (dir.path() + "/fifo.CDs").toLocal8Bit();
    QCOMPARE(::mkfifo(fifo.constData(), 0600), 0);
    std::unique_ptr<TCDSammlung> s;
    QCOMPARE(LadeSammlung(fifo.toStdString(), s), TLadeErgebnis::NichtLesbar);
    // A device opens without waiting and reads as empty, yet it is refused as unreadable like the
    // FIFO and not reported as a damaged file.
    QCOMPARE(LadeSammlung("/dev/null", s), TLadeErgebnis::NichtLesbar);
    QVERIFY(!s);
    QCOMPARE(QByteArray(Meldung(TLadeErgebnis::NichtLesbar)), QByteArray("Datei kann nicht gelesen werden!"));
}

// APPLESS makes a main without an application object, which these tests do not need. The moc file
// is included below because a class with Q_OBJECT is defined in this source file.
QTEST_APPLESS_MAIN(TestSammlungsdatei)
#include "tst_sammlungsdatei.moc"

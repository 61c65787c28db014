// HULLSPEC.DAT: where each record and field lies, how its numbers and name
// decode, and the two hulls that are always named anew.

#include "gamedata/code_page.h"
#include "gamedata/hull_record.h"

#include "game_folder.h"
#include "gamedata_checks.h"

#include <QTest>

#include <array>

using checks::Bytes;
using checks::ErrorOf;
using checks::Q;
using gamedata::HullRecord;

namespace {

// The fifteen numbers of a record in the order the file holds them.
std::array<std::int16_t, 15> FieldsInFileOrder(const HullRecord& r) {
    // The only caller gives all fifteen fields the same value, so two members swapped here would
    // pass unnoticed; everyFieldLandsInItsMember is what ties each member to its offset.
    return {r.Picture,   r.Unused,      r.Tritanium, r.Duranium,    r.Molybdenum,
            r.FuelTank,  r.CrewSize,    r.Engines,   r.Mass,        r.TechLevel,
            r.CargoRoom, r.FighterBays, r.TorpTubes, r.BeamWeapons, r.HullCost};
}

// A value whose two bytes both tell the offset it was written at.
std::int16_t MarkOf(std::size_t offset) {
    // Addition binds tighter than the shift, and the shift tighter than the or, so offset 30
    // (0x1E) gives 0x5E1E, or 24094. The largest offset used is 58, which gives 0x7A3A, so the
    // marks stay positive and no two offsets share one.
    return static_cast<std::int16_t>((offset + 0x40) << 8 | offset);
}

// The span takes the caller's word for the length: with fewer than 60 bytes the decoder would read
// past their end. Both callers build exactly 60.
HullRecord RecordFrom(const std::vector<std::byte>& bytes) {
    return gamedata::DecodeHullRecord(std::span<const std::byte, 60>(bytes.data(), 60));
}

// Counts characters after decoding, not bytes. Text longer than 30 comes back uncut, since
// leftJustified truncates only when asked to.
QString Padded(const QString& text) {
    return text.leftJustified(30, u' ');
}

// The record a standard folder holds for hull n, as the programs read it.
HullRecord StandardRecord(int n) {
    // The name is taken as the fixture has it, without the replacement that hulls 65 and 88 get
    // when loaded, so a test that compares one of those two has to set Name itself. It is read as
    // UTF-8 here but through the code page by the loader, so the two agree for ASCII names only.
    const fixture::Hull h = fixture::StandardHull(n);
    HullRecord r;
    r.Name = Padded(QString::fromStdString(h.name)).toStdU16String();
    r.Picture = h.picture;
    r.Unused = h.unused;
    r.Tritanium = h.tritanium;
    r.Duranium = h.duranium;
    r.Molybdenum = h.molybdenum;
    r.FuelTank = h.fuelTank;
    r.CrewSize = h.crewSize;
    r.Engines = h.engines;
    r.Mass = h.mass;
    r.TechLevel = h.techLevel;
    r.CargoRoom = h.cargoRoom;
    r.FighterBays = h.fighterBays;
    r.TorpTubes = h.torpTubes;
    r.BeamWeapons = h.beamWeapons;
    r.HullCost = h.hullCost;
    return r;
}

// Hull n sits at index n - 1, which is why the tests below subtract one before they change a name.
std::vector<fixture::Hull> StandardHulls() {
    std::vector<fixture::Hull> hulls;
    for (int n = 1; n <= gamedata::kHullCount; ++n) {
        hulls.push_back(fixture::StandardHull(n));
    }
    return hulls;
}

} // namespace

// Qt Test runs the private slots in the order declared, and a slot with a _data partner once for
// each row that partner adds. The tests share no members: each builds its own game folder or
// bytes, so they can be run singly.
class HullFileTest : public QObject {
    Q_OBJECT

private slots:
    void everyFieldLandsInItsMember();
    void recordsLieOneAfterAnother_data();
    void recordsLieOneAfterAnother();
    void numbersAreSignedLittleEndian_data();
    void numbersAreSignedLittleEndian();
    void namesKeepAllThirtyCharacters_data();
    void namesKeepAllThirtyCharacters();
    void codePage_data();
    void codePage();
    void codePageKeepsLatin1OutsideTheHighControls();
    void correctedNames_data();
    void correctedNames();
    void otherNamesAreNotCorrected_data();
    void otherNamesAreNotCorrected();
    void allHullsAtOnce();
    void allHullsNeedTheWholeFile_data();
    void allHullsNeedTheWholeFile();
};

// Every field holds a different mark, so a member read from the wrong offset, or with its bytes
// swapped, fails on its own line and shows where its value came from.
void HullFileTest::everyFieldLandsInItsMember() {
    // Written byte by byte: the name, then each field holding its own offset.
    const QByteArray name = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcd";
    std::vector<std::byte> bytes = Bytes(name);
    // Fifteen fields from 30 to 58, low byte first: offset 30 is written as 1E 5E and must read as
    // 0x5E1E, the value MarkOf gives.
    for (std::size_t offset = 30; offset < 60; offset += 2) {
        bytes.push_back(static_cast<std::byte>(offset));
        bytes.push_back(static_cast<std::byte>(offset + 0x40));
    }
    // Also guards RecordFrom, which needs 60 bytes: a failed QCOMPARE leaves the test before the
    // span is made.
    QCOMPARE(bytes.size(), std::size_t{60});

    const fixture::GameFolder game;
    game.write("HULLSPEC.DAT", bytes);
    const HullRecord fromFile = gamedata::LoadHull(game.dataDir(), 1);

    for (const HullRecord& r : {RecordFrom(bytes), fromFile}) {
        QCOMPARE(Q(r.Name), QString::fromLatin1(name));
        QCOMPARE(r.Picture, MarkOf(30));
        QCOMPARE(r.Unused, MarkOf(32));
        QCOMPARE(r.Tritanium, MarkOf(34));
        QCOMPARE(r.Duranium, MarkOf(36));
        QCOMPARE(r.Molybdenum, MarkOf(38));
        QCOMPARE(r.FuelTank, MarkOf(40));
        QCOMPARE(r.CrewSize, MarkOf(42));
        QCOMPARE(r.Engines, MarkOf(44));
        QCOMPARE(r.Mass, MarkOf(46));
        QCOMPARE(r.TechLevel, MarkOf(48));
        QCOMPARE(r.CargoRoom, MarkOf(50));
        QCOMPARE(r.FighterBays, MarkOf(52));
        QCOMPARE(r.TorpTubes, MarkOf(54));
        QCOMPARE(r.BeamWeapons, MarkOf(56));
        QCOMPARE(r.HullCost, MarkOf(58));
    }
}

// Hull n starts at byte (n - 1) * 60: hull 2 at 60, hull 52 at 3060, hull 105 at 6240.
void HullFileTest::recordsLieOneAfterAnother_data() {
    QTest::addColumn<int>("hull");

    QTest::newRow("first record, bytes 0-59") << 1;
    QTest::newRow("second record") << 2;
    QTest::newRow("a middle record") << 52;
    QTest::newRow("last record, from byte 6240") << 105;
}

void HullFileTest::recordsLieOneAfterAnother() {
    QFETCH(int, hull);
    const fixture::GameFolder game;
    game.writeHulls(StandardHulls());

    const HullRecord record = gamedata::LoadHull(game.dataDir(), static_cast<std::int16_t>(hull));

    const HullRecord expected = StandardRecord(hull);
    // Name and Picture are compared first because a failed QCOMPARE prints both values, while the
    // check of the whole record can only say that something differs.
    QCOMPARE(Q(record.Name), Q(expected.Name));
    QCOMPARE(record.Picture, expected.Picture);
    QVERIFY(record == expected);
}

// The expected value is low + high * 256, less 65536 when the high byte is 0x80 or more: 0x2E and
// 0xFB give 46 + 64256 = 64302, and 64302 - 65536 = -1234.
void HullFileTest::numbersAreSignedLittleEndian_data() {
    QTest::addColumn<int>("low");
    QTest::addColumn<int>("high");
    QTest::addColumn<int>("expected");

    QTest::newRow("all bits set is -1") << 0xFF << 0xFF << -1;
    QTest::newRow("only the sign bit is -32768") << 0x00 << 0x80 << -32768;
    QTest::newRow("largest positive") << 0xFF << 0x7F << 32767;
    QTest::newRow("low byte first") << 0x34 << 0x12 << 0x1234;
    QTest::newRow("high byte alone") << 0x00 << 0x01 << 256;
    QTest::newRow("negative with both bytes") << 0x2E << 0xFB << -1234;
}

void HullFileTest::numbersAreSignedLittleEndian() {
    QFETCH(int, low);
    QFETCH(int, high);
    QFETCH(int, expected);

    // Thirty blanks stand where the name goes, so that the first number starts at byte 30 and the
    // buffer ends at 60.
    std::vector<std::byte> bytes = checks::Filled(30, ' ');
    for (int field = 0; field < 15; ++field) {
        bytes.push_back(static_cast<std::byte>(low));
        bytes.push_back(static_cast<std::byte>(high));
    }

    const std::array<std::int16_t, 15> fields = FieldsInFileOrder(RecordFrom(bytes));
    for (std::size_t i = 0; i < fields.size(); ++i) {
        QCOMPARE(int{fields[i]}, expected);
    }
}

void HullFileTest::namesKeepAllThirtyCharacters_data() {
    QTest::addColumn<QByteArray>("fileName"); // padded with blanks to 30 bytes in the file
    QTest::addColumn<QString>("expected");

    QTest::newRow("thirty non-blank bytes come back whole")
        << QByteArray("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123") << "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123";
    QTest::newRow("short name keeps its trailing blanks")
        << QByteArray("NOVA LANCE") << Padded("NOVA LANCE");
    QTest::newRow("leading blanks kept") << QByteArray("  NOVA") << Padded("  NOVA");
    QTest::newRow("all blank") << QByteArray() << Padded("");
    QTest::newRow("Windows-1252 letters")
        << QByteArray("\x80\xE9\x81\x9F")
        << Padded(QString() + QChar(0x20AC) + QChar(0x00E9) + QChar(0x0081) + QChar(0x0178));
    QTest::newRow("code page bytes inside a name")
        << QByteArray("CAF\xC9 ") + QByteArray("\x96 ZONE")
        << Padded(QString("CAF") + QChar(0x00C9) + " " + QChar(0x2013) + " ZONE");
    // The length is given because the constructor from a plain string would stop at the first NUL
    // and drop what follows.
    QTest::newRow("a NUL inside reads as a blank, nothing after it lost")
        << QByteArray("NUL\0IN", 6) << Padded("NUL IN");
    // Four letters and 26 NULs fill the thirty bytes, so no room is left for the fixture to add
    // blanks, and those expected must come from the reading side.
    QTest::newRow("padded with NULs reads as padded with blanks")
        << QByteArray("NOVA") + QByteArray(26, '\0') << Padded("NOVA");
    QTest::newRow("NULs first") << QByteArray("\0\0NOVA", 6) << Padded("  NOVA");
}

void HullFileTest::namesKeepAllThirtyCharacters() {
    QFETCH(QByteArray, fileName);
    QFETCH(QString, expected);

    // Hull 3 is changed because it is neither 65 nor 88, whose names are replaced, and because it
    // has records before it: its name lies at bytes 120 to 149.
    std::vector<fixture::Hull> hulls = {fixture::StandardHull(1), fixture::StandardHull(2),
                                        fixture::StandardHull(3)};
    hulls[2].name = fileName.toStdString();
    const fixture::GameFolder game;
    game.writeHulls(hulls);

    const QString name = Q(gamedata::LoadHull(game.dataDir(), 3).Name);

    QCOMPARE(name.size(), 30);
    QCOMPARE(name, expected);
}

void HullFileTest::codePage_data() {
    QTest::addColumn<int>("byte");
    QTest::addColumn<int>("expected");

    QTest::newRow("ASCII letter") << 0x41 << 0x0041;
    QTest::newRow("0x7F") << 0x7F << 0x007F;
    QTest::newRow("0x80 euro sign") << 0x80 << 0x20AC;
    // 0x81, 0x8D, 0x8F, 0x90 and 0x9D have no character in Windows-1252; each must keep its own
    // number and not become a replacement character.
    QTest::newRow("0x81 undefined, kept") << 0x81 << 0x0081;
    QTest::newRow("0x8A S caron") << 0x8A << 0x0160;
    QTest::newRow("0x8D undefined, kept") << 0x8D << 0x008D;
    QTest::newRow("0x8F undefined, kept") << 0x8F << 0x008F;
    QTest::newRow("0x90 undefined, kept") << 0x90 << 0x0090;
    QTest::newRow("0x96 en dash") << 0x96 << 0x2013;
    QTest::newRow("0x99 trade mark") << 0x99 << 0x2122;
    QTest::newRow("0x9D undefined, kept") << 0x9D << 0x009D;
    QTest::newRow("0x9F Y diaeresis") << 0x9F << 0x0178;
    QTest::newRow("0xA0 no-break space") << 0xA0 << 0x00A0;
    QTest::newRow("0xE9 e acute") << 0xE9 << 0x00E9;
    QTest::newRow("0xFF y diaeresis") << 0xFF << 0x00FF;
}

void HullFileTest::codePage() {
    QFETCH(int, byte);
    QFETCH(int, expected);

    const std::array<std::byte, 1> bytes = {static_cast<std::byte>(byte)};
    const std::u16string text = gamedata::DecodeWindows1252(bytes);

    QCOMPARE(text.size(), std::size_t{1});
    QCOMPARE(int{text[0]}, expected);
}

void HullFileTest::codePageKeepsLatin1OutsideTheHighControls() {
    std::vector<std::byte> all;
    for (int b = 0; b < 256; ++b) {
        all.push_back(static_cast<std::byte>(b));
    }
    // One call over all 256 byte values must give one character each. Byte 0 has to come out as
    // U+0000, so the blank that a NUL turns into within a hull name is not made by this decoder.
    const std::u16string text = gamedata::DecodeWindows1252(all);

    QCOMPARE(text.size(), std::size_t{256});
    for (int b = 0; b < 256; ++b) {
        // Windows-1252 and Latin-1 differ only from 0x80 to 0x9F. For those bytes this loop merely
        // rules out ASCII; codePage checks a sample of exact values.
        if (b < 0x80 || b > 0x9F) {
            QCOMPARE(int{text[static_cast<std::size_t>(b)]}, b);
        } else {
            QVERIFY2(text[static_cast<std::size_t>(b)] > 0x7F, "a high byte became ASCII");
        }
    }
}

void HullFileTest::correctedNames_data() {
    QTest::addColumn<int>("hull");
    QTest::addColumn<QByteArray>("fileName");
    QTest::addColumn<QString>("expected");

    const QString guardian = "GUARDIAN CLASS DESTROYER      ";
    const QString topaz = "TOPAZ CLASS GUNBOAT           ";
    QTest::newRow("88, misspelt") << 88 << QByteArray("GUARDIAN CLASS DESTROYR") << guardian;
    QTest::newRow("88, blank") << 88 << QByteArray() << guardian;
    QTest::newRow("88, thirty bytes") << 88 << QByteArray(30, 'X') << guardian;
    // The hull's number picks the corrected name, not the text found: hull 88 gets its own name
    // even when the file gives it that of hull 65.
    QTest::newRow("88, the other hull's name")
        << 88 << QByteArray("TOPAZ CLASS GUNBOAT") << guardian;
    QTest::newRow("65, misspelt") << 65 << QByteArray("TOPAZ CLASS GUNBOT") << topaz;
    QTest::newRow("65, lower case") << 65 << QByteArray("topaz class gunboat") << topaz;
    QTest::newRow("65, already right") << 65 << QByteArray("TOPAZ CLASS GUNBOAT") << topaz;
}

void HullFileTest::correctedNames() {
    QFETCH(int, hull);
    QFETCH(QByteArray, fileName);
    QFETCH(QString, expected);
    QCOMPARE(expected.size(), 30);

    std::vector<fixture::Hull> hulls = StandardHulls();
    hulls[static_cast<std::size_t>(hull - 1)].name = fileName.toStdString();
    const fixture::GameFolder game;
    game.writeHulls(hulls);

    const HullRecord record = gamedata::LoadHull(game.dataDir(), static_cast<std::int16_t>(hull));

    QCOMPARE(Q(record.Name), expected);
    // Only the name is replaced; every number still comes from the file.
    HullRecord expectedRecord = StandardRecord(hull);
    // StandardRecord holds the fixture's name, so the loaded one, checked just above, is copied in
    // to take the name out of the comparison.
    expectedRecord.Name = record.Name;
    QVERIFY(record == expectedRecord);
}

void HullFileTest::otherNamesAreNotCorrected_data() {
    QTest::addColumn<int>("hull");

    // The neighbours 64, 66, 87 and 89 would catch a replacement that is off by one; 1 and 105 are
    // the ends of the file.
    QTest::newRow("1") << 1;
    QTest::newRow("64") << 64;
    QTest::newRow("66") << 66;
    QTest::newRow("87") << 87;
    QTest::newRow("89") << 89;
    QTest::newRow("105") << 105;
}

void HullFileTest::otherNamesAreNotCorrected() {
    QFETCH(int, hull);

    // Even a name like a corrected one stays as the file holds it.
    std::vector<fixture::Hull> hulls = StandardHulls();
    hulls[static_cast<std::size_t>(hull - 1)].name = "GUARDIAN CLASS DESTROYR";
    const fixture::GameFolder game;
    game.writeHulls(hulls);

    const HullRecord record = gamedata::LoadHull(game.dataDir(), static_cast<std::int16_t>(hull));

    QCOMPARE(Q(record.Name), Padded("GUARDIAN CLASS DESTROYR"));
}

void HullFileTest::allHullsAtOnce() {
    std::vector<fixture::Hull> hulls = StandardHulls();
    hulls[87].name = "GUARDIAN CLASS DESTROYR";
    hulls[64].name = "TOPAZ CLASS GUNBOT";
    hulls[0].name = "CAF\xC9 \x80 \x9C";
    hulls.push_back(fixture::StandardHull(106)); // past the 105 hulls: not read
    const fixture::GameFolder game;
    game.writeHulls(hulls);

    const std::vector<HullRecord> records = gamedata::LoadAllHulls(game.dataDir());

    QCOMPARE(records.size(), std::size_t{105});
    // Starts at 2 because hull 1 was given a name with bytes above 0x7F, which is compared on its
    // own after the loop.
    for (int hull = 2; hull <= 105; ++hull) {
        HullRecord expected = StandardRecord(hull);
        if (hull == 88) {
            expected.Name = Padded("GUARDIAN CLASS DESTROYER").toStdU16String();
        } else if (hull == 65) {
            expected.Name = Padded("TOPAZ CLASS GUNBOAT").toStdU16String();
        }
        QVERIFY2(records[static_cast<std::size_t>(hull - 1)] == expected,
                 qPrintable(QStringLiteral("hull %1").arg(hull)));
    }
    QCOMPARE(Q(records[0].Name), Padded(QString::fromUtf8("CAF\u00c9 \u20ac \u0153")));
    QCOMPARE(records[0].Mass, 6001);
}

void HullFileTest::allHullsNeedTheWholeFile_data() {
    QTest::addColumn<int>("records");
    QTest::addColumn<int>("extraBytes");
    QTest::addColumn<QString>("reason");
    QTest::addColumn<QString>("advice");

    // 105 records of 60 bytes make 6300. The row with 104 hulls and 59 bytes more comes to 6299,
    // one short, and its partial record must not be counted as a hull.
    const QString start = "file too short for all 105 hulls: it needs 6300 bytes and holds ";
    QTest::newRow("104 hulls") << 104 << 0 << start + "6240"
                               << "the file holds 104 hulls, 1 to 104";
    QTest::newRow("104 hulls and a part") << 104 << 59 << start + "6299"
                                          << "the file holds 104 hulls, 1 to 104";
    QTest::newRow("one hull") << 1 << 0 << start + "60"
                              << "the file holds 1 hull";
    QTest::newRow("empty") << 0 << 0 << start + "0"
                           << "the file holds no hull";
}

void HullFileTest::allHullsNeedTheWholeFile() {
    QFETCH(int, records);
    QFETCH(int, extraBytes);
    QFETCH(QString, reason);
    QFETCH(QString, advice);

    std::vector<fixture::Hull> hulls = StandardHulls();
    hulls.resize(static_cast<std::size_t>(records));
    std::vector<std::byte> bytes = fixture::HullFileBytes(hulls);
    bytes.resize(bytes.size() + static_cast<std::size_t>(extraBytes), std::byte{'#'});
    const fixture::GameFolder game;
    game.write("HULLSPEC.DAT", bytes);

    // LoadAllHulls must throw and not return the hulls that are there; the returned list is
    // ignored because only the error matters.
    const auto error = ErrorOf([&] { gamedata::LoadAllHulls(game.dataDir()); });

    QVERIFY(error.has_value());
    QCOMPARE(Q(error->path()), Q(game.pathOf("HULLSPEC.DAT")));
    QCOMPARE(Q(error->reason()), reason);
    QCOMPARE(Q(error->advice()), advice);
}

// Makes a main with a QCoreApplication, so no display is needed. The generated file included after
// it is required because the Q_OBJECT class is declared in this source file and not in a header.
QTEST_GUILESS_MAIN(HullFileTest)
#include "hull_file_test.moc"

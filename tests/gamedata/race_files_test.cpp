// TRUEHULL.DAT (the hulls each race builds) and RACE.NM (the race names).

#include "gamedata/race_hull_table.h"
#include "gamedata/race_names.h"

#include "game_folder.h"
#include "gamedata_checks.h"

#include <QTest>

using checks::Bytes;
using checks::ErrorOf;
using checks::Filled;
using checks::Kind;
using checks::Q;

// Checks the byte layout and error rules of two game data files by writing small files into a
// fixture folder and reading them back through the gamedata readers. The hull tests use a table of
// 16-bit hull numbers, 11 races by 20 slots; the name tests use three blocks of fixed-width names:
// long, medium and short. Qt Test runs a slot once per row of the slot with the same name plus
// _data, and QFETCH picks columns by name, so such pairs must stay in step. ErrorOf turns a thrown
// error into an optional that the tests inspect. The tests share no state, and those that need
// files make their own folder, so they can run in any order.
class RaceFilesTest : public QObject {
    Q_OBJECT

private slots:
    void slotPositions_data();
    void slotPositions();
    void everySlotOfEveryRace();
    void hullAtOutsideTheTable_data();
    void hullAtOutsideTheTable();
    void raceBuilds_data();
    void raceBuilds();
    void raceBuildsOutsideTheTable_data();
    void raceBuildsOutsideTheTable();
    void listedHulls_data();
    void listedHulls();

    void namePositions_data();
    void namePositions();
    void blanksTrimmed_data();
    void blanksTrimmed();
    void outOfRangeOpensNoFile_data();
    void outOfRangeOpensNoFile();
    void fileLongEnoughForTheNameAsked_data();
    void fileLongEnoughForTheNameAsked();
    void allNamesOfAKind_data();
    void allNamesOfAKind();
    void allNamesNeedTheWholeBlock_data();
    void allNamesNeedTheWholeBlock();
    void namesOfEveryKind();
    void namesOfEveryKindNeedTheWholeFile();
};

// The offset of a slot is ((race - 1) * 20 + slot - 1) * 2. Race 6 slot 11 gives (100 + 10) * 2 =
// 220. The rows take the first and last slot of the file and both sides of the border between
// races 1 and 2, where an index off by one would show.
void RaceFilesTest::slotPositions_data() {
    QTest::addColumn<int>("offset");
    QTest::addColumn<int>("race");
    QTest::addColumn<int>("slot");

    QTest::newRow("race 1 slot 1 from bytes 0-1") << 0 << 1 << 1;
    QTest::newRow("race 1 slot 2 from bytes 2-3") << 2 << 1 << 2;
    QTest::newRow("race 1 slot 20 from bytes 38-39") << 38 << 1 << 20;
    QTest::newRow("race 2 slot 1 from bytes 40-41") << 40 << 2 << 1;
    QTest::newRow("race 6 slot 11 from bytes 220-221") << 220 << 6 << 11;
    QTest::newRow("race 11 slot 1 from bytes 400-401") << 400 << 11 << 1;
    QTest::newRow("race 11 slot 20 from bytes 438-439") << 438 << 11 << 20;
}

// Looks at all 220 slots, not just the marked one, so a mark that turns up in a second place fails
// the test too.
void RaceFilesTest::slotPositions() {
    QFETCH(int, offset);
    QFETCH(int, race);
    QFETCH(int, slot);

    // One slot holds a mark (low byte first); every other byte is zero.
    std::vector<std::byte> bytes = Filled(440, '\0');
    // Low byte 0x2E and high byte 0xFB make 0xFB2E, which is 64302 unsigned and 64302 - 65536 =
    // -1234 as a signed 16-bit number. A reader that swaps the bytes or drops the sign gives
    // another value.
    bytes[static_cast<std::size_t>(offset)] = std::byte{0x2E};
    bytes[static_cast<std::size_t>(offset) + 1] = std::byte{0xFB};
    const fixture::GameFolder game;
    game.write("TRUEHULL.DAT", bytes);

    const gamedata::RaceHullTable table = gamedata::ReadRaceHullTable(game.dataDir());

    for (int r = 1; r <= 11; ++r) {
        for (int s = 1; s <= 20; ++s) {
            const int expected = (r == race && s == slot) ? -1234 : 0;
            QCOMPARE(int{table.HullAt(r, s)}, expected);
        }
    }
}

// Gives all slots different values at once, so two slots read from the same place cannot go
// unnoticed.
void RaceFilesTest::everySlotOfEveryRace() {
    fixture::RaceSlots raceSlots{};
    for (int r = 1; r <= 11; ++r) {
        for (int s = 1; s <= 20; ++s) {
            // Slot numbers stay below 100, so r * 100 + s is different for each pair: race 1 slot
            // 20 is 120, race 2 slot 1 is 201. The largest, 1120, fits in 16 bits.
            raceSlots[r][s] = static_cast<std::int16_t>(r * 100 + s);
        }
    }
    const fixture::GameFolder game;
    game.writeRaceSlots(raceSlots);

    const gamedata::RaceHullTable table = gamedata::ReadRaceHullTable(game.dataDir());

    for (int r = 1; r <= 11; ++r) {
        for (int s = 1; s <= 20; ++s) {
            QCOMPARE(int{table.HullAt(r, s)}, r * 100 + s);
        }
    }
}

// Some of these pairs would still land inside a flat array of slots if only the final index were
// checked: race 3 slot -20 gives 2 * 20 - 21 = 19, the place of race 1 slot 20. Race and slot
// therefore have to be checked one by one.
void RaceFilesTest::hullAtOutsideTheTable_data() {
    QTest::addColumn<int>("race");
    QTest::addColumn<int>("slot");

    QTest::newRow("race 0") << 0 << 1;
    QTest::newRow("race 12") << 12 << 1;
    QTest::newRow("negative race") << -1 << 5;
    QTest::newRow("slot 0") << 1 << 0;
    QTest::newRow("slot 21") << 11 << 21;
    QTest::newRow("negative slot") << 3 << -20;
}

// The file itself is complete and reads without error, so the error can only come from the lookup.
void RaceFilesTest::hullAtOutsideTheTable() {
    QFETCH(int, race);
    QFETCH(int, slot);
    const fixture::GameFolder game;
    game.writeRaceSlots(fixture::StandardRaceSlots());
    const gamedata::RaceHullTable table = gamedata::ReadRaceHullTable(game.dataDir());

    const auto error = ErrorOf([&] { table.HullAt(race, slot); });

    QVERIFY(error.has_value());
}

void RaceFilesTest::raceBuilds_data() {
    QTest::addColumn<int>("race");
    QTest::addColumn<int>("hull");
    QTest::addColumn<bool>("builds");

    // Race 2 builds 11, 12, 14-20 in slots 1-10; race 11 builds 95-105 in slots 10-20.
    QTest::newRow("hull in slot 1") << 2 << 11 << true;
    QTest::newRow("hull in slot 10") << 2 << 20 << true;
    QTest::newRow("hull in slot 20") << 11 << 105 << true;
    QTest::newRow("hull of another race") << 2 << 21 << false;
    QTest::newRow("hull built by race 11 only") << 1 << 95 << false;
    // Hulls 0 and -1 are asked for because they are the values that empty slots hold. A plain
    // search through the race's slots would find them and wrongly answer true.
    QTest::newRow("empty slot is no hull 0") << 2 << 0 << false;
    QTest::newRow("no negative hull") << 2 << -1 << false;
}

void RaceFilesTest::raceBuilds() {
    QFETCH(int, race);
    QFETCH(int, hull);
    QFETCH(bool, builds);
    fixture::RaceSlots raceSlots = fixture::StandardRaceSlots();
    // Puts a real -1 into race 2's row; without it the "no negative hull" row would pass even if
    // the lookup did compare negative slots.
    raceSlots[2][15] = -1; // a negative value marks an empty slot too
    const fixture::GameFolder game;
    game.writeRaceSlots(raceSlots);
    const gamedata::RaceHullTable table = gamedata::ReadRaceHullTable(game.dataDir());

    QCOMPARE(table.RaceBuilds(race, static_cast<std::int16_t>(hull)), builds);
}

void RaceFilesTest::raceBuildsOutsideTheTable_data() {
    QTest::addColumn<int>("race");

    QTest::newRow("race 0") << 0;
    QTest::newRow("race 12") << 12;
    QTest::newRow("negative race") << -3;
}

void RaceFilesTest::raceBuildsOutsideTheTable() {
    QFETCH(int, race);
    // The empty braces value-initialise the table, so no file or folder is needed here.
    const gamedata::RaceHullTable table{};

    // Row 0 of the table is all zeros; it must not answer for a race.
    const auto error = ErrorOf([&] { table.RaceBuilds(race, 0); });

    QVERIFY(error.has_value());
}

// The rows stand on both sides of the upper limit (105 passes, 106 fails) and at both ends of the
// 16-bit range. The check is always run for race 4, so the row that puts 106 into race 5 expects
// no error.
void RaceFilesTest::listedHulls_data() {
    QTest::addColumn<int>("race");
    QTest::addColumn<int>("slot");
    QTest::addColumn<int>("hull");
    QTest::addColumn<QString>("reason"); // empty: no damage

    QTest::newRow("105, the last hull") << 4 << 20 << 105 << "";
    QTest::newRow("empty and negative slots") << 4 << 7 << -32768 << "";
    QTest::newRow("106 in race 4, slot 20")
        << 4 << 20 << 106 << "race 4, slot 20 holds hull 106, but hulls run from 1 to 105";
    QTest::newRow("32767 in race 4, slot 1")
        << 4 << 1 << 32767 << "race 4, slot 1 holds hull 32767, but hulls run from 1 to 105";
    QTest::newRow("another race's 106 is not looked at") << 5 << 3 << 106 << "";
}

void RaceFilesTest::listedHulls() {
    QFETCH(int, race);
    QFETCH(int, slot);
    QFETCH(int, hull);
    QFETCH(QString, reason);

    gamedata::RaceHullTable table;
    // A valid hull in the middle of race 4's row, so the check also meets a good slot besides the
    // one under test.
    table.Hulls[4][9] = 12;
    table.Hulls[static_cast<std::size_t>(race)][static_cast<std::size_t>(slot)] =
        static_cast<std::int16_t>(hull);
    // The message names the table's file as it is on disk.
    const fixture::GameFolder game;
    // The hull numbers checked come from the table in memory; the file is here only so that its
    // name can be found. It is written in lower case, and the path in the error must show that
    // spelling, not TRUEHULL.DAT.
    game.write("truehull.dat", Filled(440, 0));

    const auto error = ErrorOf([&] { gamedata::CheckListedHulls(table, 4, game.dataDir()); });

    // An empty reason in the row means that no error may come, so this one comparison covers both
    // outcomes before the details are looked at.
    QCOMPARE(error.has_value(), !reason.isEmpty());
    if (error) {
        QCOMPARE(Q(error->path()), Q(game.pathOf("truehull.dat")));
        QCOMPARE(Q(error->reason()), reason);
    }
}

// Eleven names per kind make the blocks 11 * 30 = 330, 11 * 20 = 220 and 11 * 12 = 132 bytes, so
// they start at 0, 330 and 550 and end at 682. A name starts at block start + (race - 1) * width:
// medium race 7 is at 330 + 6 * 20 = 450.
void RaceFilesTest::namePositions_data() {
    QTest::addColumn<int>("race");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("offset");
    QTest::addColumn<int>("width");

    // A row value must have exactly the type of its column, so the kind constants are turned into
    // int here and back with Kind() in the test.
    QTest::newRow("long, race 1") << 1 << int{gamedata::kLongRaceName} << 0 << 30;
    QTest::newRow("long, race 11") << 11 << int{gamedata::kLongRaceName} << 300 << 30;
    QTest::newRow("medium, race 1") << 1 << int{gamedata::kMediumRaceName} << 330 << 20;
    QTest::newRow("medium, race 7") << 7 << int{gamedata::kMediumRaceName} << 450 << 20;
    QTest::newRow("short, race 1") << 1 << int{gamedata::kShortRaceName} << 550 << 12;
    QTest::newRow("short, race 11 from bytes 670-681")
        << 11 << int{gamedata::kShortRaceName} << 670 << 12;
}

void RaceFilesTest::namePositions() {
    QFETCH(int, race);
    QFETCH(int, kind);
    QFETCH(int, offset);
    QFETCH(int, width);

    // Every byte is '-' except the one name, which starts with 'A' and ends with 'Z'.
    const QByteArray name = 'A' + QByteArray(width - 2, 'm') + 'Z';
    QByteArray file(682, '-');
    file.replace(offset, width, name);
    const fixture::GameFolder game;
    game.write("RACE.NM", Bytes(file));

    QCOMPARE(Q(gamedata::RaceName(game.dataDir(), race, Kind(kind))), QString::fromLatin1(name));
}

void RaceFilesTest::blanksTrimmed_data() {
    QTest::addColumn<QByteArray>("field"); // the twelve bytes of race 4's short name
    QTest::addColumn<QString>("expected");

    QTest::newRow("trailing blanks") << QByteArray("Vesk        ") << "Vesk";
    QTest::newRow("leading blanks") << QByteArray("     Vesk   ") << "Vesk";
    QTest::newRow("inner blanks kept") << QByteArray("  Or  Dal   ") << "Or  Dal";
    QTest::newRow("all blank is empty") << QByteArray(12, ' ') << "";
    QTest::newRow("twelve non-blank bytes") << QByteArray("ABCDEFGHIJKL") << "ABCDEFGHIJKL";
    QTest::newRow("tab is not a blank") << QByteArray("\tVesk      \t") << "\tVesk      \t";
    QTest::newRow("dot kept") << QByteArray(" Vesk.      ") << "Vesk.";
    QTest::newRow("code page") << QByteArray(" \xC9toile     ") << QString(QChar(0x00C9)) + "toile";
    QTest::newRow("padded with NULs") << QByteArray("Vesk") + QByteArray(8, '\0') << "Vesk";
    // The length is given because a QByteArray made from a plain literal stops at the first NUL,
    // which here is the first byte. The NUL inside the name is expected to come out as a blank.
    QTest::newRow("NULs at both ends and inside")
        << QByteArray("\0Or\0Dal\0\0\0\0\0", 12) << "Or Dal";
    QTest::newRow("all NUL is empty") << QByteArray(12, '\0') << "";
}

void RaceFilesTest::blanksTrimmed() {
    QFETCH(QByteArray, field);
    QFETCH(QString, expected);
    // A field of another length would make the replace below grow or shrink the file and move the
    // bytes behind it, so a mistyped row stops here.
    QCOMPARE(field.size(), 12);

    QByteArray file(682, 'x');
    // Race 4's short name starts at 550 + 3 * 12 = 586. The bytes around it are 'x', which
    // trimming would not hide if the reader took too many.
    file.replace(550 + 3 * 12, 12, field);
    const fixture::GameFolder game;
    game.write("RACE.NM", Bytes(file));

    QCOMPARE(Q(gamedata::RaceName(game.dataDir(), 4, gamedata::kShortRaceName)), expected);
}

void RaceFilesTest::outOfRangeOpensNoFile_data() {
    QTest::addColumn<int>("race");
    QTest::addColumn<int>("kind");

    QTest::newRow("race 0") << 0 << 3;
    QTest::newRow("race 12") << 12 << 3;
    QTest::newRow("negative race") << -1 << 1;
    QTest::newRow("kind 0") << 1 << 0;
    QTest::newRow("kind 4") << 11 << 4;
    QTest::newRow("both out") << 12 << 4;
}

// For a race or kind out of range the answer is an empty name, not an error, unlike the hull
// table's lookups.
void RaceFilesTest::outOfRangeOpensNoFile() {
    QFETCH(int, race);
    QFETCH(int, kind);
    // The folder has no RACE.NM at all: reading it would throw.
    const fixture::GameFolder game;
    // Shows first that a valid request does fail in this folder. Only then does the absence of an
    // error below prove that the file was not opened.
    QVERIFY(ErrorOf([&] {
                gamedata::RaceName(game.dataDir(), 1, gamedata::kShortRaceName);
            }).has_value());

    // Starts as a non-empty text, so the empty result must have come from the call.
    std::u16string name = u"unset";
    const auto error =
        ErrorOf([&] { name = gamedata::RaceName(game.dataDir(), race, Kind(kind)); });

    QVERIFY(!error.has_value());
    QCOMPARE(Q(name), QString());
}

// The sizes end exactly where the name asked for ends: 330 + 5 * 20 = 430 for medium name 5, 550 +
// 10 * 12 = 670 for short name 10. Reading one name must not demand the rest of the file.
void RaceFilesTest::fileLongEnoughForTheNameAsked_data() {
    QTest::addColumn<int>("fileSize");
    QTest::addColumn<int>("race");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("expected");

    QTest::newRow("30 bytes hold long name 1") << 30 << 1 << 1 << "The Long Race 1";
    QTest::newRow("430 bytes hold medium name 5") << 430 << 5 << 2 << "Medium Race 5";
    QTest::newRow("670 bytes hold short name 10") << 670 << 10 << 3 << "Race 10";
    QTest::newRow("longer files read the same") << 900 << 11 << 3 << "Race 11";
}

void RaceFilesTest::fileLongEnoughForTheNameAsked() {
    QFETCH(int, fileSize);
    QFETCH(int, race);
    QFETCH(int, kind);
    QFETCH(QString, expected);

    std::vector<std::byte> bytes = fixture::RaceNamesBytes(fixture::StandardRaceNames());
    // Cuts the standard file down to the row's size, or pads it with blanks when the row asks for
    // more than it holds.
    bytes.resize(static_cast<std::size_t>(fileSize), std::byte{' '});
    const fixture::GameFolder game;
    game.write("RACE.NM", bytes);

    QCOMPARE(Q(gamedata::RaceName(game.dataDir(), race, Kind(kind))), expected);
}

void RaceFilesTest::allNamesOfAKind_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("width");

    QTest::newRow("long: bytes 0-329") << int{gamedata::kLongRaceName} << 0 << 30;
    QTest::newRow("medium: bytes 330-549") << int{gamedata::kMediumRaceName} << 330 << 20;
    QTest::newRow("short: bytes 550-681") << int{gamedata::kShortRaceName} << 550 << 12;
}

void RaceFilesTest::allNamesOfAKind() {
    QFETCH(int, kind);
    QFETCH(int, start);
    QFETCH(int, width);

    // Race r's name is the letter 'a' + r - 1 and the race number, blanks
    // around it; every byte outside the block is '#'.
    QByteArray file(682, '#');
    for (int race = 1; race <= 11; ++race) {
        // Race 1 gives " a1" and race 11 gives " k11". Padding to the full width keeps the replace
        // from changing the file's length.
        QByteArray name =
            " " + QByteArray(1, static_cast<char>('a' + race - 1)) + QByteArray::number(race);
        name = name.leftJustified(width, ' ');
        file.replace(start + (race - 1) * width, width, name);
    }
    const fixture::GameFolder game;
    game.write("RACE.NM", Bytes(file));

    const gamedata::RaceNameList names = gamedata::RaceNames(game.dataDir(), Kind(kind));

    // The list is indexed by race number, so entry 0 belongs to no race and stays empty.
    QCOMPARE(Q(names[0]), QString());
    for (int race = 1; race <= 11; ++race) {
        QCOMPARE(Q(names[static_cast<std::size_t>(race)]),
                 QString(QChar('a' + race - 1)) + QString::number(race));
    }
}

// Reading a whole kind needs the file to reach the end of that block, 330 for long and 682 for
// short; one byte less is an error that names the kind and both sizes.
void RaceFilesTest::allNamesNeedTheWholeBlock_data() {
    QTest::addColumn<int>("fileSize");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("reason"); // empty: read

    QTest::newRow("330 bytes hold the long names") << 330 << 1 << "";
    QTest::newRow("329 bytes do not")
        << 329 << 1 << "file too short for the long race names: it needs 330 bytes and holds 329";
    QTest::newRow("682 bytes hold the short names") << 682 << 3 << "";
    QTest::newRow("681 bytes do not")
        << 681 << 3 << "file too short for the short race names: it needs 682 bytes and holds 681";
    QTest::newRow("kind 4 opens no file") << 0 << 4 << "";
}

void RaceFilesTest::allNamesNeedTheWholeBlock() {
    QFETCH(int, fileSize);
    QFETCH(int, kind);
    QFETCH(QString, reason);

    const fixture::GameFolder game;
    // Size 0 stands for no file at all, which lets the kind 4 row show that an unknown kind is
    // answered without opening one.
    if (fileSize > 0) {
        std::vector<std::byte> bytes = fixture::RaceNamesBytes(fixture::StandardRaceNames());
        bytes.resize(static_cast<std::size_t>(fileSize), std::byte{' '});
        game.write("RACE.NM", bytes);
    }

    gamedata::RaceNameList names;
    const auto error = ErrorOf([&] { names = gamedata::RaceNames(game.dataDir(), Kind(kind)); });

    QCOMPARE(error.has_value(), !reason.isEmpty());
    if (error) {
        QCOMPARE(Q(error->reason()), reason);
    } else if (kind == 4) {
        QCOMPARE(names, gamedata::RaceNameList{});
    } else {
        // Race 11 has the last name of its block, so it is the one that would suffer first from a
        // block read too short.
        QCOMPARE(Q(names[11]),
                 kind == 1 ? QStringLiteral("The Long Race 11") : QStringLiteral("Race 11"));
    }
}

void RaceFilesTest::namesOfEveryKind() {
    // Each name tells its kind and race, with blanks around it and code
    // page letters in race 2's; bytes past the three blocks are not read.
    QByteArray file;
    const int widths[] = {30, 20, 12};
    for (int kind = 1; kind <= 3; ++kind) {
        for (int race = 1; race <= 11; ++race) {
            QByteArray name = " k" + QByteArray::number(kind) + "r" + QByteArray::number(race);
            if (race == 2) {
                // In Windows-1252 byte 0xE9 is U+00E9 and byte 0x80 is U+20AC. Latin-1 would agree
                // on the first but not on the second, so this pair tells the two code pages apart.
                name += "\xE9\x80";
            }
            file += name.leftJustified(widths[kind - 1], ' ');
        }
    }
    // The fields are appended one after another, so a name longer than its field would push the
    // later ones along; the total 11 * (30 + 20 + 12) = 682 rules that out.
    QCOMPARE(file.size(), 682);
    file += "#######";
    const fixture::GameFolder game;
    game.write("RACE.NM", Bytes(file));

    const gamedata::RaceNamesByKind names = gamedata::AllRaceNames(game.dataDir());

    // Kinds run from 1 to 3 and index the outer list directly, which leaves entry 0 as an empty
    // list.
    QCOMPARE(names[0], gamedata::RaceNameList{});
    for (int kind = 1; kind <= 3; ++kind) {
        const gamedata::RaceNameList& list = names[static_cast<std::size_t>(kind)];
        QCOMPARE(Q(list[0]), QString());
        for (int race = 1; race <= 11; ++race) {
            QString expected = QStringLiteral("k%1r%2").arg(kind).arg(race);
            if (race == 2) {
                expected += QString::fromUtf8("\u00e9\u20ac");
            }
            QCOMPARE(Q(list[static_cast<std::size_t>(race)]), expected);
        }
        // The same names as the reader of one kind gives.
        QCOMPARE(list, gamedata::RaceNames(game.dataDir(), Kind(kind)));
    }
}

// One byte less than the three blocks need is an error, although only the last short name is cut.
// The message speaks of the race names in general, without a kind, and the path must be that of
// the file in the folder.
void RaceFilesTest::namesOfEveryKindNeedTheWholeFile() {
    std::vector<std::byte> bytes = fixture::RaceNamesBytes(fixture::StandardRaceNames());
    bytes.resize(681);
    const fixture::GameFolder game;
    game.write("RACE.NM", bytes);

    const auto error = ErrorOf([&] { gamedata::AllRaceNames(game.dataDir()); });

    QVERIFY(error.has_value());
    QCOMPARE(Q(error->path()), Q(game.pathOf("RACE.NM")));
    QCOMPARE(Q(error->reason()),
             QStringLiteral("file too short for the race names: it needs 682 bytes and holds 681"));
}

// Supplies main() with a QCoreApplication and no GUI. The .moc include after it is needed because
// a class with Q_OBJECT is defined in this source file instead of a header.
QTEST_GUILESS_MAIN(RaceFilesTest)
#include "race_files_test.moc"

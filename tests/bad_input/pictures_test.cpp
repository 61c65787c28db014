// Both programs on game folders with one damaged picture: Hullcard 1's hull
// picture, and Ships' picture of race 1's first hull and its two race
// pictures. Missing, empty, random bytes, a header cut short, a header that
// claims absurd dimensions (run with a bound on the address space, so a
// program that would take the memory fails the row), a folder or a FIFO in
// its place, or unreadable. Beside them, a valid picture stored from its top
// row down, which shows.

#include "bad_game.h"
#include "run_program.h"

#include <QTest>

#include <unistd.h>

using badinput::Account;
using badinput::Expectation;
using badinput::Fault;
using badinput::Game;

namespace {

enum Runner { kMe, kMeNotRoot, kNobody };

// Far more than the programs need, far less than a picture of the absurd
// dimensions would take.
constexpr std::uint64_t kAddressSpaceLimit = std::uint64_t{4} << 30;

struct Picture {
    const char* program;
    const char* argument; // nullptr: none
    const char* file;     // as on disk, and so as named when missing
};

constexpr Picture kPictures[] = {
    {"Hullcard", "1", "BMP/KAV201.BMP"},
    {"Ships", nullptr, "BMP/KAV201.BMP"},
    {"Ships", nullptr, "BMP/KAV21.BMP"},
    {"Ships", nullptr, "BMP/KAV22.BMP"},
};

// A 24-bit picture of one colour, its rows stored from the top down.
std::vector<std::byte> TopDownBmp(std::int32_t width, std::int32_t height) {
    fixture::BmpPicture bmp;
    bmp.width = width;
    bmp.height = -height;
    const auto rowBytes = static_cast<std::size_t>((width * 3 + 3) / 4 * 4);
    bmp.pixels.assign(rowBytes * static_cast<std::size_t>(height), std::byte{0x60});
    return fixture::BmpFileBytes(bmp);
}

const QString kNotBmp = QStringLiteral("is not a BMP picture, or a damaged one");

} // namespace

class PicturesTest : public QObject {
    Q_OBJECT

private slots:
    void damagedPicture_data();
    void damagedPicture();
    void addressSpaceBoundHolds();
};

void PicturesTest::damagedPicture_data() {
    QTest::addColumn<QString>("program");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<Fault>("fault");
    QTest::addColumn<int>("runner");
    QTest::addColumn<bool>("boundMemory");
    QTest::addColumn<Expectation>("expected");

    for (const Picture& picture : kPictures) {
        const QString p = QString::fromLatin1(picture.program);
        const QStringList arguments = picture.argument != nullptr
                                          ? QStringList{QString::fromLatin1(picture.argument)}
                                          : QStringList{};
        const std::string name = picture.file;
        const QString f = QString::fromLatin1(picture.file);
        const auto row = [&](const QString& what, const Fault& fault, const Expectation& expected,
                             int runner = kMe, bool boundMemory = false) {
            QTest::newRow(qPrintable(p + QStringLiteral(": ") + f + u' ' + what))
                << p << arguments << fault << runner << boundMemory << expected;
        };
        const auto fails = [&](const QStringList& reasons) {
            return Expectation::Failure(f, reasons);
        };

        // Hullcard asks for bmp/KAV201.BMP; a missing file is named in the
        // folder that really holds the pictures.
        row(QStringLiteral("missing"), {[name](const Game& g) { g.remove(name); }},
            fails({QStringLiteral("file not found")}));
        row(QStringLiteral("empty"), {[name](const Game& g) { g.write(name, {}); }},
            fails({QStringLiteral("file is empty")}));
        row(QStringLiteral("random bytes"),
            {[name](const Game& g) { g.write(name, badinput::RandomBytes(3000)); }},
            fails({kNotBmp}));
        row(QStringLiteral("cut to its first 20 bytes"),
            {[name](const Game& g) { g.cut(name, 20); }}, fails({kNotBmp}));
        row(QStringLiteral("cut to its first byte"), {[name](const Game& g) { g.cut(name, 1); }},
            fails({kNotBmp}));
        // The picture reader may refuse such a header itself, or leave it to
        // the programs' own bound; either way nothing of that size is taken.
        row(QStringLiteral("claims 2000000000 x 2000000000 pixels"), {[name](const Game& g) {
                g.write(name, badinput::BmpClaiming(2000000000, 2000000000));
            }},
            fails({kNotBmp,
                   QStringLiteral("damaged picture: it claims 2000000000 x 2000000000 pixels")}),
            kMe, true);
        row(QStringLiteral("claims 9000 x 100 pixels"),
            {[name](const Game& g) { g.write(name, badinput::BmpClaiming(9000, 100)); }},
            fails({QStringLiteral("damaged picture: it claims 9000 x 100 pixels")}), kMe, true);
        row(QStringLiteral("claims 4097 x 4097 pixels"),
            {[name](const Game& g) { g.write(name, badinput::BmpClaiming(4097, 4097)); }},
            fails({QStringLiteral("damaged picture: it claims 4097 x 4097 pixels")}), kMe, true);
        // A picture stored from its top row down is a valid picture and
        // shows; its size is bounded by its height's absolute value.
        row(QStringLiteral("stored top-down"),
            {[name](const Game& g) { g.write(name, TopDownBmp(5, 4)); }}, Expectation::Window());
        row(QStringLiteral("stored top-down, claims 100 x 9000 pixels"),
            {[name](const Game& g) { g.write(name, badinput::BmpClaiming(100, -9000)); }},
            fails({QStringLiteral("damaged picture: it claims 100 x 9000 pixels")}), kMe, true);
        // A file far larger than any picture is refused before it is read.
        row(QStringLiteral("of 65 MB"), {[name](const Game& g) { g.extend(name, 65 << 20); }},
            fails({QStringLiteral("file too large for a picture: it holds 68157440 bytes, at most "
                                  "67108864 are read")}),
            kMe, true);
        row(QStringLiteral("is a folder"), {[name](const Game& g) { g.makeFolder(name); }},
            fails({QStringLiteral("is a folder, not a file")}));
        row(QStringLiteral("is a FIFO"), {[name](const Game& g) { g.makeFifo(name); }},
            fails({QStringLiteral("is not an ordinary file")}));
        const Fault unreadable{[name](const Game& g) { g.makeUnreadable(name); }};
        const Expectation denied =
            fails({QStringLiteral("cannot be opened for reading: Permission denied")});
        row(QStringLiteral("not readable"), unreadable, denied, kMeNotRoot);
        row(QStringLiteral("not readable, unprivileged run"), unreadable, denied, kNobody);
    }

    // The picture folder itself unreadable: Ships' start check cannot see
    // picture 1 and ends silently; Hullcard is refused its hull picture.
    const Fault closedFolder{[](const Game& g) { g.makeUnreadable("BMP"); }};
    QTest::newRow("Ships: BMP folder not readable, unprivileged run")
        << QStringLiteral("Ships") << QStringList{} << closedFolder << int{kNobody} << false
        << Expectation::SilentEnd();
    QTest::newRow("Hullcard: BMP folder not readable, unprivileged run")
        << QStringLiteral("Hullcard") << QStringList{QStringLiteral("1")} << closedFolder
        << int{kNobody} << false
        << Expectation::Failure(
               QStringLiteral("BMP/KAV201.BMP"),
               {QStringLiteral("cannot be opened for reading: Permission denied")});
}

void PicturesTest::damagedPicture() {
    QFETCH(QString, program);
    QFETCH(QStringList, arguments);
    QFETCH(Fault, fault);
    QFETCH(int, runner);
    QFETCH(bool, boundMemory);
    QFETCH(Expectation, expected);

    if (runner == kMeNotRoot && ::geteuid() == 0) {
        QSKIP("root reads a file whatever its mode; the unprivileged row runs this fault");
    }
    Game game;
    fault.apply(game);
    const std::string installed = game.install(program);
    badinput::RunSettings settings;
    settings.arguments = arguments;
    if (runner == kNobody) {
        settings.account = Account::Unprivileged;
        badinput::OpenToEveryone(game.folder());
        QString why;
        if (!badinput::CanRunUnprivileged(installed, why)) {
            QSKIP(qPrintable(QStringLiteral("no unprivileged run: ") + why));
        }
    }
    // AddressSanitizer reserves terabytes of address space at start, so under
    // it only the message shows that the header was refused in time.
    if (boundMemory && !badinput::BuiltWithAddressSanitizer()) {
        settings.addressSpaceLimit = kAddressSpaceLimit;
    }
    const QString problem = badinput::RunAndCheck(game, program, settings, expected);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
}

// The bound the absurd headers run under is real: with far too little
// address space a good folder cannot show its window.
void PicturesTest::addressSpaceBoundHolds() {
    if (badinput::BuiltWithAddressSanitizer()) {
        QSKIP("AddressSanitizer builds run without an address space bound");
    }
    const Game game;
    game.install(QStringLiteral("Hullcard"));
    badinput::RunSettings settings;
    settings.arguments = QStringList{QStringLiteral("1")};
    settings.expectWindow = true;
    settings.addressSpaceLimit = std::uint64_t{16} << 20;
    const badinput::RunResult run = badinput::RunProgram(game.pathOf("Hullcard"), settings);
    QVERIFY2(run.ending == badinput::RunResult::Ending::Ended, qPrintable(run.describe()));
    QVERIFY2(run.exitStatus != QProcess::NormalExit || run.exitCode != 0,
             qPrintable(run.describe()));
}

QTEST_GUILESS_MAIN(PicturesTest)
#include "pictures_test.moc"

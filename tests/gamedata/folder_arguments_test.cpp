// The command line `[--help] [--version] [--] [GAMEFOLDER]` of a program that
// takes one game folder at most: what each line asks for, in the order the
// arguments come, written out by hand.

#include "gamedata/folder_arguments.h"

#include <QStringList>
#include <QTest>

namespace {

using Asked = gamedata::FolderArguments::Asked;

// Order and empty strings are kept, so the "empty folder name" row reaches the reader as one empty
// argument, not as none.
std::vector<std::string> Arguments(const QStringList& list) {
    std::vector<std::string> arguments;
    for (const QString& argument : list) {
        arguments.push_back(argument.toStdString());
    }
    return arguments;
}

} // namespace

// QTest stores the column values in QVariant, which needs this declaration for the enum. It has to
// stand at global scope, ahead of the first addColumn or QFETCH that uses Asked.
Q_DECLARE_METATYPE(Asked)

class FolderArgumentsTest : public QObject {
    Q_OBJECT

private slots:
    void reads_data();
    void reads();
};

void FolderArgumentsTest::reads_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<Asked>("asked");
    QTest::addColumn<QString>("folder"); // when run; null for none
    QTest::addColumn<QString>("problem");

    // QString() is null and stands for no folder, which reads() tells apart from an empty name.
    QTest::newRow("nothing: own folder") << QStringList{} << Asked::Run << QString() << "";
    QTest::newRow("a folder") << QStringList{"games/fleet"} << Asked::Run << "games/fleet"
                              << "";
    QTest::newRow("a folder after --") << QStringList{"--", "-odd"} << Asked::Run << "-odd"
                                       << "";
    // Just the first "--" ends the options; the second one is taken as the folder.
    QTest::newRow("-- as a folder after --") << QStringList{"--", "--"} << Asked::Run << "--"
                                             << "";
    QTest::newRow("a lone dash is a folder") << QStringList{"-"} << Asked::Run << "-"
                                             << "";
    QTest::newRow("help") << QStringList{"--help"} << Asked::Help << QString() << "";
    QTest::newRow("help after a folder")
        << QStringList{"a", "--help"} << Asked::Help << QString() << "";
    // With both options given, the earlier one decides.
    QTest::newRow("version before help")
        << QStringList{"--version", "--help"} << Asked::Version << QString() << "";
    QTest::newRow("help after -- is a folder")
        << QStringList{"--", "--help"} << Asked::Run << "--help"
        << "";
    QTest::newRow("unknown option")
        << QStringList{"--tsv"} << Asked::Usage << QString() << "unknown option --tsv";
    // The unknown option stands first, so the later --help does not hide it.
    QTest::newRow("mistake before help")
        << QStringList{"-x", "--help"} << Asked::Usage << QString() << "unknown option -x";
    QTest::newRow("two folders") << QStringList{"a", "b"} << Asked::Usage << QString()
                                 << "one game folder at most, but \"a\" and \"b\" were given";
    QTest::newRow("empty folder name")
        << QStringList{""} << Asked::Usage << QString() << "the game folder's name is empty";
}

void FolderArgumentsTest::reads() {
    QFETCH(QStringList, arguments);
    QFETCH(Asked, asked);
    QFETCH(QString, folder);
    QFETCH(QString, problem);
    const gamedata::FolderArguments read = gamedata::ReadFolderArguments(Arguments(arguments));
    QCOMPARE(read.asked, asked);
    // The folder is compared for Run alone. The other rows leave that column null, and nothing is
    // checked against it.
    if (asked == Asked::Run) {
        // A missing folder has to be an absent optional. The first row expects none, so
        // has_value() must be false there.
        QCOMPARE(read.folder.has_value(), !folder.isNull());
        if (read.folder) {
            QCOMPARE(QString::fromStdString(*read.folder), folder);
        }
    }
    // Compared for every outcome, so Run, Help and Version must leave the problem text empty.
    QCOMPARE(QString::fromStdString(read.problem), problem);
}

QTEST_GUILESS_MAIN(FolderArgumentsTest)
#include "folder_arguments_test.moc"

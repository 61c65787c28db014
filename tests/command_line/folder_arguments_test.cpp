// The command line of a program that takes one game folder at most: what
// each line asks for, in the order the arguments come, written out by hand;
// and a program's own choice of options (Hulltable's formats) read first.

#include "command_line/folder_arguments.h"

#include "folder_argument_rows.h"

#include <QStringList>
#include <QTest>

namespace {

const command_line::OptionChoice kFormats{"format", {"--tsv", "--xlsx"}};

void Check(const command_line::FolderArguments& read, FolderAsked asked, const QString& folder,
           const QString& problem) {
    QCOMPARE(read.asked, asked);
    if (asked == FolderAsked::Run) {
        QCOMPARE(read.folder.has_value(), !folder.isNull());
        if (read.folder) {
            QCOMPARE(QString::fromStdString(*read.folder), folder);
        }
    }
    QCOMPARE(QString::fromStdString(read.problem), problem);
}

// Reads the current row's arguments with `choice` and checks the columns every
// table here has: arguments, asked, folder, problem.
command_line::FolderArguments ReadAndCheckRow(const command_line::OptionChoice& choice) {
    QFETCH(QStringList, arguments);
    QFETCH(FolderAsked, asked);
    QFETCH(QString, folder);
    QFETCH(QString, problem);
    const command_line::FolderArguments read =
        command_line::ReadFolderArguments(ArgumentsOf(arguments), choice);
    Check(read, asked, folder, problem);
    return read;
}

} // namespace

class FolderArgumentsTest : public QObject {
    Q_OBJECT

private slots:
    void reads_data();
    void reads();
    void readsTheSameWithAChoice_data();
    void readsTheSameWithAChoice();
    void readsAChoiceFirst_data();
    void readsAChoiceFirst();
};

void FolderArgumentsTest::reads_data() {
    AddFolderArgumentRows();
    // Without a choice of its own, a program knows no --tsv.
    QTest::newRow("unknown option")
        << QStringList{"--tsv"} << FolderAsked::Usage << QString() << "unknown option --tsv";
}

void FolderArgumentsTest::reads() {
    const command_line::FolderArguments read = ReadAndCheckRow({});
    QVERIFY(!read.chosen.has_value());
}

void FolderArgumentsTest::readsTheSameWithAChoice_data() {
    AddFolderArgumentRows();
}

// A program with a choice of its own reads every other line as one without.
void FolderArgumentsTest::readsTheSameWithAChoice() {
    const command_line::FolderArguments read = ReadAndCheckRow(kFormats);
    QVERIFY(!read.chosen.has_value());
}

void FolderArgumentsTest::readsAChoiceFirst_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<FolderAsked>("asked");
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("problem");
    QTest::addColumn<QString>("chosen"); // null for none
    QTest::newRow("--tsv") << QStringList{"--tsv"} << FolderAsked::Run << QString() << ""
                           << "--tsv";
    QTest::newRow("--xlsx and a folder") << QStringList{"--xlsx", "a"} << FolderAsked::Run << "a"
                                         << ""
                                         << "--xlsx";
    QTest::newRow("a folder, then --tsv") << QStringList{"a", "--tsv"} << FolderAsked::Run << "a"
                                          << ""
                                          << "--tsv";
    QTest::newRow("--tsv twice") << QStringList{"--tsv", "--tsv"} << FolderAsked::Run << QString()
                                 << ""
                                 << "--tsv";
    QTest::newRow("--tsv after -- is a folder")
        << QStringList{"--", "--tsv"} << FolderAsked::Run << "--tsv"
        << "" << QString();
    QTest::newRow("--tsv and --xlsx")
        << QStringList{"--tsv", "--xlsx"} << FolderAsked::Usage << QString()
        << "one format at most, but --tsv and --xlsx were given" << QString();
    QTest::newRow("two formats before help")
        << QStringList{"--xlsx", "--tsv", "--help"} << FolderAsked::Usage << QString()
        << "one format at most, but --xlsx and --tsv were given" << QString();
    QTest::newRow("help after a format")
        << QStringList{"--tsv", "--help"} << FolderAsked::Help << QString() << "" << QString();
    QTest::newRow("an option like a format") << QStringList{"--tsvx"} << FolderAsked::Usage
                                             << QString() << "unknown option --tsvx" << QString();
}

void FolderArgumentsTest::readsAChoiceFirst() {
    QFETCH(FolderAsked, asked);
    QFETCH(QString, chosen);
    const command_line::FolderArguments read = ReadAndCheckRow(kFormats);
    if (asked == FolderAsked::Run) {
        QCOMPARE(read.chosen.has_value(), !chosen.isNull());
        if (read.chosen) {
            QCOMPARE(QString::fromStdString(*read.chosen), chosen);
        }
    }
}

QTEST_GUILESS_MAIN(FolderArgumentsTest)
#include "folder_arguments_test.moc"

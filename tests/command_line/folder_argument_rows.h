#pragma once

// The command line `[--help] [--version] [--] [GAMEFOLDER]` as every program
// that takes a game folder reads it, as rows of a Qt Test table written out
// by hand: the reader's own test and each program's run them.

#include "command_line/folder_arguments.h"

#include <QStringList>
#include <QTest>

using FolderAsked = command_line::FolderArguments::Asked;
Q_DECLARE_METATYPE(FolderAsked)

// Columns: arguments, asked, folder (when run; null for none), problem.
inline void AddFolderArgumentRows() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<FolderAsked>("asked");
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("problem");

    QTest::newRow("nothing: own folder") << QStringList{} << FolderAsked::Run << QString() << "";
    QTest::newRow("a folder") << QStringList{"games/fleet"} << FolderAsked::Run << "games/fleet"
                              << "";
    QTest::newRow("a folder after --") << QStringList{"--", "-odd"} << FolderAsked::Run << "-odd"
                                       << "";
    QTest::newRow("-- as a folder after --") << QStringList{"--", "--"} << FolderAsked::Run << "--"
                                             << "";
    QTest::newRow("a lone dash is a folder") << QStringList{"-"} << FolderAsked::Run << "-"
                                             << "";
    QTest::newRow("help") << QStringList{"--help"} << FolderAsked::Help << QString() << "";
    QTest::newRow("help after a folder")
        << QStringList{"a", "--help"} << FolderAsked::Help << QString() << "";
    QTest::newRow("version before help")
        << QStringList{"--version", "--help"} << FolderAsked::Version << QString() << "";
    QTest::newRow("help after -- is a folder")
        << QStringList{"--", "--help"} << FolderAsked::Run << "--help"
        << "";
    QTest::newRow("mistake before help")
        << QStringList{"-x", "--help"} << FolderAsked::Usage << QString() << "unknown option -x";
    QTest::newRow("two folders") << QStringList{"a", "b"} << FolderAsked::Usage << QString()
                                 << "one game folder at most, but \"a\" and \"b\" were given";
    QTest::newRow("empty folder name")
        << QStringList{""} << FolderAsked::Usage << QString() << "the game folder's name is empty";
}

inline std::vector<std::string> ArgumentsOf(const QStringList& list) {
    std::vector<std::string> arguments;
    for (const QString& argument : list) {
        arguments.push_back(argument.toStdString());
    }
    return arguments;
}
